#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/Joints.h"

namespace dusk::test {
namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, ADriveIsASpringOfTheGivenStiffnessAndStaysStableWhenStiff) {
  // Hanging on a world drive, a body settles where the spring carries its weight: sag = m g / k.
  struct Case {
    float mass, spring, damper;
  } cases[] = {{10, 1000, 200}, {1, 100, 20}, {0.5f, 1e6f, 0}, {0.2f, 5000, 0}};
  for (const Case& c : cases) {
    auto& body = Add<RigidBody>(Make("weight", {0, 5, 0}));
    Add<SphereCollider>(body.Owner()).SetRadius(0.1f);
    body.SetMass(c.mass);
    auto& drive = Add<DriveJoint>(body.Owner());
    drive.positionSpring = c.spring;
    drive.positionDamper = c.damper;
    Run(4);
    const float sag = 5 - body.GetTransform().Position().y;
    const float expected = c.mass * 9.81f / c.spring;
    EXPECT_NEAR(sag, expected, 0.02f * expected + 1e-6f) << c.mass << " kg on " << c.spring << " N/m";
    EXPECT_LT(Length(body.Velocity()), 1e-3f);
    Destroy(body.Owner());
    world.Step(0.02f);
  }
}

TEST_F(JointTest, ARotationDriveTurnsALimbToItsTargetAndLetsGoWhenDestroyed) {
  // A light forearm on a limit joint to a fixed upper arm, turned by an undamped stiff rotation drive.
  auto& upper = Add<RigidBody>(Make("upper", {0, 2, 0}));
  upper.SetKinematic(true);
  Add<BoxCollider>(upper.Owner()).SetSize({0.3f, 0.1f, 0.1f});
  auto& lower = Add<RigidBody>(Make("lower", {0.3f, 2, 0}, &upper.GetTransform()));
  lower.SetMass(1.5f);
  auto& capsule = Add<CapsuleCollider>(lower.Owner());
  capsule.SetDirection(0);
  capsule.SetRadius(0.04f);
  capsule.SetHeight(0.26f);
  capsule.SetCentre({0.13f, 0, 0});
  auto& elbow = Add<LimitJoint>(lower.Owner());
  elbow.axis = {1, 0, 0};
  elbow.secondaryAxis = {0, 1, 0};
  elbow.swing1 = 80;
  elbow.SetConnectedBody(&upper);
  auto& drive = Add<DriveJoint>(lower.Owner());
  drive.rotationSpring = 1000;
  drive.SetConnectedBody(&upper);
  EXPECT_EQ(drive.RestPosition(), Vec3(0.3f, 0, 0));
  EXPECT_EQ(drive.TargetRotation(), kIdentity);
  Run(1);
  EXPECT_LT(Angle(lower.Rotation(), kIdentity), 1.0f) << "holds the rest pose against gravity";
  drive.SetTarget(drive.RestPosition(), Euler(0, -60, 0));
  float worstSpin = 0;
  for (int i = 0; i < 100; ++i) {
    world.Step(0.02f);
    worstSpin = std::max(worstSpin, Length(lower.AngularVelocity()));
  }
  EXPECT_LT(Angle(lower.Rotation(), Euler(0, -60, 0)), 1.0f);
  EXPECT_LT(Length(lower.AngularVelocity()), 0.01f);
  EXPECT_LT(worstSpin, 100.0f);
  EXPECT_LT(Distance(lower.GetTransform().Position(), {0.3f, 2, 0}), 0.002f) << "the elbow holds";
  Destroy(drive);
  Run(2);
  EXPECT_GT(Angle(lower.Rotation(), Euler(0, -60, 0)), 20.0f) << "falls once the drive is gone";
  EXPECT_LT(Distance(lower.GetTransform().Position(), {0.3f, 2, 0}), 0.003f);
  EXPECT_EQ(elbow.ConnectedBody(), &upper);
}

