/*
 * Drives whole bodies through the fixture's animator graph and checks where they end up and what
 * the motor reports while they walk, turn, use covers, teleport, roll, fall and die. A test places
 * its covers or solids, makes a body and often runs 0.2 s to let it settle; input is then given
 * once, or repeated by Run before each frame. Positions are mostly compared with tolerances or
 * bounds, since movement comes from blended root motion and physics steps.
 */
#include <algorithm>

#include "LocomotionFixture.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

using Walking = LocomotionFixture;

TEST_F(Walking, RootMotionCarriesTheBodyWhereItIsAskedToGo) {
  CharacterMotor& body = MakeBody({0, 0, 0});
  Run(0.2f);
  Run(2, [&] { body.InputMovement(CharacterMovement({0, 0, 1}, 1, 0, false)); });
  Vec3 p = body.GetTransform().Position();
  EXPECT_GT(p.z, 1.0f) << "about a metre a second once up to speed";
  EXPECT_LT(p.z, 2.2f);
  EXPECT_NEAR(p.x, 0, 0.05f);
  EXPECT_NEAR(p.y, 0, 0.05f) << "on the ground";
  EXPECT_EQ(body.LastWalkMode(), WalkMode::run);
  // No input is given any more; the motor does not hold on to the last movement, so the mode falls
  // back to none.
  Run(1);
  EXPECT_EQ(body.LastWalkMode(), WalkMode::none);
  float stopped = body.GetTransform().Position().z;
  Run(0.5f);
  EXPECT_NEAR(body.GetTransform().Position().z, stopped, 0.02f);
}

TEST_F(Walking, TheBodyTurnsTowardItsTargetInAnimatedSteps) {
  CharacterMotor& body = MakeBody({0, 0, 0});
  Run(0.2f);
  // From the origin the target lies straight along +x, a yaw of 90, which just fits one step.
  body.SetBodyTarget({10, 1.5f, 0}, 10);
  Run(0.02f);
  EXPECT_FLOAT_EQ(body.CurrentTurnStep(), 90) << "a turn of 90 is one step";
  Run(3, [&] { body.SetBodyTarget({10, 1.5f, 0}, 10); });
  EXPECT_NEAR(dusk::DeltaAngle(body.GetTransform().EulerAnglesWorld().y, 90), 0, 2);
  EXPECT_EQ(body.CurrentTurnStep(), 0) << "nothing left to turn";
  body.SetBodyTarget({10, 1.5f, 1}, 10);  // about 6 degrees more
  Run(0.02f);
  EXPECT_EQ(body.CurrentTurnStep(), 0) << "too small to animate";
}

/// Covers whose rear face the body stands just behind: q, one radius ahead of its feet, lies 0.1 behind the face.
class TakingCover : public LocomotionFixture {
 protected:
  /// A body behind a cover 0.15 deep at z 2, at `x` along it.
  CharacterMotor& MakeBodyBehindCover(float x = 0) { return MakeBody({x, 0, 2 - 0.075f - kRadius - 0.1f}); }
  /// Such a body, settled on the ground, that asked to take the cover `seconds` ago.
  CharacterMotor& TakeCover(float seconds, float x = 0) {
    // The cover has to exist before this call. The take is asked once, not on each frame, so the
    // motor itself must keep it until a search finds the cover.
    CharacterMotor& body = MakeBodyBehindCover(x);
    Run(0.2f);
    body.InputTakeCover();
    Run(seconds);
    return body;
  }
};

/// Records where its body says it was teleported to.
class TeleportLog final : public dusk::Component, public ICharacterPhysicsListener {
 public:
  std::vector<Vec3> Arrivals;
  static void Describe(dusk::Schema<TeleportLog>&) {}
  void OnLand() override {}
  void OnFootstep(Vec3) override {}
  void OnJump() override {}
  void OnTeleport(Vec3 position) override { Arrivals.push_back(position); }
};

