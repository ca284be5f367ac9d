// The battle-intervention rules on a Main Street battle: which conditions hold, how often a rule may fire, and the
// battle's reward statistics.

#include "BattleFixture.h"
#include "game/battle/BattleManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline::test {
namespace {

// These tests drive the intervention rules through the battle world: a test sets the rule table,
// starts a Main Street battle or leaves it unstarted, triggers a moment, and reads the firing
// counts that the world keeps in InterveneTimesDic. Conditions are also put to ConditionHolds
// directly, and the reward statistics are checked through their own dictionaries. The talents,
// death streak, weapons and owned slots live in static UserData shared by all tests, so SetUp
// replaces or saves them and TearDown puts back the saved ones and empties the weapons.
class InterveneRules : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    savedTalents_ = UserData::TalentLevelDic;
    savedDeaths_ = UserData::ContinuousDeathTimes;
    battle_ = std::make_unique<BattleManager>();  // the weapons come from its pool
    BattleManager::Current = battle_.get();
    UserData::CharacterInventorys = {};
    // Slot 0 is the one owned slot, so this weapon gives the player the gun that the weapon
    // conditions below look for.
    UserData::CharacterInventorys[0] = 1023;
    savedSlots_ = UserData::SlotOwnedList;
    UserData::SlotOwnedList = {0};  // only an owned slot takes its saved weapon
  }
  void TearDown() override {
    UserData::TalentLevelDic = savedTalents_;
    UserData::ContinuousDeathTimes = savedDeaths_;
    UserData::CharacterInventorys = {};
    UserData::SlotOwnedList = savedSlots_;
    // The world goes down while Current still points at a live manager; the pointer is cleared
    // before the manager is freed, so it never dangles.
    BattleFixture::TearDown();
    BattleManager::Current = nullptr;
    battle_.reset();
  }

  // With times left at 0 a rule has no cap: the first test fires such a rule twice. The reward is
  // filler, as the tests look at firing counts and not at its effect.
  static BattleIntervene Rule(int id, AcceptType moment, std::vector<Condition> conditions, int times = 0) {
    BattleIntervene rule;
    rule.Id = id;
    rule.AcceptType = moment;
    rule.Conditions = std::move(conditions);
    rule.InterveneTimes = times;
    InterveneReward reward;
    reward.RewardType = RewardType::EnemySpawnProb;
    reward.RewardId = 201;
    reward.InterveneMultiplyFactor = 0.5f;
    rule.InterveneRewards.push_back(reward);
    return rule;
  }
  // What id and params mean depends on the type: for the talent comparison id is the talent and
  // params its rivals, for EmptySlotId id is the slot, and for AnySlotWeaponId params lists the
  // weapon ids.
  static Condition Test(InterveneTriggerType type, CompareType compare, float count, int id = 0,
                        std::vector<int> params = {}) {
    Condition c;
    c.CompleteType = type;
    c.CompareType = compare;
    c.CompareCount = count;
    c.CompareId = id;
    c.CompareParams = std::move(params);
    return c;
  }
  int Fired(int id) const {
    // A rule that has not fired has no entry, which reads as 0.
    const int* times = world->InterveneTimesDic.Find(id);
    return times ? *times : 0;
  }

 private:
  std::unique_ptr<BattleManager> battle_;
  UserData::IntMap savedTalents_;
  int savedDeaths_ = 0;
  std::vector<int> savedSlots_;
};

TEST_F(InterveneRules, RuleWithoutConditionsFiresAtItsOwnMomentOnly) {
  // The table must be filled before the battle starts, since the set-up itself triggers
  // OnStartPlay.
  GameDataManager::BattleInterveneDatas = {Rule(1, AcceptType::OnStartPlay, {}), Rule(2, AcceptType::OnRelive, {})};
  ASSERT_TRUE(StartMainStreet());
  EXPECT_EQ(Fired(1), 1);  // the battle's set-up
  EXPECT_EQ(Fired(2), 0);
  world->RefreshBattleShopRewardProb(AcceptType::OnStartPlay);
  EXPECT_EQ(Fired(1), 2);
  EXPECT_EQ(Fired(2), 0);
}

