#pragma once
// A camera on a scene object: its lens and how it draws, placed by the object's transform. Cameras draw in order of
// Depth; the one tagged "MainCamera" is the main camera.

#include <cstdint>
#include <memory>

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace dusk {

class RenderTexture;

class Camera final : public Component {
 public:
  float FieldOfView = 60.0f;  ///< Vertical, degrees.
  bool Orthographic = false;
  float OrthographicSize = 5.0f;  ///< Half the height seen, metres.
  float NearClip = 0.1f;          ///< Metres.
  float FarClip = 200.0f;         ///< Metres.
  Vec4 Rect{0, 0, 1, 1};          ///< Shares of the target from its bottom left: x, y, width, height.
  ClearFlags Clear = ClearFlags::Sky;
  Color Background{0.1f, 0.1f, 0.12f, 1.0f};
  int64_t CullingMask = 0xffffffff;  ///< Bit n draws layer n.
  float Depth = 0.0f;
  bool FitsShadows = false;  ///< The sun's shadows are fitted to this camera's view.
  bool Fog = true;
  bool Antialiased = true;

  static void Describe(Schema<Camera>& s) {
    s.Field("FieldOfView", &Camera::FieldOfView).Field("Orthographic", &Camera::Orthographic);
    s.Field("OrthographicSize", &Camera::OrthographicSize).Field("NearClip", &Camera::NearClip);
    s.Field("FarClip", &Camera::FarClip).Field("Rect", &Camera::Rect).Field("Clear", &Camera::Clear);
    s.Field("Background", &Camera::Background).Field("CullingMask", &Camera::CullingMask);
    s.Field("Depth", &Camera::Depth).Field("FitsShadows", &Camera::FitsShadows).Field("Fog", &Camera::Fog);
    s.Field("Antialiased", &Camera::Antialiased);
  }

  /// The enabled camera tagged "MainCamera", else the first enabled one; nullptr when there is none.
  static Camera* Main();

  /// Draws into a texture instead of the screen (a scope's lens); none for the screen.
  void SetTarget(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
  const std::shared_ptr<RenderTexture>& Target() const { return target_; }

  /// The lens as it stands now: the transform's pose, the fields, the target's size.
  const CameraView& View() const;
  float Aspect() const { return View().Aspect(); }
  Vec3 WorldToViewportPoint(Vec3 world) const { return View().WorldToViewport(world); }
  Vec3 WorldToScreenPoint(Vec3 world) const { return View().WorldToScreen(world); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorld(screen); }
  Vec3 ViewportToScreenPoint(Vec3 viewport) const { return View().ViewportToScreen(viewport); }
  Ray ScreenPointToRay(Vec2 screen) const { return View().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(Vec2 viewport) const { return View().ViewportPointToRay(viewport); }
  void FrustumPlanes(Plane out[6]) const { View().FrustumPlanes(out); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::shared_ptr<RenderTexture> target_;
  mutable CameraView view_;
};

}  // namespace dusk
