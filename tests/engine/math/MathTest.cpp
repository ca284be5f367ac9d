/*
 * Pins down the conventions of the math library: axes and turning directions, Euler angles,
 * zero-length input, wrapping, float rounding, colour parsing and the seeded random generator.
 * Exact comparisons stand where the result must match to the bit, tolerances where trigonometry
 * rounds.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

using namespace dusk;

TEST(Math, AxesAreLeftHandedYUp) {
  EXPECT_EQ(Cross(kUp, kForward), kRight);
  EXPECT_EQ(Cross(kForward, kUp), kLeft);
  Vec3 yawed = Euler(0, 90, 0) * kForward;
  EXPECT_NEAR(yawed.x, 1.0f, 1e-6f);
  Vec3 pitched = Euler(30, 0, 0) * kForward;
  EXPECT_LT(pitched.y, 0.0f) << "a positive pitch looks down";
  EXPECT_NEAR(Yaw(kRight), 90.0f, 1e-5f);
}

TEST(Math, EulerRoundTripsInZeroTo360) {
  const Vec3 cases[] = {{10, 20, 30}, {-30, 200, 5}, {80, -45, -170}, {0, 359, 0}};
  for (Vec3 e : cases) {
    Quat q = Euler(e);
    Vec3 back = EulerAngles(q);
    Quat again = Euler(back);
    // Compares the rotations and not the angles, as different triples can mean the same turn: a
    // pitch of -30 equals one of 330.
    EXPECT_LT(Angle(q, again), 0.01f) << e.x << " " << e.y << " " << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
}

TEST(Math, ZeroSafeOperations) {
  EXPECT_EQ(Normalize(Vec3(0.0f)), Vec3(0.0f));
  EXPECT_EQ(Normalize(Vec3(1e-7f, 0, 0)), Vec3(0.0f));
  EXPECT_EQ(LookRotation(Vec3(0.0f)), kIdentity);
  EXPECT_EQ(Angle(Vec3(0.0f), kUp), 0.0f);
  Quat up = LookRotation(kUp);
  EXPECT_NEAR(Length(up * kForward - kUp), 0.0f, 1e-5f);
  // Opposite directions have a zero cross product, so the turning axis has to be chosen some other
  // way.
  Quat flip = FromToRotation(kForward, kBack);
  EXPECT_NEAR(Length(flip * kForward - kBack), 0.0f, 1e-5f);
}

TEST(Math, InterpolationClampsAndAnglesWrap) {
  EXPECT_EQ(Lerp(0.0f, 10.0f, 6.0f), 10.0f);
  EXPECT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(Clamp01(std::nanf("")), 0.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
  // Goes the short way, 350 + 20 x 0.5, and the result is not wrapped back to 0.
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90.0f, 1e-4f);
}

TEST(Math, SinglePrecisionRoundingAndSaturation) {
  // Formulas stay in float: 100 x 0.6 rounds up to 61; 1.2^3 x 1000 floors to 1728.
  EXPECT_EQ(CeilToInt(100.0f * 0.6f), 61);
  EXPECT_EQ(FloorToInt(std::pow(1.2f, 3.0f) * 1000.0f), 1728);
  // The float product rounds to exactly 7; in double, 0.7f x 10 stays just below and would floor
  // to 6.
  EXPECT_EQ(FloorToInt(0.7f * 10), 7);
  EXPECT_EQ(CeilToInt(0.4f * 10), 4);
  // Halves go to the even neighbour here, while RoundAwayToInt moves them away from zero.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundAwayToInt(2.5f), 3);
  // A plain cast of infinity or NaN to int is undefined in C++.
  EXPECT_EQ(SaturateToInt(kInfinity), INT32_MAX);
  EXPECT_EQ(SaturateToInt(-kInfinity), INT32_MIN);
  EXPECT_EQ(SaturateToInt(std::nanf("")), 0);
  EXPECT_GT(kEpsilon, 0.0f);
  EXPECT_NE(kEpsilon, std::numeric_limits<float>::epsilon());
}

TEST(Math, HtmlColours) {
  Color c;
  ASSERT_TRUE(ParseHtmlColor("#FF8000", c));
  EXPECT_EQ(c, Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  ASSERT_TRUE(ParseHtmlColor("#ff800080", c));
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
  EXPECT_FALSE(ParseHtmlColor("#FF80", c));
  EXPECT_FALSE(ParseHtmlColor("#GG8000", c));
}

TEST(Random, RangesAndDeterminism) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int v = a.Range(3, 7);
    EXPECT_EQ(v, b.Range(3, 7));
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
    float f = a.Range(-1.0f, 1.0f);
    // b makes the same draws as a, or the two would fall out of step.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    EXPECT_LE(LengthSq(a.InsideUnitSphere()), 1.0f);
    b.InsideUnitSphere();
  }
  EXPECT_EQ(a.Range(5, 5), 5);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(a.Range(5, 2), 5);
  Random c(43);
  EXPECT_NE(Random(42).NextU32(), c.NextU32());
}
