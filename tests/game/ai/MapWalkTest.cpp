// Zombies as shipped walk the maps' own navigation meshes past what once stopped them for good: each case is a way
// that a battle sent a zombie, from where it stood stuck to where it was going.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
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
#include "engine/navigation/NavMesh.h"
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
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/characters/Register.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/core/Register.h"
#include "game/data/RescueInfo.h"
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

/// Chases on a map: the bodies keep their records for as long as the test runs.
class MapChase : public MapFixture {
 protected:
  /// A body that only stands, of the group `group`, hard to kill.
  Actor& Standing(int id, Vec3 at, int group) {
    ActorInfo& record = records_.emplace_back();
    record.Id = id;
    record.HP = 100000;
    Actor& actor = Spawn("Avatars/Zombie_Walker", record, at);
    actor.GroupId = group;
    return actor;
  }
  /// The battle's player, standing at `at`.
  Actor& Player(GameWorld& world, Vec3 at) {
    Actor& player = Standing(101, at, Layers::GroupPlayerId);
    player.Side = 1;
    world.CurrentPlayer = &player;
    return player;
  }
  /// A zombie of the actor row `id` on `prefab`, chasing as the shipped zombies do.
  Actor& Chaser(const char* prefab, int id, float speed, Vec3 at) {
    ActorInfo& record = records_.emplace_back();
    record.Id = id;
    record.HP = 100;
    record.Attack = 8;
    record.Speed = speed;
    record.AIConfig = AIConfig{{"Zombie/Chase"}, {}};
    Actor& actor = Spawn(prefab, record, at);
    actor.GroupId = Layers::GroupEnemyId;
    return actor;
  }

