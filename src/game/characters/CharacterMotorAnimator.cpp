// The motor's animator step: each late frame the body's state goes into the named parameters of its animator.

#include <string_view>

#include "engine/animation/AnimatorRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/LocomotionMath.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameHelper.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

using dusk::Vec3;

namespace {

float FrameTime() { return dusk::World::Get().GetTime().deltaTime; }

// The parameters the motor sets every frame, each looked up by name once.
const dusk::AnimatorParameter kMovementSpeed("MovementSpeed");
const dusk::AnimatorParameter kIsDead("IsDead");
const dusk::AnimatorParameter kIsUsingWeapon("IsUsingWeapon");
const dusk::AnimatorParameter kCrouchToStand("CrouchToStand");
const dusk::AnimatorParameter kRotation("Rotation");
const dusk::AnimatorParameter kSpeed("Speed");
const dusk::AnimatorParameter kAimSpeed("AimSpeed");
const dusk::AnimatorParameter kAimRotation("AimRotation");
const dusk::AnimatorParameter kSmoothRotation("SmoothRotation");
const dusk::AnimatorParameter kIsMirrored("IsMirrored");
const dusk::AnimatorParameter kMovementX("MovementX");
const dusk::AnimatorParameter kMovementZ("MovementZ");
const dusk::AnimatorParameter kIsFalling("IsFalling");
const dusk::AnimatorParameter kIsGrounded("IsGrounded");
const dusk::AnimatorParameter kIsWeaponReady("IsWeaponReady");
const dusk::AnimatorParameter kIdleToAim("IdleToAim");
const dusk::AnimatorParameter kIsInCover("IsInCover");
const dusk::AnimatorParameter kIsInLowCover("IsInLowCover");
const dusk::AnimatorParameter kIsInTallLeftCover("IsInTallLeftCover");
const dusk::AnimatorParameter kIsInTallCoverBack("IsInTallCoverBack");
const dusk::AnimatorParameter kCoverDirection("CoverDirection");
const dusk::AnimatorParameter kCoverHeight("CoverHeight");
const dusk::AnimatorParameter kThrowAngle("ThrowAngle");
const dusk::AnimatorParameter kClimbHeight("ClimbHeight");
const dusk::AnimatorParameter kIsVault("IsVault");
const dusk::AnimatorParameter kHasGrenade("HasGrenade");
const dusk::AnimatorParameter kShutdown("Shutdown");
const dusk::AnimatorParameter kGunType("GunType");
const dusk::AnimatorParameter kMeleeType("MeleeType");
const dusk::AnimatorParameter kWeaponType("WeaponType");
const dusk::AnimatorParameter kWeaponSubId("WeaponSubId");
const dusk::AnimatorParameter kIsTool("IsTool");
const dusk::AnimatorParameter kIsBlocking("IsBlocking");
const dusk::AnimatorParameter kBody("Body");
const dusk::AnimatorParameter kBodyValue("BodyValue");
const dusk::AnimatorParameter kGunVariant("GunVariant");
const dusk::AnimatorParameter kTool("Tool");
const dusk::AnimatorParameter kIsAlternateUse("IsAlternateUse");

// The index from GetWeaponProperties() picks one of these parameters in writeWeaponParameters().
// An index outside 0 to 8 matches none, and all of them then fade to 0.
constexpr int kBodyValues = 9;
const dusk::AnimatorParameter kBodyValueNames[kBodyValues] = {
    dusk::AnimatorParameter("BodyValue0"), dusk::AnimatorParameter("BodyValue1"),
    dusk::AnimatorParameter("BodyValue2"), dusk::AnimatorParameter("BodyValue3"),
    dusk::AnimatorParameter("BodyValue4"), dusk::AnimatorParameter("BodyValue5"),
    dusk::AnimatorParameter("BodyValue6"), dusk::AnimatorParameter("BodyValue7"),
    dusk::AnimatorParameter("BodyValue8")};

}  // namespace

// The first match wins: the sprint animation gives 2 whatever the magnitude, crouching or cover
// gives 0.5, and otherwise the magnitude is capped at 1. A magnitude of 1.4 gives 1 in the open
// and 0.5 in cover.
float CharacterMotor::movementSpeedFactor(float magnitude) const {
  if (_useSprintingAnimation) return 2;
  if (_isCrouching || _cover.In()) return 0.5f;
  return magnitude < 1 ? magnitude : 1.0f;
}