// A forearm at the end of its first swing (84 of 85 degrees), where its twist and second swing lie almost along one
// another: turned 60 degrees one way and 60 the other, the limb is about 6 degrees from a pose well inside its limits,
// yet its second swing reads 40 degrees past its end. The elbow brings it back at the pace of those 6 degrees; closing
// four fifths of the 40 a step spun it at 26 rad/s, the spin that flung a resting limb of a heap into the ground.
TEST_F(JointTest, ALimbAtTheEndOfItsFirstSwingIsTurnedBackGentlyAndHeldWithinItsLimits) {
  physics.SetGravity(Vec3(0.0f));
  auto& upper = Add<RigidBody>(Make("upper", {0, 2, 0}));
  upper.SetKinematic(true);
  auto& lower = Add<RigidBody>(Make("lower", {-0.3f, 2, 0}, &upper.GetTransform()));
  lower.SetMass(1.5f);
  auto& capsule = Add<CapsuleCollider>(lower.Owner());
  capsule.SetDirection(0);
  capsule.SetRadius(0.04f);
  capsule.SetHeight(0.26f);
  capsule.SetCentre({-0.13f, 0, 0});
  // The rig's elbow: twist about the bend, the first swing about the forearm's length.
  auto& elbow = Add<LimitJoint>(lower.Owner());
  elbow.axis = {0, 1, 0};
  elbow.secondaryAxis = {1, 0, 0};
  elbow.lowTwist = -110;
  elbow.highTwist = 125;
  elbow.swing1 = 85;
  elbow.swing2 = 120;
  elbow.SetConnectedBody(&upper);
  world.Step(0.02f);
  // Turns in the joint's frame (twist, first swing, second swing), as the physics reads them.
  const Quat frame = glm::quat_cast(Mat3(Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)));
  auto pose = [&](float twist, float swing1, float swing2) {
    return frame * AngleAxis(twist, kRight) * AngleAxis(swing1, kUp) * AngleAxis(swing2, kForward) * Inverse(frame);
  };
  const Quat inside = pose(-60, 84, -100), past = pose(0, 84, -160);
  ASSERT_LT(Angle(inside, past), 7.0f);
  lower.GetTransform().SetLocalRotation(past);
  lower.SetVelocity(Vec3(0.0f));
  lower.SetAngularVelocity(Vec3(0.0f));
  world.Step(0.02f);
  EXPECT_LT(Length(lower.AngularVelocity()), 6.0f) << "turned back at the pace of 6 degrees, not 40";
  // Free of its limits again it turns on at that pace through its range, and is stopped at the ends.
  Vec3 low(180.0f), high(-180.0f);
  for (int i = 0; i < 50; ++i) {
    world.Step(0.02f);
    const Mat3 m = glm::mat3_cast(Inverse(frame) * lower.GetTransform().LocalRotation() * frame);
    auto at = [&](int row, int column) { return m[column][row]; };
    const Vec3 turn = Vec3(std::atan2(-at(1, 2), at(2, 2)), std::asin(std::clamp(at(0, 2), -1.0f, 1.0f)),
                           std::atan2(-at(0, 1), at(0, 0))) *
                      kRadToDeg;
    low = glm::min(low, turn), high = glm::max(high, turn);
  }
  EXPECT_GT(low.x, -111.0f);
  EXPECT_LT(high.x, 126.0f);
  EXPECT_LT(std::max(-low.y, high.y), 86.0f);
  EXPECT_LT(std::max(-low.z, high.z), 121.0f);
  EXPECT_LT(Distance(lower.GetTransform().Position(), {-0.3f, 2, 0}), 0.003f) << "the elbow holds";
}

TEST_F(JointTest, AWorldSpaceDriveAimsAtAWorldPoseAndPushesBackOnItsConnectedBody) {
  auto make = [&](const char* name, Vec3 at) -> RigidBody& {
    auto& body = Add<RigidBody>(Make(name, at));
    Add<SphereCollider>(body.Owner()).SetRadius(0.1f);
    body.SetUseGravity(false);
    body.SetCanSleep(false);
    return body;
  };
  RigidBody& anchor = make("anchor", {0, 0, 0});
  RigidBody& hand = make("hand", {0, 0, 1});
  hand.GetTransform().SetRotation(Euler(0, 90, 0));
  auto& drive = Add<DriveJoint>(hand.Owner());
  drive.worldSpace = true;
  drive.positionSpring = 100;
  drive.positionDamper = 20;
  drive.SetConnectedBody(&anchor);
  EXPECT_EQ(drive.RestPosition(), Vec3(0, 0, 1)) << "the rest pose is the world pose";
  drive.SetTarget({0, 0, 2}, hand.Rotation());
  Run(3);
  // The pair's momentum stays zero: the hand moved toward the target, the anchor the other way.
  const float handMoved = hand.Position().z - 1, anchorMoved = anchor.Position().z;
  EXPECT_GT(handMoved, 0.3f);
  EXPECT_NEAR(handMoved, -anchorMoved, 1e-3f);
  EXPECT_NEAR(hand.Position().z, 2, 0.01f) << "settles on the world target, wherever the anchor went";
}

}  // namespace
}  // namespace dusk::test
