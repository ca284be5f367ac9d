// Weapon levels and unlocking, and the weapon slots with their unlock rules. None of these saves the profile.

#include <algorithm>
#include <string>

#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/TextsStrings.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/services/AdsWrapper.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline::UserData {

namespace {

constexpr const char* kVideoUnlockSlot = "VideoUnlockSlot";

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

PlayerStanding Standing() { return {AdditionalLevel, Coin, Diamond}; }

// The change is signed: a price of 500 comes in as -500 and takes Coin from 800 to 300. A linked
// PayCoin takes over the whole payment; without one the balance changes here and the profile is
// saved.
void PayCoin(int change, const std::string& reason) {
  if (links.PayCoin) {
    links.PayCoin(change, reason);
    return;
  }
  Coin += change;
  SaveUserData();
}

void UpdateRedDot() {
  if (links.UpdateRedDot) links.UpdateRedDot();
}

void LogUnlockSlot(int slotId) { GameHelper::LogEvent("UnlockSlot", {{"slotId", std::to_string(slotId)}}); }

}  // namespace

// A weapon with no entry counts as level 0.
int GetWeaponLevel(int weaponId) {
  const int* level = WeaponLevelDic.Find(weaponId);
  return level ? *level : 0;
}

bool CheckWeaponMaxLevel(int weaponId, int compareLevel) {
  return GameDataManager::CheckWeaponMaxLevel(weaponId, compareLevel);
}

// GameDataManager decides the level reached. An unchanged result writes nothing, so a raise
// without effect leaves no new entry in the dictionary.
void WeaponLevelUp(int weaponId, int add) {
  int current = GetWeaponLevel(weaponId);
  int raised = GameDataManager::RaisedWeaponLevel(weaponId, current, add);
  if (raised != current) WeaponLevelDic.Set(weaponId, raised);
}

bool CheckWeaponCanUnlock(int weaponId) {
  return GameDataManager::CheckWeaponCanUnlock(weaponId, Standing(), GetWeaponVideoSeenCount(weaponId));
}

bool CheckWeaponCanUpgrade(int weaponId) {
  return GameDataManager::CheckWeaponCanUpgrade(weaponId, GetWeaponLevel(weaponId), Standing());
}

// An already unlocked weapon returns at once, with no second event and no second entry in the new
// lists.
void UnlockWeapon(int weaponId, bool addToNew) {
  if (Contains(UnlockedWeaponIds, weaponId)) return;
  UnlockedWeaponIds.push_back(weaponId);
  GameHelper::LogEvent("UnlockWeapon", {{"weaponId", std::to_string(weaponId)}});
  // An id without a weapon record stays unlocked but is not announced as new.
  if (!GameDataManager::FindWeaponInfo(weaponId)) return;
  if (addToNew) NewUnlockWeaponIds.push_back(weaponId);
  NewWeaponNoBattleIds.push_back(weaponId);
}

int GetWeaponVideoSeenCount(int weaponId) {
  const int* count = WeaponVideoSeenCountDic.Find(weaponId);
  return count ? *count : 0;
}

void UpdateWeaponVideoSeenCount(int weaponId, int count) {
  WeaponVideoSeenCountDic.Set(weaponId, count);
  GameHelper::LogEvent("UpdateWeaponVideoSeen",
                       {{"weaponId", std::to_string(weaponId)}, {"count", std::to_string(count)}});
}

void UpdateSelectedWeapon(int weaponId) { CurrentSelectedWeaponId = weaponId; }
void UpdateSelectedActor(int actorId) { SelectedActorId = actorId; }
void AddTrialWeaponTimes() { ++TrialWeaponShownTimes; }

bool CheckSlotCanUnlock(int slotId) { return GameDataManager::CheckSlotCanUnlock(slotId, Standing()); }

// Neither checks a rule nor takes a payment. A slot or weapon already listed is not added twice,
// but the item event goes out at each call.
void AddSlot(int slotId, const std::string& method) {
  if (!Contains(SlotOwnedList, slotId)) SlotOwnedList.push_back(slotId);
  // The slot's default weapon goes straight into the list, not through UnlockWeapon, so it logs no
  // UnlockWeapon event and is not marked as new.
  if (const int* weapon = StaticDatas::DefaultWeaponIdDic.Find(slotId); weapon && !Contains(UnlockedWeaponIds, *weapon))
    UnlockedWeaponIds.push_back(*weapon);
  const std::string item = "武器槽";
  GameHelper::LogEventWithHeader(
      "vq_get_item",
      {{"item_type", item}, {"item_name", item + std::to_string(slotId)}, {"method", method}, {"item_num", 1}});
}