void CharacterMotor::writeMovementSpeed(float magnitude) {
  dusk::Animator* animator = Animator();
  if (!animator) return;
  float dt = FrameTime();
  if (_movementInput > 0.5f)
    animator->Runtime().SetFloat(kMovementSpeed, movementSpeedFactor(magnitude) * _movementInput,
                                 AccelerationDamp * 0.1f, dt);
  else
    animator->Runtime().SetFloat(kMovementSpeed, 0, DeccelerationDamp * 0.1f, dt);
}

// The early exits come first: a dead body gets only the few values below, a spawning one gets
// none. Requests for an immediate pose are handled next, and the regular damped values follow, so
// those already start from the snapped pose.
void CharacterMotor::updateAnimator() {
  dusk::Animator* animator = Animator();
  if (!animator) return;
  dusk::AnimatorRuntime& a = animator->Runtime();
  float dt = FrameTime();

  if (!IsAlive) {
    a.SetBool(kIsDead, true);
    a.SetBool(kIsUsingWeapon, false);
    CurrentAimDuration = 0;
    return;
  }
  // Pending immediate idle and aim requests stay set here and are served in the first frame after
  // spawning.
  if (_isSpawning) return;

  // These writes pass no damp time, unlike the regular ones below, so the pose is taken at once
  // instead of blended.
  if (_immediateIdle) {
    // When both are asked for in one frame only the aim trigger fires, so two triggers do not
    // compete for the state.
    if (!_immediateAim) a.SetTrigger("ImmediateIdle");
    a.SetFloat(kCrouchToStand, _isCrouching ? 0.0f : 1.0f);
    a.SetFloat(kMovementSpeed, 0);
    a.SetFloat(kRotation, 0);
    // The rest of the turn is made in one go. The animated angle is then matched to the new yaw
    // and the step zeroed, which leaves no turn for the animation to play.
    if (!IsIgnoreBodyRotation) turnBody(_horizontalAngleDiff);
    _currentAnimatedAngle = bodyYaw();
    _currentStep = 0;
    _immediateIdle = false;
  }
  if (_immediateAim) {
    a.SetTrigger("ImmediateAim");
    _immediateAim = false;
  }

  Actor* actor = GetActor();
  a.SetFloat(kSpeed, Speed * (actor ? actor->GetSlowDown() : 1.0f));
  a.SetBool(kIsDead, false);
  float aimSpeed = AimSpeed;
  // The buff is added to a local copy. Adding it to AimSpeed itself would make it grow every
  // frame.
  if (isPlayerBody())
    if (GameWorld* world = GameWorld::Instance()) aimSpeed += world->BuffProperty.AimSpeed;
  a.SetFloat(kAimSpeed, aimSpeed);

  // The IK turns the arms to the aim itself; without it the animator does. Across the shorter arc: an aim swinging
  // from +5 to -5 degrees must not sweep through 180.
  if (!IK.Enabled) {
    // The smoothed difference is kept in the field because the next frame continues from it.
    _lastHorizontalAimAngleDiff = LocomotionMath::SmoothAimRotation(
        _lastHorizontalAimAngleDiff, _horizontalAimAngleDiff, dt * AimSettings.RotationSpeed);
    a.SetFloat(kAimRotation, LocomotionMath::AimRotationParameter(_lastHorizontalAimAngleDiff));
  }

  // At most one of the two rotation parameters receives the current step and the other is damped
  // to 0. While the body stands off its cover point both go to 0.
  if (dusk::Length(_coverOffset) > dusk::kEpsilon) {
    a.SetFloat(kSmoothRotation, 0, 0.05f, dt);
    a.SetFloat(kRotation, 0, 0.05f, dt);
  } else if (_wantsToRotateSmoothly) {
    // Smooth turning is for a body standing on the ground. Input of 0.5 or more, a climb or a fall
    // sends 0 instead.
    bool smooth = _isGrounded && _movementInput < 0.5f && !_isClimbing && !_isFalling;
    a.SetFloat(kSmoothRotation, smooth ? _currentStep : 0.0f, 0.05f, dt);
    a.SetFloat(kRotation, 0, 0.05f, dt);
  } else {
    a.SetFloat(kSmoothRotation, 0, 0.05f, dt);
    a.SetFloat(kRotation, _currentStep, 0.05f, dt);
  }

  float magnitude = _currentMovement.Magnitude;
  // Dividing by the magnitude leaves the direction alone, since the speed goes out separately in
  // writeMovementSpeed(). Near zero the division is skipped, as it would blow up.
  Vec3 local = magnitude > dusk::kEpsilon ? _localMovement / magnitude : _localMovement;
  // A mirrored pose swaps left and right, so a sideways value of 0.6 must go out as -0.6. The
  // cover direction below is negated for the same reason.
  if (_ik.HasSwitchedHands()) local.x = -local.x;
  a.SetBool(kIsMirrored, _ik.HasSwitchedHands());
  float crouchBlend = 1;
  // Near a low cover the stance follows the distance to the crouch point. Aiming or standing in
  // tall cover keeps the blend at 1.
  if (_hasCrouchCover && !IsAimingGun() && !IsInTallCover() && !IsHoldAiming()) {
    float d = dusk::Distance(GetTransform().Position(), _crouchCoverPosition);
    crouchBlend = LocomotionMath::CrouchBlend(d, CoverSettings.MinCrouchDistance, CoverSettings.MaxCrouchDistance);
  }

  writeMovementSpeed(magnitude);
  float damp = (_movementInput > 0.5f ? AccelerationDamp : DeccelerationDamp) * 0.02f;
  a.SetFloat(kMovementX, local.x, damp, dt);
  a.SetFloat(kMovementZ, local.z, damp, dt);

  // A jump that is still running does not count as a fall, even when _isFalling is set.
  a.SetBool(kIsFalling, _isFalling && !_isJumping);
  a.SetBool(kIsGrounded, _isGrounded);
  // Rolling counts as ready. During a climb the weapon becomes ready only past 70 percent of it,
  // unless IsWeaponReady() already says so.
  a.SetBool(kIsWeaponReady, IsWeaponReady() || _isRolling ? true : (_isClimbing ? _normalizedClimbTime > 0.7f : false));

  writeWeaponParameters(a);

  bool aiming = IsAimingGun() || IsHoldAiming();
  a.SetFloat(kIdleToAim, (IsInLowCover() || _sideOffset != CoverOffsetState::None) && aiming ? 1.0f : 0.0f, 0.05f, dt);
  writeWeaponUse(a);

  bool animated = isInAnimatedCover();
  duskline::Cover* cover = _cover.Main.Get();
  bool tall = _cover.IsTall();
  a.SetBool(kIsInCover, animated);
  // Crouching in tall cover is reported as low cover, so this and the tall left flag below are
  // never true together.
  a.SetBool(kIsInLowCover, animated && (!tall || _isCrouching));
  a.SetBool(kIsInTallLeftCover, animated && tall && !_isCrouching && _cover.IsStandingLeft());
  a.SetBool(kIsInTallCoverBack, animated && tall && cover->IsFrontField(throwAngle(), 180));
  // Without a cover these floats keep their last values.
  if (cover) {
    const float direction = static_cast<float>(_cover.Direction);
    a.SetFloat(kCoverDirection, _ik.HasSwitchedHands() ? -direction : direction, 0.2f, dt);
    a.SetFloat(kCoverHeight, tall && !_isCrouching ? 1.0f : 0.0f, 0.1f, dt);
    float h = isThrowing() ? throwAngle() : _horizontalAngle;
    // Within the cover's front half the angle is measured from the cover's forward. Outside it the
    // value is pinned to 90 degrees on the side the body stands on, so it does not run on behind
    // the body.
    a.SetFloat(kThrowAngle, cover->IsFrontField(h, 180) ? dusk::DeltaAngle(_cover.ForwardAngle(), h)
                                                        : (_cover.IsStandingRight() ? 90.0f : -90.0f));
  }
  a.SetFloat(kClimbHeight, _climbHeight);
  a.SetBool(kIsVault, _isClimbingAVault);

  float crouch = _isCrouching ? 0.0f : crouchBlend;
  // Aiming from low cover keeps the body down at 0, and only an aim through the cover plane lets
  // it rise to the blend.
  if (IsAimingGun() && IsInLowCover())
    crouch = (tall && !_isCrouching) || _isAimingThroughCoverPlane ? crouchBlend : 0.0f;
  // A faster aim shortens the damping down to a floor of 0.05: a speed of 1 gives 0.1, while a
  // speed of 4 would give 0.025 and is held at 0.05.
  a.SetFloat(kCrouchToStand, crouch, std::max(0.05f, 0.1f / AimSpeed), dt);

  a.SetBool(kHasGrenade, isGrenadeTakenOut());
  if (gunLayer >= 0) {
    // Time adds up only while the gun layer is in an aim state and the base layer is not moving to
    // a cover offset. Any other frame resets it to 0. writeWeaponUse() ran earlier in this step,
    // so it saw the previous frame's value.
    bool aimState = a.CurrentState(gunLayer).IsTag("Aim") && !a.CurrentState(0).IsTag("MoveCoverOffset");
    CurrentAimDuration = aimState ? CurrentAimDuration + GameHelper::deltaTime() : 0;
  }
  // A frozen actor is not shown as shut down, even when IsShutdown() holds.
  a.SetBool(kShutdown, IsShutdown() && !(actor && actor->IsFrozen()));
}

