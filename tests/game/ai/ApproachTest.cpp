// The approach to a target over the yard's mesh, when the way there ends short of it: the target stands on the
// patch across the gap, which the floor spans but the mesh does not, and a rail along the yard's edge, outside the
// mesh, holds a body walking straight at it.

#include <string>

#include "YardFixture.h"
#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "game/ai/AIMovement.h"

namespace duskline::test {
namespace {

class ApproachTest : public YardFixture {
 protected:
  void SetUp() override {
    YardFixture::SetUp();
    walker = WalkerRecord();
    dusk::SceneObject& beyond = w.Create("FloorBeyond");
    beyond.SetLayer(Layers::GroundLayer);
    beyond.GetTransform().SetPosition(dusk::Vec3(16, -0.5f, 0));
    beyond.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(12, 1, 20));
    dusk::SceneObject& rail = w.Create("Rail");
    rail.SetLayer(Layers::GroundLayer);
    rail.GetTransform().SetPosition(dusk::Vec3(10.4f, 1, 0));
    rail.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(0.4f, 2, 20));
  }

  /// The walking zombie as the game spawns it, with no graph of its own.
  Body MakeWalker(dusk::Vec3 position) {
    dusk::Asset<dusk::Template> prefab = dusk::Template::Load("Avatars/Zombie_Walker");
    EXPECT_TRUE(prefab);
    dusk::SceneObject& object = prefab->Instantiate(position, dusk::Quat());
    object.GetOrAddComponent<AIMovement>();
    // Walked on its simulated pose: an interpolated one is written back by the motor's turn and never leaves.
    object.GetComponent<dusk::RigidBody>()->SetInterpolate(false);
    Body b;
    b.object = &object;
    b.actor = object.GetComponent<Actor>();
    b.actor->GroupId = GameHelper::GroupEnemyId;
    b.actor->Init(&walker, nullptr);
    b.motor = b.actor->Motor();
    return b;
  }

  ActorInfo walker;
};

TEST_F(ApproachTest, AWayThatEndsShortOfTheTargetFailsWhereItEndsAndAReachableOneArrives) {
  struct Case {
    const char* what;
    dusk::Vec3 target;
    const char* settings;
    bool succeeds;
  };
  const Case cases[] = {
      {"within reach on the yard", {6, 0, 4}, R"("keepDistance": 1.1)", true},
      {"across the gap", {17, 0, 0}, R"("keepDistance": 1.1)", false},
      // Made for as a player behind a cover is, out of it: the end of the way is no blow's reach from the target.
      {"across the gap, made for at its cover", {17, 0, 0}, R"("keepDistance": 1.1, "UseTargetCoverPos": true)", false},
      // Within its distance of the target at the rail, but the rail hides it and the way on is gone.
      {"in range behind the rail", {17, 0, 0}, R"("keepDistance": 9, "UntileRaycast": true)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Body agent = MakeWalker(dusk::Vec3(-6, 0, 0));
    AIMovement* movement = agent.object->GetComponent<AIMovement>();
    Body target = MakeBody("Target", c.target);
    target.actor->GroupId = Layers::GroupPlayerId;
    SetTarget(agent, target);
    dusk::GraphOwner& owner =
        Run(agent, std::string(R"({"type": "CloseToTarget", "TargetMotor": {"bind": "Target"}, )") + c.settings + "}");
    Frames(1);  // the graph starts
    int frames = 1;
    for (; frames < 30 * 50 && ResultOf(owner) == Result::Running; ++frames) Frames(1);
    const dusk::Vec3 at = agent.object->GetTransform().Position();
    EXPECT_EQ(ResultOf(owner), c.succeeds ? Result::Success : Result::Failure)
        << "after " << frames * 0.02f << " s at " << at.x << ", " << at.z;
    EXPECT_LT(frames, 20 * 50) << "decided on the way, not by a time-out";
    EXPECT_EQ(movement->CurrentMode(), AIMovement::Mode::none) << "and left standing";
    if (!c.succeeds) {
      EXPECT_GT(at.x, 8.5f) << "at the end of the way, by the rail";
    }
    dusk::Destroy(*agent.object);
    dusk::Destroy(*target.object);
    Frames(1);
  }
}

}  // namespace
}  // namespace duskline::test
