// What a finished sub-level clears, the area units of the zones, the actors the world spawns for a master and the
// caged survivor a sub-level may bring.

#include <algorithm>

#include "BattleFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/LevelObjects.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"

namespace duskline::test {
namespace {

using ZoneProgress = BattleFixture;

TEST_F(ZoneProgress, AFinishedSubLevelKillsEveryForcedTargetAndDestroysFlyingGrenades) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  std::vector<dusk::Ref<Actor>> forced;
  for (int i = 0; i < 3; ++i) {
    Actor* survivor = world->SpawnActor(&player, 101, dusk::Vec3(float(i), 0, 8), dusk::kIdentity, false);
    ASSERT_NE(survivor, nullptr);
    world->AddEnemyForceTarget(*survivor);
    forced.emplace_back(survivor);
  }
  dusk::Ref<dusk::SceneObject> grenade = &w.Create("Grenade");
  world->FlyingGrenade.push_back(grenade);
  // Each death takes its actor off the list while the sub-level walks it.
  world->ZoneComplete(false, false);
  Frames(2);
  for (const auto& survivor : forced) EXPECT_FALSE(survivor);
  EXPECT_TRUE(world->EnemyForceTargets.empty());
  EXPECT_TRUE(world->currentFriends.empty());
  EXPECT_FALSE(grenade);
  EXPECT_TRUE(world->FlyingGrenade.empty());
}

TEST_F(ZoneProgress, TheFinishedZonesObstaclesGoAndTheNextZonesStay) {
  UnitInfo first{1, UnitType::Default, 3, "Prefabs/Street/Building", 0, true};
  UnitInfo second{2, UnitType::Default, 5, "Prefabs/Street/BuildingFar", 0, true};
  UnitInfo none{3, UnitType::Default, 5, "", 0, true};
  UnitInfo missing{4, UnitType::Default, 5, "Prefabs/Street/Nothing", 0, true};
  GameDataManager::AreaUnits[map->UnitsId][0] = {first};
  GameDataManager::AreaUnits[map->UnitsId][1] = {none, second, missing};
  ASSERT_TRUE(StartMainStreet());
  ASSERT_EQ(world->AreaObstacles.size(), 1u);
  dusk::Ref<dusk::SceneObject> old = world->AreaObstacles[0];
  EXPECT_EQ(old->GetTransform().Position(), world->GetAnchorById("3").Position());

  // A boss sub-level sets the next zone up at once: its obstacles join the list the finished zone's left.
  world->ZoneComplete(true, true);
  ASSERT_EQ(world->AreaObstacles.size(), 1u);
  dusk::Ref<dusk::SceneObject> next = world->AreaObstacles[0];
  Frames(40);
  EXPECT_FALSE(old);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->GetTransform().Position(), world->GetAnchorById("5").Position());
  EXPECT_EQ(world->CurrentAreaIndex, 1);
  // The unit without a template is skipped in silence, the one whose template is missing is logged.
  ASSERT_FALSE(errors.empty());
  for (const std::string& e : errors) EXPECT_NE(e.find("Prefabs/Street/Nothing"), std::string::npos) << e;
}

