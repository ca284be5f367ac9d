#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "game/core/CoreFixture.h"
#include "game/core/Layers.h"
#include "game/weapons/GrenadePath.h"

namespace duskline {
namespace {

using dusk::Vec3;

constexpr float kGravity = 12.5f;

struct VelocityCase {
  const char* name;
  Vec3 target;  ///< From a start at the origin.
  float maxVelocity;
  float expectAngle;  ///< Degrees above the horizon; negative: not checked.
  float expectSpeed;  ///< m/s.
  bool reaches;       ///< The free-flight arc passes through the target.
};

/// Height of the free-flight arc when it is above the target's ground point.
float HeightAt(Vec3 velocity, float distance) {
  float horizontalSpeed = dusk::Length(dusk::Flat(velocity));
  float t = distance / horizontalSpeed;
  return velocity.y * t - 0.5f * kGravity * t * t;
}

TEST(GrenadePathTest, LaunchVelocityByCase) {
  const VelocityCase cases[] = {
      {"beyond reach: 45 degrees at the top speed", {0, 0, 100}, 10, 45, 10, false},
      {"near: 45 degrees with just enough speed", {2, 0, 0}, 10, 45, 5, true},
      {"far below: the high arc is flatter than 45", {0, -200, 50}, 10, 35.47f, 10, true},
      {"as high as far: high arc at the top speed", {0, 3, 3}, 10, -1, 10, true},
      {"higher than far: high arc at the top speed", {0, 2, 1}, 10, -1, 10, true},
      {"straight overhead: up at the top speed", {0, 5, 0}, 10, 90, 10, false},
  };
  for (const VelocityCase& c : cases) {
    SCOPED_TRACE(c.name);
    Vec3 v = GrenadePath::GetVelocity({0, 0, 0}, c.target, c.maxVelocity, kGravity);
    ASSERT_TRUE(dusk::IsFinite(v));
    float speed = dusk::Length(v);
    EXPECT_NEAR(speed, c.expectSpeed, 1e-3f);
    float angle = std::atan2(v.y, dusk::Length(dusk::Flat(v))) * dusk::kRadToDeg;
    if (c.expectAngle >= 0) {
      EXPECT_NEAR(angle, c.expectAngle, 0.05f);
    }
    if (c.expectAngle < 90) {
      EXPECT_NEAR(dusk::Yaw(v), dusk::Yaw(c.target), 1e-3f);
    }
    if (c.reaches) {
      EXPECT_NEAR(HeightAt(v, dusk::Length(dusk::Flat(c.target))), c.target.y, 1e-2f);
    }
  }
}

class GrenadePathTraceTest : public test::CoreFixture {
 protected:
  GrenadeDescription description{kGravity, 5, 0.5f};
  std::array<Vec3, 64> buffer{};
};

TEST_F(GrenadePathTraceTest, APathStartsAtTheStartAndFollowsTheArcUntilItsDuration) {
  description.Duration = 1;
  int count = GrenadePath::Calculate({0, 1, 0}, {0, 1, 4}, 10, description, buffer, 0.05f);
  // One point per step while the summed time is below one second, the start first.
  EXPECT_EQ(count, 21);
  EXPECT_EQ(buffer[0], Vec3(0, 1, 0));
  Vec3 v = GrenadePath::GetVelocity({0, 1, 0}, {0, 1, 4}, 10, kGravity);
  // The step moves first and then applies gravity, so point k lies k steps along a stair of the arc.
  Vec3 expected{0, 1, 0};
  for (int k = 1; k < count; ++k) {
    expected += v * 0.05f;
    v.y -= kGravity * 0.05f;
    EXPECT_NEAR(dusk::Distance(buffer[k], expected), 0.0f, 1e-4f) << k;
  }
}

TEST_F(GrenadePathTraceTest, ABufferLimitsThePathAndAnEmptyOneGivesNone) {
  std::array<Vec3, 5> small{};
  EXPECT_EQ(GrenadePath::Calculate({0, 0, 0}, {0, 0, 8}, 10, description, small, 0.05f), 5);
  EXPECT_EQ(GrenadePath::Calculate({0, 0, 0}, {0, 0, 8}, 10, description, std::span<Vec3>(), 0.05f), 0);
  // The angle form: 30 degrees up toward +X at 6 m/s.
  int count = GrenadePath::Calculate({0, 0, 0}, 90, 30, 6, description, buffer, 0.05f);
  ASSERT_GT(count, 2);
  EXPECT_NEAR(buffer[1].x, 6 * std::cos(30 * dusk::kDegToRad) * 0.05f, 1e-4f);
  EXPECT_NEAR(buffer[1].y, 6 * std::sin(30 * dusk::kDegToRad) * 0.05f, 1e-4f);
  EXPECT_NEAR(buffer[1].z, 0, 1e-5f);
}

TEST_F(GrenadePathTraceTest, APathBouncesOffTheGroundAndSettlesOnIt) {
  dusk::SceneObject& ground = w.Create("ground");
  ground.SetLayer(Layers::GroundLayer);
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<dusk::BoxCollider>()->SetSize({100, 1, 100});
  // A trigger in the way is not a surface.
  dusk::SceneObject& trigger = w.Create("trigger");
  trigger.GetTransform().SetPosition({0, 0.5f, 2});
  auto* box = trigger.AddComponent<dusk::BoxCollider>();
  box->SetTrigger(true);
  description.Duration = 10;
  int count = GrenadePath::Calculate({0, 0.1f, 0}, {0, 0, 3}, 10, description, buffer, 0.05f);
  ASSERT_EQ(count, 64);
  bool falling = false;
  int bounces = 0;
  for (int k = 1; k < count; ++k) {
    EXPECT_GE(buffer[k].y, 0.0f) << k;
    if (buffer[k].y < buffer[k - 1].y) falling = true;
    if (falling && buffer[k].y > buffer[k - 1].y) {
      ++bounces;
      falling = false;
    }
  }
  EXPECT_GE(bounces, 2);
  // Each bounce halves the speed: the grenade ends on the ground, short of a path without it.
  EXPECT_LT(buffer[count - 1].y, 0.05f);
  EXPECT_LT(buffer[count - 1].z, 4.5f);
}

}  // namespace
}  // namespace duskline
