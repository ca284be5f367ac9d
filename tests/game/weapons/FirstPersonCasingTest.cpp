#include <gtest/gtest.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/weapons/FirstPersonCasing.h"

namespace duskline {
namespace {

// A case thrown to the right flies out and up, falls back under gravity and is gone after its lifetime.
TEST(FirstPersonCasingTest, FliesOutFallsAndIsGoneAfterItsLifetime) {
  dusk::ComponentTypes::Add<FirstPersonCasing>("FirstPersonCasing");
  dusk::World& w = dusk::World::Get();
  dusk::SceneObject& casing = w.Create("Casing");
  casing.GetTransform().SetRotation(dusk::Euler(dusk::Vec3(0, 90, 0)));  // forward is +X
  auto* flight = casing.AddComponent<FirstPersonCasing>();
  flight->Speed = 2;
  flight->Lift = 1;
  flight->Gravity = 10;
  flight->Lifetime = 0.5f;
  dusk::Ref<dusk::SceneObject> handle(&casing);

  for (int i = 0; i < 5; ++i) w.Step(0.02f);
  dusk::Vec3 early = handle->GetTransform().Position();
  EXPECT_GT(early.x, 0.1f) << "out along its forward axis";
  EXPECT_GT(early.y, 0.0f) << "lifted";
  EXPECT_NEAR(early.z, 0.0f, 1e-4f);

  for (int i = 0; i < 15; ++i) w.Step(0.02f);
  ASSERT_TRUE(handle);
  EXPECT_LT(handle->GetTransform().Position().y, early.y) << "falling by now";

  for (int i = 0; i < 8; ++i) w.Step(0.02f);
  EXPECT_FALSE(handle) << "destroyed once its lifetime is over";
  dusk::World::Reset();
}

}  // namespace
}  // namespace duskline
