/*
 * Collects triangles, their walkable flags and solid volumes into arrays for a mesh build. Boxes
 * are made from quads, and each quad adds four vertices shared by two triangles. The arrays must
 * grow together, with three indices for each flag.
 */
#include "engine/navigation/NavMeshInput.h"

namespace dusk {

void NavMeshInput::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, bool isWalkable) {
  // Read before the vertices grow: with 8 already stored, the triangles become 8, 9, 10 and 8, 10,
  // 11.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  walkable.insert(walkable.end(), 2, isWalkable ? 1 : 0);
}

void NavMeshInput::AddBox(Vec3 center, Vec3 halfExtents, Quat rotation, bool walkableTop) {
  auto corner = [&](float x, float y, float z) {
    return center + Rotate(rotation, Vec3(x * halfExtents.x, y * halfExtents.y, z * halfExtents.z));
  };
  // Corners by sign of x, y, z; each face listed clockwise as seen from outside the box.
  const Vec3 lbb = corner(-1, -1, -1), rbb = corner(1, -1, -1), lbf = corner(-1, -1, 1), rbf = corner(1, -1, 1);
  const Vec3 ltb = corner(-1, 1, -1), rtb = corner(1, 1, -1), ltf = corner(-1, 1, 1), rtf = corner(1, 1, 1);
  AddQuad(ltb, ltf, rtf, rtb, walkableTop);
  AddQuad(lbb, rbb, rbf, lbf, false);
  AddQuad(lbb, ltb, rtb, rbb, false);
  AddQuad(rbf, rtf, ltf, lbf, false);
  AddQuad(lbf, ltf, ltb, lbb, false);
  AddQuad(rbb, rtb, rtf, rbf, false);
  // A solid is only a footprint with a bottom and a top, so it cannot describe a tilted box;
  // turning about up leaves this axis in place.
  if (Length(Rotate(rotation, kUp) - kUp) < 1e-4f) {
    solids.push_back({.footprint = {Vec2(lbb.x, lbb.z), Vec2(lbf.x, lbf.z), Vec2(rbf.x, rbf.z), Vec2(rbb.x, rbb.z)},
                      .bottom = center.y - halfExtents.y,
                      .top = center.y + halfExtents.y});
  }
}

void NavMeshInput::Append(const NavMeshInput& other) {
  // Also read before inserting: after 8 vertices, the other input's index 2 becomes 10.
  const auto offset = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (uint32_t index : other.indices) indices.push_back(index + offset);
  walkable.insert(walkable.end(), other.walkable.begin(), other.walkable.end());
  solids.insert(solids.end(), other.solids.begin(), other.solids.end());
}

Bounds NavMeshInput::ComputeBounds() const {
  if (indices.empty()) return {};
  // Starting from a used vertex instead of zero keeps the origin out of the bounds.
  Vec3 lo = vertices[indices[0]], hi = lo;
  for (uint32_t index : indices) {
    lo = glm::min(lo, vertices[index]);
    hi = glm::max(hi, vertices[index]);
  }
  return Bounds::FromMinMax(lo, hi);
}

}  // namespace dusk
