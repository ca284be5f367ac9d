// The detail panel's buttons: unlock for money, at once or by video, and the one-level upgrade; the star routine.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/WeaponInfoPanel.h"
#include "game/meta/WeaponScreens.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {

using namespace WeaponScreens;

namespace {

// Without an AudioController the sound is skipped and the action goes on.
void PlaySound(std::string_view path) {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(path, 1.0f, 1);
}

std::string LevelText() { return std::to_string(UserData::AdditionalLevel); }

}  // namespace

// The callers must have checked showWeaponInfo and the unlock rule. Ownership, slot and payment
// are settled before the events go out, so listeners read the finished state. EventOnWeaponUnlock
// also comes back to this panel through OnWeaponEvent and redraws it as owned.
void WeaponInfoPanel::DoUnlock(bool pay) {
  // Bound once at the start: the redraw caused by the events may reassign showWeaponInfo, while
  // this reference keeps naming the weapon being unlocked.
  const WeaponInfo& info = *showWeaponInfo;
  UserData::UnlockWeapon(info.ID, false);
  UserData::CharacterInventorys.Set(cacheSlotId, info.ID);
  if (pay) {
    if (GameMenu* menu = GameMenu::Instance()) {
      // The wallet takes a price as a negative amount: a price of 500 coins is passed as -500.
      menu->PayCoin(-info.Coins, "武器解锁");
      menu->PayDiamond(-info.Diamond, "武器解锁");
    }
  }
  EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, info.ID);
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, cacheSlotId);
  EventDispatcher::TriggerEvent(Texts::EventOnWeaponUnlock, info.ID);
}

void WeaponInfoPanel::OnClickUnlock() {
  if (!showWeaponInfo || IsUnlocked(showWeaponId)) return;
  if (UserData::CheckWeaponCanUnlock(showWeaponId)) {
    PlaySound(Texts::SoundPathWeaponLevelUp);
    DoUnlock(true);
    // The guide hears of the unlock only after it has succeeded, unlike the upgrade, which reports
    // the tap itself.
    GuideManager::Instance().OnGuideEvent(GuideEvent::UnlockWeapon);
    return;
  }
  // The message about missing coins fits only when the stage is reached; otherwise the tap has no
  // effect.
  if (showWeaponInfo->UnlockType == WeaponUnlockType::LevelAndMoney &&
      UserData::AdditionalLevel >= showWeaponInfo->UnlockLevel) {
    MessageBoxModel model;
    model.Content = Texts::String_CoinNotEnoughTips();
    EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
  }
}

void WeaponInfoPanel::OnClickUnlockNow() {
  if (!showWeaponInfo || IsUnlocked(showWeaponId) || !UserData::CheckWeaponCanUnlock(showWeaponId)) return;
  PlaySound(Texts::SoundPathWeaponLevelUp);
  // The videos were the price, so nothing is taken from the wallet.
  DoUnlock(false);
}

