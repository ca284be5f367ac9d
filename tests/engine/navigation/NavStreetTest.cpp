// A street-sized map: builds, queries and carving at the sizes the game uses. The timings are printed, not judged.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTestMaps.h"

using namespace dusk;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// RecordProperty files the figure with the running test, so this has to be called from inside a
// test. A second call with the same name there replaces the first value.
void Report(const char* name, double value, const char* unit) {
  std::printf("[ figure   ] %s: %.3f %s\n", name, value, unit);
  ::testing::Test::RecordProperty(name, std::to_string(value));
}

// One mesh serves the whole suite, so a test that adds obstacles has to remove them and call
// Update before it ends, or later tests would measure a carved street.
class NavStreet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    input_ = new NavMeshInput(navtest::Street());
    // The raw pointer takes over ownership from the unique_ptr, and TearDownTestSuite deletes it.
    mesh_ = NavMesh::Build(*input_).release();
  }
  static void TearDownTestSuite() {
    delete mesh_;
    delete input_;
  }

  // Points on the mesh spread over the street, the same every run.
  static std::vector<Vec3> Actors(int count, uint32_t seed) {
    Random random(seed);
    std::vector<Vec3> actors;
    // Draws that find no mesh within 2 m are thrown away and drawn again, so the result holds
    // exactly count points. They depend on the mesh as it is at the call, so the tests here draw
    // them before they carve.
    while (static_cast<int>(actors.size()) < count) {
      Vec3 at;
      if (mesh_->FindNearestPoint({random.Range(-19.0f, 19.0f), 0, random.Range(-59.0f, 59.0f)}, 2.0f, at)) {
        actors.push_back(at);
      }
    }
    return actors;
  }

  static NavMeshInput* input_;
  static NavMesh* mesh_;
  NavPath path;
};
NavMeshInput* NavStreet::input_ = nullptr;
NavMesh* NavStreet::mesh_ = nullptr;

TEST_F(NavStreet, BuildsWellUnderASecond) {
  constexpr int kBuilds = 5;
  double best = kInfinity, total = 0.0;
  for (int i = 0; i < kBuilds; ++i) {
    const auto start = Clock::now();
    const auto mesh = NavMesh::Build(*input_);
    // Read before the comparison below, so that the check is not part of the timing.
    const double ms = MillisecondsSince(start);
    best = std::min(best, ms);
    total += ms;
    EXPECT_EQ(mesh->PolygonCount(), mesh_->PolygonCount()) << "the same input builds the same mesh";
  }
  Report("street_build_best_ms", best, "ms");
  Report("street_build_mean_ms", total / kBuilds, "ms");
  Report("street_triangles", static_cast<double>(input_->TriangleCount()), "triangles");
  Report("street_polygons", mesh_->PolygonCount(), "polygons");
}

TEST_F(NavStreet, PathsBetweenPointsOnTheMeshAreNeverInvalid) {
  const std::vector<Vec3> from = Actors(200, 11), to = Actors(200, 12);
  int complete = 0;
  const auto start = Clock::now();
  for (size_t i = 0; i < from.size(); ++i) {
    const NavPathStatus status = mesh_->CalculatePath(from[i], to[i], path);
    ASSERT_NE(status, NavPathStatus::Invalid) << i;
    complete += status == NavPathStatus::Complete ? 1 : 0;
    ASSERT_GE(path.corners.size(), 2u);
    // No route is shorter than the straight line between its ends; the 1e-3 allows for rounding.
    EXPECT_GE(path.Length() + 1e-3f, Distance(path.corners.front(), path.corners.back()));
  }
  Report("street_random_path_us", MillisecondsSince(start) * 1000.0 / static_cast<double>(from.size()), "us");
  // A few points fall in pockets between parked cars; nearly all the street is one area.
  EXPECT_GT(complete, 180);
}