TEST_F(ZoneProgress, OnlyADoorUnitsDoorAnswersToItsId) {
  ASSERT_TRUE(StartMainStreet());
  const UnitInfo plain{7, UnitType::Default, 3, "Prefabs/Level/Door", 0, true};
  const UnitInfo door{8, UnitType::Door, 4, "Prefabs/Level/Door", 0, true};
  world->LoadObstacles({plain, door});
  ASSERT_GE(world->AreaObstacles.size(), 2u);
  const auto idOf = [&](size_t fromLast) {
    const dusk::SceneObject* object = world->AreaObstacles[world->AreaObstacles.size() - fromLast].Get();
    const Door* d = object ? object->GetComponentInChildren<Door>() : nullptr;
    return d ? d->unitInfo.Id : -1;
  };
  EXPECT_EQ(idOf(2), 0) << "a plain unit's template keeps its own door out of the bus's door events";
  EXPECT_EQ(idOf(1), 8);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Main Street as shipped: the first zone's blocks close the street level with its cover, so that the way from the
// zombies' side to the player's runs over the cover only; clearing the zone opens it.
TEST_F(ZoneProgress, MainStreetsBlocksCloseTheStreetBesideTheCoverUntilTheZoneIsCleared) {
  ASSERT_TRUE(StartMainStreet());
  Frames(2);
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_GE(world->AreaObstacles.size(), 2u);
  EXPECT_EQ(world->AreaObstacles[0]->GetTransform().Position(), world->GetAnchorById("111").Position());
  for (const auto& point : world->CurrentTemplateInfo.EnemyPoints) EXPECT_EQ(point->Owner().Name().size(), 1u);
  EXPECT_EQ(world->GetPlayerCover(0), world->GetFreeCover(*world->CurrentPlayer, false));

  dusk::NavMesh* mesh = dusk::NavMeshSurface::Current()->Mesh();
  ASSERT_NE(mesh, nullptr);
  const dusk::Vec3 cover = world->GetAnchorById("101").Position();
  // Through the gap east of the barricade and round the west end, from the road ahead to the player's side.
  const std::vector<std::pair<dusk::Vec3, dusk::Vec3>> ways = {
      {cover + dusk::Vec3(2.2f, 0, 8), cover + dusk::Vec3(2.2f, 0, -1.5f)},
      {cover + dusk::Vec3(-6.5f, 0, 8), cover + dusk::Vec3(-6.5f, 0, -1.5f)},
  };
  dusk::NavPath path;
  for (const auto& [from, to] : ways) EXPECT_NE(mesh->CalculatePath(from, to, path), dusk::NavPathStatus::Complete);

  const std::vector<dusk::Ref<dusk::SceneObject>> blocks = world->AreaObstacles;
  world->ZoneComplete(false, true);
  Frames(2);
  for (const auto& block : blocks) EXPECT_FALSE(block);
  for (const auto& [from, to] : ways) EXPECT_EQ(mesh->CalculatePath(from, to, path), dusk::NavPathStatus::Complete);
}

TEST_F(ZoneProgress, AlliesJoinAtOnceWhileEnemySummonsQueueWithTheSpawner) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  Actor* drone = world->SpawnActor(&player, 101, player.GetTransform().Position(), dusk::kIdentity, true);
  ASSERT_NE(drone, nullptr);
  world->PlayerDrones[drone->UniqueId] = drone;
  EXPECT_EQ(drone->Master.Get(), &player);
  ASSERT_EQ(player.SlaveActors.size(), 1u);
  Actor* loyal = world->SpawnActor(&player, 101, player.GetTransform().Position(), dusk::kIdentity, false);
  ASSERT_NE(loyal, nullptr);
  EXPECT_EQ(player.SlaveActors.size(), 1u);  // not bound to die with the master
  EXPECT_EQ(world->currentFriends.size(), 2u);

  world->DroneDouble();
  EXPECT_EQ(world->PlayerDrones.size(), 2u);
  EXPECT_EQ(world->currentFriends.size(), 3u);

  const size_t queued = world->enemySpawner->waitToSpawned.size();
  EXPECT_EQ(world->SpawnActor(nullptr, 201, dusk::Vec3(0, 0, 20), dusk::kIdentity, true), nullptr);
  EXPECT_EQ(world->enemySpawner->waitToSpawned.size(), queued + 1);
  EXPECT_EQ(world->SpawnActor(&player, 9999, dusk::Vec3(0), dusk::kIdentity, true), nullptr);
  EXPECT_EQ(world->currentFriends.size(), 3u);

  // A friend's death takes it off both tables.
  world->OnActorDied(*drone);
  EXPECT_EQ(world->PlayerDrones.size(), 1u);
  EXPECT_EQ(world->currentFriends.size(), 2u);
  EXPECT_FALSE(drone->Master);
  EXPECT_EQ(player.SlaveActors.size(), 1u);  // the doubled drone
}

std::vector<std::string> heard;
void HeardRecenter() { heard.emplace_back("recenter"); }
void HeardSuperFire() { heard.emplace_back("superFire"); }

