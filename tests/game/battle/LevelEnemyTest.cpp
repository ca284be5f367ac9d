// A zone's own enemy: it comes in only once the zone's wave is under way, after its delay, and the wave waits for
// its death as for any of its own.

#include "SpawnerFixture.h"
#include "game/battle/DoorOpener.h"
#include "game/battle/LevelEnemy.h"
#include "game/battle/LevelObjects.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"

namespace duskline::test {
namespace {

using LevelEnemyArrival = SpawnerFixture;

TEST_F(LevelEnemyArrival, ItComesInAfterTheWavesFirstEnemyAndItsDelayAndTheWaveWaitsForItsDeath) {
  WaveInfo wave;
  wave.SpawnInfos = {Entry(1, kZombie, 1, 1.0f)};
  GameDataManager::LevelInfos = {wave};
  GameDataManager::BossInfos = {wave};
  MakePlayer();

  dusk::SceneObject& unit = w.Create("Gunship");
  unit.GetTransform().SetPosition({0, 0, 21});
  LevelEnemy& level = *unit.AddComponent<LevelEnemy>();
  level.ActorId = kZombie;
  level.Delay = 2;
  // Before the battle is fought, nothing comes.
  Seconds(3);
  EXPECT_FALSE(level.Spawned);

  menu->state = GameState::Playing;
  StartSpawner<EnemySpawnerSubLevelOneBoss>();
  Seconds(0.5f);
  EXPECT_TRUE(Enemies().empty()) << "the wave's own first enemy is not in yet";
  Seconds(1.0f);
  ASSERT_EQ(Enemies().size(), 1u);
  Seconds(1.5f);
  EXPECT_FALSE(level.Spawned) << "its delay runs from the wave's first enemy";
  Seconds(1.0f);
  ASSERT_TRUE(level.Spawned);
  EXPECT_EQ(level.Spawned->Info->Id, kZombie);
  EXPECT_EQ(level.Spawned->GetTransform().Position(), dusk::Vec3(0, 0, 21));
  EXPECT_EQ(world->TotalSubLevelEnemyCount, 3);  // the level wave's zombie, the boss wave's, and this one
  EXPECT_EQ(world->RemainSubLevelEnemyCount, 3);

  // The wave's own zombie dies: the wave still waits for the zone's enemy.
  Kill(*Enemies()[0]);
  Seconds(1.0f);
  ASSERT_EQ(Enemies().size(), 1u);
  EXPECT_EQ(Enemies()[0], level.Spawned.Get());
  Kill(*Enemies()[0]);
  Seconds(0.5f);
  EXPECT_EQ(world->RemainSubLevelEnemyCount, 1);  // the boss wave's zombie, which comes next
  EXPECT_TRUE(Enemies().empty());
  // It comes once: the next wave brings only its own.
  Seconds(4.0f);
  EXPECT_EQ(Enemies().size(), 1u);
  EXPECT_EQ(Unexpected(), "");
}

std::vector<int> openedDoors;
void HearDoor(int unitId) { openedDoors.push_back(unitId); }

TEST_F(LevelEnemyArrival, ADoorOpensOnceAfterTheWavesFirstEnemyAndItsDelayAndItsOwnEnemiesComeThrough) {
  WaveInfo wave;
  wave.SpawnInfos = {Entry(1, kZombie, 1, 1.0f)};
  GameDataManager::LevelInfos = {wave};
  GameDataManager::BossInfos = {wave};
  MakePlayer();
  openedDoors.clear();
  EventDispatcher::AddEventListener(Texts::EventOpenDoor, EventListener(&HearDoor));

  dusk::SceneObject& unit = w.Create("Door");
  unit.GetTransform().SetPosition({6, 0, 24});
  unit.AddComponent<Door>()->unitInfo.Id = 305;
  DoorOpener& opener = *unit.AddComponent<DoorOpener>();
  opener.Delay = 2;
  dusk::SceneObject& behind = w.Create("Through");
  behind.GetTransform().SetParent(&unit.GetTransform(), false);
  LevelEnemy& comer = *behind.AddComponent<LevelEnemy>();
  comer.ActorId = kZombie;
  comer.Delay = 3;
  Seconds(3);
  EXPECT_TRUE(openedDoors.empty()) << "no door opens before the battle is fought";

  menu->state = GameState::Playing;
  StartSpawner<EnemySpawnerSubLevelOneBoss>();
  Seconds(2.5f);  // the wave's first enemy came in at 1 s
  EXPECT_TRUE(openedDoors.empty());
  Seconds(1.0f);
  EXPECT_EQ(openedDoors, std::vector<int>{305});
  EXPECT_TRUE(opener.Opened);
  EXPECT_FALSE(comer.Spawned) << "the door's enemy comes after the door has begun to open";
  Seconds(1.0f);
  ASSERT_TRUE(comer.Spawned);
  EXPECT_EQ(comer.Spawned->GetTransform().Position(), dusk::Vec3(6, 0, 24));
  Kill(*Enemies()[0]);
  Kill(*comer.Spawned);
  Seconds(6.0f);
  EXPECT_EQ(openedDoors, std::vector<int>{305}) << "it opens once";
  EventDispatcher::RemoveEventListener(Texts::EventOpenDoor, EventListener(&HearDoor));
  EXPECT_EQ(Unexpected(), "");
}

}  // namespace
}  // namespace duskline::test
