/*
 * Turns a path of points into a camera-facing strip, two vertices per point and two triangles per
 * segment. Trail keeps a newest-first queue of timed points behind a moving head; Update feeds and
 * ages it, and Upload puts the live head in front of the queue and passes that path to
 * UploadRibbon. Expiry happens only in Update, so a trail that is no longer updated keeps its
 * shape.
 */
#include "engine/render/Ribbon.h"

namespace dusk {

void UploadRibbon(Mesh& mesh, const std::vector<Vec3>& points, const RibbonStyle& style) {
  std::vector<BillboardVertex> vertices;
  std::vector<uint32_t> indices;
  if (points.size() >= 2) {
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
    float along = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
      if (i > 0) along += Distance(points[i - 1], points[i]);
      // Coincident points give a zero total; t then stays 0 instead of dividing by zero.
      const float t = total > 0.0f ? along / total : 0.0f;
      // The tangent averages both neighbours, so joints bend smoothly.
      const Vec3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < points.size() ? i + 1 : i];
      Vec3 axis = Normalize(next - prev);
      if (axis == kZero3) axis = kForward;
      const float half = LerpUnclamped(style.startWidth, style.endWidth, t) * 0.5f;
      const Color color = Lerp(style.startColor, style.endColor, t);
      // Both vertices share the point and differ only in side offset: a width of 0.1 gives -0.05
      // and 0.05.
      vertices.push_back({points[i], axis, {-half, 0.0f}, color, {t, 0.0f}});
      vertices.push_back({points[i], axis, {half, 0.0f}, color, {t, 1.0f}});
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
      const uint32_t a = i * 2;
      // Segment 1 has a = 2, giving triangles 2,4,3 and 3,4,5, which share the edge 3-4.
      for (uint32_t k : {a, a + 2, a + 1, a + 1, a + 2, a + 3}) indices.push_back(k);
    }
  }
  mesh.UploadBillboards(vertices, indices);
}

void Trail::Update(Vec3 position, float now) {
  head_ = position;
  now_ = now;
  if (points_.empty() || Distance(points_.front().position, position) >= minVertexDistance) {
    points_.push_front({position, now});
  }
  while (!points_.empty() && now - points_.back().born > time) points_.pop_back();
}

void Trail::Upload(Mesh& mesh) const {
  std::vector<Vec3> path;
  if (!points_.empty()) {
    path.push_back(head_);
    for (const Point& p : points_) {
      // A point just dropped sits exactly at the head; skipping it avoids a zero-length first
      // segment.
      if (p.position != head_ || path.size() > 1) path.push_back(p.position);
    }
  }
  RibbonStyle scaled = style;
  scaled.startWidth *= widthMultiplier;
  scaled.endWidth *= widthMultiplier;
  UploadRibbon(mesh, path, scaled);
}

}  // namespace dusk
