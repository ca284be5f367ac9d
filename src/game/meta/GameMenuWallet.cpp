// The wallet, the red dots and the two prompts of the main menu.

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameRandom.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/meta/EraseAllData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/Saturate.h"
#include "game/meta/rewards/LoginRewardPanel.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

// The sign picks the event name and the amount goes out without it: -300 is logged as
// vq_cost_coins with coin_num 300. `left` is the balance after the change, so callers change the
// balance first and log second.
void LogWallet(int amount, const char* coinType, const std::string& method, int left) {
  GameHelper::LogEventWithHeader(
      amount > 0 ? "vq_get_coins" : "vq_cost_coins",
      {{"coin_type", coinType}, {"method", method}, {"coin_num", SaturatedAbs(amount)}, {"coin_left", left}});
}

}  // namespace

// Credits and charges alike: a negative amount lowers the balance, and whether the player can
// afford it must be settled by the caller. The new balance is stored before the texts and events,
// so listeners that read Coin() see the changed value.
void GameMenu::AddCoin(int coin) {
  if (coin == 0) return;
  SetCoin(SaturatedAdd(Coin(), coin));
  ShowCoinTexts();
  EventDispatcher::TriggerEvent(Texts::EventUpdateBtnSlots);
  EventDispatcher::TriggerEvent(Texts::EventOnCoinCountChange);
  SaveWallet();
  UpdateRedDot();
}

void GameMenu::AddDiamond(int diamond) {
  if (diamond == 0) return;
  SetDiamond(SaturatedAdd(Diamond(), diamond));
  UserData::TotalGetDiamondCount = SaturatedAdd(UserData::TotalGetDiamondCount, diamond);
  ShowCoinTexts();
  // The check gets the running total rather than this gain, and spending does not trigger it. It
  // runs before UpdateRedDot and SaveWallet, so a quest that it finishes is already counted by the
  // dot and part of the save.
  if (diamond > 0 && UserData::links.QuestsCheck)
    UserData::links.QuestsCheck(CompleteType::GetDiamond, -1, -1, 0, UserData::TotalGetDiamondCount, 0);
  UpdateRedDot();
  SaveWallet();
}

// Merges the changes of one frame into one save. The first change starts a routine that saves at
// the end of the frame; later ones only renew the mark, which is why MarkSaveDue comes before the
// early return. Without a running frame, or when the menu is quitting, inactive, being destroyed
// or cannot start the routine, nothing would carry the save to the end of the frame, so it happens
// at once.
void GameMenu::SaveWallet() {
  UserData::MarkSaveDue();
  if (saveQueued_) return;
  if (dusk::World::Get().InFrame() && !quitting_ && IsActiveAndEnabled() && !IsDestroying() &&
      StartRoutine(SaveAtEndOfFrame())) {
    // Set only once the routine has started. After a refused start the flag stays false and the
    // next change tries again instead of relying on a routine that does not exist.
    saveQueued_ = true;
    return;
  }
  UserData::SaveUserData();
}

dusk::Routine GameMenu::SaveAtEndOfFrame() {
  co_await dusk::EndOfFrame();
  // Lowered before saving, so a change made while the save runs can queue its own routine.
  saveQueued_ = false;
  UserData::SaveIfDue();
}

// AddCoin plus the analytics record. The amount may be negative: -200 from a balance of 1000 logs
// a cost of 200 with 800 left. Zero returns early because LogWallet would report it as a cost.
void GameMenu::PayCoin(int coin, const std::string& method) {
  if (coin == 0) return;
  AddCoin(coin);
  LogWallet(coin, "金币", method, Coin());
}

void GameMenu::PayDiamond(int diamond, const std::string& method) {
  if (diamond == 0) return;
  AddDiamond(diamond);
  LogWallet(diamond, "钻石", method, Diamond());
}

// The coins reach the wallet at once; the cache only tallies what the level gave, split by kind of
// kill. Crediting the cache to the balance later would pay the same coins twice.
void GameMenu::AddLevelCacheCoin(int coin, bool isHeadKill, bool report) {
  int& cache = isHeadKill ? LevelCacheHeadKillCoin : LevelCacheNormalKillCoin;
  cache = SaturatedAdd(cache, coin);
  AddCoin(coin);
  // With `report` false the coins are credited without an analytics record.
  if (report && coin > 0) LogWallet(coin, "金币", "关卡掉落", Coin());
}

