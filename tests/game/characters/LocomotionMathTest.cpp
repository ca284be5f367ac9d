/*
 * Checks the arithmetic behind locomotion with plain numbers, without a scene or animator: turn
 * steps, movement along slopes, aim smoothing, the crouch blend and the leg of a jump. TurnSteps
 * carries state from call to call, so its tests advance one object through several frames; the
 * other functions are judged by what they return.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/characters/LocomotionMath.h"

namespace duskline::test {
namespace {

using dusk::Vec3;
using namespace LocomotionMath;

TEST(TurnSteps, SmallTurnsAreNotAnimatedAndLargeOnesGoInStepsOfAtMost90) {
  struct Case {
    float turn;  // degrees the body is to turn
    float step;  // the step the animator gets
  };
  // 19.9 is still too small for a step, 45 passes whole, and 120 and -170 are cut to 90 with their
  // sign kept.
  for (Case c : std::vector<Case>{{10, 0}, {19.9f, 0}, {45, 45}, {-60, -60}, {120, 90}, {-170, -90}}) {
    SCOPED_TRACE(c.turn);
    TurnSteps steps;
    steps.Advance(c.turn, 0.02f);
    EXPECT_FLOAT_EQ(steps.step, c.step);
  }
}

TEST(TurnSteps, AStepCompletesAfterItsDurationAndATurnBackRestartsIt) {
  TurnSteps steps;
  float t = 0;
  // One frame starts the step and 0.15 / 0.02 = 7.5 rounds up to 8 more, so t ends at 9 * 0.02 =
  // 0.18. The bound on t ends the loop if no step ever completes.
  for (; steps.animatedAngle == 0 && t < 1; t += 0.02f) steps.Advance(50, 0.02f);
  EXPECT_NEAR(t, 0.18f, 1e-3f) << "a frame to start the step, then 0.15 s in 0.02 s frames";
  EXPECT_FLOAT_EQ(steps.animatedAngle, 50);
  EXPECT_FLOAT_EQ(steps.cursor, 0);

  // Half way through a step to the right the target swings to the left: the step starts over the other way.
  TurnSteps back;
  for (int i = 0; i < 4; ++i) back.Advance(60, 0.02f);
  ASSERT_GT(back.cursor, 0.3f);
  back.Advance(-30, 0.02f);
  EXPECT_FLOAT_EQ(back.step, -30);
  EXPECT_NEAR(back.cursor, 0, 1e-6f);

  // A target that grows keeps the progress made in proportion.
  TurnSteps grow;
  grow.Advance(30, 0.02f);  // starts a 30 degree step
  grow.Advance(30, 0.06f);  // 0.4 of it
  // With no time passing only the rescaling shows: 12 of 30 degrees done is 0.4, and 12 of 60 is
  // 0.2.
  grow.Advance(60, 0.0f);
  EXPECT_FLOAT_EQ(grow.step, 60);
  EXPECT_NEAR(grow.cursor, 0.2f, 1e-5f);
}

TEST(AlongSlope, UphillSlowsFromTheMinimumSlopeAndStopsAtTheMaximum) {
  // Ground rising toward +z at a slope of `slope` degrees.
  auto normal = [](float slope) {
    return Vec3(0, std::cos(slope * dusk::kDegToRad), -std::sin(slope * dusk::kDegToRad));
  };
  // The speed falls linearly between the two limits: (40 - 26) / (60 - 26) = 0.41 is lost and 0.59
  // stays. The direction climbs at 26 degrees, the minimum slope, not at the ground's 40.
  Vec3 up = AlongSlope({0, 0, 1}, normal(40), 40, 26, 60);
  EXPECT_NEAR(dusk::Length(up), 1 - 14.0f / 34.0f, 1e-4f);
  EXPECT_GT(up.y, 0) << "along the ground, not into it";
  EXPECT_NEAR(up.y / dusk::Length(up), std::sin(26 * dusk::kDegToRad), 1e-4f);

  EXPECT_NEAR(dusk::Length(AlongSlope({0, 0, 1}, normal(60), 60, 26, 60)), 0, 1e-5f);
  EXPECT_NEAR(dusk::Length(AlongSlope({0, 0, 1}, normal(70), 70, 26, 60)), 0, 1e-5f);

  Vec3 down = AlongSlope({0, 0, -2}, normal(40), 40, 26, 60);
  EXPECT_NEAR(dusk::Length(down), 2, 1e-4f) << "downhill keeps its speed";
  EXPECT_NEAR(down.y, -2 * std::sin(40 * dusk::kDegToRad), 1e-4f);

  Vec3 gentle = AlongSlope({0, 0, 1}, normal(22), 22, 26, 60);
  EXPECT_NEAR(dusk::Length(gentle), 1, 1e-5f) << "below the minimum slope only the direction bends";
  EXPECT_EQ(dusk::Length(AlongSlope(Vec3(0), normal(30), 30, 26, 60)), 0);
}

TEST(AimRotation, FollowsTheShorterArc) {
  // From +5 toward -5 degrees the value must pass through 0, never through 180.
  float smoothed = 5;
  // Each pass closes a quarter of the gap, so 20 passes leave 10 * 0.75^20, about 0.03 degrees.
  for (int i = 0; i < 20; ++i) {
    smoothed = SmoothAimRotation(smoothed, -5, 0.25f);
    float parameter = AimRotationParameter(smoothed);
    EXPECT_GE(parameter, -5.0001f);
    EXPECT_LE(parameter, 5.0001f);
  }
  EXPECT_NEAR(AimRotationParameter(smoothed), -5, 0.05f);
  EXPECT_NEAR(AimRotationParameter(SmoothAimRotation(350, 30, 0.5f)), 10, 1e-4f);
  EXPECT_NEAR(SmoothAimRotation(40, 60, 2), 60, 1e-4f) << "the factor is clamped";
}

TEST(CrouchBlend, SubtractsTheInnerDistanceAfterDividing) {
  // The divisor is 1.5 - 0.2 = 1.3. With the inner distance taken off after that, 0.1 gives 0.08 -
  // 0.2, which clamps to 0, and 3 gives about 2.1, which clamps to 1.
  EXPECT_NEAR(CrouchBlend(1.0f, 0.2f, 1.5f), 1.0f / 1.3f - 0.2f, 1e-6f);  // about 0.57
  EXPECT_EQ(CrouchBlend(0.1f, 0.2f, 1.5f), 0);
  EXPECT_EQ(CrouchBlend(3, 0.2f, 1.5f), 1);
}

TEST(JumpLeg, FollowsTheWalkCycleAndTheDirection) {
  struct Case {
    float t, x, z, leg;
  };
  // 1.3 gives the same leg as 0.3, as the cycle repeats; moving back or left swaps the legs.
  for (Case c : std::vector<Case>{{0.05f, 0, 1, -1},
                                  {0.3f, 0, 1, 1},
                                  {0.7f, 0, 1, -1},
                                  {1.3f, 0, 1, 1},
                                  {0.3f, 0, -1, -1},
                                  {0.3f, 1, 0, 1},
                                  {0.3f, -1, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.t << " " << c.x << " " << c.z);
    EXPECT_EQ(JumpLeg(c.t, c.x, c.z), c.leg);
  }
}

}  // namespace
}  // namespace duskline::test
