/*
 * Lets a physics test build a scene in a few calls and step it by hand: an object is created and
 * placed first, then given its collider, which is sized last, and the world is reset after each
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace dusk::test {

class PhysicsTest : public ::testing::Test {
 protected:
  void TearDown() override { World::Reset(); }

  // GoogleTest builds a new fixture for each test, so both references are fetched again after the
  // previous test's reset.
  World& world = World::Get();
  PhysicsWorld& physics = PhysicsWorld::Get();

  SceneObject& Make(const char* name, Vec3 position, Transform* parent = nullptr) {
    SceneObject& o = world.Create(name, parent);
    o.GetTransform().SetPosition(position);
    return o;
  }
  template <typename C>
  C& Add(SceneObject& o) {
    return *o.AddComponent<C>();
  }
  BoxCollider& Box(const char* name, Vec3 position, Vec3 size = Vec3(1.0f)) {
    auto& box = Add<BoxCollider>(Make(name, position));
    box.SetSize(size);
    return box;
  }
  SphereCollider& Ball(const char* name, Vec3 position, float radius = 0.5f) {
    auto& ball = Add<SphereCollider>(Make(name, position));
    ball.SetRadius(radius);
    return ball;
  }
  /// Steps the frame for `seconds` of 50 Hz frames.
  void Run(float seconds) {
    // Rounding keeps a product just under a whole number from losing a frame: 0.1 s gives 5 steps,
    // and under 0.01 s gives none.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 50.0f)); i < n; ++i) world.Step(0.02f);
  }
};

}  // namespace dusk::test
