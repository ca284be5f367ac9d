/*
 * Checks the arithmetic that turns a touch drag in pixels into camera angles: the filter for
 * nearly straight drags, the sensitivity, the vertical factor and the default settings. The
 * functions are called directly, without a scene. Some read static settings, so tests that change
 * those set them again before ending.
 */
#include <gtest/gtest.h>

#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/hud/SettingUtils.h"

namespace duskline {
namespace {

TEST(SettingUtilsTest, ADragNearlyAlongOneAxisLosesTheOther) {
  struct Case {
    dusk::Vec2 in, out;
  };
  const Case cases[] = {
      {{3, 40}, {0, 40}},     // 3/40 is below 0.1: pitch only
      {{10, 100}, {0, 100}},  // exactly 0.1: x still dropped
      {{0, 40}, {0, 40}},     // one axis zero: unfiltered
      {{40, 3}, {40, 0}},     // yaw only
      {{30, 40}, {30, 40}},   // diagonal: both kept
      {{-40, -3}, {-40, 0}},
  };
  for (const Case& c : cases) {
    const dusk::Vec2 d = SettingUtils::DoGetDragDelta(c.in.x, c.in.y, 0.1f, 0.1f);
    EXPECT_EQ(d.x, c.out.x) << c.in.x << "," << c.in.y;
    EXPECT_EQ(d.y, c.out.y) << c.in.x << "," << c.in.y;
  }
}

TEST(SettingUtilsTest, AFullWidthDragAtSensitivityOneHundredTurnsByOneFieldOfView) {
  UserData::ChangedTouchFactor = true;
  UserData::TouchMoveFactor = 100;
  // 1080 px × 60/1080 × 100/100 gives 60°. The axes swap: a horizontal drag turns about y, a
  // vertical one about x.
  const dusk::Vec2 change = SettingUtils::DoDelta2Angle(1080, 0, 60.0f / 1080, 60.0f / 1080);
  EXPECT_NEAR(change.y, 60.0f, 1e-3f);
  EXPECT_EQ(change.x, 0);
  UserData::ChangedTouchFactor = false;
  UserData::TouchMoveFactor = 80;
  // The default sensitivity (80) on a 1080 × 2340 screen: 54 px of yaw give 2.4°, 54 px of pitch 4.8°.
  const float k = SettingUtils::VerticalFactor(1080, 2340);
  // Yaw is 54 × 60/1080 × 0.8 = 2.4; pitch has the extra factor k = 2.
  const dusk::Vec2 drag = SettingUtils::DoDelta2Angle(54, 54, 60.0f / 1080, k * 60.0f / 1080);
  EXPECT_NEAR(drag.y, 2.4f, 1e-4f);
  EXPECT_NEAR(drag.x, 4.8f, 1e-4f);
}

TEST(SettingUtilsTest, TheVerticalFactorIsAWholeQuotientButNeverZero) {
  struct Case {
    int w, h;
    float k;
  };
  // Height over width, rounded down: 2340/1080 gives 2 and 1600/500 gives 3. 720/1280 would give 0
  // and stop vertical aiming, so it is raised to 1.
  const Case cases[] = {{1080, 1920, 1}, {1080, 2340, 2}, {1920, 1080, 1}, {1280, 720, 1}, {500, 1600, 3}};
  for (const Case& c : cases) EXPECT_EQ(SettingUtils::VerticalFactor(c.w, c.h), c.k) << c.w << "x" << c.h;
  // With the flag off, the screen that gave 2 above gives 1.
  StaticDatas::IsFastVerticalAim = false;
  EXPECT_EQ(SettingUtils::VerticalFactor(1080, 2340), 1);
  StaticDatas::IsFastVerticalAim = true;
}

TEST(SettingUtilsTest, AKeyWithoutADefaultReadsOne) {
  EXPECT_EQ(SettingUtils::GetDefaultPrefsValue("NoSuchKey"), 1.0f);
  EXPECT_EQ(SettingUtils::GetDefaultPrefsValue("IgnoreDeltaXOnDrag"), 0.1f);
  EXPECT_EQ(SettingUtils::GetDefaultPrefsValue("PitchAngleLimit"), 90.0f);
}

}  // namespace
}  // namespace duskline
