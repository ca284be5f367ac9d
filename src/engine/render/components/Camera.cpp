/*
 * Registers enabled cameras with RenderSystem and turns a camera's fields, transform and target
 * into a CameraView. The projection helpers call View each time, so they follow a change to a
 * field at once.
 */
#include "engine/render/components/Camera.h"

#include "engine/render/Texture.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = RenderSystem::Get().Cameras();
  for (Camera* camera : cameras) {
    if (camera->Owner().CompareTag("MainCamera")) return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

const CameraView& Camera::View() const {
  // One cached view is refilled by each call, so a reference kept from an earlier call shows the
  // new values.
  CameraView& v = view_;
  const Transform& t = GetTransform();
  v.position = t.Position();
  v.rotation = t.Rotation();
  v.fieldOfView = FieldOfView;
  v.orthographic = Orthographic;
  v.orthographicSize = OrthographicSize;
  v.nearClip = NearClip;
  v.farClip = FarClip;
  v.rect = Rect;
  v.clear = Clear;
  v.background = Background;
  v.cullingMask = static_cast<uint32_t>(CullingMask);
  v.depth = Depth;
  v.fitsShadows = FitsShadows;
  v.fog = Fog;
  v.antialiased = Antialiased;
  // A plain pointer: target_ keeps the texture alive, so the view must not outlast a change of
  // target.
  v.target = target_.get();
  v.targetSize = target_ != nullptr ? target_->Size() : RenderSystem::Get().ScreenSize();
  return v;
}

void Camera::OnEnabled() { RenderSystem::Get().Add(*this); }
void Camera::OnDisabled() { RenderSystem::Get().Remove(*this); }

}  // namespace dusk