TEST_F(ZoneProgress, TheFrameCreditsBattleTimeServesOneSummonAtATimeAndARevivalRecentersFirst) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  UserData::AccumulativeBattleTime = 0;
  UserData::AccumulativeBattleTimeOver = false;
  world->lastAddBattleTimeTime = GameHelper::GameTime();
  Frames(251);  // 5.02 s
  EXPECT_FLOAT_EQ(UserData::AccumulativeBattleTime, 5.0f);
  UserData::AccumulativeBattleTime = StaticDatas::RateMinBattleTime - 1;
  Frames(251);
  EXPECT_TRUE(UserData::AccumulativeBattleTimeOver);
  const float over = UserData::AccumulativeBattleTime;
  Frames(251);
  EXPECT_FLOAT_EQ(UserData::AccumulativeBattleTime, over);  // no more once the goal is reached

  const size_t friends = world->currentFriends.size();
  for (int i = 0; i < 3; ++i) world->AppendSummonQueue(&player, 101, dusk::Vec3(float(i), 0, 6), dusk::kIdentity);
  Frames(1, 0.01f);
  EXPECT_EQ(world->currentFriends.size(), friends + 1);
  Frames(1, 0.01f);  // sooner than the spawn interval after the last
  EXPECT_EQ(world->currentFriends.size(), friends + 1);
  Frames(10);
  EXPECT_EQ(world->currentFriends.size(), friends + 3);
  EXPECT_TRUE(world->WaitToSummoned.empty());

  EventDispatcher::AddEventListener(Texts::EventTouchJoystickRecenter, EventListener(&HeardRecenter));
  EventDispatcher::AddEventListener(Texts::EventEquipSuperFire, EventListener(&HeardSuperFire));
  world->ContinueGame();
  EventDispatcher::RemoveEventListener(Texts::EventTouchJoystickRecenter, EventListener(&HeardRecenter));
  EventDispatcher::RemoveEventListener(Texts::EventEquipSuperFire, EventListener(&HeardSuperFire));
  EXPECT_EQ(heard, (std::vector<std::string>{"recenter", "superFire"}));
  EXPECT_EQ(world->ReliveTimes, 1);
}

TEST_F(ZoneProgress, TheFirstMapsSurvivorComesInTheThirdSubLevelAndMovedSpawnsTakeOnlyEnemyPointsOutsideItsArea) {
  ASSERT_TRUE(StartMainStreet(2));
  Actor* player = world->CurrentPlayer.Get();
  EnemySpawner* spawner = world->enemySpawner.Get();
  ASSERT_TRUE(player && spawner);
  const int seen = UserData::SeenSurvivalTimes;
  ASSERT_TRUE(spawner->SpawnSurvival(player));
  const Actor* captive = spawner->survival.Get();
  ASSERT_NE(captive, nullptr);
  ASSERT_NE(captive->SurvivalRescueInfo, nullptr);
  EXPECT_EQ(captive->SurvivalRescueInfo->Id, StaticDatas::FirstLevelRescueId);
  EXPECT_EQ(UserData::SeenSurvivalTimes, seen + 1);

  // The survivor's own area is kept free; a spawn moved out of it never lands on the player's spawn, cover or exit.
  const dusk::Vec3 at = captive->GetTransform().Position();
  for (const auto& [name, anchor] : world->AnchorsInSurvivalArea)
    EXPECT_LE(dusk::Distance(anchor->Position(), at), 3.0f) << name;
  const auto& enemyPoints = world->CurrentTemplateInfo.EnemyPoints;
  for (const auto& [name, anchor] : world->AnchorsOutSurvivalArea) {
    EXPECT_GT(dusk::Distance(anchor->Position(), at), 3.0f) << name;
    EXPECT_TRUE(std::find(enemyPoints.begin(), enemyPoints.end(), anchor) != enemyPoints.end()) << name;
  }
  EXPECT_FALSE(world->AnchorsOutSurvivalArea.empty());
  EXPECT_LT(world->AnchorsInSurvivalArea.size() + world->AnchorsOutSurvivalArea.size(), world->Anchors.size());

  // Another sub-level of the first map has none, and neither does a battle without its player.
  menu->CurrentSubLevel = 1;
  EXPECT_FALSE(spawner->SpawnSurvival(player));
  EXPECT_TRUE(world->AnchorsOutSurvivalArea.empty());
  menu->CurrentSubLevel = 2;
  EXPECT_FALSE(spawner->SpawnSurvival(nullptr));
  EXPECT_EQ(UserData::SeenSurvivalTimes, seen + 1);

  // A rescue record the table lacks costs the survivor alone, with a log line: the area is still kept.
  const int rescueId = StaticDatas::FirstLevelRescueId;
  StaticDatas::FirstLevelRescueId = -1;
  spawner->survival.Reset();
  logged.clear();
  EXPECT_TRUE(spawner->SpawnSurvival(player));
  StaticDatas::FirstLevelRescueId = rescueId;
  EXPECT_FALSE(spawner->survival);
  EXPECT_EQ(UserData::SeenSurvivalTimes, seen + 1);
  EXPECT_FALSE(world->AnchorsOutSurvivalArea.empty());
  EXPECT_TRUE(Logged("no rescue record -1"));
}

}  // namespace
}  // namespace duskline::test
