/*
 * Answers the questions the weapon views share about trial, equipment, levels and prices, and
 * offers small widget helpers. The functions keep no state: each call reads GameMenu, UserData or
 * the game tables afresh, so a changed flag or inventory entry counts from the next call on. Where
 * the menu or an entry is absent, the queries fall back to 0 or false, so callers need no check of
 * their own.
 */
#include "game/meta/WeaponScreens.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Extensions.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/MessageBoxModel.h"
#include "game/services/AdsWrapper.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/ServiceSink.h"

namespace duskline::WeaponScreens {

// Either flag is enough: the offer flag covers the time before the video, the watched flag the
// time after it.
bool TrialLive() {
  GameMenu* menu = GameMenu::Instance();
  return menu && (menu->IsShowingWeaponCanTrial || menu->HasSeenWeaopnTrialVideo);
}

int TrialSlot() {
  GameMenu* menu = GameMenu::Instance();
  return menu ? menu->ShowingWeaponCanTrialSlotId : 0;
}

bool TrialInUse() {
  GameMenu* menu = GameMenu::Instance();
  return menu && menu->IsChooseTrialWeapon;
}

int TrialWeaponId() {
  GameMenu* menu = GameMenu::Instance();
  return menu ? menu->ShowingWeaponCanTrialId : 0;
}

// All three conditions are needed. TrialLive comes first, so without a menu the fallback slot 0
// from TrialSlot is never compared.
bool TrialShownIn(int slotId) { return TrialLive() && TrialInUse() && TrialSlot() == slotId; }

int EquippedWeapon(int slotId) {
  const int* id = UserData::CharacterInventorys.Find(slotId);
  return id ? *id : 0;
}

bool IsUnlocked(int weaponId) {
  const auto& ids = UserData::UnlockedWeaponIds;
  return std::find(ids.begin(), ids.end(), weaponId) != ids.end();
}

bool IsSlotOwned(int slotId) {
  const auto& owned = UserData::SlotOwnedList;
  return std::find(owned.begin(), owned.end(), slotId) != owned.end();
}

// Ten table entries give 9. A weapon with one entry and a weapon with none both give 0.
int LastLevelIndex(int weaponId) {
  const auto* levels = GameDataManager::WeaponLevelInfos.Find(weaponId);
  return levels && !levels->empty() ? static_cast<int>(levels->size()) - 1 : 0;
}

std::string IconPath(int weaponId) { return std::string(Texts::WeaponIconDirPath) + std::to_string(weaponId); }

// Coins win if both are set: 500 coins and 20 diamonds give 500 with the coin icon. On false,
// amount and icon are left unchanged, so the caller must test the result before using them.
bool PriceOf(int coins, int diamonds, int& amount, std::string& icon) {
  if (coins >= 1) {
    amount = coins;
    icon = Texts::MoneyCoinPath;
    return true;
  }
  if (diamonds >= 1) {
    amount = diamonds;
    icon = Texts::MoneyDiamondPath;
    return true;
  }
  return false;
}

// The running level is split in two: the map number comes back through the out parameter, the
// level within it as the return value.
std::string LevelPassText(int unlockLevel) {
  int big = 1;
  int sub = GameDataManager::ExchangeTotalLevelToBigSub(unlockLevel, false, big);
  return dusk::Format(Texts::String_LevelPass(), big, sub);
}

void SetGradeSprite(dusk::Image* image, const std::vector<std::string>& sprites, int grade) {
  // Checked before indexing, since the grade comes from data and the sprite list from the panel's
  // setup; the two may differ in length.
  if (!image || grade < 0 || grade >= static_cast<int>(sprites.size())) return;
  image->SetSprite(sprites[grade]);
  Extensions::ToLocale(*image);
}

void LogAdButtonShow(std::string_view placement) {
  GameHelper::LogEventWithHeader("vq_ad_button_show",
                                 {{"ad_type", "激励视频"},
                                  {"ad_position_type", GameHelper::GetPositionType(placement)},
                                  {"ad_position", placement},
                                  {"code_id", Services().settings ? AdsWrapper::RewardCodeId() : std::string()}});
}

int CurrentMapId() {
  GameMenu* menu = GameMenu::Instance();
  return menu && menu->CurrentBigMapInfo ? menu->CurrentBigMapInfo->Id : 0;
}

void ShowVideoFailed() {
  MessageBoxModel model;
  model.Content = Texts::String_VideoFailedContent();
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
}

// An unset or destroyed object is skipped, so views can call this without checking each widget.
void SetActive(const dusk::Ref<dusk::SceneObject>& object, bool active) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const dusk::Ref<dusk::Text>& text, const std::string& value) {
  if (dusk::Text* t = text.Get()) t->SetText(value);
}

}  // namespace duskline::WeaponScreens