void CharacterMotor::writeWeaponParameters(dusk::AnimatorRuntime& a) {
  a.SetInteger(kGunType, GunClass());
  a.SetInteger(kMeleeType, MeleeClass());
  bool unequipped = _weaponEquipState == duskline::WeaponEquipState::unequipped;
  // Stays null when nothing is in the hands or on its way there. The gun type, sub id and tool
  // flag below then fall back to 0 and false.
  const WeaponDescription* weapon = nullptr;
  if (!unequipped)
    weapon = &EquippedWeapon();
  else if (IsEquipped)
    weapon = &Weapon;  // The one on its way to the hands: the equip animation plays for its kind.
  BaseGun* gun = weapon ? weapon->Gun() : nullptr;
  // Dual wielding overrides the gun's own type with 9 and, in the next line, its sub id with 0.
  a.SetInteger(kWeaponType, IsDualWielding ? 9 : (gun ? static_cast<int>(gun->Type) : 0));
  a.SetInteger(kWeaponSubId, IsDualWielding || !gun ? 0 : gun->SubId);
  a.SetBool(kIsTool, weapon && weapon->Tool());
  a.SetBool(kIsBlocking, isBlocking());

  int body = 0;
  float tool = 0, variant = 0;
  GetWeaponProperties(body, tool, variant);
  a.SetInteger(kBody, body);
  a.SetFloat(kBodyValue, static_cast<float>(body));
  float dt = FrameTime();
  // One weight heads for 1 and the others for 0, each damped. When the body value goes from 2 to
  // 5, the third weight fades out while the sixth fades in.
  if (dusk::Animator* animator = Animator(); animator && animator->IsHumanoid())
    for (int i = 0; i < kBodyValues; ++i) a.SetFloat(kBodyValueNames[i], i == body ? 1.0f : 0.0f, 0.1f, dt);
  a.SetFloat(kGunVariant, variant, 0.1f, dt);
  a.SetFloat(kTool, tool, 0.1f, dt);
}

