/*
 * Derives matrices from a camera's pose, lens and rectangle, and maps points between world,
 * viewport and target pixels. PixelRect feeds Aspect and Aspect feeds Projection, so results are
 * only as current as targetSize. Nothing is cached: a changed field counts from the next call, and
 * matrices are built and inverted anew each time. Conversions between world and screen pass
 * through viewport coordinates.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace dusk {

glm::ivec4 CameraView::PixelRect() const {
  const float w = static_cast<float>(targetSize.x), h = static_cast<float>(targetSize.y);
  // Edges are rounded, not sizes, so cameras sharing an edge meet without a gap: on 1001 pixels,
  // both halves round 500.5 to the same column.
  const int x0 = RoundToInt(Clamp01(rect.x) * w), y0 = RoundToInt(Clamp01(rect.y) * h);
  const int x1 = RoundToInt(Clamp01(rect.x + rect.z) * w), y1 = RoundToInt(Clamp01(rect.y + rect.w) * h);
  // At least one pixel each way, since Aspect and ScreenToViewport divide by these.
  return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

float CameraView::Aspect() const {
  const glm::ivec4 r = PixelRect();
  return static_cast<float>(r.z) / static_cast<float>(r.w);
}

Mat4 CameraView::View() const { return glm::inverse(TRS(position, rotation, kOne3)); }

Mat4 CameraView::Projection() const {
  if (orthographic) {
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Vec3 CameraView::WorldToViewport(Vec3 world) const {
  const Vec4 clip = ViewProjection() * Vec4(world, 1.0f);
  // Measured along the view direction because clip z is not in metres.
  const float depthAhead = Dot(world - position, Forward());
  // A point on the camera's own plane has no projection; keep it finite.
  const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depthAhead};
}

Vec3 CameraView::ViewportToWorld(Vec3 viewport) const {
  const Vec2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
  const Mat4 inverseProjection = glm::inverse(Projection());
  Vec4 near = inverseProjection * Vec4(ndc, -1.0f, 1.0f);
  Vec3 viewPoint = Vec3(near) / near.w;  // On the near plane, in view space (z forward).
  if (orthographic) {
    viewPoint.z = viewport.z;
  } else {
    // Perspective rays meet at the eye, so the whole point scales: from z 0.1 to a wanted 10 is a
    // factor of 100. Orthographic rays are parallel and only z changes.
    viewPoint *= viewport.z / viewPoint.z;
  }
  return position + Rotate(rotation, viewPoint);
}

Vec3 CameraView::ViewportToScreen(Vec3 viewport) const {
  const glm::ivec4 r = PixelRect();
  return {static_cast<float>(r.x) + viewport.x * static_cast<float>(r.z),
          static_cast<float>(r.y) + viewport.y * static_cast<float>(r.w), viewport.z};
}

Vec3 CameraView::ScreenToViewport(Vec3 screen) const {
  const glm::ivec4 r = PixelRect();
  return {(screen.x - static_cast<float>(r.x)) / static_cast<float>(r.z),
          (screen.y - static_cast<float>(r.y)) / static_cast<float>(r.w), screen.z};
}

Vec3 CameraView::WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
Vec3 CameraView::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Ray CameraView::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 from = ViewportToWorld({viewport, nearClip});
  const Vec3 to = ViewportToWorld({viewport, nearClip + 1.0f});
  return {from, Normalize(to - from)};
}

Ray CameraView::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay(Vec2(ScreenToViewport({screen, 0.0f})));
}

void CameraView::FrustumPlanes(Plane out[6]) const { dusk::FrustumPlanes(ViewProjection(), out); }

}  // namespace dusk
