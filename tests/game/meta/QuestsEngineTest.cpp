// The quest engine: how reports move progress (added, overridden, listed ids, time goals), what a claim pays and
// when, follow-ups, repeatable quests, goals that never move, and what is owed when the application quits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "game/core/GameLoader.h"
#include "game/core/GameRandom.h"
#include "game/data/UserData.h"
#include "game/meta/EraseAllData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/quests/QuestsManager.h"
#include "game/meta/rewards/EasyDiamondParameter.h"

namespace duskline::test {
namespace {

// Drives the quest engine through its public calls on small tables written in each test. Reports
// enter through Check, which matches them to records, moves progress and finishes quests; Reward
// then claims a finished quest, unlocking some things at once and leaving coins and diamonds owed
// until a timer, the popup or the quit hook pays them. The fixture loads table, profile and engine
// in that order, because records point at table entries. Tests that wait for payments step the
// world by 1/40 s, so a step count divided by 40 is the time in seconds.
class QuestsEngine : public MenuFixture {
 protected:
  /// Loads `quests` as the quest table, starts a profile and the quest engine on it.
  void LoadQuests(const std::string& quests) {
    // The new text is set before the reload and the engine starts last, so the records Init makes
    // refer to the entries of this table.
    tables["QuestsStaticData"] = quests;
    GameDataManager::Clear();
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    QuestsManager::Link();
    Quests().Init();
  }
  static QuestsManager& Quests() { return QuestsManager::Instance(); }
  // Returns a reference into the profile's dictionary, so callers see later changes and may also
  // write through it. A missing record fails the test but still yields a dummy, which keeps the
  // next access from dereferencing null.
  static QuestsDynamicInfo& Record(int id) {
    QuestsDynamicInfo* record = UserData::QuestsDynamicInfoDic.Find(id);
    // A fatal assertion needs a void function, so this one records the failure and the function
    // goes on to the dummy.
    EXPECT_NE(record, nullptr) << "quest " << id;
    static QuestsDynamicInfo none;
    return record ? *record : none;
  }
  /// A menu with its coin icon (where fly effects end), and the loader that hosts the payment timers.
  void MakeMenuAndLoader() {
    w.Create("Loader").AddComponent<GameLoader>();
    MakeMenu();
    menu->ImgCoin = w.Create("Coin").AddComponent<dusk::Image>();
    Frames(1);
  }
  /// From now on counts the row updates and the coin fly effects (of a random 8 to 11 icons).
  void CountEvents() {
    // The counters are static and outlive a test, so they are reset here, before listening starts.
    rowUpdates = coinFlights = 0;
    EventDispatcher::AddEventListener(Texts::EventUpdateQuestsItem, EventListener(&OnRowUpdate));
    EventDispatcher::AddEventListener(Texts::EventSpawnUIDiamonds, EventListener(&OnFlight));
  }
  void TearDown() override {
    // This runs for tests that never called CountEvents too, so removal has to accept a listener
    // that was not added. It also relies on a new EventListener around the same function matching
    // the registered one.
    EventDispatcher::RemoveEventListener(Texts::EventUpdateQuestsItem, EventListener(&OnRowUpdate));
    EventDispatcher::RemoveEventListener(Texts::EventSpawnUIDiamonds, EventListener(&OnFlight));
    MenuFixture::TearDown();
  }
  static void OnRowUpdate(int) { ++rowUpdates; }
  static void OnFlight(const EasyDiamondParameter& p) {
    // The icon count is random, so the check is on a range; a flight of another type or size is
    // left uncounted and would show up as a wrong total.
    if (p.Type == DiamondSpawnerType::Coin && p.Count >= 8 && p.Count < 12) ++coinFlights;
  }
  // Static because the listeners are plain functions without access to the fixture object.
  static inline int rowUpdates = 0;
  static inline int coinFlights = 0;
};

TEST_F(QuestsEngine, ATimeGoalHoldsTheLatestRunAndFinishesOnlyWithinItsTarget) {
  // Type 10 is a time goal: the first parameter, 0, is the map and 300 is the most seconds a run
  // may take.
  LoadQuests(R"([{"Id": 1, "CompleteType": 10, "CompleteCount": 300, "CompleteParam1": 0, "CompleteParam2": -1}])");
  // A fresh record holds 0 seconds, which the at-most test would take for a record run.
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Doing);
  // Evaluating the quests again must not finish this one either, although 0 is below 300.
  Quests().UpdateQuests();
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Doing);
  // Reports of a time goal replace the progress: after 310 and 320 it holds 320, neither the sum
  // of 630 nor the better time of 310.
  Quests().Check(CompleteType::PassTimer, 0, 0, 0, 310);
  Quests().Check(CompleteType::PassTimer, 0, 0, 0, 320);
  EXPECT_EQ(Record(1).Progress, 320);
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Doing);
  // 100 s would meet the target, so the map parameter alone keeps the quest open.
  Quests().Check(CompleteType::PassTimer, 1, 0, 0, 100);  // another map
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Doing);
  Quests().Check(CompleteType::PassTimer, 0, 0, 0, 290);
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Finished);
}