 private:
  std::deque<ActorInfo> records_;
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

// A crawler chases the player out of a containment cell of the Laboratory's tank hall, round the specimen tank
// beside the door. Its head lies far out in front of its upright capsule; turned toward the player off to its side
// it caught on the tank's corner, and the zombie crawled on the spot for good behind the tank.
TEST_F(MapChase, ACrawlerComesOutOfTheTankHallsCellToThePlayer) {
  dusk::World& w = dusk::World::Get();
  Actor& player = Player(LoadMap("Maps/Laboratory/Laboratory"), Vec3(-0.5f, 0, 50.7f));
  Actor& crawler = Chaser("Avatars/Zombie_Nurse", 209, 1.2f, Vec3(11.4f, 0, 83.3f));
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

/// The Harbour's crane zone: its caged survivor stands 20 m ahead of the zone's spawn and 3 m to its right, beside a
/// container stack, and zombies come in from the zone's enemy points.
class CraneCage : public MapFixture {
 protected:
  static inline const Vec3 kSpawn{3.5f, 0, 47.54f};
  static inline const Vec3 kCage{6.5f, 0, 67.54f};
  static inline const Vec3 kEnemyPoints[] = {{-2, 0, 63.07f},    {-7.5f, 0, 68.07f}, {2.5f, 0, 70.07f},
                                             {-4.5f, 0, 75.07f}, {5, 0, 79.07f},     {-7, 0, 85.07f}};
  static constexpr float kFull = 100000;  ///< The captive's health: no crowd kills it while a test runs.

  void SetUp() override {
    MapFixture::SetUp();
    LoadMap("Maps/Harbour/Harbour");
  }
  /// A survivor put in its cage as the spawner puts it, a target every enemy must attack, turned toward the zone's
  /// spawn (its cage turns with it) in the 2 s before the zone's first wave comes.
  Actor& Captive() {
    held_.Id = 601;
    held_.HP = 100000;
    Actor& captive = Spawn("Avatars/Survivor_Nurse", held_, kCage);
    captive.GetTransform().SetRotation(dusk::Euler(0, 0, 0));
    captive.GroupId = GameHelper::GroupFriendId;
    captive.Motor()->SetBodyTarget(kSpawn, 100);
    captive.SetForceEnemyTarget();
    captive.OnSurvivalSpawn(&rescue_);
    EXPECT_TRUE(captive.SurvivalCage);
    captive.CharacterHealth()->MaxHealth = kFull;
    captive.CharacterHealth()->Health = kFull;
    for (int i = 0; i < 100; ++i) dusk::World::Get().Step(0.02f);
    return captive;
  }
  /// A walker on the shipped chase graph, counting the blows it lands in `blows`.
  Actor& Chaser(Vec3 from, int& blows) {
    walker_.Id = 201;
    walker_.HP = 100;
    walker_.Attack = 8;
    walker_.Speed = 1.2f;
    walker_.AIConfig = AIConfig{{"Zombie/Chase"}, {}};
    Actor& zombie = Spawn("Avatars/Zombie_Walker", walker_, from);
    zombie.GroupId = Layers::GroupEnemyId;
    zombie.Motor()->SuccessfullyHit.Add([&blows](const Hit&) { ++blows; });
    return zombie;
  }

 private:
  ActorInfo held_;
  ActorInfo walker_;
  RescueInfo rescue_;
};

// A zombie sent at the caged survivor comes to its bars and strikes it from wherever it comes in: the bars held it
// off the captive's centre, out of its reach, for good.
TEST_F(CraneCage, AZombieStrikesTheCaptiveFromEachEnemyPoint) {
  dusk::World& w = dusk::World::Get();
  for (const Vec3& from : kEnemyPoints) {
    SCOPED_TRACE(::testing::Message() << "from " << from.x << ", " << from.z);
    Actor& captive = Captive();
    int blows = 0;
    Actor& zombie = Chaser(from, blows);
    float closest = 1e9f;
    for (int frame = 0; frame < 50 * 40 && blows == 0; ++frame) {
      w.Step(0.02f);
      closest = std::min(closest, dusk::Distance(dusk::Flat(zombie.GetTransform().Position()), dusk::Flat(kCage)));
    }
    const Vec3 end = zombie.GetTransform().Position();
    EXPECT_GT(blows, 0) << "no blow landed; the zombie came within " << closest << " m and stood at " << end.x << ", "
                        << end.z;
    EXPECT_LT(captive.CharacterHealth()->Health, kFull);
    dusk::Destroy(zombie.Owner());
    dusk::Destroy(captive.Owner());
    for (int i = 0; i < 3; ++i) w.Step(0.02f);
  }
}

// A body already stands on the mesh point nearest the captive, as the first zombie there did: one coming in from
// the far side strikes from its own side of the cage. Every zombie made for that one point, and the first to stand
// on it kept the others queued behind it, out of reach, for as long as it lived.
TEST_F(CraneCage, AZombieStrikesFromItsOwnSideWhileAnotherHoldsThePointNearestTheCaptive) {
  dusk::World& w = dusk::World::Get();
  Captive();
  dusk::NavMesh* mesh = dusk::NavMeshSurface::Current()->Mesh();
  Vec3 nearest(0.0f);
  ASSERT_TRUE(mesh->FindNearestPoint(kCage, 2, nearest));
  ActorInfo stand;
  stand.Id = 201;
  stand.HP = 100000;
  Actor& holder = Spawn("Avatars/Zombie_Walker", stand, nearest);  // no graph: it stays where it stands
  holder.GroupId = Layers::GroupEnemyId;
  holder.Owner().GetComponent<dusk::RigidBody>()->SetKinematic(true);
  Vec3 from = kCage + 5.0f * dusk::Normalize(dusk::Flat(kCage - nearest));
  ASSERT_TRUE(mesh->FindNearestPoint(from, 3, from));
  int blows = 0;
  Actor& zombie = Chaser(from, blows);
  for (int frame = 0; frame < 50 * 30 && blows == 0; ++frame) w.Step(0.02f);
  const Vec3 end = zombie.GetTransform().Position();
  EXPECT_GT(blows, 0) << "the zombie from " << from.x << ", " << from.z << " stood at " << end.x << ", " << end.z
                      << " behind the one at " << nearest.x << ", " << nearest.z;
}

// The six zombies sent together each find a place at the bars: they all made for the one mesh point nearest the
// captive, and the first to stand on it kept the others queued behind it, out of reach, for as long as it lived.
TEST_F(CraneCage, ZombiesSentTogetherAllStrikeTheCaptive) {
  dusk::World& w = dusk::World::Get();
  Captive();
  constexpr int kCrowd = std::size(kEnemyPoints);
  int blows[kCrowd] = {};
  for (int i = 0; i < kCrowd; ++i) Chaser(kEnemyPoints[i], blows[i]);
  for (int frame = 0; frame < 50 * 40 && *std::min_element(blows, blows + kCrowd) == 0; ++frame) w.Step(0.02f);
  for (int i = 0; i < kCrowd; ++i)
    EXPECT_GT(blows[i], 0) << "the zombie from " << kEnemyPoints[i].x << ", " << kEnemyPoints[i].z << " never struck";
}
// Every zombie of a wave goes for a caged survivor. In the Laboratory's server hall the cage stands by the east wall,
// and the mesh it carves out keeps a zombie that comes round it a little farther from the captive than its blow
// reaches: a zombie in the brute's heavy body stood there for good behind the cage, out of the player's shots, and
// the wave never ended. Each case is where a zombie sets out from.
struct CageWay {
  const char* name;
  Vec3 from;
};

const CageWay kCageWays[] = {
    {"FromUpTheHallByTheWall", {6.2f, 0, 124.0f}},   {"FromAnEnemyPoint", {3.0f, 0, 121.07f}},
    {"FromWhereOneStoodForGood", {6.9f, 0, 118.7f}}, {"FromTheHallsMiddle", {2.0f, 0, 117.5f}},
    {"FromBesideTheRacks", {6.0f, 0, 109.0f}},
};

class MapCage : public MapChase, public ::testing::WithParamInterface<CageWay> {};

TEST_P(MapCage, AZombieHurtsTheServerHallsSurvivorInItsCage) {
  dusk::World& w = dusk::World::Get();
  Player(LoadMap("Maps/Laboratory/Laboratory"), Vec3(0.5f, 0, 100.5f));
  // Where the battle puts the cage in that wing, 20 m ahead of the player's spawn and 3 m to its right, but for a
  // few centimetres up the hall, as the captive stands once a zombie has shoved it inside its bars: the mesh the
  // cage carves then ends on cells beyond a blow's reach of it.
  Actor& survivor = Standing(102, Vec3(6.6f, 0, 117.61f), GameHelper::GroupFriendId);
  RescueInfo rescue;
  survivor.SetForceEnemyTarget();
  survivor.OnSurvivalSpawn(&rescue);
  ASSERT_TRUE(survivor.SurvivalCage);
  for (int i = 0; i < 25; ++i) w.Step(0.02f);  // the cage settles round its captive and carves
  const float full = survivor.Health();
  Actor& zombie = Chaser("Avatars/Zombie_Brute", 210, 1.3f, GetParam().from);
  for (int frame = 0; frame < 50 * 30 && survivor.Health() >= full; ++frame) w.Step(0.02f);
  const Vec3 end = zombie.GetTransform().Position();
  EXPECT_LT(survivor.Health(), full) << "the zombie stands at " << end.x << ", " << end.z << ", "
                                     << dusk::Distance(end, survivor.GetTransform().Position())
                                     << " m from the survivor, and has not hurt it";
}

INSTANTIATE_TEST_SUITE_P(ServerHall, MapCage, ::testing::ValuesIn(kCageWays),
                         [](const ::testing::TestParamInfo<CageWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duskline::test
