#include <gtest/gtest.h>

#include "game/characters/MotorFixture.h"
#include "game/core/ShippedComponents.h"

namespace duskline::test {
namespace {

/// With every component and loader registered as the game registers them at its start: a kill then drops the real
/// coin, a body of its own, at the body's feet.
class MotorGroundTest : public GroundedMotorFixture {
 protected:
  void SetUp() override {
    RegisterShippedComponents();
    GroundedMotorFixture::SetUp();
  }
};

TEST_F(MotorGroundTest, ABodyStandingOnGroundStaysOnItIdleAndWalking) {
  Body b = MakeBody("Walker");
  b.motor->Init();
  for (int i = 0; i < 150; ++i) {  // 3 s idle
    Frames(1);
    ASSERT_NEAR(b.object->GetTransform().Position().y, 0, 0.01f) << "idle, frame " << i;
    ASSERT_TRUE(b.motor->IsGrounded()) << "idle, frame " << i;
  }
  for (int i = 0; i < 150; ++i) {  // 3 s walking
    InFrame([&] { b.motor->InputMovement(CharacterMovement({0, 0, 1}, 0.5f, 0, false)); });
    ASSERT_NEAR(b.object->GetTransform().Position().y, 0, 0.01f) << "walking, frame " << i;
    ASSERT_TRUE(b.motor->IsGrounded()) << "walking, frame " << i;
  }
}

TEST_F(MotorGroundTest, ADeadBodyStops) {
  Body b = MakeBody("Zombie", dusk::Vec3(0), 10);
  b.motor->Init();
  Frames(5);
  auto* body = b.object->GetComponent<dusk::RigidBody>();
  const dusk::Ref<dusk::SceneObject> object(b.object);
  InFrame([&] {
    b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1, 0), 50));
    body->SetVelocity(dusk::Vec3(3, 0, 0));
  });
  ASSERT_FALSE(b.motor->IsAlive);
  Frames(20);
  ASSERT_TRUE(object) << "the body lies a while before it is removed";
  EXPECT_NEAR(b.object->GetTransform().Position().x, 0, 0.1f) << "a sliding corpse is held where it fell";
  EXPECT_EQ(body->Velocity(), dusk::Vec3(0));
}

}  // namespace
}  // namespace duskline::test
