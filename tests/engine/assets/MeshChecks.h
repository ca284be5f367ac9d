#pragma once
// Checks that hold for every mesh a model builds.

#include <gtest/gtest.h>

#include "engine/assets/MeshData.h"

namespace dusk::test {

/// Each triangle is clockwise seen from each of its vertices' unit normals, and those lean from its own facing by no
/// more than a smooth part's crease (60 degrees); on a flat part they are its facing itself. A sliver left by
/// triangulating a polygon has no facing to trust, and is held to its winding alone.
inline void ExpectShadedAndClockwise(const MeshData& mesh) {
  int faults = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size() && faults < 5; t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    const Vec3 cross = Cross(b.position - a.position, c.position - a.position);
    const float edges = Dot(b.position - a.position, b.position - a.position) +
                        Dot(c.position - b.position, c.position - b.position) +
                        Dot(a.position - c.position, a.position - c.position);
    const bool sliver = Length(cross) < 0.05f * edges;
    bool ok = true;
    for (const MeshVertex* v : {&a, &b, &c}) {
      const float along = Dot(cross, v->normal);
      ok = ok && std::fabs(Length(v->normal) - 1.0f) < 1e-5f && along > 0.0f &&
           (sliver || along > 0.499f * Length(cross));
    }
    if (!ok) ++faults;
    EXPECT_TRUE(ok) << "triangle " << t / 3;
  }
}

}  // namespace dusk::test
