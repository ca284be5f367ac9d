/*
 * Builds the primitive meshes and checks which way their triangles face, how many there are and
 * how large the bounds come out. The winding check compares each triangle's normal with the
 * direction from a given centre.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

namespace dusk {
namespace {

/// Every triangle winds clockwise seen from outside: its cross product points away from the centre.
void ExpectOutwardWinding(const MeshData& mesh, Vec3 center) {
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    const Vec3 n = Cross(b - a, c - a);
    if (LengthSq(n) < 1e-12f) continue;  // The sphere's poles.
    EXPECT_GT(Dot(n, (a + b + c) / 3.0f - center), 0.0f) << "triangle " << i / 3;
  }
}

TEST(PrimitivesTest, ShapesWindClockwiseFromOutside) {
  ExpectOutwardWinding(MakeBox({1, 2, 3}), kZero3);
  ExpectOutwardWinding(MakeSphere(1.0f, {}, 12, 6), kZero3);
  // A flat shape has no inside, so the centre is put behind its face: below the plane, and on the
  // quad's +z side.
  ExpectOutwardWinding(MakePlane(4.0f, {}, 3), {0, -1, 0});
  ExpectOutwardWinding(MakeQuad({1, 1}), {0, 0, 1});
}

TEST(PrimitivesTest, SizesAndCounts) {
  const MeshData box = MakeBox({1, 2, 3});
  EXPECT_EQ(box.TriangleCount(), 12u);
  EXPECT_EQ(box.bounds.extents, Vec3(0.5f, 1.0f, 1.5f));
  // Three by three cells of two triangles each make 18; the sphere's 16 x 8 cells make 256.
  EXPECT_EQ(MakePlane(4.0f, {}, 3).TriangleCount(), 18u);
  EXPECT_EQ(MakeSphere(2.0f, {}, 16, 8).TriangleCount(), 256u);
  EXPECT_EQ(MakeSphere(2.0f).bounds.extents, Vec3(2.0f));
}

}  // namespace
}  // namespace dusk
