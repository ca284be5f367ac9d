#pragma once
// A world with a ground plane and helpers that place covers as maps do: a thin trigger box on the cover layer,
// sized by the object's scale, with its bottom on the object's position.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/Cover.h"
#include "game/core/Layers.h"

namespace duskline::test {

class CoverFixture : public ::testing::Test {
 protected:
  void TearDown() override { dusk::World::Reset(); }

  dusk::SceneObject& Solid(const char* name, dusk::Vec3 position, dusk::Vec3 size, int layer = Layers::GroundLayer) {
    dusk::SceneObject& o = w.Create(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(position);
    o.AddComponent<dusk::BoxCollider>()->SetSize(size);
    return o;
  }
  dusk::SceneObject& Ground() { return Solid("ground", {0, -0.5f, 0}, {100, 1, 100}); }

  /// A cover whose bottom centre is at `position`, facing `yaw`.
  Cover& MakeCover(const char* name, dusk::Vec3 position, float yaw, float width, float height, float depth = 0.15f) {
    dusk::SceneObject& o = w.Create(name);
    o.SetLayer(Layers::CoverLayer);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetRotation(dusk::Euler(0, yaw, 0));
    o.GetTransform().SetLocalScale({width, height, depth});
    auto* box = o.AddComponent<dusk::BoxCollider>();
    box->SetCentre({0, 0.5f, 0});
    box->SetTrigger(true);
    return *o.AddComponent<Cover>();
  }
  /// Lets the covers start (neighbours and measurements).
  void Frame() { w.Step(0.02f); }

  dusk::World& w = dusk::World::Get();
};

inline void ExpectNear(dusk::Vec3 actual, dusk::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace duskline::test
