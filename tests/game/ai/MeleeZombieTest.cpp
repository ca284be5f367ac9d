// The melee zombie as the game spawns it: its real template and record, its graph loaded by name, walking over a
// navigation mesh to a player and striking it.

#include "../core/ShippedComponents.h"
#include "TaskFixture.h"
#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavTestMaps.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "game/ai/AIMovement.h"
#include "game/ai/Register.h"
#include "game/battle/Register.h"
#include "game/core/Register.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {
namespace {

class MeleeZombieTest : public TaskFixture {
 protected:
  void SetUp() override {
    TaskFixture::SetUp();
    previousRoot_ = dusk::AssetRoot();
    RegisterShippedComponents();
    // The yard of the navigation tests, with a floor the bodies stand on.
    w.Create("Map").AddComponent<dusk::NavMeshSurface>()->Build(dusk::navtest::Yard());
    dusk::SceneObject& floor = w.Create("Floor");
    floor.SetLayer(Layers::GroundLayer);
    floor.GetTransform().SetPosition(dusk::Vec3(0, -0.5f, 0));
    floor.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(20, 1, 20));
    // The template's default buffs name records this test has no table for.
    savedBuffs_ = std::exchange(StaticDatas::DefaultBuffAttachedIds, {});
    walker.Id = 201;
    walker.Prefab = "Zombie_Walker";
    walker.HP = 60;
    walker.Attack = 8;
    walker.Speed = 1.2f;
    walker.AIConfig = AIConfig{{"Zombie/Chase"}, {}};
  }
  void TearDown() override {
    TaskFixture::TearDown();
    StaticDatas::DefaultBuffAttachedIds = savedBuffs_;
    dusk::SetAssetRoot(previousRoot_);
  }

  ActorInfo walker;
  std::string previousRoot_;
  std::vector<int> savedBuffs_;
};

TEST_F(MeleeZombieTest, WalksToThePlayerAndStrikesIt) {
  Body player = MakeBody("Player", dusk::Vec3(-6, 0, -6), 1000);
  player.object->SetLayer(Layers::CharacterLayer);
  player.actor->GroupId = Layers::GroupPlayerId;
  player.actor->Side = 1;
  world->CurrentPlayer = player.actor;

  dusk::Asset<dusk::Template> prefab = dusk::Template::Load("Avatars/Zombie_Walker");
  ASSERT_TRUE(prefab);
  dusk::SceneObject& object = prefab->Instantiate(dusk::Vec3(6, 0, 6), dusk::Quat());
  Actor* zombie = object.GetComponent<Actor>();
  ASSERT_NE(zombie, nullptr);
  object.GetOrAddComponent<AIMovement>();
  // Frames of exactly one physics step show an interpolated body at its previous pose, and the motor's turn writes
  // that pose back, so such a body never leaves its spot: the walk is tested on the simulated pose.
  object.GetComponent<dusk::RigidBody>()->SetInterpolate(false);
  zombie->GroupId = GameHelper::GroupEnemyId;
  zombie->Init(&walker, nullptr);
  ASSERT_EQ(zombie->Motor()->BTOs.size(), 1u) << "one tree, loaded by the record's name";

  // Round the block in the middle of the yard, about 17 m of path.
  const float start = dusk::Distance(object.GetTransform().Position(), player.object->GetTransform().Position());
  float closest = start;
  for (int i = 0; i < 30 * 50 && player.health->Health >= 1000; ++i) {
    Frames(1);
    closest =
        std::min(closest, dusk::Distance(object.GetTransform().Position(), player.object->GetTransform().Position()));
  }
  EXPECT_LT(closest, 1.6f) << "it came up to the player, from " << start << " m";
  EXPECT_LT(player.health->Health, 1000) << "and its blow landed";
  EXPECT_EQ(zombie->Motor()->CommonBlackboard->GetObject<CharacterMotor>("Target"), player.motor);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
}  // namespace duskline::test
