/*
 * Drives navigation components through world frames and judges carving by the paths that result.
 * The fixture builds a yard mesh and stands a player with an obstacle on it; a path to the player
 * is Partial while the hole lies under it and Complete otherwise. Changes to an obstacle reach the
 * mesh only when the world steps, so tests change something, run frames and then ask for a path.
 * The remaining tests cover the obstacle's world shape, the choice of the current surface and
 * registration by name.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavTestMaps.h"
#include "engine/navigation/Register.h"
#include "engine/scene/World.h"

using namespace dusk;

namespace {

constexpr float kFrame = 0.02f;  // seconds

class NavComponents : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNavigationComponents();
    surface = map.AddComponent<NavMeshSurface>();
    surface->Build(navtest::Yard());
    // Placed before the obstacle is added: it appears at rest there.
    player.GetTransform().SetPosition(feet);
    obstacle = player.AddComponent<NavMeshObstacle>();
    obstacle->Radius = 0.4f;
  }
  void TearDown() override { World::Reset(); }

  NavPathStatus PathToPlayer() { return surface->Mesh()->CalculatePath(enemy, player.GetTransform().Position(), path); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) w.Step(kFrame);
  }

  // Members are initialised in the order of declaration: w has to come before map and player,
  // which are created from it.
  World& w = World::Get();
  SceneObject& map = w.Create("Map");
  SceneObject& player = w.Create("Player");
  NavMeshSurface* surface = nullptr;
  NavMeshObstacle* obstacle = nullptr;
  const Vec3 feet{0, 0, -6}, enemy{-8, 0, -6};
  NavPath path;
};

TEST_F(NavComponents, ObstacleCarvesWhileEnabled) {
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Complete) << "nothing carves before the frame";
  Frames(1);
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Partial);

  obstacle->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Complete);
  obstacle->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Partial) << "an obstacle enabled at rest carves at once";

  player.SetActive(false);
  Frames(1);
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Complete);
  player.SetActive(true);
  Frames(1);
  w.Destroy(player);
  Frames(1);
  // Asks for the stored position, because player has been destroyed and PathToPlayer would still
  // read it.
  EXPECT_EQ(surface->Mesh()->CalculatePath(enemy, feet, path), NavPathStatus::Complete);
}

TEST_F(NavComponents, RebuiltMeshIsCarvedToo) {
  Frames(1);
  surface->Build(navtest::Yard());
  // A new mesh starts without holes; the next frame carves the obstacle into it again.
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Complete);
  Frames(1);
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Partial);
}

TEST_F(NavComponents, MovingObstacleStopsCarvingUntilItRests) {
  Frames(1);
  ASSERT_EQ(PathToPlayer(), NavPathStatus::Partial);
  for (int i = 1; i <= 10; ++i) {
    // Moves 0.2 m a frame and ends 2 m east of feet, far enough for the old place to be tested
    // separately.
    player.GetTransform().SetPosition(feet + Vec3(0.2f * static_cast<float>(i), 0, 0));
    Frames(1);
    EXPECT_EQ(PathToPlayer(), NavPathStatus::Complete) << "moving, frame " << i;
  }
  // Rounded up to whole frames: a time of 0.5 s would give 25, with the path still Complete after
  // 24 and Partial after the 25th.
  const int framesToRest = static_cast<int>(std::ceil(obstacle->TimeToStationary / kFrame));
  Frames(framesToRest - 1);
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Complete) << "not yet at rest";
  Frames(1);
  EXPECT_EQ(PathToPlayer(), NavPathStatus::Partial) << "carves where it came to rest";
  Vec3 nearest;
  EXPECT_TRUE(surface->Mesh()->FindNearestPoint(feet, 0.3f, nearest)) << "its old place is free";
}

TEST_F(NavComponents, CarvingCanFollowAMovingObstacle) {
  // Without this flag the hole moves along, so the path stays Partial in the very frames where the
  // previous test expects Complete.
  obstacle->CarveOnlyStationary = false;
  for (int i = 1; i <= 10; ++i) {
    player.GetTransform().SetPosition(feet + Vec3(0.2f * static_cast<float>(i), 0, 0));
    Frames(1);
    EXPECT_EQ(PathToPlayer(), NavPathStatus::Partial) << "frame " << i;
  }
}

TEST_F(NavComponents, WorldShapeFollowsTheObjectsPoseAndScale) {
  Transform& t = player.GetTransform();
  t.SetPose({1, 0, 2}, Euler(0, 90, 0));
  t.SetLocalScale({2, 3, 2});
  NavObstacleShape cylinder = obstacle->WorldShape();
  EXPECT_EQ(cylinder.kind, NavObstacleShape::Kind::Cylinder);
  EXPECT_NEAR(Distance(cylinder.center, Vec3(1, 3, 2)), 0.0f, 1e-5f);
  // The radius takes the horizontal scale, 0.4 x 2, and the height the vertical one, 6 = 2 x 3.
  EXPECT_FLOAT_EQ(cylinder.radius, 0.8f);
  EXPECT_FLOAT_EQ(cylinder.height, 6.0f);

  obstacle->Shape = NavObstacleShape::Kind::Box;
  obstacle->Center = {0, 1, 1};
  obstacle->Size = {0.5f, 2, 4};
  const NavObstacleShape box = obstacle->WorldShape();
  // Center scales to (0, 3, 2), the yaw of 90 turns that to (2, 3, 0), and the position (1, 0, 2)
  // is added.
  EXPECT_NEAR(Distance(box.center, Vec3(3, 3, 2)), 0.0f, 1e-5f) << "local forward is world right";
  // Half of Size times scale, 0.5 x 2 / 2 = 0.5 across. The extents stay in the box's own axes;
  // the turn is given by yaw alone.
  EXPECT_NEAR(Distance(box.halfExtents, Vec3(0.5f, 3, 4)), 0.0f, 1e-5f);
  EXPECT_NEAR(box.yaw, 90.0f, 1e-3f);
}

TEST_F(NavComponents, CurrentSurfaceIsTheLastEnabled) {
  EXPECT_EQ(NavMeshSurface::Current(), surface);
  SceneObject& next = w.Create("NextMap");
  auto* nextSurface = next.AddComponent<NavMeshSurface>();
  EXPECT_EQ(NavMeshSurface::Current(), nextSurface);
  next.SetActive(false);
  // Switching off the newest surface hands the role back to the earlier one that is still enabled.
  EXPECT_EQ(NavMeshSurface::Current(), surface);
  map.SetActive(false);
  EXPECT_EQ(NavMeshSurface::Current(), nullptr);
}

TEST_F(NavComponents, ComponentsAreRegisteredByName) {
  for (const char* name : {"NavMeshSurface", "NavMeshObstacle"}) {
    const ComponentType* type = ComponentTypes::Find(name);
    ASSERT_NE(type, nullptr) << name;
    ASSERT_NE(type->schema, nullptr);
    EXPECT_FALSE(type->schema->Fields().empty()) << name;
  }
}

}  // namespace
