// The solvers of the upper-body IK on small chains of plain objects: the distance-graded delay, the iterative
// aim and move passes with their throttle, and the two-bone limb.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/IK.h"
#include "game/characters/IKSettings.h"
#include "game/characters/IKSolver.h"
#include "game/core/CoreFixture.h"

namespace duskline::test {
namespace {

using dusk::Transform;
using dusk::Vec3;

float AngleDeg(Vec3 a, Vec3 b) { return dusk::Angle(a, b); }

TEST(DistanceRangeTest, GradesByDistanceAndStepsOverAnEmptyRange) {
  struct Case {
    DistanceRange range;
    float distance;
    float expected;
  };
  const Case cases[] = {
      {{0.1f, 0.5f, 10, 30}, 0, 0.1f},   // before the range
      {{0.1f, 0.5f, 10, 30}, 20, 0.3f},  // halfway
      {{0.1f, 0.5f, 10, 30}, 99, 0.5f},  // beyond
      {{}, 0, 0},                        // the default: no throttle, and a number, not 0/0
      {{0.2f, 0.7f, 5, 5}, 5, 0.2f},     // an empty range: Min up to MinDistance...
      {{0.2f, 0.7f, 5, 5}, 5.5f, 0.7f},  // ...and Max beyond it
  };
  for (const Case& c : cases) {
    const float got = c.range.Get(c.distance);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_NEAR(got, c.expected, 1e-5f) << "at " << c.distance;
  }
}

class IKChainTest : public CoreFixture {
 protected:
  /// A straight chain up +Y from a root that leans forward (so that the chain's top turns in a turned frame):
  /// three bones 0.3 apart, and a muzzle on the last one 0.2 in front of it.
  void SetUp() override {
    CoreFixture::SetUp();
    root = &w.Create("Root").GetTransform();
    root->SetRotation(dusk::Euler(25, 30, 0));
    Transform* parent = root;
    for (int i = 0; i < 3; ++i) {
      bones[i] = &w.Create("Bone" + std::to_string(i), parent).GetTransform();
      bones[i]->SetLocalPosition(Vec3(0, i == 0 ? 0.0f : 0.3f, 0));
      parent = bones[i];
    }
    muzzle = &w.Create("Muzzle", bones[2]).GetTransform();
    muzzle->SetLocalPosition(Vec3(0, 0.1f, 0.2f));
  }
  void Chain(IK& ik, bool withOffset) {
    ik.TargetParentBone = bones[2];
    if (withOffset) ik.Offset = muzzle->LocalPosition();  // in the bone's own frame, looking along its forward
    ik.Bones.clear();
    for (int i = 0; i < 3; ++i) ik.Bones.push_back({i == 2 ? 0.8f : 0.5f, -1, bones[i], nullptr});
  }
  void Rest() {
    for (Transform* b : bones) b->SetLocalRotation(dusk::kIdentity);
  }

