#pragma once
// The geometry a navigation mesh is built from: a triangle soup in world space, each triangle flagged walkable or
// not. Every triangle is solid and blocks agents; only walkable ones that are also flat enough can be stood on.
// A triangle faces up when Cross(b - a, c - a) points up: clockwise seen from above, as front faces wind here.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

/// An upright volume known to be solid. Triangles cannot tell the floor sealed inside a closed box from the floor
/// of a room, so floors inside a solid are never walkable; its top still is, when its triangles say so.
struct NavSolid {
  std::array<Vec2, 4> footprint{};  ///< Corners in the ground plane (x, z), in order round it.
  float bottom = 0.0f;              ///< Metres.
  float top = 0.0f;                 ///< Metres.
};

struct NavMeshInput {
  std::vector<Vec3> vertices;     ///< World space, metres.
  std::vector<uint32_t> indices;  ///< Three a triangle, into vertices.
  std::vector<uint8_t> walkable;  ///< One a triangle: 0 blocks without ever being stood on (walls, props' sides).
  std::vector<NavSolid> solids;

  size_t TriangleCount() const { return walkable.size(); }
  /// Two triangles a, b, c and a, c, d, so a quad wound like a triangle faces the same way.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, bool isWalkable = true);
  /// A box's six faces, facing out. Only its top may be walkable; its sides and bottom never are. A box that
  /// stands upright (turned about up only) is also a solid.
  void AddBox(Vec3 center, Vec3 halfExtents, Quat rotation = kIdentity, bool walkableTop = true);
  /// Appends another input's triangles and solids.
  void Append(const NavMeshInput& other);
  /// Bounds of the vertices that triangles use; zero-sized at the origin when there are none.
  Bounds ComputeBounds() const;
};

}  // namespace dusk
