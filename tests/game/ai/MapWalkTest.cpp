// Zombies as shipped walk the maps' own navigation meshes past what once stopped them for good: each case is a way
// that a battle sent a zombie, from where it stood stuck to where it was going.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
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
#include "game/battle/GameWorld.h"
#include "game/battle/Register.h"
#include "game/characters/Actor.h"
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

class MapWalk : public ::testing::TestWithParam<Way> {
 protected:
  void SetUp() override {
    dusk::SetAssetRoot(DUSK_ASSETS_DIR);
    dusk::RegisterAnimation();
    dusk::RegisterPhysicsComponents();
    dusk::RegisterRender();
    dusk::RegisterNavigationComponents();
    dusk::Template::RegisterLoader();
    dusk::ModelLoader::RegisterAssetLoaders();
    dusk::RegisterMaterialLoader();
    RegisterCharacters();
    RegisterWeapons();
    RegisterAI();
    dusk::RegisterAudio(dusk::AudioOutput::None);
    RegisterCore();
    RegisterBattle();
    RegisterHud();
  }
  void TearDown() override {
    dusk::World::Reset();
    dusk::AssetCache::Clear();
  }
};

TEST_P(MapWalk, AZombieGetsThere) {
  const Way& way = GetParam();
  dusk::World& w = dusk::World::Get();
  w.Create("world").AddComponent<GameWorld>()->IsRunning = true;
  dusk::Scene* scene = dusk::SceneLoader::LoadNow(way.map, true);
  ASSERT_NE(scene, nullptr);
  // The mesh from the map's static colliders, as the battle builds it when it starts.
  dusk::TriangleSoup soup;
  dusk::NavMeshSurface* surface = nullptr;
  for (dusk::SceneObject* root : scene->Roots()) {
    dusk::CollectStaticTriangles(*root, soup);
    if (!surface) surface = root->GetComponentInChildren<dusk::NavMeshSurface>();
  }
  ASSERT_NE(surface, nullptr);
  dusk::NavMeshInput input;
  input.vertices = soup.vertices;
  input.indices = soup.indices;
  input.walkable.assign(input.indices.size() / 3, 1);
  surface->Build(input);

  ActorInfo record;
  record.Id = 201;
  record.HP = 100;
  record.Speed = 1.2f;
  std::string error;
  dusk::Asset<dusk::Template> zombie = dusk::Asset<dusk::Template>::Load("Avatars/Zombie_Walker", &error);
  ASSERT_TRUE(zombie) << error;
  dusk::SceneObject& body = zombie->Instantiate(way.from, dusk::Euler(0, 180, 0));
  body.GetComponent<Actor>()->Init(&record, nullptr);
  // Frames of exactly one physics step show an interpolated body at its previous pose, and the motor's turn writes
  // that pose back: the walk is tested on the simulated pose.
  body.GetComponent<dusk::RigidBody>()->SetInterpolate(false);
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

}  // namespace
}  // namespace duskline::test