  Transform* root = nullptr;
  Transform* bones[3] = {};
  Transform* muzzle = nullptr;
};

TEST_F(IKChainTest, AimTurnsTheChainSoThatTheEndLooksAtTheTarget) {
  IK ik;
  Chain(ik, true);
  const Vec3 target(3, 0.8f, 4);
  ik.UpdateAim(target, 0, 1, 2, 10);
  EXPECT_LT(AngleDeg(muzzle->Forward(), target - muzzle->Position()), 2.0f);
  EXPECT_NEAR(dusk::Distance(ik.GetTargetPosition(), muzzle->Position()), 0, 1e-4f) << "the end record is the muzzle";

  // A half weight goes part of the way.
  Rest();
  const float before = AngleDeg(muzzle->Forward(), target - muzzle->Position());
  ik.UpdateAim(target, 0, 0.5f, 2, 10);
  const float half = AngleDeg(muzzle->Forward(), target - muzzle->Position());
  EXPECT_GT(half, 2.0f);
  EXPECT_LT(half, before);
}

TEST_F(IKChainTest, MoveBringsTheEndOntoAReachableTarget) {
  IK ik;
  Chain(ik, false);
  const Vec3 target(0.25f, 0.5f, 0.2f);
  ik.UpdateMove(target, 0, 1, 2, 10);
  EXPECT_LT(dusk::Distance(bones[2]->Position(), target), 0.02f);
}

TEST_F(IKChainTest, MoveReachesAGripAtTheEdgeOfTheReachAndStretchesAtOneBeyond) {
  // A support arm as the survivors wear it: a collar bone 0.1 long, an upper arm 0.28 and a forearm 0.26 to the
  // wrist, hanging with the elbow bent, reaching across to a grip near the edge of its reach, or beyond. The passes
  // alone left the wrist 6 to 7 cm short of a grip it could reach.
  Transform* arm[4] = {};
  Transform* parent = root;
  const Vec3 lengths[4] = {Vec3(0), Vec3(0.1f, 0, 0), Vec3(0.28f, 0, 0), Vec3(0.26f, 0, 0)};
  for (int i = 0; i < 4; ++i) {
    arm[i] = &w.Create("Arm" + std::to_string(i), parent).GetTransform();
    arm[i]->SetLocalPosition(lengths[i]);
    parent = arm[i];
  }
  constexpr float kReach = 0.64f;
  struct Case {
    float distance;  // of the grip from the collar bone's pivot
    float gap;       // the nearest the wrist can come
  };
  for (const Case c : {Case{0.6f, 0}, Case{0.635f, 0}, Case{0.655f, 0.015f}, Case{0.75f, 0.11f}}) {
    arm[0]->SetLocalRotation(dusk::kIdentity);
    arm[1]->SetLocalRotation(dusk::Euler(0, 0, -80));  // the upper arm hangs
    arm[2]->SetLocalRotation(dusk::Euler(0, -70, 0));  // the forearm bends forward
    const Vec3 pivot = arm[0]->Position();
    const Vec3 target = pivot + root->Rotation() * dusk::Normalize(Vec3(-0.3f, 0.1f, 1)) * c.distance;
    IK ik;
    ik.TargetParentBone = arm[3];
    for (int i = 0; i < 3; ++i) ik.Bones.push_back({i == 2 ? 0.8f : 0.5f, -1, arm[i], nullptr});
    ik.UpdateMove(target, 0, 1, 2, 10);
    EXPECT_LT(dusk::Distance(arm[3]->Position(), target), c.gap + 0.01f) << "a grip " << c.distance << " off";
    for (int i = 1; i < 4; ++i)
      EXPECT_NEAR(dusk::Distance(arm[i]->Position(), arm[i - 1]->Position()), dusk::Length(lengths[i]), 1e-4f);
    EXPECT_LE(dusk::Distance(arm[3]->Position(), pivot), kReach + 1e-4f);
  }
}

TEST_F(IKChainTest, AThrottledChainReappliesItsLastSolutionAndAnEmptyOneChangesNothing) {
  IK ik;
  Chain(ik, true);
  const Vec3 target(-2, 2, 3);
  ik.UpdateAim(target, 1000, 1, 2, 10);  // the first call always solves
  const dusk::Quat solved = bones[2]->Rotation();
  Rest();                                        // the animator puts the pose back
  ik.UpdateAim(Vec3(5, -1, 1), 1000, 1, 2, 10);  // within the delay: the old solution, not the new target
  EXPECT_LT(dusk::Angle(bones[2]->Rotation(), solved), 0.01f);

  Rest();
  IK empty;
  empty.TargetParentBone = bones[2];
  empty.UpdateAim(target, 0, 1, 2, 10);
  IK orphan;
  Chain(orphan, true);
  orphan.TargetParentBone = nullptr;
  orphan.UpdateMove(target, 0, 1, 2, 10);
  for (Transform* b : bones) EXPECT_LT(dusk::Angle(b->LocalRotation(), dusk::kIdentity), 1e-3f);
}

TEST_F(IKChainTest, AChainWhoseEndBoneIsInItTurnsThatBoneToo) {
  // As the head of the sight chain: the target parent bone is itself the chain's last bone.
  IK ik;
  Chain(ik, true);
  ik.Bones = {{0.5f, -1, bones[1], nullptr}, {0.8f, -1, bones[2], nullptr}};
  const Vec3 target(4, 0.6f, 1);
  ik.UpdateAim(target, 0, 1, 2, 10);
  EXPECT_GT(dusk::Angle(bones[2]->LocalRotation(), dusk::kIdentity), 5.0f);
  EXPECT_LT(AngleDeg(muzzle->Forward(), target - muzzle->Position()), 3.0f);
}

TEST(IKSolverHintTest, KeepsTheLimbsLengthsAndBendsTowardTheHint) {
  IKSolver solver(nullptr, 0);
  const Vec3 root(0), dir(0, 0, 1);
  const float l1 = 0.3f, l2 = 0.25f;
  // Within reach: the elbow is L1 from the root, L2 from the end, on the hint's side.
  const Vec3 end(0.4f, 0, 0);
  Vec3 elbow = solver.GetHintPosition(root, end, l1, l2, dir);
  EXPECT_NEAR(dusk::Distance(elbow, root), l1, 1e-4f);
  EXPECT_NEAR(dusk::Distance(elbow, end), l2, 1e-4f);
  EXPECT_GT(elbow.z, 0);
  // Out of reach: an almost straight limb toward the end.
  elbow = solver.GetHintPosition(root, Vec3(2, 0, 0), l1, l2, dir);
  EXPECT_NEAR(dusk::Distance(elbow, root), l1, 1e-4f);
  EXPECT_LT(AngleDeg(elbow - root, Vec3(1, 0, 0)), 3.0f);
  // Too near: the triangle still closes.
  elbow = solver.GetHintPosition(root, Vec3(0.01f, 0, 0), l1, l2, dir);
  EXPECT_FALSE(std::isnan(elbow.x));
  EXPECT_NEAR(dusk::Distance(elbow, root), l1, 1e-4f);
}

class IKSolverLimbTest : public CoreFixture {};

TEST_F(IKSolverLimbTest, ALimbReachesItsTargetWithItsHelpersAndStaysPutAtWeightZero) {
  Transform& body = w.Create("Body").GetTransform();
  Transform& upper = w.Create("UpperArm", &body).GetTransform();
  upper.SetLocalPosition(Vec3(0, 1.4f, 0));
  Transform& lower = w.Create("LowerArm", &upper).GetTransform();
  lower.SetLocalPosition(Vec3(0.3f, 0, 0));
  Transform& hand = w.Create("Hand", &lower).GetTransform();
  hand.SetLocalPosition(Vec3(0.25f, 0, 0));
  IKSolver solver(&body, &upper, &lower, &hand);
  ASSERT_TRUE(solver.isValidBones()) << "the four helpers exist";

  const Vec3 target(0.2f, 1.2f, 0.3f);
  solver.SetIKPosition(target);
  EXPECT_EQ(hand.Position(), Vec3(0.55f, 1.4f, 0)) << "no weight, no change";

  solver.SetIKWeight(1);
  solver.SetIKHintPosition(Vec3(0, 1.4f, -1));
  solver.SetIKPosition(target);
  EXPECT_LT(dusk::Distance(hand.Position(), target), 0.005f);
  EXPECT_FALSE(solver.hintPosition.has_value()) << "a hint lasts one solve";
  EXPECT_LT(lower.Position().z, 0.3f) << "the elbow bent toward the hint";

  const dusk::Quat turn = dusk::Euler(0, 90, 0);
  solver.SetIKRotation(turn);
  EXPECT_LT(dusk::Angle(hand.Rotation(), turn), 0.01f);
}

}  // namespace
}  // namespace duskline::test
