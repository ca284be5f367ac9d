// A battle on the shipped Highway, the carrier map: the player rides the pickup's bed and fights from its sandbags
// while the road slides past.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/hud/ThirdPersonCamera.h"

namespace duskline::test {
namespace {

class HighwayBattle : public BattleFixture {
 protected:
  bool StartHighway(int subLevel = 0) {
    for (const BigMapInfo& info : GameDataManager::BigMapInfos)
      if (info.SceneName == "Highway") highway = &info;
    EXPECT_NE(highway, nullptr);
    if (!highway) return false;
    scene = dusk::SceneLoader::LoadNow("Maps/Highway/Highway", true);
    EXPECT_NE(scene, nullptr);
    if (!scene) return false;
    menu->CurrentSubLevel = subLevel;
    world->NewPlay();
    return world->Play(*highway, false);
  }

  const BigMapInfo* highway = nullptr;
};

TEST_F(HighwayBattle, ThePlayerRidesTheTruckBehindItsSandbagsAndNeverChangesZone) {
  ASSERT_TRUE(StartHighway());
  EXPECT_TRUE(world->IsCarrierMode);
  EXPECT_EQ(highway->ChangeAreaWaveCount, 0);
  ASSERT_EQ(static_cast<int>(world->zoneTemplateInfos.size()), highway->WaveCount);

  // The truck's spawn point, not the zone's, is where the player stands, its parent and its only cover, linked to
  // the sandbag wall's volume.
  dusk::SceneObject* spawn = w.FindWithTag("PlayerSpawnPoint");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->Parent()->Name(), "Truck");
  EXPECT_EQ(world->PlayerSpawnAnchor.Get(), &spawn->GetTransform());
  Actor* player = world->CurrentPlayer.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Owner().Parent(), spawn);
  ASSERT_EQ(world->PlayerCovers.size(), 1u);
  EXPECT_EQ(world->PlayerCovers[0].Get(), &spawn->GetTransform());
  Cover* cover = world->GetPlayerCover(0);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->Owner().Parent()->Name(), "Truck");

  // Every enemy point name of Main Street's zones is offered by each zone here: the shared waves place their
  // enemies by those names.
  for (const ZoneTemplateInfo& zone : world->zoneTemplateInfos) {
    std::vector<std::string> names;
    for (const auto& point : zone.EnemyPoints) names.push_back(point->Owner().Name());
    for (const char* name : {"1", "2", "3", "4", "5", "6"})
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }

  // The player settles into the cover and stays on the bed, a metre up, while the camera keeps the truck's heading.
  Frames(150);
  const CharacterMotor* motor = player->Motor();
  ASSERT_NE(motor, nullptr);
  EXPECT_TRUE(motor->IsInCover());
  EXPECT_EQ(motor->CurrentCover(), cover);
  EXPECT_NEAR(player->GetTransform().Position().y, 1.0f, 0.05f);
  ASSERT_NE(world->CurrentCamera.Get(), nullptr);
  EXPECT_NEAR(world->CurrentCamera->HorizontalTarget, spawn->GetTransform().EulerAnglesWorld().y, 0.01f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HighwayBattle, TheRoadSlidesPastTheTruckAtItsSpeedAndTheTruckStaysPut) {
  ASSERT_TRUE(StartHighway());
  dusk::SceneObject* truck = w.Find("Truck");
  dusk::SceneObject* scenery = w.Find("Scenery");
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(scenery, nullptr);
  Frames(2);
  const float truckZ = truck->GetTransform().Position().z;
  const float start = scenery->GetTransform().Position().z;
  Frames(50);  // a second
  const float moved = scenery->GetTransform().Position().z - start;
  // 15 m/s toward the way the player looks, unless the one-second window held the strip's jump back by a period.
  EXPECT_TRUE(std::abs(moved - 15.0f) < 0.5f || std::abs(moved - 15.0f + 120.0f) < 0.5f) << moved;
  EXPECT_FLOAT_EQ(truck->GetTransform().Position().z, truckZ);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace duskline::test
