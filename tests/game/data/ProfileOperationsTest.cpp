// Operations that change several profile fields: weapon levels and unlocks, slots, survivors, talents, map wins.

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {
namespace {

// Each test begins with a new profile loaded from an empty store: weapon 1001 unlocked and slots 0
// and 3 owned. The message box link is replaced by one that records the text, so tests can see
// what would be asked without any UI.
class ProfileOperations : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    UserData::LoadUserData();
    // The function captures this fixture. The base TearDown clears the links, so it cannot be
    // called after the fixture is gone.
    UserData::links.ShowMessageBox = [this](const std::string& content, std::function<void()> onOk) {
      shownMessages.push_back(content);
      pendingOk = std::move(onOk);
    };
  }
  std::vector<std::string> shownMessages;
  // The confirm action of the latest box. It is kept and not run, which leaves the profile as it
  // is while the question is open.
  std::function<void()> pendingOk;
};

// Levels count from zero, so three entries give a top level of 2, and 1 + 5 stops there. A stored
// 7, already above the list, is neither raised nor cut back.
TEST_F(ProfileOperations, WeaponLevelsStayInsideTheLevelList) {
  struct Case {
    int weapon, stored, add, expected;
  };
  // Weapon 1001 has three levels, 1002 none, 9999 is not a weapon.
  const Case cases[] = {{1001, 0, 1, 1}, {1001, 1, 5, 2}, {1001, 2, 1, 2},
                        {1001, 7, 1, 7}, {1002, 0, 1, 0}, {9999, 0, 1, 0}};
  for (const Case& c : cases) {
    UserData::WeaponLevelDic.clear();
    // A stored level of 0 means no entry at all, which lets the check below see whether a lookup
    // added one.
    if (c.stored) UserData::WeaponLevelDic.Set(c.weapon, c.stored);
    UserData::WeaponLevelUp(c.weapon, c.add);
    EXPECT_EQ(UserData::GetWeaponLevel(c.weapon), c.expected) << c.weapon << " from " << c.stored;
    EXPECT_EQ(UserData::WeaponLevelDic.Contains(c.weapon), c.expected != 0) << "a lookup never inserts";
  }
  EXPECT_FALSE(UserData::CheckWeaponMaxLevel(1001, 1));
  EXPECT_TRUE(UserData::CheckWeaponMaxLevel(1001, 2));
  EXPECT_TRUE(UserData::CheckWeaponMaxLevel(1001, 9));
  EXPECT_TRUE(UserData::CheckWeaponMaxLevel(1002, 0));  // no level list
  EXPECT_FALSE(UserData::CheckWeaponCanUpgrade(1002));
  EXPECT_FALSE(UserData::CheckWeaponCanUnlock(9999));
  // Reading the count of a weapon never seen gives 0 and, as the next line checks, leaves the
  // dictionary empty.
  EXPECT_EQ(UserData::GetWeaponVideoSeenCount(1002), 0);
  EXPECT_TRUE(UserData::WeaponVideoSeenCountDic.empty());
}

// An unlock always enters the owned list here, even for 777, which is not in the weapon table. The
// two lists of new weapons take table weapons only, and passing false keeps 1012 out of
// NewUnlockWeaponIds alone.
TEST_F(ProfileOperations, UnlockingAWeaponFillsTheNewWeaponListsOnlyForTableWeapons) {
  UserData::UnlockWeapon(1002, true);
  UserData::UnlockWeapon(1002, true);
  UserData::UnlockWeapon(777, true);
  UserData::UnlockWeapon(1012, false);
  EXPECT_EQ(UserData::UnlockedWeaponIds, (std::vector<int>{1001, 1002, 777, 1012}));
  EXPECT_EQ(UserData::NewUnlockWeaponIds, (std::vector<int>{1002}));
  EXPECT_EQ(UserData::NewWeaponNoBattleIds, (std::vector<int>{1002, 1012}));
  EXPECT_EQ(events.names, (std::vector<std::string>(3, "UnlockWeapon")));  // the second 1002 logs nothing
}