TEST_F(InterveneRules, ReliveRuleFiresUpToItsLimitAndCountsAnewNextBattle) {
  GameDataManager::BattleInterveneDatas = {Rule(7, AcceptType::OnRelive, {}, 2)};
  ASSERT_TRUE(StartMainStreet());
  // With a limit of 2 the count goes 1, 2, 2: the third relive leaves it alone.
  for (int relive = 1; relive <= 3; ++relive) {
    world->ContinueGame();
    EXPECT_EQ(Fired(7), std::min(relive, 2)) << relive;
  }
  // The same rule table stays in place across the exit and the new play, so the 0 below comes from
  // the world's counts being dropped, not from a new rule.
  world->OnExitBattle();
  world->NewPlay();
  ASSERT_TRUE(world->Play(*map, false));
  EXPECT_EQ(Fired(7), 0);
  world->ContinueGame();
  EXPECT_EQ(Fired(7), 1);
}

TEST_F(InterveneRules, ConditionsTestThePlayerAndTheRun) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  ASSERT_NE(player.Inventory.Get(), nullptr);
  const BaseGun* gun = nullptr;
  // Ends as the lowest slot that is missing or holds no gun, giving the EmptySlotId case that
  // holds; the current slot gives the one that fails.
  int emptySlot = 0;
  for (const auto& [slot, weapon] : player.Inventory->WeaponDic)
    if (weapon.Gun() && !gun) gun = weapon.Gun();
  while (player.Inventory->GetSlot(emptySlot) && player.Inventory->GetSlot(emptySlot)->Gun()) ++emptySlot;
  ASSERT_NE(gun, nullptr);
  // These values are set after the start so that the table can rely on them: talents 1 and 2 tie
  // at level 3, talent 3 is at 1 and talent 9 has no entry.
  UserData::ContinuousDeathTimes = 3;
  UserData::TalentLevelDic = {};
  UserData::TalentLevelDic[1] = 3;
  UserData::TalentLevelDic[2] = 3;
  UserData::TalentLevelDic[3] = 1;
  world->ReliveTimes = 2;

  using T = InterveneTriggerType;
  using C = CompareType;
  struct Case {
    Condition condition;
    bool holds;
  };
  // Several types come in pairs around a boundary: with three deaths, EGreater 3 holds and Greater
  // 3 does not. The last two rows expect true even for a headshot total below -1, so those types
  // hold without a real comparison.
  const Case cases[] = {
      {Test(T::HpPercent, C::EGreater, 1.0f), true},  // full health
      {Test(T::HpPercent, C::Lesser, 0.5f), false},
      {Test(T::HpAbsoluteValue, C::Equal, player.Health()), true},
      {Test(T::CurrentBigMapId, C::Equal, static_cast<float>(map->Id)), true},
      {Test(T::TalentLevel, C::NotEqual, static_cast<float>(map->Id)), false},  // tests the map, as the table says
      {Test(T::CurrentWave, C::Equal, 0.0f), true},
      {Test(T::ReliveTimes, C::Greater, 1.0f), true},
      {Test(T::ContinuousDeathTimes, C::EGreater, 3.0f), true},
      {Test(T::ContinuousDeathTimes, C::Greater, 3.0f), false},
      {Test(T::HitByExplosiveEnemyTimes, C::Greater, 0.0f), false},
      {Test(T::DroneCount, C::Equal, 0.0f), true},
      {Test(T::AnySlotWeaponId, C::Equal, 0.0f, 0, {-5, gun->WeaponId}), true},
      {Test(T::AnySlotWeaponId, C::Equal, 0.0f, 0, {-5}), false},
      {Test(T::EmptySlotId, C::Equal, 0.0f, emptySlot), true},
      {Test(T::EmptySlotId, C::Equal, 0.0f, player.Inventory->CurrentSlotId()), false},
      {Test(T::TalentLevelMoreThanOthers, C::Equal, 0.0f, 1, {3, 9}), true},   // 9 has no entry: level 0
      {Test(T::TalentLevelMoreThanOthers, C::Equal, 0.0f, 1, {2, 3}), false},  // 3 is not above 3
      {Test(T::TalentLevelMoreThanOthers, C::Equal, 0.0f, 9, {}), false},      // no entry for the talent itself
      {Test(T::AreaNameA, C::Equal, 12345.0f), true},
      {Test(T::GrandTotalHeadShotNumber, C::Lesser, -1.0f), true},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(world->ConditionHolds(cases[i].condition, player), cases[i].holds) << "case " << i;

  // A rule holds only when all its conditions hold.
  GameDataManager::BattleInterveneDatas = {
      Rule(3, AcceptType::WaveEnemySpawn, {cases[0].condition, cases[18].condition}),
      Rule(4, AcceptType::WaveEnemySpawn, {cases[0].condition, cases[1].condition})};
  // Rule 3 joins two cases that hold, 0 and 18; rule 4 joins case 0 with the failing case 1. The
  // indices follow the table's order, so a row inserted above must shift them.
  world->RefreshBattleShopRewardProb(AcceptType::WaveEnemySpawn);
  EXPECT_EQ(Fired(3), 1);
  EXPECT_EQ(Fired(4), 0);
}

