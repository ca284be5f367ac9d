#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/components/RenderSystem.h"
#include "game/core/GameRandom.h"
#include "game/hud/HudFixture.h"

namespace duskline::test {
namespace {

class BattleCameraTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    dusk::RenderSystem::Get().SetScreenSize({1080, 1920});
    MakeCamera()->GetTransform().SetPosition(dusk::Vec3(0, 1.2f, 0));
    player = MakePlayer(dusk::Vec3(0, 0, -0.5f));
  }
  void TearDown() override {
    UserData::IsCenterCrosshair = false;
    HudFixture::TearDown();
  }
  /// The largest shake offset seen over `frames` frames.
  float LargestShake(int frames) {
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      largest = std::max(largest, camera->ShakeOffset());
    }
    return largest;
  }
  Body player;
};

TEST_F(BattleCameraTest, TheAimLimitsKeepTheAimPointInsideTheView) {
  // A 60° view on a 1080 x 1920 screen (±42.86° of pitch, ±25.96° of yaw): the aim may leave the centre as far as
  // the view's edge, given how much of the aim the view itself follows; a view that follows all of it keeps the
  // state's own limits.
  struct Case {
    bool centred;
    float pitch, yaw;
  };
  for (const Case& c : {Case{false, 30 / 0.7f, 30 * (1080.0f / 1920) / 0.65f}, Case{true, 45, 65}}) {
    UserData::IsCenterCrosshair = c.centred;
    Frames(2);
    EXPECT_NEAR(camera->MaxAngle.x, c.pitch, 0.01f) << c.centred;
    EXPECT_NEAR(camera->MinAngle.x, -c.pitch, 0.01f) << c.centred;
    EXPECT_NEAR(camera->MaxAngle.y, c.yaw, 0.01f) << c.centred;
    EXPECT_NEAR(camera->MinAngle.y, -c.yaw, 0.01f) << c.centred;
  }
}

TEST_F(BattleCameraTest, AnExplosionShakesTheCameraLessWithDistanceAndNotAtAllFarAway) {
  const dusk::Vec3 eye = camera->GetTransform().Position();
  // Intensity 500 gives 5 at 10 m and 0.05 at 100 m; beyond about 223.6 m it falls under the threshold.
  ThirdPersonCamera::Shake(eye + dusk::Vec3(0, 0, 250), 500, 1);
  EXPECT_EQ(LargestShake(20), 0);
  struct Case {
    float distance, most;
  };
  for (const Case& c : {Case{10, 5}, Case{100, 0.05f}}) {
    ThirdPersonCamera::Shake(eye + dusk::Vec3(0, 0, c.distance), 500, 1);
    const float largest = LargestShake(20);
    EXPECT_GT(largest, 0) << c.distance;
    EXPECT_LE(largest, c.most) << c.distance;
    Frames(40);  // the shake runs out
  }
}

TEST_F(BattleCameraTest, ARecoilShakeReachesTheCameraOnlyFromItsTarget) {
  Body other = MakeBody("Other", dusk::Vec3(3, 0, 3));
  ThirdPersonCamera::Shake(other.motor, 2, 1);
  EXPECT_EQ(LargestShake(20), 0);
  ThirdPersonCamera::Shake(player.motor, 2, 1);
  const uint64_t outcomes = GameRandom().State();
  EXPECT_GT(LargestShake(20), 0);
  EXPECT_EQ(GameRandom().State(), outcomes) << "a shake only shows: it leaves the game's generator alone";
  EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
}  // namespace duskline::test
