/*
 * Bends the humanoid's left leg toward goals with SolveTwoBone and checks where the foot and knee
 * end up. A solve changes the local and the model pose together, so each one gets a new Leg that
 * starts at rest. The goal lists a position, a rotation, a weight for each of the two, and the
 * direction in which to bend.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/TwoBoneIK.h"

using namespace dusk;
using namespace dusk::test;

namespace {

// The order of the members matters: the bone lookups and the rest pose read skeleton, so it has to
// be initialised first. The constructor then derives model from local.
struct Leg {
  std::shared_ptr<const Skeleton> skeleton = Humanoid();
  int upper = skeleton->FindBone("LeftUpperLeg"), middle = skeleton->FindBone("LeftLowerLeg"),
      end = skeleton->FindBone("LeftFoot");
  Pose local = skeleton->RestPose(), model;
  Leg() { ToModelSpace(*skeleton, local, model); }
};

}  // namespace

TEST(TwoBoneIK, ReachesReachableGoalsWithTheKneeForward) {
  // The rest leg is straight: the bend hint has to choose the plane.
  const Vec3 goals[] = {{-0.1f, 0.3f, 0.1f}, {-0.05f, 0.45f, 0.3f}, {-0.2f, 0.2f, -0.1f}, {-0.1f, 0.12f, 0.0f}};
  for (Vec3 goal : goals) {
    Leg leg;
    SolveTwoBone(*leg.skeleton, leg.local, leg.model, leg.upper, leg.middle, leg.end,
                 {goal, kIdentity, 1, 0, kForward});
    EXPECT_LT(Distance(leg.model[leg.end].position, goal), 1e-3f) << goal.x << " " << goal.y << " " << goal.z;
    Pose check;
    // Rebuilds the model pose from the local one, which catches a solve that moved only the model
    // pose.
    ToModelSpace(*leg.skeleton, leg.local, check);
    EXPECT_LT(Distance(check[leg.end].position, goal), 1e-3f) << "the local pose agrees";
    Vec3 hip = leg.model[leg.upper].position, knee = leg.model[leg.middle].position;
    Vec3 mid = (hip + goal) * 0.5f;
    EXPECT_GT(knee.z - mid.z, 0.01f) << "the knee bends forward";
    EXPECT_NEAR(Distance(hip, knee), 0.43f, 1e-4f) << "bones keep their length";
  }
}

TEST(TwoBoneIK, StretchesTowardFarGoalsAndHonoursWeights) {
  Leg leg;
  // Two metres ahead is out of the leg's reach, so only the direction from hip to foot can match,
  // not the distance.
  Vec3 far(-0.1f, 0.0f, 2.0f);
  SolveTwoBone(*leg.skeleton, leg.local, leg.model, leg.upper, leg.middle, leg.end, {far, kIdentity, 1, 0, kForward});
  Vec3 hip = leg.model[leg.upper].position;
  EXPECT_GT(Dot(Normalize(leg.model[leg.end].position - hip), Normalize(far - hip)), 0.9999f);

  Leg half;
  Vec3 goal(-0.1f, 0.4f, 0.2f);
  Vec3 start = half.model[half.end].position;
  Quat turned = Euler(0, 40, 0);
  SolveTwoBone(*half.skeleton, half.local, half.model, half.upper, half.middle, half.end,
               {goal, turned, 0.5f, 1.0f, kForward});
  // A position weight of 0.5 leaves the foot midway between its start and the goal, while the
  // rotation, with weight 1, is taken in full.
  EXPECT_LT(Distance(half.model[half.end].position, (start + goal) * 0.5f), 1e-3f);
  EXPECT_LT(Angle(half.model[half.end].rotation, turned), 0.01f) << "the foot takes the goal's rotation";

  Leg none;
  SolveTwoBone(*none.skeleton, none.local, none.model, none.upper, none.middle, none.end,
               {goal, kIdentity, 0, 0, kForward});
  EXPECT_EQ(none.local[none.middle].rotation, kIdentity) << "no weight, no change";
}
