#include <array>

#include "PhysicsFixture.h"

namespace dusk::test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, ARayDoesNotSeeAColliderItStartsInButAnOverlapDoes) {
  BoxCollider& mover = Box("mover", {0, 0, 0});
  BoxCollider& wall = Box("wall", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({{0, 0, 0}, {0, 0, 1}}, 100, &hit));
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  std::array<RaycastHit, 8> hits;
  EXPECT_EQ(physics.RaycastAll({{0, 0, 0}, {0, 0, 1}}, 100, hits), 1u);
  std::array<Collider*, 8> found;
  ASSERT_EQ(physics.OverlapSphere({0, 0, 0}, 0.1f, found), 1u);
  EXPECT_EQ(found[0], &mover);
  // A sphere cast leaves out what it starts in; the all-hits cast reports it at distance 0.
  ASSERT_TRUE(physics.SphereCast({{0, 0, 0}, {0, 0, 1}}, 0.25f, 100, &hit));
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_NEAR(hit.distance, 4.25f, 1e-2f);
  ASSERT_EQ(physics.SphereCastAll({{0, 0, 0}, {0, 0, 1}}, 0.25f, 100, hits), 2u);
  EXPECT_EQ(hits[0].collider, &mover);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[1].collider, &wall);
}

}  // namespace
}  // namespace dusk::test
