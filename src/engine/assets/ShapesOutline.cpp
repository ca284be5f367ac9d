// Shapes from 2D outlines, and the polygon helpers they share with the mesh builder.

#include <algorithm>

#include "engine/assets/Shapes.h"

namespace dusk {
namespace {

float Cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

/// The outline moved inward by `inset` along the mitred edge normals; `outline` is counter-clockwise.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float inset) {
  std::vector<Vec2> out(outline.size());
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 prev = outline[(i + n - 1) % n], cur = outline[i], next = outline[(i + 1) % n];
    Vec2 e0 = Normalize(cur - prev), e1 = Normalize(next - cur);
    Vec2 n0(-e0.y, e0.x), n1(-e1.y, e1.x);  // Inward for a counter-clockwise outline.
    Vec2 miter = Normalize(n0 + n1);
    float along = glm::dot(miter, n0);
    // Sharp corners would throw the point far away; three insets is as far as a chamfer may reach.
    out[i] = cur + miter * (inset / std::max(along, 1.0f / 3.0f));
  }
  return out;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& polygon) {
  float area = 0.0f;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon) {
  std::vector<uint32_t> triangles;
  if (polygon.size() < 3) return triangles;
  std::vector<uint32_t> left(polygon.size());
  for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  const float sense = SignedArea2(polygon) >= 0.0f ? 1.0f : -1.0f;
  auto isEar = [&](size_t k) {
    size_t n = left.size();
    Vec2 a = polygon[left[(k + n - 1) % n]], b = polygon[left[k]], c = polygon[left[(k + 1) % n]];
    if (sense * Cross2(a, b, c) <= 0.0f) return false;
    for (size_t j = 0; j < n; ++j) {
      if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
      Vec2 p = polygon[left[j]];
      bool inside = sense > 0.0f ? InTriangle(p, a, b, c) : InTriangle(p, c, b, a);
      if (inside && p != a && p != b && p != c) return false;
    }
    return true;
  };
  while (left.size() > 3) {
    size_t n = left.size(), ear = 0;
    while (ear < n && !isEar(ear)) ++ear;
    if (ear == n) ear = 0;  // Only a degenerate or self-crossing outline has no ear: clip on regardless.
    triangles.insert(triangles.end(), {left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  triangles.insert(triangles.end(), {left[0], left[1], left[2]});
  return triangles;
}

ShapeFaces BuildExtrude(const ExtrudeShape& shape) {
  ShapeFaces faces;
  if (shape.outline.size() < 3) return faces;
  std::vector<Vec2> outline = shape.outline;
  if (SignedArea2(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  const float half = shape.depth * 0.5f;
  const float bevel = std::clamp(shape.bevel, 0.0f, half);
  const std::vector<Vec2> cap = bevel > 0.0f ? Inset(outline, bevel) : outline;
  const size_t n = outline.size();

  // Seen from -Z, XY reads as on paper: the front cap is clockwise in XY, the back cap counter-clockwise.
  std::vector<Vec3> front, back;
  for (size_t i = 0; i < n; ++i) {
    front.emplace_back(cap[n - 1 - i].x, cap[n - 1 - i].y, -half);
    back.emplace_back(cap[i].x, cap[i].y, half);
  }
  faces.AddFace(front);
  faces.AddFace(back);

  // Rings from the front cap to the back cap: chamfer, wall, chamfer.
  struct Ring {
    const std::vector<Vec2>* loop;
    float z;
  };
  std::vector<Ring> rings{{&cap, -half}};
  if (bevel > 0.0f) rings.push_back({&outline, -half + bevel});
  if (bevel < half) rings.push_back({&outline, half - bevel});
  if (bevel > 0.0f) rings.push_back({&cap, half});
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    const Ring &a = rings[r], &b = rings[r + 1];
    for (size_t i = 0; i < n; ++i) {
      size_t j = (i + 1) % n;
      Vec2 a0 = (*a.loop)[i], a1 = (*a.loop)[j], b0 = (*b.loop)[i], b1 = (*b.loop)[j];
      // The outline runs counter-clockwise, so the outside of edge a0-a1 is on its right.
      faces.AddFace({Vec3(a0, a.z), Vec3(a1, a.z), Vec3(b1, b.z), Vec3(b0, b.z)});
    }
  }
  return faces;
}

}  // namespace dusk