TEST_F(TakingCover, ATakenCoverIsHeldWalkedAlongAndLeftByWalkingAway) {
  Cover& cover = MakeCover("wall", {0, 0, 2}, 0, 4, 1.8f);
  CharacterMotor& body = MakeBodyBehindCover();
  Run(0.2f);
  EXPECT_FALSE(body.IsInCover());
  body.InputTakeCover();
  Run(0.06f);
  ASSERT_TRUE(body.IsInCover());
  EXPECT_EQ(body.CurrentCover(), &cover);
  EXPECT_TRUE(body.IsInTallCover());
  EXPECT_EQ(cover.UserCount(), 0) << "the actor registers itself, not the motor";

  // From z 1.475, where the body starts, it is drawn 0.25 m forward to 1.725.
  Run(1);
  // Pressed against the stand point: one radius in front of the volume's front face.
  EXPECT_NEAR(body.GetTransform().Position().z, 2 + 0.075f - kRadius, 0.03f);
  EXPECT_NEAR(dusk::DeltaAngle(body.GetTransform().EulerAnglesWorld().y, 180), 0, 5) << "back to a tall cover";

  // At about 1 m/s the walk stays short of the wall's end at x 2, so the body does not run out of
  // cover sideways.
  Run(1.5f, [&] { body.InputMovement(CharacterMovement({1, 0, 0}, 1, 0, false)); });
  EXPECT_TRUE(body.IsInCover());
  EXPECT_EQ(body.CoverDirection(), 1);
  EXPECT_GT(body.GetTransform().Position().x, 0.3f) << "walked along the cover";
  EXPECT_NEAR(body.GetTransform().Position().z, 2 + 0.075f - kRadius, 0.05f);

  Run(0.3f, [&] { body.InputMovement(CharacterMovement({0, 0, -1}, 1, 0, false)); });
  EXPECT_FALSE(body.IsInCover()) << "walking back out of the cover's field leaves it";
}

TEST_F(TakingCover, ACoverDestroyedUnderTheBodyIsLeft) {
  Cover& cover = MakeCover("wall", {0, 0, 2}, 0, 4, 1.8f);
  CharacterMotor& body = TakeCover(0.1f);
  ASSERT_TRUE(body.IsInCover());
  // The motor still refers to a cover that is now going away; once frames have run, both the
  // current and the potential cover must be null, or later code would follow a dangling pointer.
  dusk::Destroy(cover.Owner());
  Run(0.5f);
  EXPECT_FALSE(body.IsInCover());
  EXPECT_EQ(body.CurrentCover(), nullptr);
  EXPECT_EQ(body.PotentialCover(), nullptr);
}

TEST_F(TakingCover, ATakeAskedBetweenSearchesIsKeptForTheNextOne) {
  Cover& cover = MakeCover("wall", {0, 0, 2}, 0, 4, 1.8f);
  CharacterMotor& body = MakeBodyBehindCover();
  Run(0.5f);
  body.InputTakeCover();  // once; the idle search interval is 10 s
  Frame();
  EXPECT_FALSE(body.IsInCover()) << "no cover known yet: the take waits for a search";
  Frame();
  EXPECT_EQ(body.CurrentCover(), &cover) << "the waiting take runs the search at once";
  Run(1);
  EXPECT_EQ(body.CurrentCover(), &cover);
}

TEST_F(TakingCover, AnAiBodyWalksOntoTheNeighbouringCover) {
  Cover& left = MakeCover("left", {-1, 0, 2}, 0, 2, 1.8f);
  Cover& right = MakeCover("right", {1, 0, 2}, 0, 2, 1.8f);  // end to end: a gap would drop the cover
  CharacterMotor& body = TakeCover(0.5f, -1);
  ASSERT_EQ(body.CurrentCover(), &left);
  ASSERT_EQ(left.RightAdjacent, &right);
  // The covers meet at x 0, so an x above 0.3 at the end shows that the body has crossed onto the
  // right one.
  Run(3, [&] { body.InputMovement(CharacterMovement({1, 0, 0}, 1, 0, false)); });
  EXPECT_EQ(body.CurrentCover(), &right);
  EXPECT_GT(body.GetTransform().Position().x, 0.3f);
}

