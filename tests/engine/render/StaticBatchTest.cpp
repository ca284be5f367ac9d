#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/StaticBatch.h"

namespace dusk {
namespace {

TEST(StaticBatchTest, MergesByMaterialInWorldSpace) {
  const MeshData box = MakeBox(Vec3(1.0f));
  auto stone = std::make_shared<Material>(), wood = std::make_shared<Material>();
  const BatchPart parts[] = {{&box, TRS({10, 0, 0}, kIdentity, kOne3), {stone}},
                             {&box, TRS({0, 0, 10}, kIdentity, kOne3), {wood}},
                             {&box, TRS({-10, 0, 0}, kIdentity, Vec3(2.0f)), {stone, wood}}};  // An overlay slot.
  const StaticBatch batch = BuildStaticBatch(parts);
  ASSERT_EQ(batch.materials.size(), 2u);
  EXPECT_EQ(batch.materials[0], stone);
  EXPECT_EQ(batch.mesh.subMeshes.size(), 2u);
  EXPECT_EQ(batch.mesh.subMeshes[0].indexCount, 2u * 36u);
  EXPECT_EQ(batch.mesh.subMeshes[1].indexCount, 36u);
  EXPECT_EQ(batch.mesh.TriangleCount(), 36u);
  EXPECT_EQ(batch.mesh.bounds.Min(), Vec3(-11, -1, -1));
  EXPECT_EQ(batch.mesh.bounds.Max(), Vec3(10.5f, 1, 10.5f));
}

TEST(StaticBatchTest, FarFormsMergeIntoTheBatchsCoarseMeshSlotForSlot) {
  MeshData round = MakeBox(Vec3(1.0f)), square = MakeBox(Vec3(1.0f));
  MeshData far = MakeBox(Vec3(1.0f));
  far.indices.resize(6);  // Stands for a simpler form: one face.
  far.subMeshes = {{0, 6}};
  round.coarse = std::make_shared<const MeshData>(far);
  auto stone = std::make_shared<Material>(), wood = std::make_shared<Material>();
  const BatchPart parts[] = {{&square, TRS({4, 0, 0}, kIdentity, kOne3), {wood}},
                             {&round, TRS({0, 0, 4}, kIdentity, kOne3), {stone}}};
  const StaticBatch batch = BuildStaticBatch(parts);
  ASSERT_TRUE(batch.coarse);
  const MeshData& coarse = *batch.coarse;
  ASSERT_EQ(coarse.subMeshes.size(), batch.mesh.subMeshes.size());
  EXPECT_EQ(coarse.subMeshes[0].indexCount, 36u);  // The wooden box has no far form: itself.
  EXPECT_EQ(coarse.subMeshes[1].indexCount, 6u);
  EXPECT_EQ(coarse.vertices[coarse.indices[36]].position.z, batch.mesh.vertices[batch.mesh.indices[36]].position.z);
  EXPECT_FALSE(BuildStaticBatch(std::span(parts, 1)).coarse);
}

TEST(StaticBatchTest, MirroredPartsKeepTheirFacesOutward) {
  const MeshData box = MakeBox(Vec3(1.0f));
  auto stone = std::make_shared<Material>();
  const BatchPart parts[] = {{&box, TRS(kZero3, kIdentity, {-1, 1, 1}), {stone}}};
  const StaticBatch batch = BuildStaticBatch(parts);
  for (size_t i = 0; i < batch.mesh.indices.size(); i += 3) {
    const Vec3 a = batch.mesh.vertices[batch.mesh.indices[i]].position;
    const Vec3 b = batch.mesh.vertices[batch.mesh.indices[i + 1]].position;
    const Vec3 c = batch.mesh.vertices[batch.mesh.indices[i + 2]].position;
    EXPECT_GT(Dot(Cross(b - a, c - a), a + b + c), 0.0f);
    EXPECT_GT(Dot(batch.mesh.vertices[batch.mesh.indices[i]].normal, a + b + c), 0.0f);
  }
}

TEST(StaticBatchTest, FacingRangesKeepWhatTheViewersCanSeeAndCutIntoNearbyPieces) {
  const MeshData box = MakeBox(Vec3(1.0f));
  auto stone = std::make_shared<Material>(), twoSided = std::make_shared<Material>();
  twoSided->cull = CullMode::None;
  // Two boxes 10 m apart in a row along x; the cameras stand in a small box straight in front of them (-z).
  const BatchPart parts[] = {{&box, TRS({0, 0, 0}, kIdentity, kOne3), {stone}},
                             {&box, TRS({10, 0, 0}, kIdentity, kOne3), {stone}},
                             {&box, TRS({0, 0, 5}, kIdentity, kOne3), {twoSided}}};
  BatchViewers viewers;
  viewers.viewArea = Bounds{{5, 0, -10}, {5.2f, 0.2f, 0.2f}};
  viewers.towardSun = Normalize(Vec3(1, 3, -2));
  const StaticBatch batch = BuildStaticBatch(parts, viewers);
  ASSERT_TRUE(batch.mesh.facing);
  const FacingRanges& facing = *batch.mesh.facing;
  const MeshData& mesh = batch.mesh;
  ASSERT_EQ(facing.view.size(), 2u);
  const auto fronts = [&](SubMesh range) {
    std::vector<Vec3> out;
    for (uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; i += 3) {
      const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                 c = mesh.vertices[mesh.indices[i + 2]].position;
      out.push_back(Normalize(Cross(b - a, c - a)));
    }
    return out;
  };
  // The stone boxes show their front to the area, and the inner side of each (the area spans from x -0.2 to
  // 10.2); back, top, bottom and outer sides face away from all of it.
  const std::vector<Vec3> seen = fronts(facing.view[0]);
  EXPECT_EQ(seen.size(), 8u);
  for (const Vec3& front : seen) EXPECT_TRUE(front.z < -0.99f || std::fabs(front.x) > 0.99f) << front.x;
  // Two pieces of ground, one a box, so a camera that sees one box draws only its triangles.
  ASSERT_EQ(facing.chunks[0].size(), 2u);
  EXPECT_EQ(facing.chunks[0][0].end, facing.view[0].firstIndex + 12u);
  EXPECT_EQ(facing.chunks[0].back().end, facing.view[0].firstIndex + facing.view[0].indexCount);
  EXPECT_NEAR(facing.chunks[0][1].bounds.center.x, 10.0f, 1e-4f);
  // A material that draws both sides keeps them all.
  EXPECT_EQ(facing.view[1].indexCount, 36u);
  // The sun sees the top, the +x and the -z side of each box, whatever the materials.
  const std::vector<Vec3> lit = fronts(facing.sun);
  EXPECT_EQ(lit.size(), 3u * 3u * 2u);
  for (const Vec3& front : lit) EXPECT_GT(Dot(front, viewers.towardSun), 0.2f);
  // A view range opens its sub-mesh, which keeps all its triangles; only the sun's run is added after them.
  const StaticBatch plain = BuildStaticBatch(parts);
  EXPECT_FALSE(plain.mesh.facing);
  EXPECT_EQ(facing.view[0].firstIndex, mesh.subMeshes[0].firstIndex);
  EXPECT_EQ(facing.view[1].firstIndex, mesh.subMeshes[1].firstIndex);
  EXPECT_EQ(facing.sun.firstIndex, 108u);
  ASSERT_EQ(mesh.indices.size(), 108u + facing.sun.indexCount);
  EXPECT_TRUE(std::equal(mesh.indices.begin() + 72, mesh.indices.begin() + 108, plain.mesh.indices.begin() + 72))
      << "the two-sided box as it was";
  std::vector<uint32_t> stones(mesh.indices.begin(), mesh.indices.begin() + 72),
      before(plain.mesh.indices.begin(), plain.mesh.indices.begin() + 72);
  std::sort(stones.begin(), stones.end());
  std::sort(before.begin(), before.end());
  EXPECT_EQ(stones, before);
}

}  // namespace
}  // namespace dusk