TEST_F(InterveneRules, NothingWithoutAPlayer) {
  GameDataManager::BattleInterveneDatas = {Rule(1, AcceptType::OnStartPlay, {})};
  // No battle was started, so even a rule without conditions is not counted.
  world->RefreshBattleShopRewardProb(AcceptType::OnStartPlay);
  EXPECT_TRUE(world->InterveneTimesDic.empty());
}

TEST_F(InterveneRules, ShippedRulesMeetAPlayerWhoKeepsDyingOrKeepsWinning) {
  ASSERT_GE(GameDataManager::BattleInterveneDatas.size(), 3u);
  ASSERT_TRUE(StartMainStreet(2));
  // Clearing the counts first makes the returned size the number of different rules that fired at
  // this one wave start.
  const auto waveStart = [this] {
    world->InterveneTimesDic.clear();
    world->RefreshBattleShopRewardProb(AcceptType::WaveEnemySpawn);
    return world->InterveneTimesDic.size();
  };
  UserData::ContinuousDeathTimes = 4;  // lost four battles in a row
  EXPECT_EQ(waveStart(), 1u);
  EXPECT_EQ(Fired(1), 1);
  UserData::ContinuousDeathTimes = 0;  // on a winning streak, healthy, at the third sub-level
  // One rule fired and it is not rule 1, so the winning streak is met by a different rule from the
  // losing one.
  EXPECT_EQ(waveStart(), 1u);
  EXPECT_EQ(Fired(1), 0);
  world->CurrentPlayer->CharacterHealth()->Health *= 0.5f;
  EXPECT_EQ(waveStart(), 0u);  // hurt: no longer
}

TEST_F(InterveneRules, StatisticsCountTheirOwnKindsAndEmptyWithTheBattle) {
  // The level-up table does not count this kind, yet the call still creates the entry, with its Id
  // set and its counts at 0.
  world->StatisticsLevelUpReward(StatisticsParmType::ADSelectedTimes, 5);
  ASSERT_TRUE(world->LevelUpRewardStatisticsInfoDic.Contains(5));
  const StatisticsBattleRewardSelectedInfo none = world->LevelUpRewardStatisticsInfoDic[5];
  EXPECT_EQ(none.Id, 5);
  EXPECT_EQ(none.ShowTimes + none.ChooseTimes + none.VideoTimes + none.ReplacedTimes, 0);

  // Each kind is sent once to each table, so a 1 or 0 below shows whether that table counts it:
  // only area-clear counts videos, only all-gun counts replacements.
  for (StatisticsParmType type : {StatisticsParmType::ShowTimes, StatisticsParmType::SelectedTimes,
                                  StatisticsParmType::ADSelectedTimes, StatisticsParmType::ReplaceTimes}) {
    world->StatisticsLevelUpReward(type, 6);
    world->StatisticsAreaClearReward(type, 6);
    world->StatisticsAllGunReward(type, 6);
  }
  const auto counts = [](const StatisticsBattleRewardSelectedInfo& s) {
    return std::vector<int>{s.ShowTimes, s.ChooseTimes, s.VideoTimes, s.ReplacedTimes};
  };
  EXPECT_EQ(counts(world->LevelUpRewardStatisticsInfoDic[6]), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(counts(world->AreaClearRewardStatisticsInfoDic[6]), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(counts(world->AllGunRewardStatisticsInfoDic[6]), (std::vector<int>{1, 1, 0, 1}));

  // The tables were filled before any battle, so this start is what must empty them.
  ASSERT_TRUE(StartMainStreet());
  EXPECT_TRUE(world->LevelUpRewardStatisticsInfoDic.empty());
  EXPECT_TRUE(world->AreaClearRewardStatisticsInfoDic.empty());
  EXPECT_TRUE(world->AllGunRewardStatisticsInfoDic.empty());
}

}  // namespace
}  // namespace duskline::test
