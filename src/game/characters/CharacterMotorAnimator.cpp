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

constexpr int kBodyValues = 9;
constexpr std::string_view kBodyValueNames[kBodyValues] = {"BodyValue0", "BodyValue1", "BodyValue2",
                                                           "BodyValue3", "BodyValue4", "BodyValue5",
                                                           "BodyValue6", "BodyValue7", "BodyValue8"};

}  // namespace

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
    animator->Runtime().SetFloat("MovementSpeed", movementSpeedFactor(magnitude) * _movementInput,
                                 AccelerationDamp * 0.1f, dt);
  else
    animator->Runtime().SetFloat("MovementSpeed", 0, DeccelerationDamp * 0.1f, dt);
}

void CharacterMotor::updateAnimator() {
  dusk::Animator* animator = Animator();
  if (!animator) return;
  dusk::AnimatorRuntime& a = animator->Runtime();
  float dt = FrameTime();

  if (!IsAlive) {
    a.SetBool("IsDead", true);
    a.SetBool("IsUsingWeapon", false);
    CurrentAimDuration = 0;
    return;
  }
  if (_isSpawning) return;

  if (_immediateIdle) {
    if (!_immediateAim) a.SetTrigger("ImmediateIdle");
    a.SetFloat("CrouchToStand", _isCrouching ? 0.0f : 1.0f);
    a.SetFloat("MovementSpeed", 0);
    a.SetFloat("Rotation", 0);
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
  a.SetFloat("Speed", Speed * (actor ? actor->GetSlowDown() : 1.0f));
  a.SetBool("IsDead", false);
  float aimSpeed = AimSpeed;
  if (isPlayerBody())
    if (GameWorld* world = GameWorld::Instance()) aimSpeed += world->BuffProperty.AimSpeed;
  a.SetFloat("AimSpeed", aimSpeed);

  // The IK turns the arms to the aim itself; without it the animator does. Across the shorter arc: an aim swinging
  // from +5 to -5 degrees must not sweep through 180.
  if (!IK.Enabled) {
    _lastHorizontalAimAngleDiff = LocomotionMath::SmoothAimRotation(
        _lastHorizontalAimAngleDiff, _horizontalAimAngleDiff, dt * AimSettings.RotationSpeed);
    a.SetFloat("AimRotation", LocomotionMath::AimRotationParameter(_lastHorizontalAimAngleDiff));
  }

  if (dusk::Length(_coverOffset) > dusk::kEpsilon) {
    a.SetFloat("SmoothRotation", 0, 0.05f, dt);
    a.SetFloat("Rotation", 0, 0.05f, dt);
  } else if (_wantsToRotateSmoothly) {
    bool smooth = _isGrounded && _movementInput < 0.5f && !_isClimbing && !_isFalling;
    a.SetFloat("SmoothRotation", smooth ? _currentStep : 0.0f, 0.05f, dt);
    a.SetFloat("Rotation", 0, 0.05f, dt);
  } else {
    a.SetFloat("SmoothRotation", 0, 0.05f, dt);
    a.SetFloat("Rotation", _currentStep, 0.05f, dt);
  }

  float magnitude = _currentMovement.Magnitude;
  Vec3 local = magnitude > dusk::kEpsilon ? _localMovement / magnitude : _localMovement;
  if (_ik.HasSwitchedHands()) local.x = -local.x;
  a.SetBool("IsMirrored", _ik.HasSwitchedHands());
  float crouchBlend = 1;
  if (_hasCrouchCover && !IsAimingGun() && !IsInTallCover() && !IsHoldAiming()) {
    float d = dusk::Distance(GetTransform().Position(), _crouchCoverPosition);
    crouchBlend = LocomotionMath::CrouchBlend(d, CoverSettings.MinCrouchDistance, CoverSettings.MaxCrouchDistance);
  }

  writeMovementSpeed(magnitude);
  float damp = (_movementInput > 0.5f ? AccelerationDamp : DeccelerationDamp) * 0.02f;
  a.SetFloat("MovementX", local.x, damp, dt);
  a.SetFloat("MovementZ", local.z, damp, dt);

  a.SetBool("IsFalling", _isFalling && !_isJumping);
  a.SetBool("IsGrounded", _isGrounded);
  a.SetBool("IsWeaponReady",
            IsWeaponReady() || _isRolling ? true : (_isClimbing ? _normalizedClimbTime > 0.7f : false));

  writeWeaponParameters(a);

  bool aiming = IsAimingGun() || IsHoldAiming();
  a.SetFloat("IdleToAim", (IsInLowCover() || _sideOffset != CoverOffsetState::None) && aiming ? 1.0f : 0.0f, 0.05f, dt);
  writeWeaponUse(a);

  bool animated = isInAnimatedCover();
  duskline::Cover* cover = _cover.Main.Get();
  bool tall = _cover.IsTall();
  a.SetBool("IsInCover", animated);
  a.SetBool("IsInLowCover", animated && (!tall || _isCrouching));
  a.SetBool("IsInTallLeftCover", animated && tall && !_isCrouching && _cover.IsStandingLeft());
  a.SetBool("IsInTallCoverBack", animated && tall && cover->IsFrontField(throwAngle(), 180));
  if (cover) {
    const float direction = static_cast<float>(_cover.Direction);
    a.SetFloat("CoverDirection", _ik.HasSwitchedHands() ? -direction : direction, 0.2f, dt);
    a.SetFloat("CoverHeight", tall && !_isCrouching ? 1.0f : 0.0f, 0.1f, dt);
    float h = isThrowing() ? throwAngle() : _horizontalAngle;
    a.SetFloat("ThrowAngle", cover->IsFrontField(h, 180) ? dusk::DeltaAngle(_cover.ForwardAngle(), h)
                                                         : (_cover.IsStandingRight() ? 90.0f : -90.0f));
  }
  a.SetFloat("ClimbHeight", _climbHeight);
  a.SetBool("IsVault", _isClimbingAVault);

  float crouch = _isCrouching ? 0.0f : crouchBlend;
  if (IsAimingGun() && IsInLowCover())
    crouch = (tall && !_isCrouching) || _isAimingThroughCoverPlane ? crouchBlend : 0.0f;
  a.SetFloat("CrouchToStand", crouch, std::max(0.05f, 0.1f / AimSpeed), dt);

  a.SetBool("HasGrenade", isGrenadeTakenOut());
  if (gunLayer >= 0) {
    bool aimState = a.CurrentState(gunLayer).IsTag("Aim") && !a.CurrentState(0).IsTag("MoveCoverOffset");
    CurrentAimDuration = aimState ? CurrentAimDuration + GameHelper::deltaTime() : 0;
  }
  a.SetBool("Shutdown", IsShutdown() && !(actor && actor->IsFrozen()));
}

void CharacterMotor::writeWeaponParameters(dusk::AnimatorRuntime& a) {
  a.SetInteger("GunType", GunClass());
  a.SetInteger("MeleeType", MeleeClass());
  bool unequipped = _weaponEquipState == duskline::WeaponEquipState::unequipped;
  const WeaponDescription* weapon = nullptr;
  if (!unequipped)
    weapon = &EquippedWeapon();
  else if (IsEquipped)
    weapon = &Weapon;  // The one on its way to the hands: the equip animation plays for its kind.
  BaseGun* gun = weapon ? weapon->Gun() : nullptr;
  a.SetInteger("WeaponType", IsDualWielding ? 9 : (gun ? static_cast<int>(gun->Type) : 0));
  a.SetInteger("WeaponSubId", IsDualWielding || !gun ? 0 : gun->SubId);
  a.SetBool("IsTool", weapon && weapon->Tool());
  a.SetBool("IsBlocking", isBlocking());

  int body = 0;
  float tool = 0, variant = 0;
  GetWeaponProperties(body, tool, variant);
  a.SetInteger("Body", body);
  a.SetFloat("BodyValue", static_cast<float>(body));
  float dt = FrameTime();
  if (dusk::Animator* animator = Animator(); animator && animator->IsHumanoid())
    for (int i = 0; i < kBodyValues; ++i) a.SetFloat(kBodyValueNames[i], i == body ? 1.0f : 0.0f, 0.1f, dt);
  a.SetFloat("GunVariant", variant, 0.1f, dt);
  a.SetFloat("Tool", tool, 0.1f, dt);
}

void CharacterMotor::writeWeaponUse(dusk::AnimatorRuntime& a) {
  BaseGun* gun = equippedGun();
  if (!gun) {
    a.SetBool("IsAlternateUse", isUsingWeaponAlternate());
    a.SetBool("IsUsingWeapon", _isUsingWeapon);
    return;
  }
  if (_cover.In() && (_sideOffset == CoverOffsetState::Using || _backOffset == CoverOffsetState::Using)) {
    _ik.ImmediateArmAim();
    _dontChangeArmAimingJustYet = true;
    a.SetBool("IsUsingWeapon", true);
    return;
  }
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
  a.SetBool("IsUsingWeapon", use);
}

}  // namespace duskline
