#include <algorithm>
#include <array>
#include <cmath>

#include "PhysicsFixture.h"

namespace dusk::test {
namespace {

enum class Shape { Sphere, Capsule, Box, Parts };

struct RayCase {
  const char* what;
  Shape shape;
  Vec3 from, to;
  bool hits;
  float distance = 0;  ///< Metres along the ray.
  Vec3 normal{0.0f};
};

// A ball of radius 1 at the origin; a capsule along Y of radius 0.5 and height 3 (its sides run from -1 to 1); a box
// of 2 x 4 x 6 turned a quarter about Y, so that it reaches 3 along X and 1 along Z; and a body of two parts, a box of
// 1 at the origin and a ball of radius 0.5 at (0, 3, 0).
class RayShapesTest : public PhysicsTest {
 protected:
  // Each stands at `at`.
  void Build(Shape shape, Vec3 at = Vec3(0.0f));
};

void RayShapesTest::Build(Shape shape, Vec3 at) {
  auto& t = *this;
  switch (shape) {
    case Shape::Sphere: t.Ball("shape", at, 1); break;
    case Shape::Capsule: {
      auto& capsule = t.Add<CapsuleCollider>(t.Make("shape", at));
      capsule.SetRadius(0.5f);
      capsule.SetHeight(3);
      capsule.SetDirection(1);
      break;
    }
    case Shape::Box: t.Box("shape", at, {2, 4, 6}).GetTransform().SetRotation(Euler(0, 90, 0)); break;
    case Shape::Parts: {
      auto& body = t.Add<RigidBody>(t.Make("shape", at));
      body.SetKinematic(true);
      t.Add<BoxCollider>(t.Make("cube", at, &body.GetTransform()));
      t.Add<SphereCollider>(t.Make("head", at + Vec3(0, 3, 0), &body.GetTransform())).SetRadius(0.5f);
      break;
    }
  }
}

// Primitives are met exactly: a ray that passes 5 mm clear of the surface misses, and one that starts inside sees
// nothing, on each kind of shape.
TEST_F(RayShapesTest, RaysMeetSpheresCapsulesAndBoxesExactly) {
  const RayCase cases[] = {
      {"ball, head on", Shape::Sphere, {0, 0, -3}, {0, 0, 3}, true, 2, {0, 0, -1}},
      {"ball, off centre", Shape::Sphere, {0.6f, 0, -3}, {0.6f, 0, 3}, true, 2.2f, {0.6f, 0, -0.8f}},
      {"ball, 5 mm clear", Shape::Sphere, {1.005f, 0, -3}, {1.005f, 0, 3}, false},
      {"ball, from inside", Shape::Sphere, {0, 0, 0.5f}, {0, 0, 3}, false},
      {"ball, short of it", Shape::Sphere, {0, 0, -3}, {0, 0, -1.5f}, false},
      {"capsule, side", Shape::Capsule, {-3, 0.5f, 0}, {3, 0.5f, 0}, true, 2.5f, {-1, 0, 0}},
      {"capsule, top", Shape::Capsule, {0, 5, 0}, {0, -5, 0}, true, 3.5f, {0, 1, 0}},
      {"capsule, top off centre", Shape::Capsule, {0.3f, 5, 0}, {0.3f, -5, 0}, true, 3.6f, {0.6f, 0.8f, 0}},
      {"capsule, below the top",
       Shape::Capsule,
       {-3, 1.2f, 0},
       {3, 1.2f, 0},
       true,
       3 - std::sqrt(0.21f),
       {-std::sqrt(0.21f), 0.2f, 0}},
      {"capsule, 5 mm clear of the side", Shape::Capsule, {0.505f, 0, -3}, {0.505f, 0, 3}, false},
      {"capsule, 5 mm clear of the top", Shape::Capsule, {-3, 1.505f, 0}, {3, 1.505f, 0}, false},
      {"capsule, from inside", Shape::Capsule, {0, 1.2f, 0}, {0, 5, 0}, false},
      {"box, its long side", Shape::Box, {-5, 0, 0}, {5, 0, 0}, true, 2, {-1, 0, 0}},
      {"box, its short side", Shape::Box, {0, 0, 5}, {0, 0, -5}, true, 4, {0, 0, 1}},
      {"box, along a face 5 mm clear", Shape::Box, {-5, 2.005f, 0}, {5, 2.005f, 0}, false},
      {"box, at a slant, through its bottom",
       Shape::Box,
       {-5, -4, 0},
       {5, 4, 0},
       true,
       0.25f * Length(Vec3(10, 8, 0)),
       {0, -1, 0}},
      {"box, from inside", Shape::Box, {2.5f, 0, 0}, {5, 0, 0}, false},
      {"parts, the cube", Shape::Parts, {0, 0, -5}, {0, 0, 5}, true, 4.5f, {0, 0, -1}},
      {"parts, the head", Shape::Parts, {0, 3, -5}, {0, 3, 5}, true, 4.5f, {0, 0, -1}},
      {"parts, between", Shape::Parts, {0, 1.6f, -5}, {0, 1.6f, 5}, false},
  };
  // Each case stands on its own, far from the others.
  Vec3 at(0.0f);
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    at.x += 100;
    Build(c.shape, at);
    RaycastHit hit;
    const bool found = physics.Linecast(at + c.from, at + c.to, &hit);
    ASSERT_EQ(found, c.hits);
    if (!found) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(Distance(hit.point, at + c.from + Normalize(c.to - c.from) * c.distance), 0, 1e-4f);
    EXPECT_NEAR(Distance(hit.normal, Normalize(c.normal)), 0, 1e-4f);
  }
}

// A body's parts are each their own collider to a ray, and each is found once, from the nearest.
TEST_F(RayShapesTest, ARayThroughABodyNamesEachPartItMeets) {
  Build(Shape::Parts);
  std::array<RaycastHit, 4> hits;
  ASSERT_EQ(physics.RaycastAll({{0, 5, 0}, {0, -1, 0}}, 10, hits), 2u);
  std::sort(hits.begin(), hits.begin() + 2, [](auto& a, auto& b) { return a.distance < b.distance; });
  EXPECT_EQ(hits[0].collider->Owner().Name(), "head");
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_EQ(hits[1].collider->Owner().Name(), "cube");
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4f);
  EXPECT_EQ(hits[1].body, hits[0].body);
}

}  // namespace
}  // namespace dusk::test
