// The battle HUD's operations for the battle flow and its button handlers.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameLoader.h"
#include "game/data/BigMapInfo.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/hud/TouchPads.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/LosePanel.h"
#include "game/meta/WinPanel.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {

namespace {

void PlaySound(std::string_view path) {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(path);
}

void SetShown(const dusk::Ref<dusk::SceneObject>& object, bool shown) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(shown);
}

// An index past the end of the list keeps the current sprite, so a template with fewer sprites
// does no harm here.
void SetSprite(const dusk::Ref<dusk::Image>& image, const std::vector<dusk::Asset<dusk::Sprite>>& sprites, size_t i) {
  if (dusk::Image* target = image.Get(); target && i < sprites.size()) target->SetSprite(sprites[i]);
}

void HideGroup(const dusk::Ref<dusk::CanvasGroup>& group, const dusk::Ref<dusk::Image>& image) {
  if (dusk::CanvasGroup* g = group.Get()) g->Alpha = 0;
  if (dusk::Image* i = image.Get()) i->Owner().SetActive(false);
}

// Gives 0 when there is no menu or no map is chosen; the analytics events then carry map 0.
int CurrentMapId() {
  const GameMenu* menu = GameMenu::Instance();
  return menu && menu->CurrentBigMapInfo ? menu->CurrentBigMapInfo->Id : 0;
}

// The stored wave counts from 0 and the reported one from 1: a CurrentSubLevel of 2 gives "3".
// Without a menu the result is "1".
std::string WaveText() {
  const GameMenu* menu = GameMenu::Instance();
  return std::to_string((menu ? menu->CurrentSubLevel : 0) + 1);
}

/// A slot group's clip, on the group shown first: the group's clips hide it, and a hidden object's clip never runs.
void PlayClip(const dusk::Ref<dusk::ClipAnimation>& animation, std::string_view clip) {
  if (dusk::ClipAnimation* a = animation.Get()) {
    a->Owner().SetActive(true);
    a->Player().Play(clip);
  }
}

}  // namespace

void BattleHUDPanel::OnPlay() {
  // Comes first to bring back what a wave result hid. The clips below reactivate the two slot
  // groups by themselves, but the reload button returns only through this call.
  SetSlotRowsShown(true);
  PlayClip(NormalSlotAnim, "WeaponSlotStayIn");
  PlayClip(TempWeaponSlotAnim, "WeaponSlotStayOut");
  InitImage();
}

// Puts the HUD into its starting state, whatever the last battle left visible: tips, overlays,
// result panels and buff effects go off, and the button sprites are set again from the saved
// settings.
void BattleHUDPanel::InitImage() {
  if (GameMenu* menu = GameMenu::Instance()) {
    if (dusk::Text* coin = menu->TextCoin.Get()) coin->SetText(std::to_string(UserData::Coin));
    if (dusk::Text* coin = menu->TextBattleCoin.Get()) coin->SetText(std::to_string(UserData::Coin));
  }
  UpdateZoomSprite();
  SetShown(GroupHurtEffect, false);
  SetShown(BossWarning, false);
  SetShown(RescueSucceedTip, false);
  SetShown(RescueFailedTip, false);
  SetShown(RescueLevelUpTip, false);
  EventDispatcher::TriggerEvent(Texts::EventEnemyNormalDamage);
  // Goes through the dispatcher and reaches this panel's own OnCancelLowHpWarning, which clears
  // the mask and stops its clip.
  EventDispatcher::TriggerEvent(Texts::EventCancelLowHpWarning);
  SetShown(GroupHeadShot, false);
  HideGroup(ChangeBattleAreaGroup, ImgChangeBattleArea);
  HideGroup(GrenadeWhiteScreenGroup, ImgGrenadeWhiteScreen);
  SetShown(BackPanel, false);
  SetShown(LosePanel, false);
  SetShown(WinPanel, false);
  UpdateAutoFireSprite();
  UpdateSignLookState();
  for (const dusk::Ref<dusk::SceneObject>& effect : BuffUIEffects) SetShown(effect, false);
}

// The final win and the result between waves share one panel; the flag passed to Init, true here
// and false in ShowSubLevelResultPanel, tells them apart.
void BattleHUDPanel::ShowWinPanel() {
  SetShown(WinPanel, true);
  if (dusk::SceneObject* panel = WinPanel.Get())
    if (auto* win = panel->GetComponent<duskline::WinPanel>()) win->Init(true);
}

void BattleHUDPanel::ShowSubLevelResultPanel() {
  SetShown(WinPanel, true);
  if (dusk::SceneObject* panel = WinPanel.Get())
    if (auto* win = panel->GetComponent<duskline::WinPanel>()) win->Init(false);
}

void BattleHUDPanel::SetSlotRowsShown(bool shown) {
  if (shown) {
    for (const dusk::Ref<dusk::SceneObject>& row : hiddenSlotRows_)
      if (dusk::SceneObject* object = row.Get()) object->SetActive(true);
    hiddenSlotRows_.clear();
    return;
  }
  dusk::SceneObject* rows[] = {NormalSlotAnim ? &NormalSlotAnim->Owner() : nullptr,
                               TempWeaponSlotAnim ? &TempWeaponSlotAnim->Owner() : nullptr,
                               ImgReloadWeaponBg ? &ImgReloadWeaponBg->Owner() : nullptr};
  for (dusk::SceneObject* row : rows) {
    // Only rows visible now are remembered. If the temporary slot group is already inactive, the
    // list gets the normal group and the reload button, and just those two return later. A second
    // hide in a row adds nothing, because its rows are inactive by then.
    if (!row || !row->ActiveSelf()) continue;
    row->SetActive(false);
    hiddenSlotRows_.emplace_back(row);
  }
}

