#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dusk
