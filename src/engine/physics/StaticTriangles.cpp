#include "engine/physics/StaticTriangles.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace dusk {
namespace {

constexpr int kSegments = 8;  // Around a sphere or capsule.
constexpr int kRings = 4;     // From pole to equator of a sphere or a capsule's cap.

/// Adds a convex shape given as rings of points (pole first and last) joined into quads.
void AddRings(const std::vector<std::vector<Vec3>>& rings, TriangleSoup& out) {
  const uint32_t base = static_cast<uint32_t>(out.vertices.size());
  for (const auto& ring : rings) out.vertices.insert(out.vertices.end(), ring.begin(), ring.end());
  const uint32_t n = static_cast<uint32_t>(rings[0].size());
  for (uint32_t r = 0; r + 1 < rings.size(); ++r)
    for (uint32_t s = 0; s < n; ++s) {
      uint32_t a = base + r * n + s, b = base + r * n + (s + 1) % n;
      uint32_t c = a + n, d = b + n;
      out.indices.insert(out.indices.end(), {a, d, b, a, c, d});
    }
}

void AddBox(const Mat4& m, Vec3 half, TriangleSoup& out) {
  const uint32_t base = static_cast<uint32_t>(out.vertices.size());
  for (int i = 0; i < 8; ++i) {
    Vec3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    out.vertices.push_back(Vec3(m * Vec4(corner, 1.0f)));
  }
  // Each face clockwise seen from outside in this left-handed frame.
  static const uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& f : faces)
    out.indices.insert(out.indices.end(),
                       {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
}

/// A sphere, or a capsule when `halfHeight` > 0, along the y axis of `m`.
void AddRound(const Mat4& m, float radius, float halfHeight, TriangleSoup& out) {
  std::vector<std::vector<Vec3>> rings;
  auto ring = [&](float y, float r) {
    std::vector<Vec3> points;
    for (int s = 0; s < kSegments; ++s) {
      float a = 2 * kPi * s / kSegments;
      points.push_back(Vec3(m * Vec4(r * std::sin(a), y, r * std::cos(a), 1.0f)));
    }
    rings.push_back(std::move(points));
  };
  for (int i = 0; i <= kRings; ++i) {  // Top cap, pole to equator.
    float a = 0.5f * kPi * i / kRings;
    ring(halfHeight + radius * std::cos(a), radius * std::sin(a));
  }
  for (int i = halfHeight > 0 ? 0 : 1; i <= kRings; ++i) {  // Bottom cap, equator to pole.
    float a = 0.5f * kPi * i / kRings;
    ring(-halfHeight - radius * std::sin(a), i == kRings ? 0.0f : radius * std::cos(a));  // An exact pole.
  }
  AddRings(rings, out);
}

}  // namespace

void CollectStaticTriangles(const SceneObject& root, TriangleSoup& out, uint32_t layerMask) {
  std::vector<Collider*> colliders;
  root.GetComponentsInChildren(colliders);
  for (const Collider* c : colliders) {
    if (!c->IsActiveAndEnabled() || c->IsTrigger() || c->AttachedBody()) continue;
    if (!(layerMask & (1u << c->Owner().Layer()))) continue;
    const Transform& t = c->GetTransform();
    ScaledShape s = c->Shape();
    Mat4 frame = TRS(t.Position() + t.Rotation() * s.centre, t.Rotation(), Vec3(1.0f));
    switch (s.kind) {
      case ShapeKind::Box: AddBox(frame, s.halfExtents, out); break;
      case ShapeKind::Sphere: AddRound(frame, s.radius, 0, out); break;
      case ShapeKind::Capsule: {
        // Turn the capsule's axis onto y.
        Quat toAxis = s.axis == 0 ? Euler(0, 0, 90) : (s.axis == 2 ? Euler(90, 0, 0) : kIdentity);
        AddRound(frame * glm::mat4_cast(toAxis), s.radius, s.halfHeight, out);
        break;
      }
      case ShapeKind::Mesh: {
        const auto& mesh = static_cast<const MeshCollider*>(c)->Mesh();
        if (!mesh) break;
        const Mat4 m = t.LocalToWorld();
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        for (const MeshVertex& v : mesh->vertices) out.vertices.push_back(Vec3(m * Vec4(v.position, 1.0f)));
        // A mirrored object turns its faces inside out: swap two corners to keep them clockwise.
        const bool mirrored = glm::determinant(Mat3(m)) < 0;
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
          uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], cc = mesh->indices[i + 2];
          if (mirrored) std::swap(b, cc);
          out.indices.insert(out.indices.end(), {base + a, base + b, base + cc});
        }
        break;
      }
    }
  }
}

}  // namespace dusk