void WeaponInfoPanel::OnClickVideoUnlock() {
  if (!showWeaponInfo || GameHelper::RewardVideoPending()) return;
  PlaySound(Texts::SoundPathWeaponLevelUp);
  GameHelper::LogEvent("ClickADUnlockWeapon", {{"level", LevelText()}});
  // The callbacks hold a Ref because the panel can be destroyed while the video plays.
  dusk::Ref<WeaponInfoPanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (WeaponInfoPanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (WeaponInfoPanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (WeaponInfoPanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoParameterADUnlockWeapon, CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void WeaponInfoPanel::OnVideoReward(const QuollixPlacement*) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  if (!showWeaponInfo) return;
  // Copied first, since the events raised by DoUnlock can change showWeaponId through a redraw.
  int id = showWeaponId;
  GameHelper::LogEvent("ClickADUnlockWeaponSucceed", {{"level", LevelText()}});
  // The new count is stored before the unlock check, so this video already counts: with 3 needed
  // and 2 seen, the third is recorded and the weapon can unlock in the same call.
  UserData::UpdateWeaponVideoSeenCount(id, UserData::GetWeaponVideoSeenCount(id) + 1);
  if (!IsUnlocked(id) && UserData::CheckWeaponCanUnlock(id)) DoUnlock(false);
  // Sent last and also when nothing was unlocked, so the redraw shows the new count.
  EventDispatcher::TriggerEvent(Texts::EventUpdateVideoUnlockWeaponCount, id);
}

void WeaponInfoPanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

void WeaponInfoPanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  ShowVideoFailed();
}

// Buys a single level with money, or opens the video offer when the price cannot be paid. The
// guide is told of the tap before the checks, so its step does not depend on the upgrade going
// through.
void WeaponInfoPanel::OnClickUpgrade() {
  GuideManager::Instance().OnGuideEvent(GuideEvent::UpgradeWeapon);
  if (!showWeaponInfo || !IsUnlocked(showWeaponId) || ShownAsTrial(showWeaponId)) return;
  int id = showWeaponId;
  if (!UserData::CheckWeaponCanUpgrade(id)) {
    EventDispatcher::TriggerEvent(Texts::EventShowUpgradeWeaponPanel, id);
    return;
  }
  PlaySound(Texts::SoundPathWeaponLevelUp);
  // The price is that of the level before the step.
  const WeaponLevelInfo* before = GameDataManager::GetWeaponLevelInfo(id, showWeaponLevel);
  int coins = before->Coins;
  int diamonds = before->Diamond;
  // OnSelectedWeapon below overwrites showWeaponLevel, so the old index is kept for the log: a
  // step from index 4 logs 4 and 5.
  int from = showWeaponLevel;
  UserData::WeaponLevelUp(id, 1);
  if (GameMenu* menu = GameMenu::Instance()) {
    menu->PayCoin(-coins, "武器升级");
    menu->PayDiamond(-diamonds, "武器升级");
  }
  GameHelper::LogEventWithHeader("vq_play_levup", {{"play_id", id}, {"play_lev", from}, {"play_aflev", from + 1}});
  EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, id);
  // This method raises no EventUpgradeWeapon itself, so it redraws the panel directly; a star won
  // by the step starts its pop from there.
  OnSelectedWeapon(id);
  if (UserData::CheckWeaponCanUpgrade(id))
    if (GameMenu* menu = GameMenu::Instance()) menu->UpdateRedDot();
}

void WeaponInfoPanel::OnClickClose() {
  SetActive(StarUpEffect, false);
  if (StarDelayActiveCo.id) StopRoutine(StarDelayActiveCo);
  // Clearing the handle keeps ShowUpgrade from trying to stop a routine that has already ended
  // here.
  StarDelayActiveCo = {};
  Owner().SetActive(false);
}

// Lights the star at a zero-based index with a pop and moves the shared effect onto it. The sound
// comes before the range check, so a star the template does not draw is still heard.
dusk::Routine WeaponInfoPanel::StarDelayActive(int index) {
  PlaySound(Texts::SoundPathWeaponStarUp);
  if (index < 0 || index >= static_cast<int>(Stars.size())) co_return;
  dusk::Ref<dusk::SceneObject> star = Stars[static_cast<size_t>(index)];
  if (dusk::SceneObject* s = star.Get()) {
    s->SetActive(true);
    // The pop: the star lands from a larger size.
    dusk::Transform& t = s->GetTransform();
    t.SetLocalScale({1.6f, 1.6f, 1.6f});
    dusk::Tweens::Scale(t, {1, 1, 1}, 0.3f);
  }
  co_await dusk::EndOfFrame();
  // Fetched again through the Ref after the wait, because the star may have been destroyed in the
  // meantime.
  dusk::SceneObject* s = star.Get();
  dusk::SceneObject* effect = StarUpEffect.Get();
  if (s && effect) {
    effect->GetTransform().SetPosition(s->GetTransform().Position());
    // Switching off and on restarts the effect even if it is still active from an earlier star.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  co_await dusk::Seconds(0.3f);
}

}  // namespace duskline