// An owned slot, or one without a rule, returns without calling back. Level and Coin break out to
// the shared ending below; the other cases return on their own.
void UnlockSlot(int slotId, std::function<void()> callback) {
  if (Contains(SlotOwnedList, slotId)) return;
  const SlotUnlockInfo* rule = StaticDatas::SlotUnlockInfoDic.Find(slotId);
  if (!rule) return;
  switch (rule->UnlockType) {
    case UnlockType::Level: AddSlot(slotId, "升级"); break;
    case UnlockType::Coin:
      AddSlot(slotId, "金币解锁");
      // The slot is in the list before PayCoin runs, because PayCoin may save the profile.
      PayCoin(-rule->UnlockCoin, "解锁武器槽");
      break;
    case UnlockType::LevelAndCoin:
      // With 300 coins and a price of 500 the player is offered a video instead; exactly 500 buys
      // the slot.
      if (Coin < rule->UnlockCoin) {
        // Captures by value, since the message box may run it after this call has returned.
        auto watch = [slotId, callback] {
          GameHelper::LogEventWithHeader("vq_ad_button_show",
                                         {{"ad_type", "激励视频"},
                                          {"ad_position_type", GameHelper::GetPositionType(kVideoUnlockSlot)},
                                          {"ad_position", kVideoUnlockSlot},
                                          {"code_id", AdsWrapper::RewardCodeId()}});
          TryVideoUnlockSlot(slotId, callback);
        };
        if (links.ShowMessageBox) links.ShowMessageBox(Texts::String_VideoInsteadOfCoin(), watch);
        return;
      }
      AddSlot(slotId, "等级和金币");
      PayCoin(-rule->UnlockCoin, "解锁武器槽");
      UpdateRedDot();
      LogUnlockSlot(slotId);
      if (callback) callback();
      return;
    case UnlockType::LevelAndVideo: TryVideoUnlockSlot(slotId, std::move(callback)); return;
    default: return;
  }
  // The level and coin rules: the slot buttons ask for no callback there.
  UpdateRedDot();
  LogUnlockSlot(slotId);
}

// Holds one request at a time: the slot and the callback are kept outside the lambdas, and a
// further call before the reward replaces both.
void TryVideoUnlockSlot(int slotId, std::function<void()> callback) {
  videoUnlockSlotId = slotId;
  videoUnlockSlotCallback = std::move(callback);
  GameHelper::LogEvent("UnlockSlotVideo", {{"level", std::to_string(AdditionalLevel)}});
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, true);
  // Captures nothing and reads the stored slot and callback. The slot is added before the red dot
  // update and the callback, so both already find it owned.
  auto reward = [](const QuollixPlacement*) {
    EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
    GameHelper::LogEvent("UnlockSlotVideoSucceed", {{"level", std::to_string(AdditionalLevel)}});
    AddSlot(videoUnlockSlotId, "等级和激励视频");
    UpdateRedDot();
    LogUnlockSlot(videoUnlockSlotId);
    if (videoUnlockSlotCallback) videoUnlockSlotCallback();
  };
  // The loading screen raised above is taken down in each of the three outcomes: reward, end and
  // failure.
  auto end = [] { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); };
  auto fail = [](const QuollixError&) {
    EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
    if (links.ShowMessageBox) links.ShowMessageBox(Texts::String_VideoFailedContent(), {});
  };
  GameHelper::PlayRewardVideo(reward, end, fail, kVideoUnlockSlot, links.CurrentMapId ? links.CurrentMapId() : 0);
}

// The slot buttons of the battle put the player's inventory on the slot themselves, together with the weapon.
void SetCurrentUsedSlotId(int slotId) {
  // Stored before the event, so a listener that reads CurrentSelectedSlotId gets the new slot.
  CurrentSelectedSlotId = slotId;
  EventDispatcher::TriggerEvent(Texts::EventUpdateSlotUsed, slotId);
}

}  // namespace duskline::UserData
