#pragma once
// Checks that hold for every mesh a model builds.

#include <gtest/gtest.h>

#include "engine/assets/MeshData.h"

namespace dusk::test {

/// Flat shading: each triangle's vertices carry its own unit normal, and the triangle is clockwise seen from it.
inline void ExpectFlatAndClockwise(const MeshData& mesh) {
  int faults = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size() && faults < 5; t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    bool ok = std::fabs(Length(a.normal) - 1.0f) < 1e-5f && a.normal == b.normal && a.normal == c.normal &&
              Dot(Cross(b.position - a.position, c.position - a.position), a.normal) > 0.0f;
    if (!ok) ++faults;
    EXPECT_TRUE(ok) << "triangle " << t / 3;
  }
}

}  // namespace dusk::test
