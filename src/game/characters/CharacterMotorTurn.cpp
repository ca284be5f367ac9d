// The motor's angles, its move-and-rotate step, the body heading and turning, and the stepped turning animation.

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/Util.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/LocomotionMath.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameHelper.h"
#include "game/data/ActorInfo.h"

namespace duskline {

using dusk::Vec3;

namespace {

// The world's frame time, used here for smoothing. Velocities are worked out with
// GameHelper::deltaTime instead, so the two shouldn't be swapped.
float FrameTime() { return dusk::World::Get().GetTime().deltaTime; }

constexpr float kTeleportSettle = 0.1f;  ///< Seconds after a cover teleport without root motion.

}  // namespace

// Derives the look angles from the head to the body target; turning later works from
// _horizontalAngle.
void CharacterMotor::updateAngles() {
  float dt = FrameTime();
  Vec3 head = VirtualHead();
  if (dusk::World::Get().GetTime().time - _lastBodyTargetUpdate > 0.1f) {
    // Nobody aims the body: its target drifts slowly to straight ahead.
    _bodyTarget = dusk::Lerp(_bodyTarget, head + GetTransform().Forward(), dusk::SmoothFactor(dt, dt));
  }
  Vec3 toTarget = _bodyTarget - head;
  _horizontalAngle = Util::HorizontalAngle(toTarget);
  _verticalAngle = Util::VerticalAngle(toTarget);
}

// Aiming or holding an aim ends this state even though the character is still in cover, which lets
// the body face its target.
bool CharacterMotor::isInAnimatedCover() const {
  return _cover.In() && !_isClimbing && !IsAimingGun() && !IsHoldAiming();
}

// Normally the shortest turn. In cover without aiming, a turn of more than 100 degrees that would
// sweep through the cover's forward direction goes the other way round. With the body at 0, the
// target at 120 and the cover's forward at 60, d is 120 and f is 60, so the result is -240.
// Callers must therefore expect values beyond 180.
float CharacterMotor::deltaAngleToTurnTo(float target) const {
  float d = dusk::DeltaAngle(bodyYaw(), target);
  if (_cover.In() && std::fabs(d) > 100 && !IsAiming()) {
    float f = dusk::DeltaAngle(bodyYaw(), _cover.ForwardAngle());
    if (d > 0 && f > 40)
      d -= 360;
    else if (d < 0 && f < -40)
      d += 360;
  }
  return d;
}

// The first matching state sets the heading: a throw, then a jump, then a roll, then cover, else
// the look angle. The result is the turn still to be made, which turn and moveBody use up.
void CharacterMotor::updateBodyAngleDiff() {
  float heading = _horizontalAngle;
  if (isThrowingOrJustThrown())
    heading = throwBodyAngle();
  else if (_isIntendingToJump || _isJumping)
    heading = _jumpAngle;
  else if (_isIntendingToRoll || _isRolling)
    heading = _rollAngle;
  else if (_cover.In()) {
    // In cover the body faces the target while a side or back offset is in use, or when out of the
    // animated cover pose with neither offset being left. Otherwise it keeps the cover's own
    // facing.
    bool facesTarget =
        _sideOffset == CoverOffsetState::Using || _backOffset == CoverOffsetState::Using ||
        (!isInAnimatedCover() && _sideOffset != CoverOffsetState::Exiting && _backOffset != CoverOffsetState::Exiting);
    if (!facesTarget) heading = _cover.FaceAngle(_isCrouching);
  }
  _horizontalAngleDiff = deltaAngleToTurnTo(heading);
  if (!_cover.In()) return;
  if (IsAiming() && !_coverAim.LeaveAfterAiming)
    updateCoverDirection(_horizontalAngle);
  else
    correctCoverTurn();
}

void CharacterMotor::turn(float speed) {
  if (IsIgnoreBodyRotation) return;
  Actor* actor = GetActor();
  // A firing helicopter snaps straight to the aim target, with no smoothing and without using up
  // the angle difference.
  if (actor && actor->Info && actor->Info->IsHelicopter && _wantsToFire) {
    Vec3 toAim = _aimTarget - GetTransform().Position();
    GetTransform().SetRotation(dusk::AngleAxis(Util::HorizontalAngle(toAim), dusk::kUp));
    return;
  }
  // Turns a fraction of what is left: with a factor of 0.25 and 40 degrees to go, the body turns
  // 10 and 30 remain.
  float step = dusk::Lerp(0.0f, _horizontalAngleDiff, dusk::SmoothFactor(speed * 0.3f, FrameTime()));
  turnBody(step);
  _horizontalAngleDiff -= step;
}

void CharacterMotor::Rotate(float x, float y, float z) {
  if (IsIgnoreBodyRotation) return;
  GetTransform().SetLocalRotation(GetTransform().LocalRotation() * dusk::Euler(x, y, z));
}

void CharacterMotor::turnBody(float degrees) {
  // Multiplying from the left turns about the world's up axis, so any tilt of the body is kept;
  // Rotate multiplies from the right and works in local axes.
  GetTransform().SetRotation(dusk::AngleAxis(degrees, dusk::kUp) * GetTransform().Rotation());
}

// Blends direction and distance separately, so the point swings round the character instead of
// cutting past it. Halfway between 2 m ahead and 2 m to the right it is still 2 m away, where a
// straight blend would give 1.41 m.
Vec3 CharacterMotor::lerpRelativePosition(Vec3 from, Vec3 to, float speed) const {
  Vec3 p = GetTransform().Position();
  float k = dusk::SmoothFactor(speed, FrameTime());
  Vec3 direction = dusk::Normalize(dusk::Lerp(dusk::Normalize(from - p), dusk::Normalize(to - p), k));
  float length = dusk::Lerp(dusk::Length(from - p), dusk::Length(to - p), k);
  return p + direction * length;
}

// Vertical speed is dropped for everyone but helicopters; on a slope, while grounded, the rest is
// redirected along the ground.
Vec3 CharacterMotor::applyVelocityToTheGround(Vec3 v) const {
  Actor* actor = GetActor();
  if (!(actor && actor->Info && actor->Info->IsHelicopter)) v.y = 0;
  if (!_isOnSlope || !_isGrounded) return v;
  return LocomotionMath::AlongSlope(v, _groundNormal, _slope, MinSlope, MaxSlope);
}

// Order matters: a throw before its release outranks cover, cover outranks sprinting, and the
// weapon is looked at last. An unequipped character counts as having no weapon even if a slot is
// filled.
float CharacterMotor::turnSpeed() const {
  if (isThrowingBeforeRelease()) return TurnSettings.GrenadeRotationSpeed;
  if (_cover.In()) return _cover.IsTall() ? CoverSettings.TallRotationSpeed : CoverSettings.LowRotationSpeed;
  if (_useSprintingAnimation && _isMoving) return TurnSettings.SprintingRotationSpeed;
  bool unequipped = _weaponEquipState == duskline::WeaponEquipState::unequipped;
  const WeaponDescription* weapon = unequipped ? nullptr : &EquippedWeapon();
  if (weapon && weapon->HasMelee() && !weapon->Gun()) return TurnSettings.MeleeIdleRotationSpeed;
  if ((!weapon || weapon->IsNull()) && _movementInput <= 0.5f) return TurnSettings.StandingRotationSpeed;
  return TurnSettings.RunningRotationSpeed;
}

// Runs in a fixed order: nav points and sprinting may change _horizontalAngle first,
// updateBodyAngleDiff turns it into an angle difference, moveBody spends that, and
// updateTurnAnimation reads what is left.
void CharacterMotor::moveAndRotate() {
  dusk::Animator* animator = Animator();
  Actor* actor = GetActor();
  float gameDt = GameHelper::deltaTime();
  if (IsRagdollMotor && ((actor && actor->currentState() == ActorState::Faint) || _isGettingUp)) {
    if (animator) animator->Runtime().SetFloat("MovementSpeed", 0, DeccelerationDamp * 0.1f, FrameTime());
    return;
  }
  if (_useSprintingAnimation && _isMoving) _horizontalAngle = Util::HorizontalAngle(_currentMovement.Direction);

  Vec3 root(0.0f);
  float rootYaw = 0;
  if (animator) {
    // Dividing by the time step makes a speed of the animation's displacement: 0.05 m in 0.02 s is
    // 2.5 m/s.
    root = animator->Runtime().DeltaPosition() / gameDt;
    rootYaw = animator->Runtime().DeltaYaw();
  }
  // Right after a cover teleport the animation's displacement is dropped, so it can't carry the
  // body off its new place.
  if (GameHelper::GameTime() - startTransportCoverTime < kTeleportSettle) root = Vec3(0.0f);
  float speed = dusk::Length(root) + (actor ? actor->CurrentSpeedWithoutAnim : 0.0f);

  if (actor && !actor->IsShowAvatar) writeMovementSpeed(speed);

  Vec3 position = GetTransform().Position();
  if (_isMoving && !_isFalling && IsAlive && NavPoints.size() >= 2 && gameDt > 0 &&
      (_isGrounded || _nogroundTimer < 0.5f)) {
    // The second nav point is the next goal, hence the check for at least two.
    Vec3 toNext = NavPoints[1] - position;
    float distance = dusk::Length(toNext);
    // The speed is capped so one step can't overshoot: with 0.03 m left and a step of 0.02 s it is
    // at most 1.5 m/s.
    SetVelocity(dusk::Normalize(toNext) * std::min(distance / gameDt, speed));
    if (_useSprintingAnimation) _horizontalAngle = Util::HorizontalAngle(toNext);
  }

  updateBodyAngleDiff();
  _currentBodyTarget = lerpRelativePosition(_currentBodyTarget, _bodyTarget, _bodyTurnSpeed);
  _horizontalAimAngleDiff = dusk::Clamp(deltaAngleToTurnTo(Util::HorizontalAngle(_aimTarget - VirtualHead())),
                                        -AimSettings.MaxAimAngle, AimSettings.MaxAimAngle);
  if (_cover.In()) stickToCover();
  if (IsAlive) moveBody(root, speed, rootYaw);
  updateTurnAnimation();
}

// The first matching state handles the whole step and returns, so the order of the branches is
// their priority: cover offset, climb, roll, air or helicopter, hit, melee, then ordinary
// movement.
void CharacterMotor::moveBody(Vec3 root, float speed, float rootYaw) {
  float gameDt = GameHelper::deltaTime();
  Vec3 velocity = currentVelocity();

  if (IsMovingToCoverOffset()) {
    if (_canAimInThisOffsetAnimationOrIsAtTheEndOfIt && IsAiming()) {
      _horizontalAngleDiff = dusk::DeltaAngle(bodyYaw(), _horizontalAngle);
      turn(TurnSettings.StandingRotationSpeed);
    } else {
      turnBody(rootYaw);
    }
    return;
  }

  if (_isClimbing) {
    float t = _normalizedClimbTime;
    const duskline::ClimbSettings& settings = _isClimbingAVault ? VaultSettings : ClimbSettings;
    Vec3 v = root * settings.HorizontalScale;
    if (t >= settings.PushOn && t < settings.PushOff) v += _climbDirection * settings.Push;
    // In the second half of a vault, once the animation moves down, gravity takes over from the
    // animation's height.
    if (_isClimbingAVault && root.y < 0 && t >= 0.5f)
      v.y = velocity.y - Gravity * gameDt;
    else
      v.y = root.y * settings.VerticalScale;
    SetVelocity(v);
    // Stays 0 up to 90 degrees between climb and look direction, then rises to 1 at 180. At 135
    // degrees it is 0.5, and at t = 0.6 the next factor is 0.5 too, so the yaw goes 0.75 * 0.5 =
    // 0.375 of the way. A full about-turn isn't blended in at all.
    float a = dusk::Clamp01((std::fabs(dusk::DeltaAngle(_climbAngle, _horizontalAngle)) / 180 - 0.5f) * 2);
    float b = dusk::Clamp01((t - 0.3f) / 0.6f);
    float yaw = dusk::LerpAngle(_climbAngle, _horizontalAngle, (1 - a * a) * b);
    GetTransform().SetRotation(
        dusk::Slerp(GetTransform().Rotation(), dusk::AngleAxis(yaw, dusk::kUp), dusk::SmoothFactor(20, FrameTime())));
    return;
  }

  if (_isRolling || _isIntendingToRoll) {
    turn(RollSettings.RotationSpeed);
    if (_isRolling && _isGrounded) {
      Vec3 v = root;
      v.y = velocity.y - Gravity * gameDt;
      duskline::Cover* potential = _potentialCover.Get();
      Vec3 axis = potential ? potential->Forward() : GetTransform().Right();
      // Removes the part of the roll along this axis, so it neither closes in on nor leaves a
      // nearby cover, and doesn't drift sideways without one.
      v -= axis * dusk::Dot(v, axis);
      SetVelocity(applyVelocityToTheGround(v));
    } else if (_isRolling) {
      Vec3 flat = dusk::Lerp(Vec3(velocity.x, 0, velocity.z), Vec3(0.0f), dusk::SmoothFactor(1, FrameTime()));
      SetVelocity({flat.x, velocity.y, flat.z});
    }
    return;
  }

  // A helicopter always counts as grounded (it never falls), but it flies by its own forces: it only turns.
  const Actor* actor = GetActor();
  const bool helicopter = actor && actor->Info && actor->Info->IsHelicopter;
  if (_isJumping || _isIntendingToJump || !_isGrounded || helicopter) {
    turn(JumpSettings.RotationSpeed);
    return;
  }

  if (_isGettingHit) {
    bool settle = gameDt <= 0 || GameHelper::GameTime() - startTransportCoverTime < kTeleportSettle;
    SetVelocity(settle ? Vec3(0.0f) : root);
    turnBody(rootYaw);
    return;
  }

  if (isMeleeMovingByRootMotion()) {
    turn(TurnSettings.MeleeAttackRotationSpeed);
    SetVelocity(applyVelocityToTheGround(root));
    turnBody(rootYaw);
    return;
  }

  if (_isInProcess || (_wouldTurnImmediately && !isInAnimatedCover() && (_aimTimer > 0.2f || !IsInTallCover()))) {
    if (!IsIgnoreBodyRotation) {
      turnBody(_horizontalAngleDiff);
      // Has to be zeroed after the full turn: updateTurnAnimation adds it to the body's yaw and
      // would otherwise count the turn twice.
      _horizontalAngleDiff = 0;
    }
  } else {
    turn(turnSpeed());
  }

  if (!_cover.In()) {
    if (_movementInput <= dusk::kEpsilon) {
      SetVelocity(Vec3(0.0f));
    } else if (speed > dusk::kEpsilon) {
      Vec3 d = dusk::Normalize(_currentMovement.Direction);
      // With no movement direction the animation's own direction is used; speed is above zero
      // here, so the division holds.
      if (dusk::LengthSq(d) == 0) d = root / speed;
      Vec3 v = d * (MoveMultiplier * speed * _movementInput) + dusk::kUp * MoveStairFactor;
      SetVelocity(applyVelocityToTheGround(v));
    }
    return;
  }
  duskline::Cover* cover = _cover.Main.Get();
  if (speed <= dusk::kEpsilon || !_isMoving) {
    SetVelocity({0, velocity.y, 0});
    return;
  }
  // Picks the cover side the animation is moving towards, which limits the movement to a line
  // along the cover.
  Vec3 along = dusk::Dot(root, cover->Left()) > dusk::Dot(root, cover->Right()) ? cover->Left() : cover->Right();
  Vec3 v = along * (MoveMultiplier * dusk::Dot(along, root) *
                    dusk::Dot(_currentMovement.Direction, root / speed + dusk::kUp * MoveStairFactor));
  SetVelocity(applyVelocityToTheGround(v));
}

void CharacterMotor::updateTurnAnimation() {
  LocomotionMath::TurnSteps steps{_currentAnimatedAngle, _stepCursor,      _currentStep,
                                  _minAnimatedStep,      _maxAnimatedStep, _stepDuration};
  // The yaw plus the remaining difference is the heading the body will end at, so the steps aim
  // for the final angle and not the present one.
  steps.Advance(bodyYaw() + _horizontalAngleDiff, FrameTime());
  _currentAnimatedAngle = steps.animatedAngle;
  _stepCursor = steps.cursor;
  _currentStep = steps.step;
}

}  // namespace duskline
