#include "engine/assets/Shapes.h"

#include <algorithm>

namespace dusk {
namespace {

/// The polygon's normal by Newell's method: right for concave polygons too; its length is twice the area.
Vec3 NewellNormal(const std::vector<Vec3>& face) {
  Vec3 n(0.0f);
  for (size_t i = 0; i < face.size(); ++i) {
    const Vec3& a = face[i];
    const Vec3& b = face[(i + 1) % face.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;  // The same sense as cross(b - a, c - a) of a triangle.
}

/// Adds the face wound so that its front looks along `outward`.
void AddFacing(ShapeFaces& faces, std::vector<Vec3> face, Vec3 outward) {
  if (Dot(NewellNormal(face), outward) < 0.0f) std::reverse(face.begin(), face.end());
  faces.AddFace(face);
}

Vec3 Centroid(const std::vector<Vec3>& face) {
  Vec3 sum(0.0f);
  for (const Vec3& p : face) sum += p;
  return sum / static_cast<float>(face.size());
}

/// Point of the rounded corner in octant `sign`: lattice steps (a, b, c) with a + b + c = segments.
Vec3 CornerPoint(const BoxShape& box, Vec3 sign, int a, int b, int c) {
  Vec3 inner = sign * (box.size * 0.5f - Vec3(box.bevel));
  Vec3 dir = Normalize(sign * Vec3(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)));
  return inner + dir * box.bevel;
}

ShapeFaces BuildPlainBox(Vec3 size) {
  ShapeFaces faces;
  Vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float side : {-1.0f, 1.0f}) {
      std::vector<Vec3> face(4);
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        face[i][axis] = side * h[axis];
        face[i][u] = us[i] * h[u];
        face[i][v] = vs[i] * h[v];
      }
      Vec3 out(0.0f);
      out[axis] = side;
      AddFacing(faces, face, out);
    }
  }
  return faces;
}

}  // namespace

size_t ShapeFaces::TriangleCount() const {
  size_t n = 0;
  for (uint32_t c : counts) n += c - 2;
  return n;
}

void ShapeFaces::AddFace(std::initializer_list<Vec3> face) { AddFace(std::vector<Vec3>(face)); }

void ShapeFaces::AddFace(const std::vector<Vec3>& face) {
  points.insert(points.end(), face.begin(), face.end());
  counts.push_back(static_cast<uint32_t>(face.size()));
}

ShapeFaces BuildBox(const BoxShape& box) {
  if (box.bevel <= 0.0f || box.segments < 1) return BuildPlainBox(box.size);
  const int s = box.segments;
  ShapeFaces faces;
  auto add = [&](const std::vector<Vec3>& face) { AddFacing(faces, face, Centroid(face)); };
  for (int oct = 0; oct < 8; ++oct) {
    Vec3 sign(oct & 1 ? 1.0f : -1.0f, oct & 2 ? 1.0f : -1.0f, oct & 4 ? 1.0f : -1.0f);
    // The corner's triangular lattice a + b + c = s, in upward and downward triangles.
    for (int a = 0; a < s; ++a) {
      for (int b = 0; a + b < s; ++b) {
        int c = s - a - b;
        add({CornerPoint(box, sign, a, b, c), CornerPoint(box, sign, a + 1, b, c - 1),
             CornerPoint(box, sign, a, b + 1, c - 1)});
        if (a + b < s - 1) {
          add({CornerPoint(box, sign, a + 1, b, c - 1), CornerPoint(box, sign, a + 1, b + 1, c - 2),
               CornerPoint(box, sign, a, b + 1, c - 1)});
        }
      }
    }
  }
  // Edge strips join the borders of two neighbouring corners; axis is the edge's direction.
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (int q = 0; q < 4; ++q) {
      Vec3 lo(0.0f), hi(0.0f);
      lo[axis] = -1, hi[axis] = 1;
      lo[u] = hi[u] = q & 1 ? 1.0f : -1.0f;
      lo[v] = hi[v] = q & 2 ? 1.0f : -1.0f;
      auto at = [&](Vec3 sign, int step) {
        int steps[3] = {0, 0, 0};
        steps[u] = s - step, steps[v] = step;
        return CornerPoint(box, sign, steps[0], steps[1], steps[2]);
      };
      for (int k = 0; k < s; ++k) add({at(lo, k), at(lo, k + 1), at(hi, k + 1), at(hi, k)});
    }
  }
  // The six flat faces join the corners' pole points.
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float side : {-1.0f, 1.0f}) {
      std::vector<Vec3> face;
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        Vec3 sign(0.0f);
        sign[axis] = side, sign[u] = us[i], sign[v] = vs[i];
        int steps[3] = {0, 0, 0};
        steps[axis] = s;
        face.push_back(CornerPoint(box, sign, steps[0], steps[1], steps[2]));
      }
      add(face);
    }
  }
  return faces;
}