TEST_F(QuestsEngine, ListedIdsCountOnceEachAndBecomeTheTarget) {
  LoadQuests(R"([{"Id": 1, "CompleteType": 6, "CompleteCount": 10, "CompleteParam1": -1, "CompleteParam2": -1,
                  "CompleteParams": [4, 5, 6]}])");
  // The list has three ids, and its length replaces the CompleteCount of 10 from the table.
  EXPECT_EQ(Record(1).StaticData->CompleteCount, 3);
  CountEvents();
  // The last argument is the reported id. The first 5 counts, the second is a duplicate and 9 is
  // not listed, so progress ends at 1.
  for (int id : {5, 5, 9}) Quests().Check(CompleteType::QuestsCompleted, 0, 0, 1, 0, id);
  EXPECT_EQ(Record(1).Progress, 1);
  EXPECT_EQ(Record(1).ParamsCompletedList, (std::vector<int>{5}));
  EXPECT_EQ(rowUpdates, 3) << "an unlisted id changes nothing but still updates the row";
  // The two remaining ids bring the list to 3 of 3.
  for (int id : {4, 6}) Quests().Check(CompleteType::QuestsCompleted, 0, 0, 1, 0, id);
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Finished);
}

TEST_F(QuestsEngine, ReportsMatchTheParametersAndDeadGoalsNeverMove) {
  // A parameter of -1 accepts any report, while other values must match. Quests 5 and 6 are kept
  // out by their AcceptType; quest 7 has the same goal type and parameters as quest 2, so its
  // ActiveSceneId is what withholds its record.
  LoadQuests(R"([
    {"Id": 1, "CompleteType": 0, "CompleteCount": 50, "CompleteParam1": 5, "CompleteParam2": -1},
    {"Id": 2, "CompleteType": 0, "CompleteCount": 50, "CompleteParam1": -1, "CompleteParam2": -1},
    {"Id": 3, "CompleteType": 7, "CompleteCount": 1, "CompleteParam1": 2, "CompleteParam2": 1},
    {"Id": 4, "CompleteType": 2, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1},
    {"Id": 5, "AcceptType": 1, "CompleteType": 0, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1},
    {"Id": 6, "AcceptType": 3, "CompleteType": 0, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1},
    {"Id": 7, "CompleteType": 0, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1,
     "ActiveSceneId": 2}])");
  EXPECT_FALSE(UserData::QuestsDynamicInfoDic.Contains(5)) << "daily quests get no record";
  EXPECT_FALSE(UserData::QuestsDynamicInfoDic.Contains(6));
  EXPECT_FALSE(UserData::QuestsDynamicInfoDic.Contains(7));
  // Kill reports carry 0 as their first parameter: a kill quest that asks for 5 never moves.
  Quests().Check(CompleteType::NormalKill, 0, 0, 7);
  // A second, equal report shows that kills add up: 7 + 7 = 14 on quest 2.
  Quests().Check(CompleteType::NormalKill, 0, 0, 7);
  EXPECT_EQ(Record(1).Progress, 0);
  EXPECT_EQ(Record(2).Progress, 14);
  // For a passed map the second argument counts earlier passes from 0, so the quest's
  // CompleteParam2 of 1 means the second pass.
  Quests().Check(CompleteType::PassScene, 2, 0, 0, 1);  // the first pass of map 2; the quest wants the second
  EXPECT_EQ(Record(3).QuestsState, QuestsState::Doing);
  Quests().Check(CompleteType::PassScene, 2, 1, 0, 1);
  EXPECT_EQ(Record(3).QuestsState, QuestsState::Finished);
  MakeMenuAndLoader();
  menu->PayCoin(500, "gift");
  EXPECT_EQ(Record(4).Progress, 0) << "nobody reports coins";
}