void GameMenu::AddLevelCacheDiamond(int diamond, bool report) {
  LevelCacheDiamond = SaturatedAdd(LevelCacheDiamond, diamond);
  AddDiamond(diamond);
  if (report && diamond > 0) LogWallet(diamond, "钻石", "关卡掉落", Diamond());
}

void GameMenu::OnSpinRewardCoin(int count, const std::string& method) {
  StartRoutine(DelayedSpinCredit(count, method, true));
}

void GameMenu::OnSpinRewardDiamond(int count, const std::string& method) {
  StartRoutine(DelayedSpinCredit(count, method, false));
}

// `method` is taken by value because the routine outlives the call that started it; a reference to
// the caller's string could dangle after the wait.
dusk::Routine GameMenu::DelayedSpinCredit(int count, std::string method, bool coins) {
  // The count of erased profiles is noted before the wait and compared after it. If the profile
  // was erased within those 1.4 seconds, the prize belongs to the old one and is dropped instead
  // of landing in the new.
  const int profile = ErasedProfiles();
  co_await dusk::Seconds(1.4f);
  if (ErasedProfiles() != profile) co_return;
  if (coins) {
    PayCoin(count, method);
    if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathCoin);
  } else {
    AddDiamond(count);
    // AddDiamond ignores zero by itself, but the log needs its own check, or a zero prize would be
    // recorded as spending.
    if (count != 0) LogWallet(count, "钻石", method, Diamond());
  }
}

void GameMenu::UpdateRedDot() {
  // Rebuilt from scratch, so a quest leaves the list as soon as its state is no longer Finished.
  // Quests with another accept type do not light this dot.
  AchieveFinished.clear();
  for (const auto& [id, quest] : UserData::QuestsDynamicInfoDic) {
    if (quest.StaticData && quest.StaticData->AcceptType == AcceptType::Default &&
        quest.QuestsState == QuestsState::Finished)
      AchieveFinished.push_back(id);
  }
  if (dusk::SceneObject* dot = MainAchieveRedDot.Get()) dot->SetActive(!AchieveFinished.empty());
  UpdateRescueRedDot();
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
}

// Two things light the dot: an unreceived reward of a rescue the data still knows, or a talent
// study with levels left whose unlock level is reached. With a total rescue level of 5, a study
// unlocked at 5 and standing at 2 of 3 lights it. The studies are searched only when no reward was
// found.
void GameMenu::UpdateRescueRedDot() {
  bool show = false;
  for (const auto& [id, count] : UserData::RescueIdCountDic) {
    if (GameDataManager::FindRescueInfo(id) && UserData::HasUnreceivedReward(id)) {
      show = true;
      break;
    }
  }
  if (!show) {
    for (const auto& [id, level] : UserData::TalentStudyDic) {
      const TalentInfo* info = GameDataManager::GetTalentStudyInfoById(id);
      if (info && UserData::RescueTotalLevel >= info->UnLockLevel && level < info->MaxLevel) {
        show = true;
        break;
      }
    }
  }
  if (dusk::SceneObject* dot = RescueRedDot.Get()) dot->SetActive(show);
}

// The guide events go first because they may start a step; the login panel is opened only after
// checking that none is guiding, so the two do not cover each other.
void GameMenu::OnRefreshMainMenu() {
  if (state != GameState::Ready) return;
  GuideManager::Instance().OnGuideEvent(GuideEvent::UpdateMainMenu);
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnMainSlotShown);
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
  if (!GuideManager::Instance().IsGuiding && LoginRewardPanel::CanClaimToday()) OpenLoginRewardPanel();
}

// The refresh may start a guide step or open the login panel, so the flags are read after it. The
// unlock offer gives way to either.
void GameMenu::OnStartEnd() {
  OnRefreshMainMenu();
  if (!GuideManager::Instance().IsGuiding && !IsShowingLoginRewardPanel && !IsShowingRate) TriggerQuickUnlockWeapon();
}