TEST_F(NavStreet, DozensOfEnemiesPathToTheCarvedPlayerEveryFrame) {
  const Vec3 player{0, 0, 0};
  Vec3 feet;
  // A car or crate may cover the origin, so the player stands at the nearest mesh point within 3
  // m.
  ASSERT_TRUE(mesh_->FindNearestPoint(player, 3.0f, feet));
  const std::vector<Vec3> enemies = Actors(48, 21);
  const NavObstacleId carve = mesh_->AddObstacle(
      {.kind = NavObstacleShape::Kind::Cylinder, .center = feet + Vec3(0, 1, 0), .radius = 0.4f, .height = 2.0f});
  mesh_->Update();

  constexpr int kFrames = 60;
  int partial = 0;
  const auto start = Clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    // The mesh does not change between frames, so the same 48 questions are asked 60 times, 2880
    // paths in all, and each has to come back Partial.
    for (Vec3 enemy : enemies) partial += mesh_->CalculatePath(enemy, feet, path) == NavPathStatus::Partial ? 1 : 0;
  }
  const double ms = MillisecondsSince(start);
  Report("street_path_to_carved_player_us", ms * 1000.0 / (kFrames * enemies.size()), "us");
  Report("street_48_enemies_frame_ms", ms / kFrames, "ms");
  EXPECT_EQ(partial, kFrames * static_cast<int>(enemies.size())) << "every path ends at the rim";
  mesh_->RemoveObstacle(carve);
  mesh_->Update();
}

TEST_F(NavStreet, MovingTenObstaclesAFrame) {
  const std::vector<Vec3> spots = Actors(10, 31);
  std::vector<NavObstacleId> ids;
  for (Vec3 spot : spots) {
    ids.push_back(mesh_->AddObstacle({.center = spot + Vec3(0, 1, 0), .radius = 0.4f, .height = 2.0f}));
  }
  mesh_->Update();
  constexpr int kFrames = 30;
  const auto start = Clock::now();
  for (int frame = 1; frame <= kFrames; ++frame) {
    // The offsets run 0.3, 0.6, 0.9, 1.2, 0 and repeat, so every frame gives each obstacle a new
    // place while none strays more than 1.2 m from its spot.
    const Vec3 step{0.3f * static_cast<float>(frame % 5), 0, 0};
    for (size_t i = 0; i < ids.size(); ++i) {
      mesh_->SetObstacleShape(ids[i], {.center = spots[i] + step + Vec3(0, 1, 0), .radius = 0.4f, .height = 2.0f});
    }
    mesh_->Update();
  }
  // The mean covers a frame's ten shape changes together with the single Update that applies them.
  Report("street_update_10_moved_ms", MillisecondsSince(start) / kFrames, "ms");
  for (NavObstacleId id : ids) mesh_->RemoveObstacle(id);
  mesh_->Update();
}

TEST_F(NavStreet, NearestPointAndRayCosts) {
  const std::vector<Vec3> points = Actors(500, 41);
  const auto startNearest = Clock::now();
  int found = 0;
  for (Vec3 p : points) {
    Vec3 nearest;
    // Each point came from the mesh, so the shifted one is at most sqrt(1.5 * 1.5 + 0.5 * 0.5),
    // about 1.58 m, away from it. With a reach of 10 m all 500 must be found.
    found += mesh_->FindNearestPoint(p + Vec3(1.5f, 0.5f, 0), 10.0f, nearest) ? 1 : 0;
  }
  Report("street_nearest_r10_us", MillisecondsSince(startNearest) * 1000.0 / static_cast<double>(points.size()), "us");
  EXPECT_EQ(found, static_cast<int>(points.size()));
  const auto startRay = Clock::now();
  // Each point is joined to the one before it, which makes 499 rays. Their results are dropped
  // because only the time is reported.
  for (size_t i = 1; i < points.size(); ++i) mesh_->Raycast(points[i - 1], points[i]);
  Report("street_ray_us", MillisecondsSince(startRay) * 1000.0 / static_cast<double>(points.size() - 1), "us");
}

}  // namespace