// Without a gun the flags pass straight through. With one, the use flag is worked out from cover,
// movement, grenade and aim state, and kIsAlternateUse is not written.
void CharacterMotor::writeWeaponUse(dusk::AnimatorRuntime& a) {
  BaseGun* gun = equippedGun();
  if (!gun) {
    a.SetBool(kIsAlternateUse, isUsingWeaponAlternate());
    a.SetBool(kIsUsingWeapon, _isUsingWeapon);
    return;
  }
  // A body already stepped out of cover keeps its weapon up. This returns before the rules below,
  // so none of them can lower it.
  if (_cover.In() && (_sideOffset == CoverOffsetState::Using || _backOffset == CoverOffsetState::Using)) {
    _ik.ImmediateArmAim();
    _dontChangeArmAimingJustYet = true;
    a.SetBool(kIsUsingWeapon, true);
    return;
  }
  // The first match decides, and the blocking cases stand before the aiming ones: fast running
  // outside cover, sprinting, a grenade, or a cover step that cannot aim yet. A reload while
  // wanting to aim gives true, but not with a grenade taken out.
  bool use;
  if (!_cover.In() && _isGrounded && _inputMovement.Magnitude > 1.1f)
    use = false;
  else if ((_useSprintingAnimation && _isMoving) || isGrenadeTakenOut() || isThrowing() || internalIsGrenadeAnimation)
    use = false;
  else if (IsMovingToCoverOffset() && CurrentAimDuration <= 0 && !_canAimInThisOffsetAnimationOrIsAtTheEndOfIt)
    use = false;
  else if (IsAimingGun() || (wantsToAim() && IsReloading()) || (_isRolling && wantsToAim()))
    use = true;
  else if (_weaponEquipState == duskline::WeaponEquipState::equipped)
    use = false;
  else if (_weaponEquipState != duskline::WeaponEquipState::unequipped)
    use = wantsToAim();
  else
    use = !(ActiveWeapon().IsTheSame(EquippedWeapon()) || EquippedWeapon().IsNull()) && wantsToAim();
  a.SetBool(kIsUsingWeapon, use);
}

}  // namespace duskline
