// The battle camera's pose: state choice, pivots and offsets, aim limits, and the first-person placement.
#include <algorithm>

#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/hud/ThirdPersonController.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/IGunAction.h"

namespace duskline {

namespace {
constexpr float kZoneTurnWindow = 1.5f;  // s after a zone completes during which the corner offset fades
// m from the zone's first cover: nearer than the first, the running view looks the way the cover faces; beyond the
// second, along the run; between them, a share of the way from one to the other.
constexpr float kCoverFacingNear = 3.0f;
constexpr float kCoverFacingFar = 10.0f;

ThirdPersonInput* InputOf(const CharacterMotor& motor) {
  Actor* actor = motor.GetActor();
  return actor ? actor->Owner().GetComponent<ThirdPersonInput>() : nullptr;
}

BaseGun* ActiveGunOf(const CharacterMotor& motor) { return motor.ActiveWeapon().Gun(); }

IGunAction* ViewOf(BaseGun* gun) { return gun ? gun->GunAction.Get() : nullptr; }
}  // namespace

dusk::Vec3 ThirdPersonCamera::ShoulderPivot(bool left) const {
  const CharacterMotor* motor = Target.Get();
  if (!motor) return dusk::Vec3(0);
  const bool crouched = motor->IsCrouching() || (motor->IsInLowCover() && !motor->IsAimingThroughCoverPlane());
  dusk::Vec3 p = crouched ? motor->ShoulderSettings.Crouching : motor->ShoulderSettings.Standing;
  if (left) p.x = -p.x;
  return p;
}

void ThirdPersonCamera::UpdateForCharacterMotor() {
  hasAskedForLateUpdate_ = false;
  CharacterMotor* motor = Target.Get();
  if (!motor) return;
  ThirdPersonController* controller = Controller();
  ThirdPersonInput* input = InputOf(*motor);
  GameWorld* world = GameWorld::Instance();
  const float dt = GameHelper::deltaTime();

  BaseGun* gun = ActiveGunOf(*motor);
  currentScopeInfo_ = gun && gun->ScopeId() >= 1 ? gun->ScopeInfo() : nullptr;
  if (!motor->IsExitingFromCoverOffset() && !motor->IsInCoverOffset()) exitZoom_ = false;

  if (controller) {
    const bool autoZoom = UserData::IsAutoScope && controller->FireInput && currentScopeInfo_ &&
                          !motor->IsDualWielding && (motor->IsAiming() || motor->IsHoldAiming());
    if (autoZoom) {
      // The zoom waits for the body to be in its aim pose, which its animator times; a body seen in first person
      // runs no animator, and its pose is its aiming gun.
      const Actor* actor = motor->GetActor();
      const bool posed = actor && !actor->IsShowAvatar ? motor->IsAimingGun() : motor->CurrentAimDuration > 0;
      if (!controller->ZoomInput && posed) {
        controller->ZoomInput = true;
        exitZoom_ = false;
      }
    } else if (controller->ZoomInput) {
      controller->ZoomInput = false;
      exitZoom_ = true;
      IsZoomLocked = false;
    }
  }

  // Corner offset: follow the body's step out of an open corner.
  const bool atOpenCorner = (motor->IsNearLeftCorner() && motor->IsByAnOpenLeftCorner()) ||
                            (motor->IsNearRightCorner() && motor->IsByAnOpenRightCorner());
  const dusk::Vec3 position = motor->GetTransform().Position();
  if (atOpenCorner) {
    motorOffsetIntensity_ = Util::Lerp(motorOffsetIntensity_, 1.0f, changeDurationFrame);
    motorOffset_ = dusk::Lerp(motorOffset_, motor->ClosestCoverPosition() - position, motorOffsetIntensity_);
  } else if (world && GameHelper::GameTime() - world->ZoneCompleteTime < kZoneTurnWindow) {
    motorOffsetIntensity_ = dusk::Lerp(motorOffsetIntensity_, 0.0f, changeDurationSpeed * dt);
    motorOffset_ = dusk::Lerp(motorOffset_, dusk::Vec3(0), motorOffsetIntensity_ * changeDurationSpeed * dt);
  } else {
    motorOffsetIntensity_ = 0;
    motorOffset_ = Util::Lerp(motorOffset_, dusk::Vec3(0), changeDurationFrame);
  }
  motorPosition_ = position + motorOffset_;
  motorRotation_ = motor->GetTransform().Rotation();

  IGunAction* view = ViewOf(gun);
  if (view && input) view->SetIsFireReady(input->IsFireReady);
  UpdatePosition();

  // State choice (first match wins): crosshair weight w and blend factor f.
  const CameraState* state = &States.Default;
  float w = 0, f = 1;
  stateName_ = "Default";
  if (!motor->IsAlive) {
    state = &States.Dead, stateName_ = "Dead";
  } else if (controller && controller->Mode() == ControllerMode::Melee) {
    state = &States.Melee, stateName_ = "Melee";
  } else if (motor->IsClimbing()) {
    state = &States.Climb, stateName_ = "Climb";
  } else if (motor->IsCrouching()) {
    state = &States.Crouch, stateName_ = "Crouch";
    w = motor->IsAiming() ? 1.0f : 0.0f;
  } else if (motor->WouldAim()) {
    state = &States.Aim, stateName_ = "Aim";
    w = 1, f = 0.5f;
  }
  lastState_ = *state;

  CameraState used = *state;
  if (isMirrored_) {
    if (used.CustomMirror) {
      used.Offset = used.MirrorOffset;
      used.Pivot = used.MirrorPivot;
      used.ConstantPivot = used.MirrorConstantPivot;
    } else {
      used.Offset.x = -used.Offset.x;
      used.ConstantPivot.x = -used.ConstantPivot.x;
      used.Orientation.y = -used.Orientation.y;
      if (used.Pivot == CameraPivot::rightShoulder)
        used.Pivot = CameraPivot::leftShoulder;
      else if (used.Pivot == CameraPivot::leftShoulder)
        used.Pivot = CameraPivot::rightShoulder;
    }
  }
  const dusk::Vec3 pivot =
      used.Pivot == CameraPivot::constant ? used.ConstantPivot : ShoulderPivot(used.Pivot == CameraPivot::leftShoulder);
  if (view && view->IsAiming()) w = 0;
  cameraFollowVelocity_ = UserData::IsCenterCrosshair ? dusk::Vec2(1, 1) : used.FollowVelocity;
  crosshairAlpha_ = Util::Lerp(crosshairAlpha_, w, changeDurationFrame);
  orientation_ = Util::Lerp(orientation_, used.Orientation, changeDurationFrame);

  pivot_ = pivot;
  offset_ = used.Offset;
  if (controller && (controller->ZoomInput || exitZoom_)) {
    currentPivot_ = Util::Lerp(currentPivot_, pivot_, changeZoomFrame);
    currentOffset_ = Util::Lerp(currentOffset_, offset_, changeZoomFrame);
  } else {
    currentPivot_ = dusk::Lerp(currentPivot_, pivot_, changeDurationSpeed * dt * f);
    currentOffset_ = dusk::Lerp(currentOffset_, offset_, changeDurationSpeed * dt * f);
  }

  // Aim limits: the aim point leaves the centre of the view at most as far as its edge.
  const float half = currentFieldOfView * 0.5f;
  const dusk::Camera* camera = camera_.Get();
  const float aspect = camera ? camera->Aspect() : 9.0f / 16.0f;
  if (1 - cameraFollowVelocity_.x > 0) {
    const float limit = half / (1 - cameraFollowVelocity_.x);
    MinAngle.x = std::max(-limit, used.MinAngle.x);
    MaxAngle.x = std::min(limit, used.MaxAngle.x);
  } else {
    MinAngle.x = used.MinAngle.x;
    MaxAngle.x = used.MaxAngle.x;
  }
  if (1 - cameraFollowVelocity_.y > 0) {
    const float limit = half * aspect / (1 - cameraFollowVelocity_.y);
    MinAngle.y = std::max(-limit, used.MinAngle.y);
    MaxAngle.y = std::min(limit, used.MaxAngle.y);
  } else {
    MinAngle.y = used.MinAngle.y;
    MaxAngle.y = used.MaxAngle.y;
  }

  // Running to the first cover of a zone turns the view with the run and eases the aim back to the centre. Over the
  // last metres the view turns to the way the cover faces instead: a short step to a cover off to one side (out of
  // a lift, say) swung the view along it onto the wall beside the lane, and back again on arrival.
  if (input && motor->IsMoving() && !motor->IsInCover() && world && !world->NextAreaTargetUsed) {
    const dusk::Vec3 direction = motor->MovementDirection();
    if (dusk::LengthSq(dusk::Flat(direction)) > 0) {
      float heading = Util::HorizontalAngle(direction);
      if (const dusk::Transform* cover = world->NextAreaTarget.Get()) {
        const float facing = cover->EulerAnglesWorld().y;
        const float left = dusk::Length(dusk::Flat(world->NextAreaTargetPos - motor->GetTransform().Position()));
        const float share = std::clamp((left - kCoverFacingNear) / (kCoverFacingFar - kCoverFacingNear), 0.0f, 1.0f);
        heading = facing + dusk::DeltaAngle(facing, heading) * share;
      }
      const float d = dusk::DeltaAngle(HorizontalTarget, heading);
      if (!dusk::Approximately(d, 0)) HorizontalTarget += Util::Lerp(0.0f, d, changeDurationFrame);
    }
    input->FireAngles = dusk::Lerp(input->FireAngles, dusk::Vec3(0), dt * changeDurationSpeed);
  }

  if (controller && controller->IsZooming() && AskForSmoothRotations) motor->InputSmoothRotation();
  motor->InputPreciseHands();
}

void ThirdPersonCamera::CalculatePositionAndTarget(float yaw, float pitch, dusk::Vec3& position,
                                                   dusk::Vec3& target) const {
  const dusk::Quat rotation = dusk::Euler(pitch, yaw, 0);
  position = motorPosition_ + motorRotation_ * currentPivot_ + rotation * currentOffset_;
  target = position + rotation * dusk::kForward * CurrentAimDistance;
  if (ShakingAffectsAim) {
    const dusk::Transform& t = camera_ ? camera_->GetTransform() : GetTransform();
    const dusk::Quat shake = dusk::AngleAxis(shake_.x, t.Right()) * dusk::AngleAxis(shake_.y, t.Up());
    target = position + shake * (target - position);
  }
}

void ThirdPersonCamera::UpdatePosition() {
  CharacterMotor* motor = Target.Get();
  if (!motor) return;
  dusk::Transform& t = camera_ ? camera_->GetTransform() : GetTransform();
  BaseGun* gun = ActiveGunOf(*motor);
  IGunAction* view = ViewOf(gun);
  dusk::Transform* base = view ? view->CameraBase().Get() : nullptr;
  const dusk::Vec3 bodyPosition = motor->GetTransform().Position();
  if (base) {
    t.SetPosition(base->Position());
    cameraOffsetFromBody_ = t.Position() - bodyPosition;
    hasCameraOffset_ = true;
    ThirdPersonController* controller = Controller();
    view->SetIsZooming(controller && controller->ZoomInput);
    view->SetIsWalking(motor->IsMoving());
    view->SetIsRunning(motor->IsSprinting());
    if (!view->IsArmsViewing()) {
      view->OnEnterArmsViewing();
      motor->OnInvisible();  // the camera stands inside the body's head
    }
  } else if (hasCameraOffset_) {
    // No gun in hand (battle start, a weapon change): keep the last offset from the body.
    t.SetPosition(bodyPosition + cameraOffsetFromBody_);
  }
  const float yaw = Horizontal + cameraFollowVelocity_.y * HorizontalOffset;
  const float pitch = Vertical + cameraFollowVelocity_.x * VerticalOffset;
  dusk::Vec3 position, target;
  CalculatePositionAndTarget(yaw, pitch, position, target);
  if (dusk::LengthSq(target - t.Position()) > 0) t.LookAt(target);
}

dusk::Vec3 ThirdPersonCamera::CalculateAimTarget() {
  dusk::Vec3 position, target;
  CalculatePositionAndTarget(Horizontal + HorizontalOffset, Vertical + VerticalOffset, position, target);
  AimCameraPosition = position;
  return target;
}

void ThirdPersonCamera::Reset() {
  GameWorld* world = GameWorld::Instance();
  if (!world || !world->IsRunning) return;
  VerticalOffset = HorizontalOffset = 0;
  if (CharacterMotor* motor = Target.Get())
    if (ThirdPersonInput* input = InputOf(*motor)) input->FireAngles = dusk::Vec3(0);
  dusk::Vec3 position, target;
  CalculatePositionAndTarget(HorizontalTarget, Vertical, position, target);
  AimPosition = AimTargetPosition = target;
}

}  // namespace duskline
