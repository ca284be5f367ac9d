/*
 * Keeps what the battle camera carries from pose to pose: the motor it follows, the side it looks
 * from, the running shake and the base yaw. The per-frame step renews the links to the target,
 * advances the shake and settles the mirrored side, which the pose update then reads. The
 * after-frame step passes the aim point to the crosshair, copies the input's aim angles and eases
 * the base yaw. Two of the shake overloads only decide whether the main camera shakes and how
 * strongly, then hand over to the third.
 */
#include "game/hud/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/hud/ThirdPersonController.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/hud/VisualRandom.h"

namespace duskline {

namespace {
constexpr float kMinShakeDistance = 0.1f;    // m
constexpr float kMinShakeIntensity = 0.01f;  // weaker shakes are ignored

bool WorldSuspended() {
  GameWorld* world = GameWorld::Instance();
  return world && world->IsSuspended;
}
}  // namespace

void ThirdPersonCamera::Describe(dusk::Schema<ThirdPersonCamera>& s) {
  s.Field("ShakingAffectsAim", &ThirdPersonCamera::ShakingAffectsAim)
      .Field("AskForSmoothRotations", &ThirdPersonCamera::AskForSmoothRotations)
      .Field("States", &ThirdPersonCamera::States)
      .Field("changeDurationFrame", &ThirdPersonCamera::changeDurationFrame)
      .Field("changeZoomFrame", &ThirdPersonCamera::changeZoomFrame)
      .Field("changeDurationSpeed", &ThirdPersonCamera::changeDurationSpeed)
      .Field("Target", &ThirdPersonCamera::Target);
}

ThirdPersonCamera* ThirdPersonCamera::Main() {
  dusk::Camera* camera = dusk::Camera::Main();
  return camera ? camera->GetComponent<ThirdPersonCamera>() : nullptr;
}

dusk::Camera* ThirdPersonCamera::SceneCamera() const { return camera_.Get(); }

float ThirdPersonCamera::CurrentFOV() const {
  const dusk::Camera* camera = camera_.Get();
  return camera ? camera->FieldOfView : currentFieldOfView;
}

float ThirdPersonCamera::ShakeOffset() const { return std::max(std::abs(shakeTarget_.x), std::abs(shakeTarget_.y)); }

void ThirdPersonCamera::OnCreated() {
  camera_ = Owner().GetComponentInChildren<dusk::Camera>(true);
  offset_ = States.Default.Offset;
  const dusk::Vec3 euler = GetTransform().EulerAnglesWorld();
  Horizontal = euler.y;
  // Pitch is kept signed, so that aim offsets can simply be added: a reading of 350 becomes -10,
  // ten degrees up.
  Vertical = euler.x > 180 ? euler.x - 360 : euler.x;
  HorizontalTarget = Horizontal;
  stateFOV_ = States.Default.FOV;
  stateNearClip_ = States.Default.NearClip;
  lastState_ = States.Default;
  currentFieldOfView = States.Default.FOV;
}

ThirdPersonController* ThirdPersonCamera::Controller() {
  CharacterMotor* motor = Target.Get();
  if (!motor) return nullptr;
  // Looked up again when the cached controller is gone or belongs to another motor, so a changed
  // target does not yield the old one.
  if (!controller_ || controller_->Owner().GetComponent<CharacterMotor>() != motor)
    controller_ = motor->Owner().GetComponent<ThirdPersonController>();
  return controller_.Get();
}

void ThirdPersonCamera::OnFrame() {
  if (WorldSuspended()) return;
  if (Target != cachedTarget_) {
    cachedTarget_ = Target;
    controller_.Reset();
    Owner().SendMessage("OnTargetChange");
  }
  const float dt = GameHelper::deltaTime();
  if (shakeTime_ > 0) {
    shake_ = Util::Lerp(shake_, shakeTarget_, 20);
    // Once the shake is close to its target a new random one is drawn, scaled by the square of the
    // time left: halfway through, 0.5 × 0.5 leaves a quarter of the intensity.
    if (dusk::Distance(shake_, shakeTarget_) < 1) {
      const float share = shakeDuration_ > 0 ? shakeTime_ / shakeDuration_ : 0;
      shakeTarget_ = VisualRandom().InsideUnitSphere() * (share * share) * shakeIntensity_;
      shakeTarget_.z = 0;
    }
    shakeTime_ -= dt;
  } else {
    shake_ = Util::Lerp(shake_, dusk::Vec3(0), 10);
  }
  CharacterMotor* motor = Target.Get();
  // Controller() has to run first: it refreshes controller_, which the block reads directly.
  if (motor && Controller()) {
    // In tall cover the side follows the open left corner. Elsewhere a mirrored view is kept until
    // zooming ends, so it does not change sides in mid-zoom.
    if (motor->IsInTallCover()) {
      isMirrored_ = motor->IsByAnOpenLeftCorner();
    } else if (isMirrored_ && !(controller_->ZoomInput || motor->IsZooming())) {
      isMirrored_ = false;
    }
    if (isMirrored_) motor->InputMirror();
  }
  if (motor) {
    hasAskedForLateUpdate_ = true;
    motor->AskForLateUpdate(*this);
  } else {
    hasAskedForLateUpdate_ = false;
  }
}

void ThirdPersonCamera::OnAfterFrame() {
  if (!hasAskedForLateUpdate_) UpdateForCharacterMotor();
  if (GameWorld* world = GameWorld::Instance()) world->UpdateCrossHair(AimPosition, crosshairAlpha_);
  if (CharacterMotor* motor = Target.Get()) {
    if (Actor* actor = motor->GetActor()) {
      if (ThirdPersonInput* input = actor->Owner().GetComponent<ThirdPersonInput>()) {
        HorizontalOffset = input->FireAngles.y;
        VerticalOffset = input->FireAngles.x;
      }
    }
  }
  if (!dusk::Approximately(Horizontal, HorizontalTarget))
    Horizontal = dusk::LerpAngle(Horizontal, HorizontalTarget, GameHelper::deltaTime() * changeDurationSpeed);
  if (dusk::Camera* camera = camera_.Get()) camera->FieldOfView = GameHelper::AdaptiveFov(currentFieldOfView);
}

void ThirdPersonCamera::Shake(dusk::Vec3 position, float intensity, float time) {
  ThirdPersonCamera* camera = Main();
  if (!camera) return;
  // The floor keeps the division below finite at zero distance. Intensity 1 gives 100 / 400 = 0.25
  // at 2 m, but 0.0025 at 20 m, which is ignored.
  const float d = std::max(kMinShakeDistance, dusk::Distance(camera->GetTransform().Position(), position));
  const float effective = intensity * 100 / ((10 * d) * (10 * d));
  if (effective <= kMinShakeIntensity) return;
  camera->Shake(effective, time);
}

void ThirdPersonCamera::Shake(const CharacterMotor* motor, float intensity, float time) {
  ThirdPersonCamera* camera = Main();
  // Without the null check a null motor would match a camera that has no target.
  if (!camera || !motor || camera->Target.Get() != motor) return;
  camera->Shake(intensity, time);
}

// Replaces a running shake rather than adding to it. shake_ keeps its value, so the view eases on
// from where it is.
void ThirdPersonCamera::Shake(float intensity, float time) {
  shakeTime_ = time;
  shakeDuration_ = time;
  shakeIntensity_ = intensity;
  shakeTarget_ = dusk::Vec3(0.0f);
}

}  // namespace duskline