void BattleHUDPanel::ShowLosePanel() {
  SetShown(LosePanel, true);
  if (dusk::SceneObject* panel = LosePanel.Get())
    if (auto* lose = panel->GetComponent<duskline::LosePanel>()) lose->Init();
}

// The way out of look-around and the counterpart of OnClickSignLookAround. It also clears the
// input's fire-ready flag, which entering the mode does not touch.
void BattleHUDPanel::UpdateSignLookState() {
  IsLookAround = false;
  SetSprite(ImgLookAround, SpriteLook, 0);
  if (ThirdPersonInput* input = CurrentPlayerInput()) {
    input->IsSignLookAround = false;
    input->IsFireReady = false;
  }
  SetShown(GroupLookAround, false);
}

void BattleHUDPanel::UpdateZoomSprite() { SetSprite(ImgBtnZoom, SpriteZooms, UserData::IsAutoScope ? 0 : 1); }

// Sprites lie in on/off pairs, and the language picks the pair: language 10 with auto-fire off
// gives 1 + 2 = sprite 3. A language not listed keeps the sprite it has.
void BattleHUDPanel::UpdateAutoFireSprite() {
  size_t offset = 0;
  switch (UserData::CurrentLanguage) {
    case 10: offset = 2; break;
    case 6:
    case 40: offset = 0; break;
    case 41: offset = 4; break;
    default: return;
  }
  SetSprite(BtnAUTOFire, SpriteAUTOFire, (UserData::IsAUTOFire ? 0 : 1) + offset);
}

void BattleHUDPanel::OnClickBtnReloadWeapon() {
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickReloadBtn);
  PlaySound(Texts::SoundPathBtnNormal);
  const GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  // A player can only be non-null when the world is, so the world needs no second check. The
  // tutorial event above is sent even when a temporary weapon keeps the reload from starting.
  if (player && !world->IsUsingTempWeapon) player->OnManualWeaponReload();
}

void BattleHUDPanel::OnClickPauseBattle() {
  PlaySound(Texts::SoundPathBtnMenuClose);
  SetShown(BackPanel, true);
  if (GameLoader* loader = GameLoader::Instance()) loader->GamePause();
}

void BattleHUDPanel::OnClickClosePausePanel() {
  PlaySound(Texts::SoundPathBtnMenuClose);
  SetShown(BackPanel, false);
  if (GameLoader* loader = GameLoader::Instance()) loader->GameResume();
}

// Types 0, 1 and 2 stand for leaving early, winning and losing; any other value plays the click
// and goes no further. Only a win or a loss marks the return as coming from a battle result. The
// events are logged before DoBackToMain, while the menu still holds this battle's wave and map.
void BattleHUDPanel::OnClickBackToMain(int quitType) {
  PlaySound(Texts::SoundPathBtnNormal);
  std::string result;
  switch (quitType) {
    case 0:
      GameHelper::LogEvent(Texts::StatisticsEventOnQuitBattle, {{"wave", WaveText()}, {"map", CurrentMapId()}});
      result = "uncompleted";
      break;
    case 1:
      GameHelper::LogEvent(Texts::StatisticsEventOnSucceed,
                           {{"level", UserData::AdditionalLevel}, {"map", CurrentMapId()}});
      GameDataManager::IsFromBattleResult = true;
      UserData::AccumulativeBattleTimeOver = true;
      result = "success";
      break;
    case 2:
      GameHelper::LogEvent(Texts::StatisticsEventOnFailed, {{"wave", WaveText()}, {"map", CurrentMapId()}});
      GameDataManager::IsFromBattleResult = true;
      result = "fail";
      break;
    default: return;
  }
  if (GameMenu* menu = GameMenu::Instance()) menu->DoBackToMain(result);
}

void BattleHUDPanel::OnClickZoom() {
  PlaySound(Texts::SoundPathBtnNormal);
  // While a tutorial step runs the button can only switch the zoom on.
  UserData::IsAutoScope = GuideManager::Instance().IsGuiding || !UserData::IsAutoScope;
  UpdateZoomSprite();
  // Sent after IsGuiding has been read above, since this event may move the tutorial on.
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickBattleZoomBtn);
}

void BattleHUDPanel::OnClickBtnAUTOFire() {
  UserData::IsAUTOFire = !UserData::IsAUTOFire;
  // Stays set even when a second press restores the old choice: it records that the button was
  // used, not that the value differs.
  UserData::HasChangedAUTOFire = true;
  UpdateAutoFireSprite();
}

// Only switches the mode on, and pressing again repeats the same steps; UpdateSignLookState
// switches it off. The stick is initialized after its group is shown.
void BattleHUDPanel::OnClickSignLookAround() {
  IsLookAround = true;
  SetSprite(ImgLookAround, SpriteLook, 1);
  if (ThirdPersonInput* input = CurrentPlayerInput()) input->IsSignLookAround = true;
  SetShown(GroupLookAround, true);
  if (TouchJoyLookAround* stick = LookAroundStick.Get()) stick->Init();
}

}  // namespace duskline
