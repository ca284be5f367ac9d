#pragma once
// What a camera sees and how it maps points: projection, viewport, clearing and layers. Viewport points run 0..1 from
// the bottom left of the camera's own rectangle with z the signed distance in front of the camera, so a point behind
// it has a negative z (and its x and y come out mirrored); screen points are pixels of the target, y up.

#include <cstdint>

#include "engine/math/Math.h"

namespace dusk {

class RenderTexture;

enum class ClearFlags : uint8_t {
  Sky,      ///< Colour and depth; the sky fills what nothing covers.
  Color,    ///< Colour and depth, to the background colour.
  Depth,    ///< Depth alone: drawn over what earlier cameras left (the weapon camera).
  Nothing,  ///< Neither.
};

struct CameraView {
  Vec3 position{0.0f};
  Quat rotation = kIdentity;
  float fieldOfView = 60.0f;  ///< Vertical, degrees.
  bool orthographic = false;
  float orthographicSize = 5.0f;  ///< Half the height seen, metres.
  float nearClip = 0.1f;          ///< Metres.
  float farClip = 200.0f;         ///< Metres.
  Vec4 rect{0, 0, 1, 1};          ///< x, y, width, height as shares of the target, from its bottom left.
  ClearFlags clear = ClearFlags::Sky;
  Color background{0.1f, 0.1f, 0.12f, 1.0f};
  uint32_t cullingMask = 0xffffffffu;  ///< Bit n draws layer n.
  float depth = 0.0f;                  ///< Cameras draw from the lowest depth up.
  RenderTexture* target = nullptr;     ///< None: the screen.
  IVec2 targetSize{1, 1};              ///< Pixels of the target; the renderer keeps it current.
  /// The sun's shadow map is fitted to the first camera that asks, else to the first perspective one.
  bool fitsShadows = false;
  bool fog = true;  ///< Off for cameras of the interface.
  /// Drawn into the picture whose edges are smoothed; cameras after the first that is not (the interface) are not.
  bool antialiased = true;

  /// Pixels of the camera's rectangle on its target: x, y, width, height.
  glm::ivec4 PixelRect() const;
  float Aspect() const;
  Vec3 Forward() const { return Rotate(rotation, kForward); }
  Mat4 View() const;
  Mat4 Projection() const;
  Mat4 ViewProjection() const { return Projection() * View(); }

  Vec3 WorldToViewport(Vec3 world) const;
  /// The point at viewport x, y and z metres in front of the camera.
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 ScreenToViewport(Vec3 screen) const;
  Vec3 ViewportToScreen(Vec3 viewport) const;
  /// From the near plane through a viewport point.
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  /// Inward planes: left, right, bottom, top, near, far.
  void FrustumPlanes(Plane out[6]) const;
};

}  // namespace dusk
