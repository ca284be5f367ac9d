#include <gtest/gtest.h>

#include "engine/assets/MeshData.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/core/CoreFixture.h"
#include "game/weapons/GrenadePreviews.h"

namespace duskline {
namespace {

using dusk::Vec3;

class GrenadePreviewTest : public test::CoreFixture {
 protected:
  PathPreview& MakePreview() {
    dusk::SceneObject& o = w.Create("preview");
    o.AddComponent<dusk::MeshRenderer>();
    return *o.AddComponent<PathPreview>();
  }
};

TEST_F(GrenadePreviewTest, TheRibbonHasTwoVerticesAPointAndFadesInOverItsFirstMetres) {
  PathPreview& preview = MakePreview();
  preview.GetTransform().SetPosition({0, 1, 0});
  const Vec3 points[] = {{0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}};
  preview.SetPath(points, 4);
  preview.Rebuild();
  const dusk::MeshData& mesh = *preview.GetMeshData();
  ASSERT_EQ(mesh.vertices.size(), 8u);
  ASSERT_EQ(mesh.indices.size(), 18u);
  // Without a camera the ribbon spreads along world right, half the width each side, in the preview's own space.
  EXPECT_EQ(mesh.vertices[2].position, Vec3(-0.05f, 0, 1));
  EXPECT_EQ(mesh.vertices[3].position, Vec3(0.05f, 0, 1));
  EXPECT_FLOAT_EQ(mesh.vertices[6].uv.y, 1.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 1.0f / 3.0f);
  // Fade 2: alpha is the distance walked over 2, then 1.
  EXPECT_FLOAT_EQ(mesh.vertices[0].color.a, 0.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[3].color.a, 0.5f);
  EXPECT_FLOAT_EQ(mesh.vertices[4].color.a, 1.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[7].color.a, 1.0f);
  const uint32_t lastSegment[] = {4, 5, 7, 7, 6, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(mesh.indices[12 + i], lastSegment[i]);
  EXPECT_EQ(mesh.subMeshes[0].indexCount, 18u);
}

TEST_F(GrenadePreviewTest, FewerThanTwoPointsDrawNothing) {
  PathPreview& preview = MakePreview();
  const Vec3 points[] = {{0, 0, 0}, {0, 0, 1}};
  for (int count : {0, 1}) {
    preview.SetPath(points, count);
    preview.Rebuild();
    EXPECT_TRUE(preview.GetMeshData()->vertices.empty()) << count;
    EXPECT_TRUE(preview.GetMeshData()->indices.empty()) << count;
  }
  // A count beyond the points held draws only those points.
  preview.SetPath(points, 2);
  preview.PointCount = 9;
  preview.Rebuild();
  EXPECT_EQ(preview.GetMeshData()->vertices.size(), 4u);
}

TEST(ExplosionPreviewTest, TheCircleFadesWhileTheEyeStandsOverItByGroundDistanceOnly) {
  const Vec3 centre{2, 0, 3};
  const float radius = 4;
  struct Case {
    Vec3 eye;
    float opacity;
  };
  const Case cases[] = {
      {{2, 1.6f, 3}, ExplosionPreview::kInsideOpacity},         // right over the centre, eye height aside
      {{4, 9.0f, 3}, ExplosionPreview::kInsideOpacity},         // half a radius off, however high
      {{2, 0, 9}, 1.0f},                                        // one and a half radii off
      {{30, 1.6f, 3}, 1.0f},                                    // far away, as the thrower's own aim circle
      {{2, 0, 7}, (1 + ExplosionPreview::kInsideOpacity) / 2},  // on the rim: halfway
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ExplosionPreview::Opacity(c.eye, centre, radius), c.opacity, 1e-5f) << c.eye.z;
  // Between the two it only grows, and a circle of no size is drawn as it is.
  float last = 0;
  for (float z = 3; z <= 10; z += 0.25f) {
    float o = ExplosionPreview::Opacity({2, 1.6f, z}, centre, radius);
    EXPECT_GE(o, last) << z;
    last = o;
  }
  EXPECT_EQ(ExplosionPreview::Opacity(centre, centre, 0), 1.0f);
}

}  // namespace
}  // namespace duskline