// Offers one weapon that can be unlocked now and returns whether a box was requested. The scan
// gathers the candidates and keeps the best; the purchase itself waits in OKCallback.
bool GameMenu::TriggerQuickUnlockWeapon() {
  PlayerStanding player{UserData::AdditionalLevel, Coin(), Diamond()};
  const WeaponInfo* pick = nullptr;
  auto& shown = UserData::HasShownCanUnlockWeaponIds;
  for (const WeaponInfo& weapon : GameDataManager::WeaponInfos) {
    int id = weapon.ID;
    if (weapon.NoShowInLib) continue;
    if (std::find(UserData::UnlockedWeaponIds.begin(), UserData::UnlockedWeaponIds.end(), id) !=
        UserData::UnlockedWeaponIds.end())
      continue;
    if (!GameDataManager::CheckWeaponCanUnlock(id, player, UserData::GetWeaponVideoSeenCount(id))) continue;
    if (std::find(shown.begin(), shown.end(), id) != shown.end()) continue;
    // Candidates are marked as shown even when another one wins the offer. If two weapons become
    // available together, the loser is not offered here later while its id stays in the list.
    shown.push_back(id);
    // The higher unlock level wins. On a tie the later weapon replaces the pick, unless that would
    // trade a slot 1 weapon for one of another slot: slot 0 then slot 1 ends at slot 1, slot 1
    // then slot 2 stays at slot 1, slot 0 then slot 2 ends at slot 2.
    if (!pick || weapon.UnlockLevel > pick->UnlockLevel ||
        (weapon.UnlockLevel == pick->UnlockLevel && !(pick->SlotLimit == 1 && weapon.SlotLimit != 1)))
      pick = &weapon;
  }
  if (!pick) return false;
  IsShowingQuickUnlockWeapon = true;
  int id = pick->ID;
  MessageBoxModel model;
  model.MessageBoxType = MessageBoxType::Icon;
  model.Title = Texts::String_NewWeaponCanUnlock();
  model.IconName = pick->RealName();
  model.IconPath = "UIAssets/WeaponIcons/" + std::to_string(id);
  // OK charges only a weapon bought with level and money: the offer says how much.
  if (pick->UnlockType == WeaponUnlockType::LevelAndMoney) {
    model.IconPriceCoins = pick->Coins;
    model.IconPriceDiamonds = pick->Diamond;
  }
  model.BtnOKText = GameDataManager::GetText("立即解锁");
  model.Owner = dusk::Ref<dusk::Object>(this);
  // The callbacks may run after the menu is gone, so they hold a Ref and test it instead of
  // capturing `this`. The weapon is likewise captured by id and looked up again on the tap.
  dusk::Ref<GameMenu> self(this);
  model.CloseCallback = [self] {
    if (GameMenu* menu = self.Get()) menu->IsShowingQuickUnlockWeapon = false;
  };
  model.OKCallback = [self, id] {
    GameMenu* menu = self.Get();
    const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(id);
    if (!menu || !weapon) return;
    menu->IsShowingQuickUnlockWeapon = false;
    // A tap after the weapon was unlocked elsewhere changes nothing.
    if (std::find(UserData::UnlockedWeaponIds.begin(), UserData::UnlockedWeaponIds.end(), id) !=
        UserData::UnlockedWeaponIds.end())
      return;
    if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathWeaponLevelUp);
    UserData::UnlockWeapon(id, false);
    int slot = weapon->SlotLimit;
    UserData::CharacterInventorys[slot] = id;
    // Only a weapon bought with level and money costs anything; the others are unlocked free.
    if (weapon->UnlockType == WeaponUnlockType::LevelAndMoney) {
      // The negated price makes PayCoin and PayDiamond charge and log a cost. A price of zero in
      // either currency does nothing and leaves no record.
      menu->PayCoin(-weapon->Coins, "武器解锁");
      menu->PayDiamond(-weapon->Diamond, "武器解锁");
    }
    EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, id);
    EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, slot);
    EventDispatcher::TriggerEvent(Texts::EventOnWeaponUnlock, id);
    EventDispatcher::TriggerEvent(Texts::EventShowGroupWeaponList, slot);
    // The weapon is equipped already, so it stops counting as new. This and the trial flag change
    // after the first round of events, which is why the slot and selection events are sent again
    // below, ahead of the red dot and trial updates.
    auto& fresh = UserData::NewUnlockWeaponIds;
    fresh.erase(std::remove(fresh.begin(), fresh.end(), id), fresh.end());
    if (menu->ShowingWeaponCanTrialSlotId == slot) menu->IsChooseTrialWeapon = false;
    EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, slot);
    EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, id);
    EventDispatcher::TriggerEvent(Texts::EventShowWeaponInfo, id);
    EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
    EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
  };
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
  return true;
}