TEST_F(QuestsEngine, AClaimUnlocksAtOnceAndPaysItsCoinsLaterOnce) {
  // Quest 1 owes 100 + 50 coins, a weapon and 30 diamonds. The ids it opens cover four cases: a
  // quest waiting to be opened, one already finished, one that was open from the start, and 99,
  // which the table lacks.
  LoadQuests(R"([
    {"Id": 1, "CompleteType": 1, "CompleteCount": 2, "CompleteParam1": -1, "CompleteParam2": -1,
     "Rewards": [{"Type": 2, "Count": 100}, {"Type": 2, "Count": 50}, {"Type": 5, "Id": 1023},
                 {"Type": 0, "Count": 30}],
     "OpenOtherIds": [2, 3, 4, 99]},
    {"Id": 2, "AcceptType": 2, "CompleteType": 0, "CompleteCount": 5, "CompleteParam1": -1, "CompleteParam2": -1},
    {"Id": 3, "AcceptType": 2, "CompleteType": 0, "CompleteCount": 5, "CompleteParam1": -1, "CompleteParam2": -1},
    {"Id": 4, "CompleteType": 0, "CompleteCount": 5, "CompleteParam1": -1, "CompleteParam2": -1},
    {"Id": 5, "CompleteType": 6, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1}])");
  MakeMenuAndLoader();
  // Quest 3 gets a finished record by hand before the claim, so that opening it can be seen not to
  // reset it.
  Quests().AddQuestDynamicInfo(*GameDataManager::QuestsStaticDataDic.Find(3)[0]).QuestsState = QuestsState::Finished;
  CountEvents();
  UserData::Coin = 10;
  UserData::UnlockedWeaponIds = {1001};

  Quests().Check(CompleteType::HeadKill, 0, 0, 2);
  ASSERT_EQ(Record(1).QuestsState, QuestsState::Finished);
  // The generator's state is compared after the claim; a single draw from it by the fly effects
  // would change it.
  const uint64_t outcomes = GameRandom().State();
  // Remembers where the log stood, so events sent before the claim stay out of the comparison.
  const size_t logged = recorded.sent.size();
  Quests().Reward(1, dusk::Vec3(0));
  std::vector<std::string> claimLog;
  // Stops at six entries or at the end of the log, so a shorter log fails the comparison below
  // instead of being read past its end.
  for (size_t i = logged; i < recorded.sent.size() && claimLog.size() < 6; ++i)
    claimLog.push_back(recorded.sent[i].first);
  // The weapon's unlock event comes before the log entry of its own reward, which is why it sits
  // between the second and third mission rewards.
  EXPECT_EQ(claimLog, (std::vector<std::string>{"vq_mission_reward", "vq_mission_reward", "UnlockWeapon",
                                                "vq_mission_reward", "vq_mission_reward", "vq_mission_end"}))
      << "each reward is logged as it is handled, in list order";
  // The quest is already Rewarded here. The exact totals below would double if this call paid as
  // well.
  Quests().Reward(1, dusk::Vec3(0));  // a second tap
  EXPECT_EQ(GameRandom().State(), outcomes) << "the fly effects only show: they leave the game's generator alone";
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Rewarded);
  EXPECT_EQ(coinFlights, 2) << "one fly effect per coin reward, at once";
  EXPECT_EQ(UserData::UnlockedWeaponIds, (std::vector<int>{1001, 1023}));
  EXPECT_EQ(UserData::Coin, 10) << "coins arrive later";
  // 100 + 50 from the two coin rewards. The amount is tracked as owed from the claim until the
  // timer pays it.
  EXPECT_EQ(Quests().OwedCoins(), 150);
  EXPECT_EQ(Record(2).QuestsState, QuestsState::Doing) << "opened";
  EXPECT_EQ(Record(3).QuestsState, QuestsState::Finished) << "an opened quest already finished stays so";
  // Quest 5 wants one completed quest of any id, so claiming quest 1 finishes it without a
  // separate report.
  EXPECT_EQ(Record(5).QuestsState, QuestsState::Finished) << "the claim counts as a completed quest";
  EXPECT_EQ(UserData::Diamond, 0) << "diamonds are the popup's to pay";
  // 56 steps of 0.025 s are 1.4 s, just short of the payment; the 8 steps after them reach 1.6 s,
  // by which time 10 + 150 = 160 has arrived.
  for (int i = 0; i < 56; ++i) w.Step(1.0f / 40.0f);
  EXPECT_EQ(UserData::Coin, 10) << "1.4 s after the claim";
  for (int i = 0; i < 8; ++i) w.Step(1.0f / 40.0f);
  EXPECT_EQ(UserData::Coin, 160);
  EXPECT_EQ(Quests().OwedCoins(), 0);
  // Two more seconds give a wrongly started second timer the time to show itself.
  for (int i = 0; i < 80; ++i) w.Step(1.0f / 40.0f);
  EXPECT_EQ(UserData::Coin, 160);
}

