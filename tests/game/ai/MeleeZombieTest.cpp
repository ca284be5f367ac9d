// The melee zombie as the game spawns it: its real template and record, its graph loaded by name, walking over a
// navigation mesh to a player and striking it.

#include "YardFixture.h"
#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "game/ai/AIMovement.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {
namespace {

class MeleeZombieTest : public YardFixture {
 protected:
  void SetUp() override {
    YardFixture::SetUp();
    walker = WalkerRecord({"Zombie/Chase"});
  }

  ActorInfo walker;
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