TEST_F(TakingCover, ALowCoverLowersTheCapsule) {
  MakeCover("low", {0, 0, 2}, 0, 3, 1.0f);
  CharacterMotor& body = TakeCover(1);
  ASSERT_TRUE(body.IsInLowCover());
  // With the height at 0.75 the centre is expected at 1 - 1.25 / 2 = 0.375, half the height, so
  // the capsule's bottom stays at y 0.
  EXPECT_NEAR(body.Capsule()->Height(), 0.75f, 0.02f);
  EXPECT_NEAR(body.Capsule()->Centre().y, 1 - (2 - body.Capsule()->Height()) / 2, 1e-4f) << "feet stay down";
  body.InputLeaveCover();
  Run(1);
  EXPECT_FALSE(body.IsInCover());
  EXPECT_NEAR(body.Capsule()->Height(), 2, 0.02f);
}

TEST_F(TakingCover, ATeleportIntoACoverWithAClosedLeftEndUsesTheRightStandPoint) {
  Cover& cover = MakeCover("wall", {5, 0, 5}, 0, 3, 1.8f);
  cover.OpenLeft = false;
  CharacterMotor& body = MakeBody<TeleportLog>({0, 0, 0});
  Run(0.2f);
  // The body is moved within the call itself: its position is checked before another frame runs.
  body.InputTeleportCover(&cover);
  ExpectNear(body.GetTransform().Position(), cover.RightCornerPosition);
  // A teleport like any other: the body's listeners (its teleport effects) hear of it, and it leaves no point held.
  const std::vector<Vec3>& arrivals = body.GetComponent<TeleportLog>()->Arrivals;
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_EQ(arrivals.size(), 1u);
  ExpectNear(arrivals.front(), cover.RightCornerPosition);
  EXPECT_FALSE(body.IsTeleportPoint);
  Run(0.1f);
  EXPECT_EQ(body.CurrentCover(), &cover) << "taken by the next search";
}

TEST_F(TakingCover, AStepOutStateWithNoStepUnderWayLeavesTheBodyWhereItStands) {
  MakeCover("wall", {0, 0, 2}, 0, 4, 1.8f);
  CharacterMotor& body = TakeCover(1);
  ASSERT_TRUE(body.IsInTallCover());
  ASSERT_FALSE(body.IsInAnySideOffset());
  dusk::AnimatorRuntime& animator = body.Owner().GetComponent<dusk::Animator>()->Runtime();
  // The step-out state plays on its own, as it does once walking has ended the step it carried, or after the
  // cover was left in the middle of it.
  const auto drift = [&] {
    // Raises CornerAim with a positive direction, which leads to StepOut from both Cover and
    // Walking, and returns the furthest distance seen, so a body that drifts off and comes back is
    // caught too. The 0.4 s outlast the 0.3 s clip.
    const Vec3 start = body.GetTransform().Position();
    animator.SetFloat("CoverOffsetDirection", 1);
    animator.SetTrigger("CornerAim");
    float most = 0;
    Run(0.4f, [&] { most = std::max(most, dusk::Distance(body.GetTransform().Position(), start)); });
    return most;
  };
  EXPECT_LT(drift(), 0.02f) << "in cover";
  body.InputLeaveCover();
  Run(0.2f);
  ASSERT_FALSE(body.IsInCover());
  EXPECT_LT(drift(), 0.02f) << "out of cover";
}

