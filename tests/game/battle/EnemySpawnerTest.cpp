// The enemy spawner: the level plan and its draws, waves that end when their enemies are spawned and dead (also
// when a spawn fails), and the boss wave with its wait for a boss's death.

#include <set>

#include "SpawnerFixture.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventListener.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"

namespace duskline::test {
namespace {

using EnemySpawnerRules = SpawnerFixture;

int bossWarnings = 0;
int waveClears = 0;
void OnBossWarning() { ++bossWarnings; }
void OnWaveClear() { ++waveClears; }

/// Names a wave of the test tables by the total of its first entry.
int WaveId(const WaveInfo& wave) { return wave.SpawnInfos.empty() ? -1 : wave.SpawnInfos.front().Total; }

WaveInfo Wave(std::vector<SpawnInfo> entries) {
  WaveInfo wave;
  wave.SpawnInfos = std::move(entries);
  return wave;
}

class SpawnerEvents : public EnemySpawnerRules {
 protected:
  void SetUp() override {
    EnemySpawnerRules::SetUp();
    bossWarnings = waveClears = 0;
    EventDispatcher::AddEventListener(Texts::EventShowBossWarning, EventListener(&OnBossWarning));
    EventDispatcher::AddEventListener(Texts::EventOnWaveClear, EventListener(&OnWaveClear));
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventShowBossWarning, EventListener(&OnBossWarning));
    EventDispatcher::RemoveEventListener(Texts::EventOnWaveClear, EventListener(&OnWaveClear));
    EnemySpawnerRules::TearDown();
  }
};

TEST_F(EnemySpawnerRules, TheLibraryFollowsThePlayerLevelAndADrawAvoidsRecentWaves) {
  struct Case {
    int level;
    std::set<int> libraries;
  };
  for (const Case& c :
       {Case{0, {0}}, Case{15, {0}}, Case{16, {0, 1}}, Case{35, {0, 1}}, Case{36, {0, 1, 2}}, Case{400, {0, 1, 2}}}) {
    SCOPED_TRACE(c.level);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(EnemySpawner::GetRandomLibraryIndex(c.level));
    EXPECT_EQ(seen, c.libraries);
  }

  std::vector<int> recent{5};
  EXPECT_EQ(EnemySpawner::GetRandomId({5, 6}, recent, 60), 6);  // 61 draws of 5 in a row: (1/2)^61
  EXPECT_EQ(recent, (std::vector<int>{5, 6}));
  EXPECT_EQ(EnemySpawner::GetRandomId({7}, recent, 1), 7);  // nothing else to draw
  EXPECT_EQ(recent, (std::vector<int>{6, 7}));              // one taken off the front per draw
  EXPECT_EQ(EnemySpawner::GetRandomId({}, recent, 1), -1);
}

TEST_F(EnemySpawnerRules, TheFirstMapPlaysItsRowsInOrderAndLaterMapsDrawTheSamePlanFromTheSameSeed) {
  for (int k = 1; k <= 6; ++k) GameDataManager::LevelInfos.push_back(Wave({Entry(1, kZombie, k)}));
  for (int k = 11; k <= 14; ++k) GameDataManager::BossInfos.push_back(Wave({Entry(1, kBoss, k)}));
  GameDataManager::RandomSubLevelLibrary = {{0, 1, 2}, {3, 4}, {5}};
  GameDataManager::RandomBossLevelLibrary = {{0, 1}, {}, {2, 3}};
  GameDataManager::BigMapInfos.resize(2);
  world->zoneTemplateInfos.resize(3);
  menu->state = GameState::Lost;  // the sub-level routine waits: only the plan is under test

  const auto plan = [&](int mapIndex, uint64_t seed) {
    world->BigMapInfo = &GameDataManager::BigMapInfos[static_cast<size_t>(mapIndex)];
    GameRandom().Seed(seed);
    auto& spawner = StartSpawner<EnemySpawnerSubLevelOneBoss>();
    std::vector<std::pair<int, int>> ids;
    for (const auto& waves : spawner.levelInfoLists) {
      EXPECT_EQ(waves.size(), 2u);
      ids.emplace_back(WaveId(waves.front()), WaveId(waves.back()));
    }
    spawner.ExitBattle();
    dusk::Destroy(spawner.Owner());
    return ids;
  };

  EXPECT_EQ(plan(0, 1), (std::vector<std::pair<int, int>>{{1, 11}, {2, 12}, {3, 13}}));
  EXPECT_TRUE(world->LastLevelIds.empty());

  // From the second map on, level 0 draws from the small libraries, never one of the last three picks again.
  const auto first = plan(1, 7);
  world->LastLevelIds.clear();
  world->LastBossIds.clear();
  EXPECT_EQ(plan(1, 7), first);
  std::set<int> levels, bossesDrawn;
  for (const auto& [level, boss] : first) {
    levels.insert(level);
    bossesDrawn.insert(boss);
  }
  for (int level : levels) EXPECT_TRUE(level >= 1 && level <= 3) << level;
  for (int boss : bossesDrawn) EXPECT_TRUE(boss == 11 || boss == 12) << boss;
  EXPECT_EQ(world->LastLevelIds.size(), 3u);
  EXPECT_EQ(world->LastBossIds.size(), 2u);  // bound by the library's two waves
}

TEST_F(EnemySpawnerRules, PlanPositionsBeyondTheTablesAndEmptyLibrariesStillGiveWaves) {
  GameDataManager::LevelInfos = {Wave({Entry(1, kZombie, 1)}), Wave({Entry(1, kZombie, 2)})};
  GameDataManager::BossInfos = {Wave({Entry(1, kBoss, 11)}), Wave({Entry(1, kBoss, 12)})};
  // The player level asks for the middle library, which is empty: the nearest one serves.
  GameDataManager::RandomSubLevelLibrary = {{0}, {}, {1}};
  GameDataManager::RandomBossLevelLibrary = {{}, {}, {1}};
  UserData::AdditionalLevel = 20;
  world->zoneTemplateInfos.resize(4);
  menu->state = GameState::Lost;

  auto& spawner = StartSpawner<EnemySpawnerSubLevelOneBoss>();
  ASSERT_EQ(spawner.levelInfoLists.size(), 4u);
  EXPECT_EQ(WaveId(spawner.levelInfoLists[1][0]), 2);
  EXPECT_EQ(WaveId(spawner.levelInfoLists[1][1]), 12);
  for (size_t i = 2; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(WaveId(spawner.levelInfoLists[i][0]), 1);
    EXPECT_EQ(WaveId(spawner.levelInfoLists[i][1]), 12);
  }
  EXPECT_EQ(Unexpected(), "");
  spawner.ExitBattle();
}

TEST(EnemySpawnerZones, TheZoneChangesAfterEachMultipleOfTheMapsCountButNeverAfterItsLastSubLevel) {
  struct Case {
    int changeAreaWaveCount;
    std::vector<int> after;  // sub-levels, from 1, of a map of 7
  };
  for (const Case& c : {Case{2, {2, 4, 6}}, Case{3, {3, 6}}, Case{7, {}}, Case{0, {}}, Case{-1, {1, 2, 3, 4, 5, 6}},
                        Case{-2, {2, 4, 6}}}) {
    SCOPED_TRACE(c.changeAreaWaveCount);
    std::vector<int> after;
    for (int i = 0; i < 7; ++i)
      if (EnemySpawner::ChangesZoneAfter(i, 7, c.changeAreaWaveCount)) after.push_back(i + 1);
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(SpawnerEvents, AWaveEndsOnlyOnceEveryEnemyIsSpawnedAndDeadThenTheBossWaveAndTheVictoryFollow) {
  GameDataManager::LevelInfos = {
      Wave({Entry(1, kZombie, 2, 0, 1), Entry(2, kZombie, 1, 0, 1), Entry(3, kZombie, 4, 0, 1)})};
  GameDataManager::BossInfos = {Wave({Entry(1, kBoss, 1, 0.5f)})};
  MakePlayer();
  menu->state = GameState::Playing;
  auto& spawner = StartSpawner<EnemySpawnerSubLevelOneBoss>();

  // The three entries start at once, each at its own point.
  ASSERT_EQ(Enemies().size(), 3u);
  EXPECT_EQ(Enemies()[0]->GetTransform().Position(), world->GetAnchorById("1").Position());
  EXPECT_EQ(Enemies()[2]->GetTransform().Position(), world->GetAnchorById("3").Position());
  EXPECT_EQ(world->TotalSubLevelEnemyCount, 8);
  EXPECT_EQ(spawner.totalSubLevelEnemyExceptBossCount, 7);

  // Killing everyone early does not end the wave while spawns remain.
  KillAll();
  Seconds(1.5f);
  EXPECT_EQ(bossWarnings, 0);
  for (int i = 0; i < 2; ++i) {
    KillAll();
    Seconds(1.0f);
  }
  EXPECT_EQ(spawner.enemySpawnRemain, 0);
  EXPECT_EQ(bossWarnings, 0);
  ASSERT_FALSE(Enemies().empty());
  KillAll();
  Seconds(0.2f);
  EXPECT_EQ(bossWarnings, 1);

  Seconds(0.6f);
  ASSERT_EQ(Enemies().size(), 1u);
  EXPECT_TRUE(Enemies()[0]->Info->IsBoss);
  EXPECT_EQ(world->RemainSubLevelEnemyCount, 1);
  KillAll();
  Seconds(0.3f);
  EXPECT_EQ(waveClears, 1);
  EXPECT_EQ(UserData::AdditionalLevel, 1);
  EXPECT_EQ(menu->CurrentSubLevel, 1);
  EXPECT_EQ(menu->state, GameState::LevelUp);
  EXPECT_EQ(world->RemainSubLevelEnemyCount, 0);
}

TEST_F(SpawnerEvents, AFailedSpawnIsLoggedAndTakenOffEveryCountSoTheWaveStillEnds) {
  // An unknown actor twice over, and an entry whose total of 0 counts as one.
  GameDataManager::LevelInfos = {Wave({Entry(1, 999, 2, 0, 0.5f), Entry(2, kZombie, 0, 0, 0.5f)})};
  GameDataManager::BossInfos = {Wave({Entry(3, kZombie, 1)})};
  MakePlayer();
  menu->state = GameState::Playing;
  auto& spawner = StartSpawner<EnemySpawnerSubLevelOneBoss>();

  EXPECT_EQ(world->TotalSubLevelEnemyCount, 4);
  Seconds(1.0f);
  EXPECT_TRUE(Logged("999"));
  EXPECT_EQ(Enemies().size(), 1u);
  EXPECT_EQ(spawner.enemySpawnRemain, 0);
  EXPECT_EQ(spawner.remainSubLevelEnemyExceptBossCount, 1);  // the boss wave's zombie
  EXPECT_EQ(world->RemainSubLevelEnemyCount, 2);

  KillAll();
  Seconds(0.3f);
  EXPECT_EQ(bossWarnings, 1);
  ASSERT_EQ(Enemies().size(), 1u);
  KillAll();
  Seconds(0.3f);
  EXPECT_EQ(menu->state, GameState::LevelUp);
  EXPECT_EQ(world->RemainSubLevelEnemyCount, 0);
}

TEST_F(SpawnerEvents, TheLastSubLevelsBossWaitsForTheBossesDeathButNotWhileThePlayerIsDown) {
  // With one boss for the map, its sub-level is the last and plays the boss wave alone.
  SpawnInfo bosses = Entry(1, kBoss, 2, 0, 1);
  bosses.IsAwaitDead = true;
  bosses.MaxAwaitTime = 3;
  GameDataManager::LevelInfos = {Wave({Entry(1, kZombie, 1)})};
  GameDataManager::BossInfos = {Wave({bosses})};
  world->zoneTemplateInfos.resize(2);
  menu->CurrentSubLevel = 1;
  MakePlayer();
  menu->state = GameState::Playing;
  auto& spawner = StartSpawner<EnemySpawnerBigLevelOneBoss>();
  ASSERT_EQ(spawner.levelInfoLists.size(), 2u);
  EXPECT_EQ(spawner.levelInfoLists[1].size(), 1u);

  ASSERT_EQ(Enemies().size(), 1u);
  Seconds(1.0f);
  menu->state = GameState::Lost;  // 2 s that the wait does not count
  Seconds(2.0f);
  menu->state = GameState::Playing;
  Seconds(2.5f);  // 3.5 s after the first boss: 2.0 s counted, the interval not begun
  EXPECT_EQ(Enemies().size(), 1u);
  Seconds(2.5f);  // 3 s counted, then the 1 s interval
  EXPECT_EQ(Enemies().size(), 2u);

  KillAll();
  Seconds(0.3f);
  EXPECT_EQ(bossWarnings, 0);
  EXPECT_EQ(waveClears, 1);
  EXPECT_EQ(menu->state, GameState::LevelUp);
  EXPECT_EQ(UserData::AdditionalLevel, 1);
}

TEST_F(SpawnerEvents, APlayerDownInMidWaveLosesOnceAndNothingSpawnsUntilTheRevival) {
  GameDataManager::LevelInfos = {Wave({Entry(1, kZombie, 3, 0, 1)})};
  GameDataManager::BossInfos = {Wave({Entry(1, kZombie, 1)})};
  Actor& player = MakePlayer();
  menu->state = GameState::Playing;
  StartSpawner<EnemySpawnerSubLevelOneBoss>();
  ASSERT_EQ(Enemies().size(), 1u);

  world->CurrentPlayer.Reset();  // the player is gone: the wave reports the defeat
  Seconds(0.5f);
  EXPECT_EQ(menu->state, GameState::Lost);
  Seconds(3.0f);
  EXPECT_EQ(Enemies().size(), 1u);

  world->CurrentPlayer = &player;  // revived
  menu->state = GameState::Playing;
  Seconds(0.2f);
  EXPECT_EQ(Enemies().size(), 2u);
  Seconds(1.0f);
  EXPECT_EQ(Enemies().size(), 3u);
  EXPECT_EQ(menu->state, GameState::Playing);
}

TEST_F(SpawnerEvents, LeavingTheBattleEndsEveryRoutineAndSpawnsNoMore) {
  GameDataManager::LevelInfos = {Wave({Entry(1, kZombie, 5, 0, 0.5f)})};
  GameDataManager::BossInfos = {Wave({Entry(1, kBoss, 1)})};
  MakePlayer();
  menu->state = GameState::Playing;
  auto& spawner = StartSpawner<EnemySpawnerSubLevelOneBoss>();
  spawner.AddEnemyToWorldQueue(kZombie, {}, dusk::kIdentity, dusk::kIdentity, nullptr, 0);
  Seconds(0.6f);
  ASSERT_EQ(Enemies().size(), 2u);

  // The menu goes back first: the waves are skipped, but leaving wins no level.
  menu->state = GameState::Ready;
  Seconds(1.0f);
  EXPECT_EQ(Enemies().size(), 2u);
  EXPECT_EQ(UserData::AdditionalLevel, 0);
  EXPECT_EQ(waveClears, 0);
  spawner.ExitBattle();
  EXPECT_TRUE(spawner.waitToSpawned.empty());
  menu->state = GameState::Playing;
  Seconds(3.0f);
  EXPECT_EQ(Enemies().size(), 2u);
  EXPECT_EQ(UserData::AdditionalLevel, 0);
}

}  // namespace
}  // namespace duskline::test