TEST_F(QuestsEngine, ARepeatableDiamondAchievementStartsAgainAndFinishesAtTheNextGain) {
  // ActiveCount -1 makes the quest repeatable: a claim puts it back to Doing instead of Rewarded.
  LoadQuests(R"([{"Id": 1, "CompleteType": 3, "CompleteCount": 20, "CompleteParam1": -1, "CompleteParam2": -1,
                  "ActiveCount": -1, "Rewards": [{"Type": 0, "Count": 5}]}])");
  MakeMenuAndLoader();
  // Writing the lifetime total directly sends no report, so the quest first hears of it at the
  // next gain, as 51 against a target of 20.
  UserData::TotalGetDiamondCount = 50;
  menu->AddDiamond(1);
  ASSERT_EQ(Record(1).QuestsState, QuestsState::Finished);
  Quests().Reward(1, dusk::Vec3(0));
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Doing);
  EXPECT_EQ(Record(1).Progress, 0);
  menu->AddDiamond(1);
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Finished);
  // The goal takes the lifetime total, not the gain since the claim: 50 + 1 + 1 = 52. The quest's
  // own 5 diamonds are missing from it because the popup has not paid them.
  EXPECT_EQ(Record(1).Progress, 52);
}

// Erasing the profile within the payment delays: the fresh profile gets nothing the old one was still owed.
TEST_F(QuestsEngine, AnErasedProfileGetsNothingOfWhatTheOldOneWasOwed) {
  LoadQuests(R"([{"Id": 1, "CompleteType": 0, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1,
                  "Rewards": [{"Type": 2, "Count": 70}, {"Type": 0, "Count": 30}]}])");
  MakeMenuAndLoader();
  Quests().Check(CompleteType::NormalKill, 0, 0, 1);
  Quests().Reward(1, dusk::Vec3(0));
  // Puts the popup's diamonds on the owed account without building a popup.
  Quests().SetPopupDiamonds(30);
  // A delayed payment that comes from the menu and not from the quest engine; erasing has to
  // cancel it as well.
  menu->OnSpinRewardCoin(500, "wheel");
  ASSERT_TRUE(EraseAllData());
  EXPECT_EQ(Quests().OwedCoins() + Quests().OwedDiamonds(), 0);
  // Three seconds, well past the delay of a coin payment, so a surviving timer would have paid by
  // now.
  for (int i = 0; i < 120; ++i) w.Step(1.0f / 40.0f);
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_EQ(UserData::Diamond, 0);
  UserData::links.PayOwedRewards();  // and the quit pays nothing of it either
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_EQ(UserData::Diamond, 0);
}