TEST_F(Walking, ARollEndsThroughItsAnimation) {
  CharacterMotor& body = MakeBody({0, 0, 0});
  Run(0.2f);
  // The roll clip lasts 0.6 s, so the first check at 0.1 s falls inside it and the second, 1.5 s
  // later, well past its end.
  body.InputRoll(0);
  Run(0.1f);
  EXPECT_TRUE(body.IsRolling());
  Run(1.5f);
  EXPECT_FALSE(body.IsRolling()) << "the roll state's hook ends it";
  EXPECT_GT(body.GetTransform().Position().z, 0.5f) << "moved by the roll's root motion";
}

TEST_F(Walking, ABodyOffALedgeFallsAndSlidesAwayFromIt) {
  Solid("tower", {-2, 2.5f, 0}, {4, 5, 4});  // top at 5, east edge at x = 0
  // The capsule, radius 0.35, clears the edge by 0.05, but the wider probe of 0.45 still touches
  // it. Sliding away therefore ends near x 0.45, between the two bounds below.
  CharacterMotor& body = MakeBody({0.4f, 5, 0});
  Run(0.6f);
  EXPECT_TRUE(body.IsFalling());
  EXPECT_LT(body.GetTransform().Position().y, 4.5f);
  // Pushed until the probe below the feet (radius + 0.1) no longer touches the edge.
  EXPECT_GT(body.GetTransform().Position().x, 0.44f);
  EXPECT_LT(body.GetTransform().Position().x, 0.5f);
  Run(3);
  EXPECT_FALSE(body.IsFalling());
  EXPECT_TRUE(body.IsGrounded());
  EXPECT_NEAR(body.GetTransform().Position().y, 0, 0.1f);
}

TEST_F(Walking, ADeadBodyOnlyTellsTheAnimatorItIsDead) {
  CharacterMotor& body = MakeBody({0, 0, 0});
  Run(0.5f, [&] { body.InputMovement(CharacterMovement({0, 0, 1}, 1, 0, false)); });
  dusk::AnimatorRuntime& animator = body.Owner().GetComponent<dusk::Animator>()->Runtime();
  // Kept from the last living frame and later compared for exact equality: movement is still sent
  // to the dead body, and it must not reach the animator.
  float speed = animator.GetFloat("MovementSpeed");
  ASSERT_GT(speed, 0.1f);
  body.IsAlive = false;
  Run(0.5f, [&] { body.InputMovement(CharacterMovement({0, 0, 1}, 1, 0, false)); });
  EXPECT_TRUE(animator.GetBool("IsDead"));
  EXPECT_FALSE(animator.GetBool("IsUsingWeapon"));
  EXPECT_EQ(animator.GetFloat("MovementSpeed"), speed) << "nothing else changes";
}

TEST_F(Walking, TheHooksOfAnAnimatorWithoutAMotorDoNothing) {
  std::vector<std::string> problems;
  dusk::log::SetObserver([&](dusk::LogLevel level, std::string_view line) {
    if (level != dusk::LogLevel::Info) problems.emplace_back(line);
  });
  dusk::SceneObject& puppet = w.Create("puppet");
  // Taken before the controller is set and used after it, so SetController has to keep the same
  // runtime object.
  dusk::AnimatorRuntime& animator = puppet.AddComponent<dusk::Animator>()->Runtime();
  puppet.GetComponent<dusk::Animator>()->SetController(Controller());
  animator.SetFloat("MovementSpeed", 1);
  animator.SetFloat("MovementZ", 1);
  Run(0.5f);
  // The roll takes 0.6 s and returns to Walking within the second that follows, before the cover
  // parameters are set.
  animator.SetTrigger("Roll");
  Run(1);
  animator.SetBool("IsInCover", true);
  animator.SetFloat("CoverOffsetDirection", 1);
  animator.SetTrigger("CornerAim");
  Run(1);
  // The observer holds a reference to the local `problems`, so it has to be removed before the
  // test returns.
  dusk::log::SetObserver({});
  // gtest evaluates the message only on failure, when the vector has a first element.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace duskline::test
