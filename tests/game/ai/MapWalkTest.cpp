// Zombies as shipped walk the maps' own navigation meshes past what once stopped them for good: each case is a way
// that a battle sent a zombie, from where it stood stuck to where it was going.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../core/ShippedComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/behaviour/Register.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticTriangles.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/AIMovement.h"
#include "game/ai/Register.h"
#include "game/ai/tasks/RegisterTasks.h"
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

struct Way {
  const char* name;
  const char* what;
  const char* map;
  Vec3 from;
  Vec3 to;
};

const Way kWays[] = {
    // The turret car of the tents is a kinematic body, no part of the static mesh the battle builds: a path from up
    // the road to a caged survivor ran straight through it, and the zombie stood against its tailgate.
    {"DesertBaseTurretCar",
     "Desert Base: from behind the turret car to the tents' survivor cage",
     "Maps/DesertBase/DesertBase",
     {5.9f, 0, 80.75f},
     {2.7f, 0, 69.57f}},
};

class MapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShippedComponents();
    RegisterAITasks();
  }
  void TearDown() override {
    dusk::World::Reset();
    dusk::AssetCache::Clear();
  }

  /// The map's scene and the navigation mesh from its static colliders, as the battle builds it when it starts.
  GameWorld& LoadMap(const char* map) {
    dusk::World& w = dusk::World::Get();
    GameWorld& world = *w.Create("world").AddComponent<GameWorld>();
    world.IsRunning = true;
    dusk::Scene* scene = dusk::SceneLoader::LoadNow(map, true);
    EXPECT_NE(scene, nullptr) << map;
    if (!scene) return world;
    dusk::TriangleSoup soup;
    dusk::NavMeshSurface* surface = nullptr;
    for (dusk::SceneObject* root : scene->Roots()) {
      dusk::CollectStaticTriangles(*root, soup);
      if (!surface) surface = root->GetComponentInChildren<dusk::NavMeshSurface>();
    }
    EXPECT_NE(surface, nullptr) << map;
    if (!surface) return world;
    dusk::NavMeshInput input;
    input.vertices = soup.vertices;
    input.indices = soup.indices;
    input.walkable.assign(input.indices.size() / 3, 1);
    surface->Build(input);
    return world;
  }
  /// A zombie's template at `at` with `record`, as the spawner sets it up.
  static Actor& Spawn(const char* prefab, const ActorInfo& record, Vec3 at) {
    dusk::Asset<dusk::Template> zombie = dusk::Asset<dusk::Template>::Load(prefab);
    EXPECT_TRUE(zombie) << prefab;
    dusk::SceneObject& body = zombie->Instantiate(at, dusk::Euler(0, 180, 0));
    Actor& actor = *body.GetComponent<Actor>();
    actor.Init(&record, nullptr);
    // Frames of exactly one physics step show an interpolated body at its previous pose, and the motor's turn
    // writes that pose back: the walk is tested on the simulated pose.
    body.GetComponent<dusk::RigidBody>()->SetInterpolate(false);
    return actor;
  }
};

class MapWalk : public MapFixture, public ::testing::WithParamInterface<Way> {};

TEST_P(MapWalk, AZombieGetsThere) {
  const Way& way = GetParam();
  dusk::World& w = dusk::World::Get();
  LoadMap(way.map);
  ActorInfo record;
  record.Id = 201;
  record.HP = 100;
  record.Speed = 1.2f;
  dusk::SceneObject& body = Spawn("Avatars/Zombie_Walker", record, way.from).Owner();
  AIMovement* mover = body.GetComponent<AIMovement>();
  ASSERT_NE(mover, nullptr);
  for (int i = 0; i < 10; ++i) w.Step(0.02f);
  mover->ToRunTo(way.to);
  float closest = 1e9f;
  for (int frame = 0; frame < 50 * 30 && mover->CurrentMode() != AIMovement::Mode::none; ++frame) {
    w.Step(0.02f);
    closest = std::min(closest, dusk::Distance(dusk::Flat(body.GetTransform().Position()), dusk::Flat(way.to)));
  }
  const Vec3 end = body.GetTransform().Position();
  EXPECT_LT(closest, 1.0f) << way.what << ": it stopped at " << end.x << ", " << end.z;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapWalk, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

using MapChase = MapFixture;

// A crawler chases the player out of a containment cell of the Laboratory's tank hall, round the specimen tank
// beside the door. Its head lies far out in front of its upright capsule; turned toward the player off to its side
// it caught on the tank's corner, and the zombie crawled on the spot for good behind the tank.
TEST_F(MapChase, ACrawlerComesOutOfTheTankHallsCellToThePlayer) {
  dusk::World& w = dusk::World::Get();
  GameWorld& world = LoadMap("Maps/Laboratory/Laboratory");
  ActorInfo stand;
  stand.Id = 101;
  stand.HP = 100000;
  Actor& player = Spawn("Avatars/Zombie_Walker", stand, Vec3(-0.5f, 0, 50.7f));
  player.GroupId = Layers::GroupPlayerId;
  player.Side = 1;
  world.CurrentPlayer = &player;
  ActorInfo nurse;
  nurse.Id = 209;
  nurse.HP = 100;
  nurse.Attack = 8;
  nurse.Speed = 1.2f;
  nurse.AIConfig = AIConfig{{"Zombie/Chase"}, {}};
  Actor& crawler = Spawn("Avatars/Zombie_Nurse", nurse, Vec3(11.4f, 0, 83.3f));
  crawler.GroupId = Layers::GroupEnemyId;
  crawler.IsCrawling = true;
  dusk::Animator* animator = crawler.Motor()->Animator();
  ASSERT_NE(animator, nullptr);
  animator->Runtime().SetFloat("MoveValue", 8);
  float closest = 1e9f;
  for (int frame = 0; frame < 50 * 60 && closest > 2.0f; ++frame) {
    w.Step(0.02f);
    closest = std::min(closest, dusk::Distance(crawler.GetTransform().Position(), player.GetTransform().Position()));
  }
  const Vec3 end = crawler.GetTransform().Position();
  EXPECT_LT(closest, 2.0f) << "the crawler stopped at " << end.x << ", " << end.z;
}

}  // namespace
}  // namespace duskline::test
