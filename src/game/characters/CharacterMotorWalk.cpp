// The motor's movement inputs and queries, the common step, and the walk, roll, jump, fall and ground steps.

#include <array>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"

namespace duskline {

using dusk::Vec3;

namespace {

// Turns movement requests into motion and body state, one frame at a time. The Input methods
// mostly just record a wish or an angle; updateCommon later acts on it, handling cover and
// climbing first, then rolling, then walking and vertical movement. The walk step produces
// _localMovement, a smoothed body-relative vector, while the vertical step works through velocity,
// jump and fall flags and timers. Both rely on the ground probe, which sets _isGrounded, the slope
// and the landing events. Order matters: the roll test comes first because an active roll skips
// the common actions.
float FrameTime() { return dusk::World::Get().GetTime().deltaTime; }

}  // namespace

// ---- Inputs

void CharacterMotor::InputMovement(CharacterMovement movement) {
  // While a hold is being counted and has not run out, an input without movement is dropped, so
  // the previous movement carries on through short gaps.
  if (_wasCountingInputMovement && _inputMovementTimer < _maxInputMovementHold && !movement.IsMoving()) return;
  _inputMovement = movement;
  // The caps stack and the lowest one wins: an input of 2 becomes 1 without CanSprint and 0.5
  // without CanRun or with a heavy weapon. The flags below are read from the capped value.
  if (isHoldingHeavyWeapon()) _inputMovement.Magnitude = std::min(_inputMovement.Magnitude, 0.5f);
  if (!CanSprint) _inputMovement.Magnitude = dusk::Clamp(_inputMovement.Magnitude, 0.0f, 1.0f);
  if (!CanRun) _inputMovement.Magnitude = dusk::Clamp(_inputMovement.Magnitude, 0.0f, 0.5f);
  _wantsToSprint = _inputMovement.IsSprinting();
  if (_wantsToSprint) {
    // Set again on each sprinting input, so the delay restarts at 0.2 and the pose outlasts the
    // last one.
    _useSprintingAnimation = true;
    _sprintAnimationOffDelay = 0.2f;
  }
  _isMoving = _inputMovement.IsMoving();
  if (!_isMoving) _isMovingAwayFromCover = false;
}

// The float is ignored here and in the three methods below. Directions are taken from
// _horizontalAngle, not from where the body currently faces.
void CharacterMotor::InputMoveForward(float) {
  InputMovement(CharacterMovement(Util::HorizontalVector(_horizontalAngle), 1, 0, false));
}

void CharacterMotor::InputMoveBack(float) {
  InputMovement(CharacterMovement(Util::HorizontalVector(_horizontalAngle - 180), 1, 0, false));
}

void CharacterMotor::InputMoveLeft(float) {
  InputMovement(CharacterMovement(Util::HorizontalVector(_horizontalAngle - 90), 1, 0, false));
}

void CharacterMotor::InputMoveRight(float) {
  InputMovement(CharacterMovement(Util::HorizontalVector(_horizontalAngle + 90), 1, 0, false));
}

void CharacterMotor::InputCrouch() { _wantsToCrouch = true; }

// Stores the launch values for updateVertical, which may wait several frames for the body to turn.
// Refusing input while a jump is pending keeps that stored angle from changing under it.
void CharacterMotor::InputJump(float angle, float forwardMultiplier) {
  if (_isIntendingToJump || _isRolling || isHoldingHeavyWeapon()) return;
  _jumpAngle = angle;
  _jumpForwardMultiplier = forwardMultiplier;
  _wantsToJump = true;
}

void CharacterMotor::InputEndJump() { _isJumping = false; }

void CharacterMotor::InputRoll(float angle) {
  if (_isRolling || _isIntendingToRoll || isPerformingMelee() || _isGettingHit || isHoldingHeavyWeapon()) return;
  if (duskline::Cover* cover = _cover.Main.Get()) {
    // In cover, a roll into the cover's 160-degree front field is refused. Any other roll is
    // accepted, but tall cover is dropped first, while low cover is kept.
    if (cover->IsFrontField(angle, 160)) return;
    if (_cover.IsTall()) {
      _cover.Clear();
      _needToEnterCoverByWalkingToIt = true;
    }
  }
  _rollAngle = angle;
  _isIntendingToRoll = true;
}

void CharacterMotor::InputEndRoll() {
  _isRolling = false;
  _isIntendingToRoll = false;
}

// Records a request that updateCommon tries once and then discards, so a climb that is not
// possible on that step has to be asked for again.
void CharacterMotor::InputClimbOrVault(duskline::Cover* cover) {
  const WeaponDescription& weapon = EquippedWeapon();
  if (!weapon.IsNull() && weapon.PreventClimbing) return;
  _wantsToClimbCover = cover;
}

void CharacterMotor::InputClimbStart() { _isClimbing = true; }

void CharacterMotor::InputMidClimb(float normalizedTime) { _normalizedClimbTime = normalizedTime; }

void CharacterMotor::InputEndClimb() { _isClimbing = false; }

void CharacterMotor::InputSmoothRotation() { _wantsToRotateSmoothly = true; }

void CharacterMotor::InputMirror() { _wantsToMirror = true; }

void CharacterMotor::SetIgnoreFallTimer(float seconds) { _ignoreFallTimer = seconds; }

// ---- Queries

void CharacterMotor::SetVelocity(Vec3 velocity) {
  // The stored copy is kept even when a body exists, because currentVelocity falls back to it for
  // a ragdoll motor or when there is no body.
  _velocity = velocity;
  if (!IsRagdollMotor && _body) _body->SetVelocity(velocity);
}

// Magnitudes under 0.25 count as standing still and give a zero vector.
Vec3 CharacterMotor::MovementDirection() const {
  return _currentMovement.Magnitude >= 0.25f ? _currentMovement.Direction : Vec3(0.0f);
}

// In cover, height follows _hasCrouchCover, which updateCommon can clear so that a blocked weapon
// does not keep the body low.
bool CharacterMotor::IsLow() const { return _isCrouching || (_cover.In() && _hasCrouchCover); }

bool CharacterMotor::IsFreeToMove(Vec3 direction) const {
  return IsFree(direction, ObstacleDistance, 0.2f, false, true);
}

bool CharacterMotor::IsFreeToMove(Vec3 direction, float distance, float height) const {
  return IsFree(direction, distance, height, false, true);
}

// height is a fraction of the capsule height, and distance is measured from the capsule's surface.
// With a height of 2, a radius of 0.3 and arguments 0.5 and 0.2, the test starts 0.4 above the
// position and reaches 0.8.
bool CharacterMotor::IsFree(Vec3 direction, float distance, float height, bool coverMeansFree,
                            bool actorMeansFree) const {
  Vec3 origin = GetTransform().Position() + dusk::kUp * (capsuleHeight() * height);
  return Util::IsFree(Owner(), origin, direction, capsuleRadius() + distance, coverMeansFree, actorMeansFree);
}

// Refreshes _climbSearch from the present position before asking it, so each call overwrites the
// previous search. Without a head bone the position stands in for the head.
duskline::Cover* CharacterMotor::GetClimbableInDirection(Vec3 direction) {
  Vec3 position = GetTransform().Position();
  dusk::Transform* head = GetBone(dusk::HumanBone::Head);
  _climbSearch.Update(_cover, position, head ? head->Position() : position, 0, 0, CoverSettings.ClimbDistance,
                      capsuleRadius(), CoverSettings);
  return _climbSearch.FindClimbCoverInDirection(direction);
}

duskline::Cover* CharacterMotor::GetClimbambleInDirection(float angle) {
  return GetClimbableInDirection(Util::HorizontalVector(angle));
}

// ---- Helpers

float CharacterMotor::capsuleRadius() const { return _capsule ? _capsule->Radius() : 0.0f; }

float CharacterMotor::capsuleHeight() const { return _capsule ? _capsule->Height() : 0.0f; }

float CharacterMotor::bodyYaw() const { return GetTransform().EulerAnglesWorld().y; }

Vec3 CharacterMotor::currentVelocity() const {
  if (IsRagdollMotor || !_body) return _velocity;
  return _body->Velocity();
}

bool CharacterMotor::isPlayerBody() const {
  Actor* actor = GetActor();
  return actor && actor->IsPlayer();
}

// A weapon still being equipped or put away counts as held, so its limits apply through the whole
// change.
bool CharacterMotor::isHoldingHeavyWeapon() const {
  if (_weaponEquipState == duskline::WeaponEquipState::unequipped) return false;
  const WeaponDescription& weapon = EquippedWeapon();
  return !weapon.IsNull() && weapon.IsHeavy;
}

BaseGun* CharacterMotor::equippedGun() const {
  if (_weaponEquipState == duskline::WeaponEquipState::unequipped) return nullptr;
  return EquippedWeapon().Gun();
}

// Lets the ground and edge probes skip the motor's own colliders, which they could otherwise take
// for ground.
bool CharacterMotor::isOwnCollider(const dusk::Collider* collider) const {
  return collider && collider->GetTransform().IsChildOf(GetTransform());
}

// ---- Common step

void CharacterMotor::updateCommon() {
  // A ragdoll motor does no cover search and starts no climb, but still goes through the roll and
  // walk steps below.
  if (!IsRagdollMotor) {
    updateCoverSearch();
    if (_isWeaponBlocked && wantsToAim()) _hasCrouchCover = false;
    const WeaponDescription& weapon = EquippedWeapon();
    // The weapon may have changed since InputClimbOrVault accepted the request, so the ban is
    // tested again before climbing.
    if (!weapon.IsNull() && weapon.PreventClimbing) _wantsToClimbCover.Reset();
    if (duskline::Cover* cover = _wantsToClimbCover.Get()) {
      CoverClimb climb = getClimb(cover);
      if (climb != CoverClimb::No) startClimb(*cover, climb == CoverClimb::Vault);
    }
    _wantsToClimbCover.Reset();
  }
  // Runs before the branch so that a roll starting now takes effect in this same step. A rolling
  // body still walks and falls, but skips UpdateCommonActions.
  updateRolling();
  if (_isRolling) {
    updateWalk();
    updateVertical();
    return;
  }
  UpdateCommonActions();
  // A process that forbids movement leaves just the ground check running. Walk smoothing and the
  // timers in updateVertical stand still until it ends.
  if (_isInProcess && !_process.CanMove) {
    updateGround();
  } else {
    updateWalk();
    updateVertical();
  }
}

// ---- Walk step

void CharacterMotor::updateWalk() {
  float dt = FrameTime();
  if (_directionChangeDelay > 0) _directionChangeDelay -= dt;
  // Works on a copy, so the cover adjustments below start afresh from the raw input each frame
  // instead of piling up.
  _currentMovement = _inputMovement;
  // Repeats the cap from InputMovement, since a heavy weapon may have come into the hands after
  // the input was given.
  if (isHoldingHeavyWeapon()) _currentMovement.Magnitude = std::min(_currentMovement.Magnitude, 0.5f);

  Vec3 position = GetTransform().Position();
  // After leaving cover the body is steered away from it: input is blended with the leaving
  // direction, and without input it walks out at 0.5. This ends once it has gone more than 0.5
  // along that direction, or when it is in cover again.
  if (!_cover.In() && _isMovingAwayFromCover) {
    if (_currentMovement.IsMoving())
      _currentMovement.Direction = dusk::Normalize(_currentMovement.Direction + _moveFromCoverDirection);
    else
      _currentMovement = CharacterMovement(_moveFromCoverDirection, 0.5f, 0, false);
    if (dusk::Dot(position - _moveFromCoverPosition, _moveFromCoverDirection) > 0.5f) _isMovingAwayFromCover = false;
  } else if (_cover.In()) {
    _isMovingAwayFromCover = false;
  }

  Vec3 target(0.0f);
  // A direction counts as none when its squared length is at most 0.1, about 0.32 in length. The
  // target then stays zero and _localMovement eases down to it.
  if (dusk::LengthSq(_currentMovement.Direction) <= 0.1f || !_currentMovement.IsMoving()) {
    _wasMovingInCover = false;
    // The mode change makes OnStop fire once per stop. Turning towards a nearby corner of tall
    // cover is tied to the same moment, so it is not repeated while standing.
    if (_lastWalkMode != WalkMode::none) {
      _lastWalkMode = WalkMode::none;
      for (ICharacterWalkListener* listener : _walkListeners.Live()) listener->OnStop();
      if (IsInTallCover()) {
        if (IsNearLeftCorner())
          _cover.StandLeft();
        else if (IsNearRightCorner())
          _cover.StandRight();
      }
    }
  } else {
    float theta = Util::HorizontalAngle(_currentMovement.Direction);
    // This can swap the cover or leave it, so _cover is asked again below rather than remembered
    // from before the call.
    if (_cover.In()) walkAlongCover(theta);

    float factor = 1;
    if (_cover.In() && !isPlayerBody()) {
      duskline::Cover* cover = _cover.Main.Get();
      // A non-player in cover moves at a fixed magnitude of 1, whatever was asked for.
      _currentMovement.Magnitude = 1;
      if (IsFree(_currentMovement.Direction, ObstacleDistance, 0.2f, false, true) && !IsAimingGun() &&
          !_wantsToFaceInADirection && !_isRolling && (_directionChangeDelay <= 0 || _cover.IsTall())) {
        // Moving left while standing right flips the stance and starts the delay, and likewise for
        // the other side. In low cover a running delay blocks another flip, which prevents rapid
        // turning back and forth; tall cover ignores it.
        if (cover->IsLeft(theta, 0) && _cover.IsStandingRight()) {
          _cover.StandLeft();
          _directionChangeDelay = CoverSettings.DirectionChangeDelay;
        } else if (cover->IsRight(theta, 0) && _cover.IsStandingLeft()) {
          _cover.StandRight();
          _directionChangeDelay = CoverSettings.DirectionChangeDelay;
        }
      }
      // While the delay runs the movement target is zero, so the body turns before it slides along
      // the cover. An aiming body keeps moving.
      if (_directionChangeDelay > 0) factor = IsAimingGun() ? 1.0f : 0.0f;
    }

    // Non-players in cover and climbing bodies keep their last reported mode.
    if ((isPlayerBody() || !_cover.In()) && !_isClimbing) {
      float magnitude = _currentMovement.Magnitude;
      // A magnitude of 0.5 is a walk, 1 a run, and 1.5 or more a sprint.
      WalkMode mode = magnitude < 0.75f ? WalkMode::walk : (magnitude < 1.5f ? WalkMode::run : WalkMode::sprint);
      if (mode != _lastWalkMode) {
        _lastWalkMode = mode;
        for (ICharacterWalkListener* listener : _walkListeners.Live()) {
          if (mode == WalkMode::walk)
            listener->OnWalk();
          else if (mode == WalkMode::run)
            listener->OnRun();
          else
            listener->OnSprint();
        }
      }
    }

    // Turns the world direction into one relative to the body: moving at 90 degrees with a yaw of
    // 90 gives angle 0, straight ahead.
    Vec3 local = Util::HorizontalVector(theta - bodyYaw()) * _currentMovement.Magnitude;
    target = local * factor;
    _wasMovingInCover = _cover.In() && dusk::Length(target) > dusk::kEpsilon;
    // A sprint pose with no movement target gets a tenth of the wanted movement, so the blend does
    // not drop to a standstill. _wasMovingInCover is already set, so this remnant does not count
    // as movement.
    if (_useSprintingAnimation && _isMoving && dusk::Length(target) <= dusk::kEpsilon) {
      dusk::log::Warning("{} stopped! movment:({:.4f}, {:.4f}, {:.4f}) overallIntensity:{}", Owner().Name(), target.x,
                         target.y, target.z, factor);
      target = local * 0.1f;
    }
  }
  // The smoothing factor depends on the frame time, and MovementError reads this smoothed value,
  // so aim error also rises and fades gradually.
  _localMovement = dusk::Lerp(_localMovement, target, dusk::SmoothFactor(8, dt));
  // Full input is reached at a target length of 0.5, so a walk already gives 1, while a length of
  // 0.25 gives 0.5.
  _movementInput = dusk::Clamp(2 * dusk::Length(target), 0.0f, 1.0f);
}

// Called with a cover held, which it uses without a null test. Non-players first try to pass to a
// neighbouring cover; if nobody moved, the direction decides whether to leave.
void CharacterMotor::walkAlongCover(float theta) {
  duskline::Cover* held = _cover.Main.Get();
  Vec3 position = GetTransform().Position();
  float radius = capsuleRadius();
  // ExitBack is the width of the sector that leads out of cover, and field is the rest. An
  // ExitBack of 120 leaves a field of 240.
  float field = 360 - CoverSettings.ExitBack;
  auto distanceTo = [&](const duskline::Cover* cover) {
    return dusk::Distance(position, cover->ClosestPointTo(position, 0, 0));
  };
  // Passes when the neighbour's angle lies closer to the wanted direction than the held one's. The
  // 0.1 lets equal angles pass. For theta 90 and a held angle of 80, a neighbour at 85 passes
  // (10.1 > 5) and one at 70 fails (10.1 < 20).
  auto angleRule = [&](const duskline::Cover* neighbour) {
    return std::fabs(dusk::DeltaAngle(theta, held->Angle())) + 0.1f >
           std::fabs(dusk::DeltaAngle(theta, neighbour->Angle()));
  };

  bool moved = false;
  if (!isPlayerBody()) {
    duskline::Cover* left = _cover.LeftAdjacent.Get();
    // The neighbour must suit the direction, be within reach and have a fitting angle. Reach means
    // aiming out past the shared corner, standing within one capsule radius of it, or being no
    // farther from it than from the held cover.
    if (left && left->IsFrontField(theta, field) && left->IsLeft(theta, 5) &&
        ((IsAiming() && IsNearLeftCorner() && held->IsLeft(theta, 0) && dusk::Dot(held->Left(), _coverOffset) > 0.1f) ||
         distanceTo(left) <= radius || distanceTo(left) <= distanceTo(held)) &&
        (left->Angle() > held->Angle() || angleRule(left))) {
      // Read before the move, because afterwards the query describes the new cover.
      bool wasLow = IsInLowCover();
      _cover.MoveToLeftAdjacent();
      // The side offset belonged to the old cover's corner, so it is dropped with it.
      _sideOffset = CoverOffsetState::None;
      _coverOffsetSide = _coverOffsetSideTarget = Vec3(0.0f);
      // Going from low to tall cover needs a side to stand on, which is picked from the view
      // angle.
      if (wasLow && IsInTallCover() && left->IsRight(_horizontalAngle, -30)) _cover.StandRight();
      moved = true;
    }
    duskline::Cover* right = _cover.RightAdjacent.Get();
    // The moved flag prevents a second transfer in the same step, when held would no longer be the
    // current cover.
    if (!moved && right && right->IsFrontField(theta, field) && right->IsRight(theta, 5) &&
        ((IsNearRightCorner() && held->IsRight(theta, 0) && dusk::Dot(held->Right(), _coverOffset) > 0.1f) ||
         distanceTo(right) <= radius || distanceTo(right) <= distanceTo(held)) &&
        (right->Angle() < held->Angle() || angleRule(right))) {
      bool wasLow = IsInLowCover();
      _cover.MoveToRightAdjacent();
      _sideOffset = CoverOffsetState::None;
      _coverOffsetSide = _coverOffsetSideTarget = Vec3(0.0f);
      if (wasLow && IsInTallCover() && right->IsLeft(_horizontalAngle, -30)) _cover.StandLeft();
      moved = true;
    }
  }
  // The leave test below judges held, which is out of date after a transfer.
  if (moved) return;

  if (isPlayerBody()) {
    // The player keeps the cover the battle has put it in.
    GameWorld* world = GameWorld::Instance();
    Actor* actor = GetActor();
    if (world && actor && world->GetPlayerCover(actor->CurrentCoverIndex) == held) return;
  }
  // Leaves when the direction points into the exit sector, or when aiming towards a corner that
  // has no cover beyond it.
  bool leave = !held->IsFrontField(theta, field) ||
               (IsAiming() && held->IsLeft(theta, 0) && IsNearLeftCorner() && !_cover.HasLeftAdjacent()) ||
               (IsAiming() && held->IsRight(theta, 0) && IsNearRightCorner() && !_cover.HasRightAdjacent());
  if (leave) moveAwayFromCover(_currentMovement.Direction);
}

// ---- Roll, vertical and ground steps

void CharacterMotor::updateRolling() {
  // Drops a roll that was accepted before a heavy weapon came into the hands.
  if (isHoldingHeavyWeapon()) _isIntendingToRoll = false;
  updateGround();
  // The roll waits until the body has turned to within 60 degrees of it. With a roll angle of 90,
  // a yaw of 10 still waits and a yaw of 35 starts. InputEndRoll ends it.
  if (_isIntendingToRoll && !_isRolling && std::fabs(dusk::DeltaAngle(bodyYaw(), _rollAngle)) < 60) {
    setTrigger("Roll");
    _isRolling = true;
    _isIntendingToRoll = false;
  }
}

void CharacterMotor::updateVertical() {
  float dt = FrameTime();
  // Stops counting near 999, since all that matters later is whether 0.1 seconds have passed since
  // the jump.
  if (_jumpTimer < 999) _jumpTimer += dt;
  if (_ignoreFallTimer > 0) _ignoreFallTimer -= dt;
  if (_ignoreJumpTimer > 0) _ignoreJumpTimer -= dt;
  updateGround();
  if (isHoldingHeavyWeapon()) _isIntendingToJump = false;

  Vec3 velocity = currentVelocity();
  if (_isGrounded) {
    // Counts down on the ground alone, so the 0.2 seconds set on landing are really spent standing
    // before the next jump.
    if (_nextJumpTimer > 0) _nextJumpTimer -= dt;
    if (!_cover.In() && !_isClimbing && !_isJumping && _nextJumpTimer <= dusk::kEpsilon && _wantsToJump)
      _isIntendingToJump = true;
  } else if (velocity.y < -5) {
    _isJumping = false;
  }

  // A pending jump is lost when the ground goes away or jumps are being ignored; it is not saved
  // for later.
  if (!_isGrounded || _ignoreJumpTimer > dusk::kEpsilon) {
    _isIntendingToJump = false;
  } else if (_isIntendingToJump) {
    // The launch waits until the body faces within 10 degrees of the jump angle.
    if (std::fabs(dusk::DeltaAngle(bodyYaw(), _jumpAngle)) < 10) {
      setTrigger("Jump");
      _isJumping = true;
      _isIntendingToJump = false;
      // Restarting the timer keeps findGroundAndSlope from pulling the body back down during the
      // first 0.1 seconds.
      _jumpTimer = 0;
      for (ICharacterPhysicsListener* listener : _physicsListeners.Live()) listener->OnJump();
      Jumped();
      if (dusk::Animator* animator = Animator()) animator->Runtime().SetFloat("JumpSpeed", _jumpForwardMultiplier);
      // The multiplier scales just the horizontal part: a Speed of 4 and a multiplier of 0.5 give
      // 2 forward, and 0 gives a jump straight up. The launch replaces the velocity the body had.
      Vec3 jump = Util::HorizontalVector(_jumpAngle) * (_jumpForwardMultiplier * JumpSettings.Speed);
      jump.y = JumpSettings.Strength;
      SetVelocity(jump);
    }
  } else {
    _isJumping = false;
  }

  // Read again because a launch above may just have changed it.
  velocity = currentVelocity();
  if (_ignoreFallTimer > dusk::kEpsilon) {
    _isFalling = false;
  } else if (!_isFalling) {
    // A jump's ordinary descent must pass 4 downward before it counts as a fall, against 1
    // otherwise. At -2 a body that walked off a ledge falls, while a jumping one does not yet.
    if (velocity.y < (_isJumping ? -4.0f : -1.0f) && !findGround(FallThreshold)) {
      setTrigger("Fall");
      _isFalling = true;
    }
  } else if (_isGrounded) {
    _isFalling = false;
  }

  if (_isFalling) {
    Vec3 edge;
    // A falling body caught on an edge is pushed sideways away from it at up to 3 units per
    // second, or 0.06 in a 0.02 second frame. The length test avoids dividing by nearly zero.
    if (findEdge(edge, 0.1f)) {
      Vec3 away = GetTransform().Position() - edge;
      away.y = 0;
      float length = dusk::Length(away);
      if (length > 0.01f)
        GetTransform().SetPosition(GetTransform().Position() +
                                   away / length * dusk::Clamp(3 * GameHelper::deltaTime(), 0.0f, length));
    }
  }
}

void CharacterMotor::updateGround() {
  if (IsRagdollMotor) return;
  // While falls are ignored the body counts as grounded without a probe, so the slope and normal
  // keep their last values.
  if (_ignoreFallTimer > dusk::kEpsilon)
    _isGrounded = true;
  else
    findGroundAndSlope(GroundThreshold);
  // Landing is reported after at least 0.3 on _nogroundTimer, so small steps and bumps stay
  // silent. A dead body reports none.
  if (_isGrounded && !_wasGrounded && IsAlive && _nogroundTimer >= 0.3f) {
    for (ICharacterPhysicsListener* listener : _physicsListeners.Live()) listener->OnLand();
    _nextJumpTimer = 0.2f;
    Landed();
  }
  // Must come after the landing test. As this method can run twice in a frame, it also stops the
  // second call from reporting the same landing.
  _wasGrounded = _isGrounded;
}

void CharacterMotor::findGroundAndSlope(float threshold) {
  _isOnSlope = false;
  _isGrounded = false;
  Vec3 position = GetTransform().Position();
  // Starting 0.4 above the feet finds ground that slightly overlaps them. The cast is longer by
  // the same 0.4, so a threshold of 0.2 still means 0.2 below the feet.
  Vec3 origin = position + dusk::kUp * 0.4f;
  dusk::PhysicsWorld& physics = dusk::PhysicsWorld::Get();
  dusk::RaycastHit hit;
  bool found = false;
  if (useSphereDetectSlope) {
    float radius = BodyRadius();
    // Raising the centre by the radius puts the sphere's lowest point at origin, so hit.distance
    // compares with that of the ray.
    found = physics.SphereCast({origin + dusk::kUp * radius, dusk::kDown}, radius, threshold + 0.4f, &hit,
                               Layers::SceneLayerMasks, dusk::QueryTriggers::Ignore);
  } else {
    std::array<dusk::RaycastHit, 16> hits;
    size_t count = physics.RaycastAll({origin, dusk::kDown}, threshold + 0.4f, hits, Layers::SceneLayerMasks,
                                      dusk::QueryTriggers::Ignore);
    for (size_t i = 0; i < count; ++i) {
      if (isOwnCollider(hits[i].collider)) continue;
      // The nearest foreign hit is kept, without relying on the order in which hits arrive.
      if (!found || hits[i].distance < hit.distance) hit = hits[i];
      found = true;
    }
  }
  if (!found) return;
  float up = dusk::Dot(dusk::kUp, hit.normal);
  // Normals within about 8 degrees of vertical count as flat, which also keeps a dot product
  // rounded above 1 out of the arccosine.
  _slope = up > 0.99f ? 0.0f : dusk::AcosDeg(up);
  _isOnSlope = _slope > 20;
  _groundNormal = hit.normal;
  _isGrounded = true;
  // Settling onto the ground is held back while a jump is pending or fresh, or while falling,
  // because it would work against that motion.
  if (!_isIntendingToJump && !_isFalling && _jumpTimer > 0.1f) {
    float drop = hit.distance - 0.4f;
    // Steeper ground is allowed a larger gap under the feet: at 40 degrees the drop shrinks by 20
    // / 200 = 0.1.
    if (_isOnSlope) drop += (_slope - 20) / -200.0f;
    // The body is lowered by at most 0.5 units per second, and is not raised here.
    if (drop > dusk::kEpsilon) GetTransform().SetPosition(position - dusk::kUp * std::min(drop, 0.5f * FrameTime()));
  }
}

// Answers yes for any foreign hit and leaves the slope and ground state alone, so the fall test
// can use its own distance.
bool CharacterMotor::findGround(float threshold) const {
  std::array<dusk::RaycastHit, 16> hits;
  size_t count = dusk::PhysicsWorld::Get().RaycastAll({GetTransform().Position() + dusk::kUp * 0.2f, dusk::kDown},
                                                      threshold + 0.2f, hits, Layers::SceneLayerMasks,
                                                      dusk::QueryTriggers::Ignore);
  for (size_t i = 0; i < count; ++i)
    if (!isOwnCollider(hits[i].collider)) return true;
  return false;
}

// Gives the first foreign collider found, which need not be the nearest. The point lies on its
// bounds rather than its exact shape, and is zero when nothing is found.
bool CharacterMotor::findEdge(Vec3& point, float threshold) const {
  point = Vec3(0.0f);
  if (!_capsule) return false;
  Vec3 centre = _capsule->Centre();
  // The sphere sits one radius below the half height, so it reaches just threshold above that
  // level. For height 1.8, radius 0.3 and threshold 0.1, its centre is 1.2 below the capsule's and
  // its top 0.8 below.
  Vec3 p = GetTransform().TransformPoint(centre - Vec3(0, _capsule->Height() * 0.5f + _capsule->Radius(), 0));
  std::array<dusk::Collider*, 64> colliders;
  size_t count = dusk::PhysicsWorld::Get().OverlapSphere(p, _capsule->Radius() + threshold, colliders,
                                                         Layers::SceneLayerMasks, dusk::QueryTriggers::Ignore);
  for (size_t i = 0; i < count; ++i) {
    if (isOwnCollider(colliders[i])) continue;
    point = colliders[i]->ClosestPointOnBounds(p);
    return true;
  }
  return false;
}

// Without an animator nothing happens here, but the callers' flags change all the same.
void CharacterMotor::setTrigger(std::string_view name) {
  if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger(name);
}

}  // namespace duskline
