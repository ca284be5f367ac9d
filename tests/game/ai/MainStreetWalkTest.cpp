// A zombie as shipped walks Main Street's first zone through its movement component: from an enemy point down the
// street to the player's cover, round what stands in the way, on the map's own navigation mesh.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../core/ShippedComponents.h"
#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticTriangles.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/AIMovement.h"
#include "game/ai/Register.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Register.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Register.h"
#include "game/core/Layers.h"
#include "game/core/Register.h"
#include "game/hud/Register.h"
#include "game/weapons/Register.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

/// The map's stand-ins for the battle that are not part of the game: here they only need to load.
Vec3 PointOf(const dusk::Json& zone, const char* name) {
  for (const dusk::Json& point : zone.Find("children")->Items())
    if (point.Find("name")->AsString() == name) {
      const dusk::Json& p = *point.Find("position");
      return {p[0].AsFloat(), p[1].AsFloat(), p[2].AsFloat()};
    }
  ADD_FAILURE() << "no point " << name;
  return Vec3(0);
}

class MainStreetWalk : public ::testing::Test {
 protected:
  void SetUp() override { RegisterShippedComponents(); }
  void TearDown() override {
    dusk::World::Reset();
    dusk::AssetCache::Clear();
  }
};

TEST_F(MainStreetWalk, AZombieRunsFromItsPointsInZoneOneToThePlayersCover) {
  dusk::World& w = dusk::World::Get();
  w.Create("world").AddComponent<GameWorld>()->IsRunning = true;
  dusk::Scene* scene = dusk::SceneLoader::LoadNow("Maps/MainStreet/MainStreet", true);
  ASSERT_NE(scene, nullptr);
  // The mesh from the map's static colliders, as the map builds it when it starts.
  dusk::TriangleSoup soup;
  dusk::NavMeshSurface* surface = nullptr;
  for (dusk::SceneObject* root : scene->Roots()) {
    dusk::CollectStaticTriangles(*root, soup, Layers::SceneLayerMasks);
    if (!surface) surface = root->GetComponent<dusk::NavMeshSurface>();
  }
  ASSERT_NE(surface, nullptr);
  dusk::NavMeshInput input;
  input.vertices = soup.vertices;
  input.indices = soup.indices;
  input.walkable.assign(input.indices.size() / 3, 1);
  surface->Build(input);

  std::string error;
  std::optional<std::string> text =
      dusk::ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/Maps/MainStreet/Anchors.json");
  dusk::Json anchors;
  ASSERT_TRUE(text && dusk::Json::Parse(*text, anchors, &error)) << error;
  const dusk::Json& zone = anchors.Find("children")->Items()[0];
  ASSERT_EQ(zone.Find("name")->AsString(), "A1");
  const Vec3 cover = PointOf(zone, "101");

  // The walker's row of the actor table: its speed sets the pace of its animations.
  text = dusk::ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/Datas/Actors.json");
  dusk::Json actors;
  ASSERT_TRUE(text && dusk::Json::Parse(*text, actors, &error)) << error;
  ActorInfo record;
  record.Id = 201;
  record.HP = 100;
  record.Speed = actors.Find("201")->Find("Speed")->AsFloat();
  ASSERT_GT(record.Speed, 0);

  dusk::Asset<dusk::Template> zombie = dusk::Asset<dusk::Template>::Load("Avatars/Zombie_Walker", &error);
  ASSERT_TRUE(zombie) << error;
  for (const char* start : {"1", "4", "6"}) {
    SCOPED_TRACE(start);
    dusk::SceneObject& body = zombie->Instantiate(PointOf(zone, start), dusk::Euler(0, 180, 0));
    body.GetComponent<Actor>()->Init(&record, nullptr);
    // Frames of exactly one physics step show an interpolated body at its previous pose, and the motor's turn
    // writes that pose back: such a body never leaves its spot. The walk is tested on the simulated pose.
    body.GetComponent<dusk::RigidBody>()->SetInterpolate(false);
    AIMovement* mover = body.GetComponent<AIMovement>();
    ASSERT_NE(mover, nullptr) << "every body carries a movement component";
    for (int i = 0; i < 10; ++i) w.Step(0.02f);
    mover->ToRunTo(cover);
    int frames = 0;
    float closest = 1e9f;
    for (; frames < 50 * 60 && mover->CurrentMode() != AIMovement::Mode::none; ++frames) {
      w.Step(0.02f);
      closest = std::min(closest, dusk::Distance(dusk::Flat(body.GetTransform().Position()), dusk::Flat(cover)));
      if (frames % 50 == 0) {
        ASSERT_FALSE(std::isnan(body.GetTransform().Position().x));
      }
    }
    const Vec3 end = body.GetTransform().Position();
    EXPECT_LT(frames, 50 * 60) << "arrived within a minute; stopped at " << end.x << ", " << end.z;
    EXPECT_LT(closest, 1.5f) << "up to the cover, or the rim the barricade leaves";
    EXPECT_NEAR(end.y, cover.y, 0.3f) << "on the street";
    w.Destroy(body);
    w.Step(0.02f);
  }
}

}  // namespace
}  // namespace duskline::test
