#include "game/meta/MenuBackdrop.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/components/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {

constexpr float kTwoPi = 6.2831853f;

}  // namespace

void MenuBackdrop::Describe(dusk::Schema<MenuBackdrop>& schema) {
  schema.Field("Scene", &MenuBackdrop::Scene)
      .Field("CameraRig", &MenuBackdrop::CameraRig)
      .Field("Walkers", &MenuBackdrop::Walkers)
      .Field("Lamp", &MenuBackdrop::Lamp)
      .Field("NearZ", &MenuBackdrop::NearZ)
      .Field("FarZ", &MenuBackdrop::FarZ)
      .Field("SwayYaw", &MenuBackdrop::SwayYaw)
      .Field("SwaySeconds", &MenuBackdrop::SwaySeconds);
}

bool MenuBackdrop::Showing() const {
  const dusk::SceneObject* scene = Scene.Get();
  return scene && scene->ActiveInHierarchy();
}

void MenuBackdrop::OnCreated() {
  if (dusk::Transform* rig = CameraRig.Get()) cameraEuler_ = rig->LocalEulerAngles();
  if (dusk::Light* lamp = Lamp.Get()) lampIntensity_ = lamp->Intensity;
}

void MenuBackdrop::OnAfterFrame() {
  // Without a menu there is nothing to stand behind; with a battle on its way or running, the map is the scene.
  const GameMenu* menu = GameMenu::Instance();
  Show(menu && menu->IsIdle());
  if (!Showing()) return;
  float dt = dusk::GameTime().unscaledDeltaTime;
  clock_ += dt;
  Walk(dt);
  Sway();
  Flicker();
}

void MenuBackdrop::Show(bool show) {
  dusk::SceneObject* scene = Scene.Get();
  if (scene && scene->ActiveInHierarchy() != show) scene->SetActive(show);
}

void MenuBackdrop::Walk(float dt) {
  if (dt <= 0) return;
  dusk::SceneObject* scene = Scene.Get();
  if (!scene) return;
  dusk::Transform& space = scene->GetTransform();
  for (const dusk::Ref<dusk::Animator>& walker : Walkers) {
    dusk::Animator* animator = walker.Get();
    if (!animator) continue;
    // Set every frame: the animator takes its controller, and with it this parameter, after this object is made.
    animator->Runtime().SetFloat("Speed", 1.0f);
    // The animator leaves root motion to whoever moves the body: here it carries the walker over the ground.
    dusk::Vec3 step = animator->Runtime().DeltaPosition();
    step.y = 0;
    dusk::Transform& body = animator->GetTransform();
    dusk::Vec3 local = space.InverseTransformPoint(body.Position() + step);
    if (local.z < NearZ) local.z += FarZ - NearZ;
    body.SetPosition(space.TransformPoint(local));
  }
}

void MenuBackdrop::Sway() {
  dusk::Transform* rig = CameraRig.Get();
  if (!rig || SwaySeconds <= 0) return;
  float phase = kTwoPi * clock_ / SwaySeconds;
  rig->SetLocalEulerAngles(
      {cameraEuler_.x + 0.6f * std::sin(phase * 2.0f), cameraEuler_.y + SwayYaw * std::sin(phase), cameraEuler_.z});
}

void MenuBackdrop::Flicker() {
  dusk::Light* lamp = Lamp.Get();
  if (!lamp) return;
  // Two beating waves and a short drop every few seconds: a failing tube, the same on every run.
  float wobble = 0.9f + 0.06f * std::sin(clock_ * 11.0f) + 0.04f * std::sin(clock_ * 29.0f);
  float drop = std::fmod(clock_, 4.7f) < 0.12f ? 0.35f : 1.0f;
  lamp->Intensity = lampIntensity_ * wobble * drop;
}

}  // namespace duskline
