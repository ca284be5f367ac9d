/*
 * Checks that obstacles cut holes into a small yard's navigation mesh and that the holes close
 * again. The mesh tests add, reshape, switch or remove obstacles, call Update to make the change
 * take effect, then read the result through path and nearest-point queries. The fixture builds its
 * mesh anew for every test, so no carving carries over. The last two tests need no mesh: they feed
 * positions and time steps to the rule that decides when something counts as at rest.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTestMaps.h"
#include "engine/navigation/StationaryCarving.h"

using namespace dusk;
using navtest::kClearance;

namespace {

// Takes the point on the ground and lifts the centre by half the height: feet at y 0 and a height
// of 2 give a centre at y 1.
NavObstacleShape Cylinder(Vec3 feet, float radius = 0.5f, float height = 2.0f) {
  return {.kind = NavObstacleShape::Kind::Cylinder,
          .center = feet + Vec3(0, height * 0.5f, 0),
          .radius = radius,
          .height = height};
}

NavObstacleShape Box(Vec3 feet, Vec3 halfExtents, float yaw) {
  return {.kind = NavObstacleShape::Kind::Box,
          .center = feet + Vec3(0, halfExtents.y, 0),
          .halfExtents = halfExtents,
          .yaw = yaw};
}

// Nearest approach of the path's segments to a point, in the ground plane.
float ClosestApproach(const NavPath& path, Vec3 point) {
  float best = kInfinity;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    // Samples the segment instead of solving for the nearest point. On a 16 m segment the samples
    // lie 0.16 m apart, so at a true distance of 0.8 m the result is at most about 4 mm too large.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
      const Vec3 p = Lerp(path.corners[i - 1], path.corners[i], t);
      best = std::min(best, Length(Vec2(p.x - point.x, p.z - point.z)));
    }
  }
  return best;
}

bool Walkable(const NavMesh& mesh, Vec3 point) {
  Vec3 nearest;
  // The 0.3 m reach has to be shorter than the way out of the tightest hole. A box of half width
  // 0.2 plus 0.45 clearance leaves its middle 0.65 m from the mesh, so a carved point finds
  // nothing.
  return mesh.FindNearestPoint(point, 0.3f, nearest);
}

class NavObstacle : public ::testing::Test {
 protected:
  std::unique_ptr<NavMesh> mesh = NavMesh::Build(navtest::Yard());
  NavPath path;
  // A clear lane south of the block.
  const Vec3 west{-8, 0, -6}, east{8, 0, -6}, middle{0, 0, -6};
};

TEST_F(NavObstacle, CarvingChangesThePathAndRemovingItRestoresIt) {
  ASSERT_EQ(mesh->CalculatePath(west, east, path), NavPathStatus::Complete);
  ASSERT_EQ(path.corners.size(), 2u);
  const float straight = path.Length();

  const NavObstacleId id = mesh->AddObstacle(Cylinder(middle));
  ASSERT_EQ(mesh->CalculatePath(west, east, path), NavPathStatus::Complete);
  EXPECT_EQ(path.corners.size(), 2u) << "nothing changes before Update";

  mesh->Update();
  ASSERT_EQ(mesh->CalculatePath(west, east, path), NavPathStatus::Complete);
  EXPECT_GT(path.corners.size(), 2u);
  // Rounding a hole of radius 0.5 + 0.45 = 0.95 halfway along 16 m costs about 0.11 m, so 0.05
  // proves a detour and still allows for a coarse rim.
  EXPECT_GT(path.Length(), straight + 0.05f);
  EXPECT_GT(ClosestApproach(path, middle), 0.5f + kClearance - 0.15f) << "clear of the obstacle by the agent radius";

  mesh->RemoveObstacle(id);
  mesh->Update();
  ASSERT_EQ(mesh->CalculatePath(west, east, path), NavPathStatus::Complete);
  EXPECT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(path.Length(), straight, 1e-4f);
}

TEST_F(NavObstacle, PathToACarvedPlayerEndsPartialAtTheRim) {
  const Vec3 player = middle;
  ASSERT_EQ(mesh->CalculatePath(west, player, path), NavPathStatus::Complete);
  const NavObstacleId id = mesh->AddObstacle(Cylinder(player, 0.4f));
  mesh->Update();

  const float rim = 0.4f + kClearance;
  for (Vec3 enemy : {west, east, Vec3(-3, 0, -9)}) {
    ASSERT_EQ(mesh->CalculatePath(enemy, player, path), NavPathStatus::Partial) << enemy.x;
    const Vec3 end = path.corners.back();
    EXPECT_NEAR(Length(Vec2(end.x - player.x, end.z - player.z)), rim, 0.2f) << enemy.x;
    EXPECT_GT(Dot(end - player, enemy - player), 0.0f) << "ends on the enemy's side";
    EXPECT_NEAR(path.corners.front().x, enemy.x, 1e-3f);
  }
  EXPECT_FALSE(Walkable(*mesh, player));

  // The obstacle keeps its id and shape here; only its hole has to close, and not before Update.
  mesh->SetObstacleCarving(id, false);
  mesh->Update();
  EXPECT_EQ(mesh->CalculatePath(west, player, path), NavPathStatus::Complete);
  EXPECT_TRUE(Walkable(*mesh, player));
}

// A crowd asks one mesh for many paths to the same targets, and the mesh changes under it: each answer is the one a
// mesh that never answered before gives.
TEST_F(NavObstacle, ACrowdForOneTargetGetsTheAnswersOfAFreshMesh) {
  struct Target {
    const char* name;
    Vec3 point;
  };
  const Target targets[] = {{"carved player", middle}, {"on the island", {17, 0, 1}}, {"open yard", {-5, 0, 8}}};
  const Vec3 crowd[] = {west, east, {-3, 0, -9}, {5, 0, 8}, {-8, 0, 5}, west};
  // The hole reaches 0.4 + 0.45 = 0.85 m, so the second position, 1.5 m off, frees the first
  // target again: that target is tested both carved and open.
  const Vec3 carvings[] = {middle, middle + Vec3(1.5f, 0, 0)};

  const NavObstacleId id = mesh->AddObstacle(Cylinder(carvings[0], 0.4f));
  for (const Target& target : targets) {
    for (const Vec3& carving : carvings) {
      mesh->SetObstacleShape(id, Cylinder(carving, 0.4f));
      mesh->Update();
      for (const Vec3& start : crowd) {
        std::unique_ptr<NavMesh> fresh = NavMesh::Build(navtest::Yard());
        fresh->AddObstacle(Cylinder(carving, 0.4f));
        fresh->Update();
        NavPath expected;
        const NavPathStatus status = fresh->CalculatePath(start, target.point, expected);
        EXPECT_EQ(mesh->CalculatePath(start, target.point, path), status) << target.name << " from " << start.x;
        EXPECT_EQ(path.corners, expected.corners) << target.name << " from " << start.x << ", carved at " << carving.x;
        Vec3 near{0.0f}, freshNear{0.0f};
        EXPECT_EQ(mesh->FindNearestPoint(target.point, 2, near), fresh->FindNearestPoint(target.point, 2, freshNear));
        EXPECT_EQ(near, freshNear) << target.name;
      }
    }
  }
}

TEST_F(NavObstacle, BoxesCarveAlongTheirYaw) {
  struct Case {
    float yaw;
    Vec3 carved, clear;  // offsets from the box, 2.5 m along its long side and across it
  };
  // Yaw turns +Z toward +X; the box is long along its own z.
  const float d = 2.5f * std::sqrt(0.5f);
  // At 45 degrees the long side points along (d, d), with d about 1.77, and 2.5 m stays inside its
  // 3 m half length. Yaws 0 and 90 would look the same if the turn were reversed, so the 45 and
  // -45 cases are the ones that catch a wrong sign.
  const Case cases[] = {{0, {0, 0, 2.5f}, {2.5f, 0, 0}},
                        {90, {2.5f, 0, 0}, {0, 0, 2.5f}},
                        {45, {d, 0, d}, {d, 0, -d}},
                        {-45, {d, 0, -d}, {d, 0, d}}};
  for (const Case& c : cases) {
    const NavObstacleId id = mesh->AddObstacle(Box(middle, {0.2f, 1, 3}, c.yaw));
    mesh->Update();
    EXPECT_FALSE(Walkable(*mesh, middle + c.carved)) << c.yaw;
    EXPECT_FALSE(Walkable(*mesh, middle - c.carved)) << c.yaw;
    EXPECT_TRUE(Walkable(*mesh, middle + c.clear)) << c.yaw;
    // Has to go before the next case: (0, 0, 2.5) is carved at yaw 0 and must be clear at yaw 90.
    mesh->RemoveObstacle(id);
    mesh->Update();
  }
}

TEST_F(NavObstacle, ManyChangesInOneUpdateAllApply) {
  // More changes, over more tiles, than the tile cache takes at once.
  std::vector<NavObstacleId> ids;
  std::vector<Vec3> spots;
  for (float x = -8.0f; x <= 8.0f; x += 2.0f) {
    for (float z : {-8.0f, -5.0f, 5.0f, 8.0f}) spots.push_back({x, 0, z});
  }
  for (Vec3 spot : spots) ids.push_back(mesh->AddObstacle(Cylinder(spot, 0.3f)));
  mesh->Update();
  for (Vec3 spot : spots) EXPECT_FALSE(Walkable(*mesh, spot)) << spot.x << " " << spot.z;

  // A hole reaches 0.3 + 0.45 = 0.75 m, and after the shift each old spot lies at least 1 m from
  // every moved cylinder, so it must be open again.
  const Vec3 shift{1, 0, 0};
  for (size_t i = 0; i < ids.size(); ++i) mesh->SetObstacleShape(ids[i], Cylinder(spots[i] + shift, 0.3f));
  mesh->Update();
  for (Vec3 spot : spots) {
    EXPECT_TRUE(Walkable(*mesh, spot)) << "left " << spot.x << " " << spot.z;
    EXPECT_FALSE(Walkable(*mesh, spot + shift)) << "moved to " << spot.x + 1 << " " << spot.z;
  }

  for (NavObstacleId id : ids) mesh->RemoveObstacle(id);
  mesh->Update();
  for (Vec3 spot : spots) EXPECT_TRUE(Walkable(*mesh, spot + shift));
}

TEST_F(NavObstacle, UnknownAndRemovedIdsAreIgnored) {
  const int polygons = mesh->PolygonCount();
  const NavObstacleId id = mesh->AddObstacle(Cylinder(middle), false);
  mesh->RemoveObstacle(id);
  mesh->RemoveObstacle(id);
  mesh->SetObstacleCarving(id, true);
  mesh->SetObstacleShape(id + 1, Cylinder(west));
  mesh->SetObstacleCarving(kNoNavObstacle, true);
  // Without this the checks below would prove nothing, since a wrongly accepted change shows only
  // after an Update.
  mesh->Update();
  EXPECT_EQ(mesh->PolygonCount(), polygons);
  EXPECT_TRUE(Walkable(*mesh, middle));
}

TEST(StationaryCarving, CarvesAtRestAndStopsWhileMoving) {
  StationaryCarving rule;
  const Vec3 start{1, 0, 1};
  rule.Reset(start);
  EXPECT_TRUE(rule.Step(start, 0.02f)) << "appearing at rest carves at once";
  EXPECT_TRUE(rule.Step(start + Vec3(0.05f, 0, 0), 0.02f)) << "within the threshold is still at rest";
  EXPECT_EQ(rule.RestPosition(), start);

  const Vec3 moved{3, 0, 1};
  EXPECT_FALSE(rule.Step(moved, 0.02f));
  float still = 0.0f;
  // Counts the time since the jump. Were timeToStationary 0.35, three steps would return false and
  // the fourth, reaching 0.4, true.
  while (still + 0.1f < rule.timeToStationary) {
    EXPECT_FALSE(rule.Step(moved, 0.1f)) << still;
    still += 0.1f;
  }
  EXPECT_TRUE(rule.Step(moved, 0.1f));
  EXPECT_EQ(rule.RestPosition(), moved);
}

TEST(StationaryCarving, CreepingNeverCarves) {
  StationaryCarving rule;
  rule.Reset({0, 0, 0});
  // The first call lies 0.26 m from the reset point, which ends the rest at once; the others go on
  // by 0.06 m each, to 6.2 m after 2 s. Small single steps must not pass for standing still.
  for (int i = 1; i <= 100; ++i) EXPECT_FALSE(rule.Step({0.06f * static_cast<float>(i) + 0.2f, 0, 0}, 0.02f)) << i;
}

}  // namespace