void GameMenu::TriggerWeaponMaxLevelFreeTrial() {
  // Counts calls, including those made on the first map. Once that map is left, an interval
  // already reached lets the offer appear on the next call instead of starting the count anew.
  GameDataManager::CurrentWeaponMaxLevelTrailInterval += 1;
  const auto& maps = GameDataManager::BigMapInfos;
  // The level must exceed the first map's wave count: with 10 waves, level 11 is the first to
  // qualify. An empty map table means no offer.
  bool leftFirstMap = !maps.empty() && UserData::AdditionalLevel > maps.front().WaveCount;
  if (GameDataManager::CurrentWeaponMaxLevelTrailInterval >= StaticDatas::WeaponMaxLevelTrialIntervial &&
      leftFirstMap) {
    GameHelper::LogEvent("ShowTrialWeapon", {{"level", UserData::AdditionalLevel}});
    GameDataManager::CurrentWeaponMaxLevelTrailInterval = 0;
    IsShowingWeaponCanTrial = true;
    int slot = 0;
    ShowingWeaponCanTrialId = GetTrialWeaponId(slot);
    ShowingWeaponCanTrialSlotId = slot;
    ShowMaxLevelWeaponTrialPanel(ShowingWeaponCanTrialId);
  }
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
}

// Serves the fixed list first, with TrialWeaponShownTimes as the index, then draws at random among
// weapons that may be offered. A fixed entry is returned without advancing the counter, so asking
// again gives the same weapon until the counter moves. `slotId` is set on all return paths.
int GameMenu::GetTrialWeaponId(int& slotId) {
  int fallback = StaticDatas::DefaultWeaponIdDic.Contains(0) ? *StaticDatas::DefaultWeaponIdDic.Find(0) : 0;
  const auto& fixed = StaticDatas::FixedTrialWeaponIds;
  // A fixed entry the weapon table lacks is skipped and counted as shown, so that it cannot block later offers.
  while (UserData::TrialWeaponShownTimes < static_cast<int>(fixed.size())) {
    int id = fixed[UserData::TrialWeaponShownTimes];
    if (const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(id)) {
      slotId = weapon->SlotLimit;
      return id;
    }
    UserData::TrialWeaponShownTimes += 1;
  }
  auto equipped = [](int id) {
    for (int slot = 0; slot < 3; ++slot) {
      const int* there = UserData::CharacterInventorys.Find(slot);
      if (there && *there == id) return true;
    }
    return false;
  };
  std::vector<std::pair<const WeaponInfo*, int>> weighted;
  int64_t total = 0;
  for (int id : GameDataManager::WeaponIds) {
    const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(id);
    if (!weapon || weapon->NoShowInLib || static_cast<int>(weapon->Type) == 0) continue;
    const auto& owned = UserData::SlotOwnedList;
    if (std::find(owned.begin(), owned.end(), weapon->SlotLimit) == owned.end()) continue;
    if (equipped(id) || UserData::CheckWeaponMaxLevel(id, UserData::GetWeaponLevel(id))) continue;
    // Weapons unlocked later are likelier, and slot 1 counts half, rounded up: unlock level 7
    // weighs 4 there and 7 elsewhere. A weight of zero could not be drawn, so the weapon is left
    // out.
    int weight = weapon->SlotLimit == 1 ? (weapon->UnlockLevel + 1) / 2 : weapon->UnlockLevel;
    if (weight <= 0) continue;
    weighted.emplace_back(weapon, weight);
    total += weight;
  }
  // Nothing can be offered, so the default weapon of slot 0 is used, or 0 when there is none.
  if (total <= 0) {
    slotId = 0;
    return fallback;
  }
  int r = GameRandom().Range(0, SaturateToInt(total));
  int64_t running = 0;
  for (const auto& [weapon, weight] : weighted) {
    // The draw falls into consecutive stretches as long as the weights. With weights 4 and 7, r
    // from 0 to 3 takes the first weapon and 4 to 10 the second.
    running += weight;
    if (running > r) {
      slotId = weapon->SlotLimit;
      return weapon->ID;
    }
  }
  slotId = 0;
  return fallback;
}

}  // namespace duskline