TEST_F(QuestsEngine, WhatIsOwedAtQuitIsPaidOnceBeforeTheStoreCloses) {
  LoadQuests(R"([{"Id": 1, "CompleteType": 0, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1,
                  "Rewards": [{"Type": 2, "Count": 70}, {"Type": 0, "Count": 30}]}])");
  MakeMenuAndLoader();
  Quests().Check(CompleteType::NormalKill, 0, 0, 1);
  Quests().Reward(1, dusk::Vec3(0));
  Quests().SetPopupDiamonds(30);  // the popup shows its diamonds, not yet taken
  // 70 coins wait for their timer and 30 diamonds for the popup; the hook has to settle both.
  EXPECT_EQ(Quests().OwedCoins() + Quests().OwedDiamonds(), 100);
  ASSERT_TRUE(UserData::links.PayOwedRewards);
  // Calls the hook directly, in place of a real quit.
  UserData::links.PayOwedRewards();
  EXPECT_EQ(UserData::Coin, 70);
  EXPECT_EQ(UserData::Diamond, 30);
  EXPECT_EQ(Quests().OwedCoins() + Quests().OwedDiamonds(), 0);
  // Reads the profile back from the store, so the amounts below prove that the hook's payment was
  // saved and not merely held in memory.
  Restart();
  EXPECT_EQ(UserData::Coin, 70) << "saved";
  EXPECT_EQ(UserData::Diamond, 30);
  for (int i = 0; i < 80; ++i) w.Step(1.0f / 40.0f);
  EXPECT_EQ(UserData::Coin, 70) << "the stopped timer pays nothing again";
}

TEST_F(QuestsEngine, EveryLoadedRecordRunsOnItsTableEntry) {
  tables["QuestsStaticData"] =
      R"([{"Id": 1, "AcceptType": 2, "CompleteType": 0, "CompleteCount": 5, "CompleteParam1": -1,
           "CompleteParam2": -1, "Rewards": [{"Type": 0, "Count": 9}]}])";
  GameDataManager::Clear();
  ASSERT_TRUE(Load()) << error;
  // The saved record carries its own copy of the quest with a target of 500 and no rewards. It
  // must be in the store before LoadUserData reads it.
  store->SetString(Texts::PPKey_QuestsDynamicInfoDic,
                   R"({"1": {"Id": 1, "QuestsState": 1, "Progress": 4,
                       "StaticData": {"Id": 1, "CompleteCount": 500, "Rewards": []}}})");
  UserData::LoadUserData();
  QuestsManager::Link();
  Quests().Init();
  // Compares addresses: the record has to point at the loaded table entry itself, not at a copy
  // restored from the save.
  ASSERT_EQ(Record(1).StaticData, GameDataManager::QuestsStaticDataDic.Find(1)[0]);
  // The saved progress of 4 plus this kill makes 5, which meets the table's target.
  Quests().Check(CompleteType::NormalKill, 0, 0, 1);
  EXPECT_EQ(Record(1).QuestsState, QuestsState::Finished) << "the table's target of 5, not the saved 500";
  // The saved text has no such list, and a missing one must load as empty.
  EXPECT_TRUE(Record(1).ParamsCompletedList.empty());
}

}  // namespace
}  // namespace duskline::test
