/*
 * Builds mesh data on the CPU for a few basic shapes. Boxes, planes and quads are put together
 * from AddFace rectangles that share no vertices, while the sphere lays out a grid of shared ones.
 * Each builder ends with Finish, which has to come after the last index is added.
 */
#include "engine/render/Primitives.h"

namespace dusk {
namespace {

/// A rectangle facing `normal`, wound clockwise as seen from the front; `up` is its up as seen from there.
void AddFace(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up, Vec2 half, Color color) {
  // Takes `normal` and `up` as perpendicular unit vectors; otherwise the half sizes no longer
  // measure the rectangle. For a normal of -Z and up +Y this gives +X.
  const Vec3 right = Cross(up, -normal);
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  const Vec3 corners[4] = {center - right * half.x + up * half.y, center + right * half.x + up * half.y,
                           center + right * half.x - up * half.y, center - right * half.x - up * half.y};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    MeshVertex v;
    v.position = corners[i];
    v.normal = normal;
    v.color = color;
    v.uv = uvs[i];
    mesh.vertices.push_back(v);
  }
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

void Finish(MeshData& mesh) {
  // The one sub-mesh gets its length here, so a face added afterwards would lie outside its range.
  mesh.subMeshes = {{0, static_cast<uint32_t>(mesh.indices.size())}};
  mesh.RecomputeBounds();
}

}  // namespace

MeshData MakeBox(Vec3 size, Color color) {
  MeshData mesh;
  const Vec3 h = size * 0.5f;
  AddFace(mesh, {0, 0, h.z}, kForward, kUp, {h.x, h.y}, color);
  AddFace(mesh, {0, 0, -h.z}, kBack, kUp, {h.x, h.y}, color);
  AddFace(mesh, {h.x, 0, 0}, kRight, kUp, {h.z, h.y}, color);
  AddFace(mesh, {-h.x, 0, 0}, kLeft, kUp, {h.z, h.y}, color);
  // Up cannot be kUp here: parallel to the normal, it would make the cross product zero and
  // collapse the face.
  AddFace(mesh, {0, h.y, 0}, kUp, kForward, {h.x, h.z}, color);
  AddFace(mesh, {0, -h.y, 0}, kDown, kBack, {h.x, h.z}, color);
  Finish(mesh);
  return mesh;
}

MeshData MakePlane(float size, Color color, int cells) {
  MeshData mesh;
  cells = std::max(cells, 1);
  const float step = size / static_cast<float>(cells);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Centres sit half a step in from the edge: size 10 in 4 cells has step 2.5 and a first
      // centre at -3.75. Each cell carries its own uv from 0 to 1.
      const Vec3 center{-size * 0.5f + (static_cast<float>(x) + 0.5f) * step, 0.0f,
                        -size * 0.5f + (static_cast<float>(z) + 0.5f) * step};
      AddFace(mesh, center, kUp, kForward, {step * 0.5f, step * 0.5f}, color);
    }
  }
  Finish(mesh);
  return mesh;
}

MeshData MakeSphere(float radius, Color color, int segments, int rings) {
  MeshData mesh;
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  for (int r = 0; r <= rings; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      MeshVertex v;
      v.normal = {std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
      v.position = v.normal * radius;
      v.color = color;
      v.uv = {static_cast<float>(s) / static_cast<float>(segments),
              1.0f - static_cast<float>(r) / static_cast<float>(rings)};
      mesh.vertices.push_back(v);
    }
  }
  // One more vertex than segments, since the seam is stored twice, with u 0 and u 1; sharing it
  // would squeeze the whole texture backwards into the last segment. The defaults give 17 a row
  // and 153 in all.
  const auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // With 16 segments, r 1 and s 0 give 17, 18, 34, 35, so the triangles are 17, 34, 18 and 18,
      // 34, 35. In the rows at the poles one triangle of each pair has no area.
      const uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
      // Clockwise seen from outside: the row below runs the other way round.
      for (uint32_t i : {a, c, b, b, c, d}) mesh.indices.push_back(i);
    }
  }
  Finish(mesh);
  return mesh;
}

MeshData MakeQuad(Vec2 size, Color color) {
  MeshData mesh;
  AddFace(mesh, kZero3, kBack, kUp, size * 0.5f, color);
  Finish(mesh);
  return mesh;
}

}  // namespace dusk