// Slots 0 and 3 are owned from the start and have no unlock rule. Slot 8 has none either, so
// trying to unlock it changes nothing and never calls back.
TEST_F(ProfileOperations, SlotsWithoutARuleAreNeverUnlocked) {
  for (int slot : {0, 3, 8}) {
    EXPECT_FALSE(UserData::CheckSlotCanUnlock(slot)) << slot;
    auto owned = UserData::SlotOwnedList;
    UserData::UnlockSlot(8, [] { FAIL() << "no callback for a slot without a rule"; });
    EXPECT_EQ(UserData::SlotOwnedList, owned);
  }
  EXPECT_FALSE(StaticDatas::SlotUnlockInfoDic.Contains(0));
  EXPECT_FALSE(StaticDatas::SlotUnlockInfoDic.Contains(3));
}

// Slot 1 needs only a level. Unlocking it appends the slot and its weapon 1023 at once, without
// running the callback. A caller that refreshes its display in the callback gets no signal on this
// path.
TEST_F(ProfileOperations, ALevelSlotUnlocksWithoutCallingBack) {
  UserData::AdditionalLevel = 1;
  ASSERT_TRUE(UserData::CheckSlotCanUnlock(1));
  bool called = false;
  UserData::UnlockSlot(1, [&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(UserData::SlotOwnedList, (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(UserData::UnlockedWeaponIds, (std::vector<int>{1001, 1023}));
  EXPECT_TRUE(UserData::NewWeaponNoBattleIds.empty());  // a slot's weapon is not a new weapon
  EXPECT_EQ(events.names, (std::vector<std::string>{"vq_get_item", "UnlockSlot"}));
  UserData::UnlockSlot(1, [&] { called = true; });  // owned: nothing
  EXPECT_EQ(UserData::SlotOwnedList.size(), 3u);
}

// Slot 2 needs a level and 1000 coins. One coin short, it only asks through the message box:
// coins, slots and callback stay untouched.
TEST_F(ProfileOperations, ALevelAndCoinSlotOffersAVideoWhenCoinsAreShort) {
  UserData::AdditionalLevel = 10;
  UserData::Coin = 999;
  bool called = false;
  UserData::UnlockSlot(2, [&] { called = true; });
  EXPECT_EQ(shownMessages.size(), 1u);
  EXPECT_TRUE(pendingOk);
  EXPECT_EQ(UserData::Coin, 999);
  EXPECT_EQ(UserData::SlotOwnedList.size(), 2u);
  EXPECT_FALSE(called);

  // Exactly the price is enough. The payment leaves 0, the slot brings weapon 1012, and this time
  // the callback runs.
  UserData::Coin = 1000;
  UserData::UnlockSlot(2, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_EQ(UserData::SlotOwnedList, (std::vector<int>{0, 3, 2}));
  EXPECT_EQ(UserData::UnlockedWeaponIds, (std::vector<int>{1001, 1012}));
  Restart();  // the wallet saved the payment
  EXPECT_EQ(UserData::Coin, 0);
}

// Id 111 needs three rescues per level and has five levels, so its count stops at 3 * 5 = 15
// although 4 + 12 = 16 are added. At that count the progress reads a full 3 and not 0.
TEST_F(ProfileOperations, RescuesCountUpToTheTopLevel) {
  int progress = -1;
  EXPECT_EQ(UserData::GetRescueLevel(111, progress), 0);
  for (int i = 0; i < 4; ++i) UserData::AddSurvivalRescue(111);
  EXPECT_EQ(UserData::GetRescueLevel(111, progress), 2);
  EXPECT_EQ(progress, 0);
  for (int i = 0; i < 12; ++i) UserData::AddSurvivalRescue(111);
  EXPECT_EQ(*UserData::RescueIdCountDic.Find(111), 15);  // the sixteenth is not counted
  EXPECT_EQ(UserData::GetRescueLevel(111, progress), 5);
  EXPECT_EQ(progress, 3);
  // Only one id has any rescues, so the total over all of them equals its level.
  EXPECT_EQ(UserData::RescueTotalLevel, 5);
  EXPECT_TRUE(UserData::HasUnreceivedReward(111));
  UserData::SetRescueRewarded(111);
  EXPECT_FALSE(UserData::HasUnreceivedReward(111));
  // 555 has no row in RescueInfo: the rescue is not stored, and its level reads 0.
  UserData::AddSurvivalRescue(555);
  EXPECT_FALSE(UserData::RescueIdCountDic.Contains(555));
  EXPECT_EQ(UserData::GetRescueLevel(555, progress), 0);
}

// Four calls rebuild the talent influence four times, including the one that merely enters talent
// 40 at 0. Only the two raises of talent 1 count as purchases.
TEST_F(ProfileOperations, TalentsRiseAndSave) {
  int rebuilt = 0;
  UserData::links.InitTalentInfluenceData = [&] { ++rebuilt; };
  UserData::AddNewTalent(1);
  UserData::AddNewTalent(1);
  UserData::AddNewTalent(40);  // not stored yet: enters at 0, not counted
  UserData::AddNewStudyTalent(10);
  EXPECT_EQ(*UserData::TalentLevelDic.Find(1), 2);
  EXPECT_EQ(*UserData::TalentLevelDic.Find(40), 0);
  EXPECT_EQ(UserData::TalentBuyTimes, 2);
  EXPECT_EQ(rebuilt, 4);
  // Nothing here saves explicitly, so the values read back show that the talent calls wrote them
  // to the store themselves.
  Restart();
  EXPECT_EQ(UserData::TalentBuyTimes, 2);
  EXPECT_EQ(*UserData::TalentStudyDic.Find(10), 1);
}

// Wins the same map twice, in 90 and then 60 seconds. The count goes to 2 and the stored time
// stays 90, because the longer run is kept.
TEST_F(ProfileOperations, AWonMapKeepsItsCountAndLongestRunAndReportsTheQuests) {
  int seconds = 90;
  std::vector<std::vector<int>> reports;
  // Captures the variable by reference, so changing it to 60 below alters the second win.
  UserData::links.LevelPlaySeconds = [&] { return seconds; };
  UserData::links.LevelUseWeaponIds = [] { return std::vector<int>{1001}; };
  UserData::links.QuestsCheck = [&](CompleteType type, int first, int second, int, int override, int value) {
    reports.push_back({static_cast<int>(type), first, second, override, value});
  };
  // Index 1 holds the map with Id 2. The dictionaries are keyed by that Id, while the quest
  // reports carry 1 for the same map.
  const BigMapInfo& map = GameDataManager::BigMapInfos[1];
  UserData::PassBigMap(&map);
  seconds = 60;
  UserData::PassBigMap(&map);
  EXPECT_EQ(*UserData::LevelPassCountDic.Find(2), 2);
  EXPECT_EQ(*UserData::LevelPassTimeDic.Find(2), 90);
  // Each win sends three reports, so 0 to 2 belong to the first and 3 to 5 to the second. That is
  // why the timer report at 4 says 60.
  ASSERT_EQ(reports.size(), 6u);
  EXPECT_EQ(reports[0], (std::vector<int>{static_cast<int>(CompleteType::PassScene), 1, 0, 1, 0}));
  EXPECT_EQ(reports[4], (std::vector<int>{static_cast<int>(CompleteType::PassTimer), 1, 1, 60, 0}));
  EXPECT_EQ(reports[5], (std::vector<int>{static_cast<int>(CompleteType::PassWeapon), 1, 1, 0, 1001}));
  // Without a map the quests are still told, with -1 in the map's place.
  UserData::PassBigMap(nullptr);
  EXPECT_EQ(reports.back()[1], -1);
}

// The threshold itself counts as reached: one second below it the flag is off, and adding that
// second turns it on. Later time is not added, so the stored value stays exactly at the threshold.
TEST_F(ProfileOperations, BattleTimeStopsAtTheRatingThreshold) {
  UserData::AddAccumulativeBattleTime(StaticDatas::RateMinBattleTime - 1);
  EXPECT_FALSE(UserData::AccumulativeBattleTimeOver);
  UserData::AddAccumulativeBattleTime(1);
  EXPECT_TRUE(UserData::AccumulativeBattleTimeOver);
  UserData::AddAccumulativeBattleTime(50);
  EXPECT_EQ(UserData::AccumulativeBattleTime, StaticDatas::RateMinBattleTime);
}

}  // namespace
}  // namespace duskline::test
