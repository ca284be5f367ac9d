#pragma once
// The solid static colliders under an object as one list of world-space triangles, for building navigation meshes.

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace dusk {

class SceneObject;

struct TriangleSoup {
  std::vector<Vec3> vertices;     ///< World space, metres.
  std::vector<uint32_t> indices;  ///< Three per triangle, clockwise seen from outside (as MeshData).
};

/// Appends the enabled, solid colliders without a body at and below `root` (active objects only) on the layers of
/// `layerMask`: meshes as they are, boxes as their faces, spheres and capsules as coarse polyhedra around them.
void CollectStaticTriangles(const SceneObject& root, TriangleSoup& out, uint32_t layerMask = kAllLayers);

}  // namespace dusk
