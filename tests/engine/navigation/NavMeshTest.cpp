/*
 * Builds navigation meshes from small maps and checks paths, nearest points and rays against
 * distances worked out by hand. The yard used by the fixture is a 20 m floor with a 4 m block in
 * the middle and a separate island to the east. The mesh stops kClearance short of walls and rims,
 * so expected positions are the geometry's edges moved by that amount, with a tolerance for the
 * mesh's coarseness. The later tests build their own input to show which surfaces become walkable,
 * which input is refused and how the agent's size matters.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTestMaps.h"

using namespace dusk;
using navtest::kClearance;

namespace {

// Distance in the ground plane from p to the block's footprint (4 x 4 m at the origin); negative inside.
float BlockDistance(Vec3 p) {
  // Each is the distance past a pair of sides, negative between them. For (3, 0, 0) they are 1 and
  // -2, which gives 1; only when both are positive is a corner nearest, as for (4, 0, 3) with the
  // root of 5.
  const float dx = std::fabs(p.x) - 2.0f, dz = std::fabs(p.z) - 2.0f;
  return dx > 0.0f && dz > 0.0f ? Length(Vec2(dx, dz)) : std::max(dx, dz);
}

class NavMeshYard : public ::testing::Test {
 protected:
  // Built anew for each test, since gtest makes a fresh fixture object every time.
  std::unique_ptr<NavMesh> mesh = NavMesh::Build(navtest::Yard());
  NavPath path;
};

TEST_F(NavMeshYard, PathAroundTheBlockIsCompleteAndKeepsClear) {
  // The ends lie on opposite sides of the block, half a metre either side of its middle line, so
  // the straight way is blocked.
  const Vec3 from{-8, 0, 0.5f}, to{8, 0, -0.5f};
  ASSERT_EQ(mesh->CalculatePath(from, to, path), NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 4u) << "two turns at least, one at each corner of the block";
  EXPECT_NEAR(path.corners.front().x, from.x, 1e-3f);
  EXPECT_NEAR(path.corners.front().z, from.z, 1e-3f);
  EXPECT_NEAR(path.corners.back().x, to.x, 1e-3f);
  EXPECT_NEAR(path.corners.back().z, to.z, 1e-3f);
  for (size_t i = 1; i < path.corners.size(); ++i) {
    // Samples along the segment, because two corners can both be clear while the line between them
    // cuts the block.
    for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
      const Vec3 p = Lerp(path.corners[i - 1], path.corners[i], t);
      ASSERT_GT(BlockDistance(p), kClearance - 0.1f) << "segment " << i << " at " << t;
      EXPECT_NEAR(p.y, 0.0f, 0.2f);
    }
  }
  // Around the block: longer than straight across, shorter than round by the far side of the yard.
  EXPECT_GT(path.Length(), 16.5f);
  EXPECT_LT(path.Length(), 20.0f);
}

TEST_F(NavMeshYard, PathWithinOnePolygonIsItsTwoEnds) {
  ASSERT_EQ(mesh->CalculatePath({-8, 0, -8}, {-7, 0, -7.5f}, path), NavPathStatus::Complete);
  ASSERT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(path.Length(), Length(Vec2(1.0f, 0.5f)), 0.05f);
}

TEST_F(NavMeshYard, TargetOnAnIslandEndsPartialAtTheNearestReachablePoint) {
  // The start is at z 5 and the target at z 1, so an end at z 1 shows that the path ran to the
  // point nearest the target and did not just stop where it met the rim.
  ASSERT_EQ(mesh->CalculatePath({-8, 0, 5}, {17, 0, 1}, path), NavPathStatus::Partial);
  // The nearest reachable point is on the yard's east rim, level with the target.
  const Vec3 end = path.corners.back();
  EXPECT_NEAR(end.x, 10.0f - kClearance, 0.1f);
  EXPECT_NEAR(end.z, 1.0f, 0.1f);
  EXPECT_NEAR(path.corners.front().z, 5.0f, 1e-3f);
}

TEST_F(NavMeshYard, PathsFromOrToNowhereAreInvalid) {
  struct Case {
    const char* name;
    Vec3 from, to;
  };
  const Case cases[] = {
      {"start inside the block", {0, 0, 0}, {8, 0, 8}},
      {"start far outside the yard", {-30, 0, 0}, {8, 0, 8}},
      {"start high above the yard", {-8, 5, 0}, {8, 0, 8}},
      {"target far outside the yard", {-8, 0, 0}, {40, 0, 0}},
  };
  for (const Case& c : cases) {
    // Leaves a corner in the path, so that the check for an empty one proves the failed call
    // cleared it.
    path.corners.push_back({1, 2, 3});
    EXPECT_EQ(mesh->CalculatePath(c.from, c.to, path), NavPathStatus::Invalid) << c.name;
    EXPECT_TRUE(path.corners.empty()) << c.name;
  }
}

TEST_F(NavMeshYard, NearestPointIsFoundOnlyWithinTheRadius) {
  struct Case {
    Vec3 point;
    float radius;
    bool found;
    Vec3 expected;
  };
  // The 1.45 m noted in the table for x = 11 puts the rim at 9.55, that is a clearance of 0.45 m.
  const float rim = 10.0f - kClearance;
  const Case cases[] = {
      {{3, 0.1f, 3}, 0.2f, true, {3, 0, 3}},                            // just above the floor
      {{11, 0, 4}, 0.2f, false, {}},                                    // 1.45 m past the east rim
      {{11, 0, 4}, 2.0f, true, {rim, 0, 4}},                            // the same with room to reach
      {{25, 0, -9}, 3.0f, false, {}},                                   // beyond the island's reach
      {{25, 0, 8}, 15.0f, true, {20 - kClearance, 0, 3 - kClearance}},  // the island's corner is nearer than the yard
      {{0, 0, 0}, 2.0f, false, {}},                                     // inside the block, 2.45 m from the mesh
      {{0, 0, 0}, 3.0f, true, {}},                                      // found somewhere round it
      {{-3, 3.0f, -3}, 2.0f, false, {}},                                // high above the floor
      {{-3, 3.0f, -3}, 3.5f, true, {-3, 0, -3}},
  };
  for (const Case& c : cases) {
    // A value no case can yield, which shows whether a failed search wrote to the result.
    Vec3 nearest{-99.0f};
    EXPECT_EQ(mesh->FindNearestPoint(c.point, c.radius, nearest), c.found) << c.point.x << " r " << c.radius;
    if (!c.found) {
      EXPECT_EQ(nearest, Vec3(-99.0f)) << "untouched when not found";
    } else {
      EXPECT_LE(Distance(nearest, c.point), c.radius);
      // An expected point left at zero means that any point within the radius will do, as round
      // the block, where several are equally near. No case expects the origin itself.
      if (c.expected != Vec3(0.0f)) {
        EXPECT_LT(Distance(nearest, c.expected), 0.3f) << c.point.x << " r " << c.radius;
      }
    }
  }
}

TEST_F(NavMeshYard, RayThroughTheBlockHitsItsEdge) {
  const NavRayHit hit = mesh->Raycast({-8, 0, 1}, {8, 0, 1});
  ASSERT_TRUE(hit.hit);
  // The ray stops at the edge of the mesh, kClearance before the block's west side at x = -2.
  EXPECT_NEAR(hit.position.x, -2.0f - kClearance, 0.1f);
  EXPECT_NEAR(hit.position.z, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
  // The normal points back against the ray, away from the block.
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(hit.distance, 8.0f - 2.0f - kClearance, 0.1f);
}

TEST_F(NavMeshYard, RayPastTheBlockReachesItsEnd) {
  // Passes the block at z 4.25 to 3.75, well beyond its side at z = 2 plus the clearance.
  const NavRayHit hit = mesh->Raycast({-8, 0, 5}, {8, 0, 3});
  EXPECT_FALSE(hit.hit);
  EXPECT_NEAR(hit.position.x, 8.0f, 1e-3f);
  EXPECT_NEAR(hit.position.z, 3.0f, 1e-3f);
  // A ray that hits nothing has no edge to take a normal from, so it stays zero; position and
  // distance then describe the ray's end.
  EXPECT_EQ(hit.normal, Vec3(0.0f));
  EXPECT_NEAR(hit.distance, Length(Vec2(16, 2)), 1e-3f);
}

TEST_F(NavMeshYard, RayLeavingTheMeshHitsTheRimAndFromOffTheMeshHitsAtOnce) {
  const NavRayHit out = mesh->Raycast({5, 0, 5}, {15, 0, 5});
  ASSERT_TRUE(out.hit) << "the gap to the island is an edge";
  EXPECT_NEAR(out.position.x, 10.0f - kClearance, 0.1f);
  // The origin is inside the block and so off the mesh: the hit is the start itself, at distance
  // zero.
  const NavRayHit fromOff = mesh->Raycast({0, 0, 0}, {8, 0, 0});
  EXPECT_TRUE(fromOff.hit);
  EXPECT_EQ(fromOff.position, Vec3(0.0f));
  EXPECT_EQ(fromOff.distance, 0.0f);
}

TEST(NavMesh, OnlyWalkableTrianglesFlatEnoughAreStoodOn) {
  struct Case {
    const char* name;
    float slope;  // degrees
    bool walkable;
    bool stoodOn;
  };
  const Case cases[] = {{"flat", 0, true, true},
                        {"flagged not walkable", 0, false, false},
                        {"gentle ramp", 30, true, true},
                        {"too steep", 60, true, false}};
  for (const Case& c : cases) {
    NavMeshInput input;
    // Height at 3 m from the middle, about 1.73 for 30 degrees and 5.2 for 60. The plane passes
    // through the origin at any slope, so one query point serves all cases.
    const float rise = 3.0f * std::tan(c.slope * kDegToRad);
    input.AddQuad({-3, -rise, -3}, {-3, rise, 3}, {3, rise, 3}, {3, -rise, -3}, c.walkable);
    const auto mesh = NavMesh::Build(input);
    Vec3 nearest;
    EXPECT_EQ(mesh->FindNearestPoint({0, 0, 0}, 0.5f, nearest), c.stoodOn) << c.name;
    EXPECT_EQ(mesh->PolygonCount() > 0, c.stoodOn) << c.name;
  }
}

TEST(NavMesh, ClosedBoxHasAWalkableTopAndNoFloorInside) {
  NavMeshInput input;
  navtest::AddFloor(input, 0.0f, {-10, -10}, {10, 10});
  // Centre and half height are both 1.25, so the box stands on the floor and its top is at 2.5.
  input.AddBox({0, 1.25f, 0}, {3, 1.25f, 3}, Euler(0, 30, 0));
  const auto mesh = NavMesh::Build(input);
  Vec3 nearest;
  EXPECT_TRUE(mesh->FindNearestPoint({0, 2.5f, 0}, 0.3f, nearest));
  // The radius of 1 m reaches neither the sides, 3 m away, nor the top, so a point found here
  // could only be the enclosed floor.
  EXPECT_FALSE(mesh->FindNearestPoint({0, 0, 0}, 1.0f, nearest)) << "the floor sealed inside is not walkable";
  EXPECT_TRUE(mesh->FindNearestPoint({0, 0, 8}, 0.3f, nearest));
}

TEST(NavMesh, FaceDownTrianglesAreNotStoodOn) {
  NavMeshInput input;
  // The corners run the opposite way round from the ramp quads above, which turns the face down.
  input.AddQuad({-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3});
  EXPECT_EQ(NavMesh::Build(input)->PolygonCount(), 0);
}

TEST(NavMesh, EmptyInputGivesAMeshWhereEveryQueryFails) {
  // Building from nothing is no error: a mesh is returned, and its queries answer as they do off
  // the mesh.
  const auto mesh = NavMesh::Build(NavMeshInput{});
  NavPath path;
  Vec3 nearest;
  EXPECT_EQ(mesh->PolygonCount(), 0);
  EXPECT_FALSE(mesh->FindNearestPoint({0, 0, 0}, 15.0f, nearest));
  EXPECT_EQ(mesh->CalculatePath({0, 0, 0}, {1, 0, 1}, path), NavPathStatus::Invalid);
  EXPECT_TRUE(mesh->Raycast({0, 0, 0}, {1, 0, 1}).hit);
}

TEST(NavMesh, BadInputOrSettingsThrow) {
  NavMeshInput broken = navtest::Yard();
  // An index far past the vertices has to be refused before the build reads through it.
  broken.indices.back() = 100000;
  EXPECT_THROW(NavMesh::Build(broken), std::runtime_error);
  NavMeshInput uneven = navtest::Yard();
  // Leaves the list of flags one entry short of what the triangles need.
  uneven.walkable.pop_back();
  EXPECT_THROW(NavMesh::Build(uneven), std::runtime_error);
  NavMeshSettings settings;
  settings.cellSize = 0.0f;
  EXPECT_THROW(NavMesh::Build(navtest::Yard(), settings), std::runtime_error);
  // Back to the defaults, so that the tile size alone is at fault in the next call.
  settings = {};
  settings.tileCells = 400;
  EXPECT_THROW(NavMesh::Build(navtest::Yard(), settings), std::runtime_error);
}

TEST(NavMesh, AgentSizeDecidesWhereItFits) {
  // Two blocks 1.2 m apart: a slim agent passes between them, a broad one goes round.
  NavMeshInput input;
  navtest::AddFloor(input, 0.0f, {-10, -10}, {10, 10});
  // The blocks span x -6.6 to -0.6 and 0.6 to 6.6.
  input.AddBox({-3.6f, 1, 0}, {3, 1, 1});
  input.AddBox({3.6f, 1, 0}, {3, 1, 1});
  NavMeshSettings slim;
  slim.agentRadius = 0.3f;
  NavMeshSettings broad;
  // Needs 1.4 m of width against a gap of 1.2; the slim agent needs only 0.6.
  broad.agentRadius = 0.7f;
  NavPath path;
  ASSERT_EQ(NavMesh::Build(input, slim)->CalculatePath({0, 0, -5}, {0, 0, 5}, path), NavPathStatus::Complete);
  // Straight through the gap from z -5 to 5, without a turn.
  EXPECT_NEAR(path.Length(), 10.0f, 0.01f);
  ASSERT_EQ(NavMesh::Build(input, broad)->CalculatePath({0, 0, -5}, {0, 0, 5}, path), NavPathStatus::Complete);
  // The way round an outer end at x 6.6 plus the radius is about 19 m, so 15 separates it clearly
  // from the direct 10.
  EXPECT_GT(path.Length(), 15.0f);
}

}  // namespace