ShapeFaces BuildLathe(const LatheShape& lathe) {
  ShapeFaces faces;
  std::vector<Vec2> profile = lathe.profile;
  if (profile.size() < 2 || lathe.sides < 3) return faces;
  // Closed along the axis, a profile that runs up the outside is counter-clockwise in (radius, height).
  std::vector<Vec2> closed = profile;
  closed.insert(closed.begin(), Vec2(0.0f, profile.front().y));
  closed.push_back(Vec2(0.0f, profile.back().y));
  if (SignedArea2(closed) < 0.0f) std::reverse(profile.begin(), profile.end());

  const int n = lathe.sides;
  auto at = [&](Vec2 p, int j) {
    float angle = 2.0f * kPi * static_cast<float>(j % n) / static_cast<float>(n);
    return Vec3(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
  };
  auto outward = [&](Vec2 p0, Vec2 p1, float angle) {
    Vec2 d = p1 - p0;  // The outside lies to the right of the profile's direction.
    return Vec3(d.y * std::sin(angle), -d.x, d.y * std::cos(angle));
  };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    Vec2 p0 = profile[i], p1 = profile[i + 1];
    if (p0.x <= 0.0f && p1.x <= 0.0f) continue;
    if (p0.y == p1.y && (p0.x <= 0.0f || p1.x <= 0.0f)) {
      // A flat disc from the axis: one polygon.
      std::vector<Vec3> disc;
      Vec2 ring = p0.x > 0.0f ? p0 : p1;
      for (int j = 0; j < n; ++j) disc.push_back(at(ring, j));
      AddFacing(faces, disc, outward(p0, p1, 0.0f));
      continue;
    }
    for (int j = 0; j < n; ++j) {
      float mid = 2.0f * kPi * (static_cast<float>(j) + 0.5f) / static_cast<float>(n);
      std::vector<Vec3> face;
      if (p0.x > 0.0f)
        face.insert(face.end(), {at(p0, j), at(p0, j + 1)});
      else
        face.push_back(at(p0, j));
      if (p1.x > 0.0f)
        face.insert(face.end(), {at(p1, j + 1), at(p1, j)});
      else
        face.push_back(at(p1, j));
      AddFacing(faces, face, outward(p0, p1, mid));
    }
  }
  return faces;
}

ShapeFaces BuildLimb(const LimbShape& limb) {
  Vec3 axis = limb.to - limb.from;
  float length = Length(axis);
  Vec3 up = length > 0.0f ? axis / length : kUp;
  // Profile along the limb: from's pole, its rounded end, the taper, to's rounded end and pole.
  std::vector<Vec2> profile;
  int round = std::max(limb.round, 0);
  for (int k = round; k >= 1; --k) {
    float phi = 0.5f * kPi * static_cast<float>(k) / static_cast<float>(round);
    profile.emplace_back(limb.radii.x * std::cos(phi), -limb.radii.x * std::sin(phi));
  }
  if (round == 0) profile.emplace_back(0.0f, 0.0f);
  profile.emplace_back(limb.radii.x, 0.0f);
  profile.emplace_back(limb.radii.y, length);
  for (int k = 1; k <= round; ++k) {
    float phi = 0.5f * kPi * static_cast<float>(k) / static_cast<float>(round);
    profile.emplace_back(limb.radii.y * std::cos(phi), length + limb.radii.y * std::sin(phi));
  }
  if (round == 0) profile.emplace_back(0.0f, length);
  for (Vec2& p : profile) p.x = std::max(p.x, 0.0f);

  ShapeFaces faces = BuildLathe({profile, limb.sides});
  // The lathe stands on Y; turn it onto the limb's axis.
  Quat turn = FromToRotation(kUp, up);
  for (Vec3& p : faces.points) p = limb.from + Rotate(turn, p);
  return faces;
}

ShapeFaces BuildCylinder(const CylinderShape& cylinder) {
  float h = cylinder.height * 0.5f;
  return BuildLathe({{{0, -h}, {cylinder.radii.x, -h}, {cylinder.radii.y, h}, {0, h}}, cylinder.sides});
}

ShapeFaces BuildSphere(const SphereShape& sphere) {
  std::vector<Vec2> profile;
  for (int k = 0; k <= sphere.rings; ++k) {
    float phi = kPi * static_cast<float>(k) / static_cast<float>(sphere.rings);
    profile.emplace_back(sphere.radius * std::sin(phi), -sphere.radius * std::cos(phi));
  }
  profile.front().x = profile.back().x = 0.0f;
  return BuildLathe({profile, sphere.sides});
}

}  // namespace dusk
