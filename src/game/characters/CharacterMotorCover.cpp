// The motor's covers: the periodic search, taking and holding a cover, standing left or right, moving onto a
// neighbour, stepping out at an open corner to aim, the cover aim timing, leaving, and the teleports.

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

using dusk::Vec3;

namespace {

constexpr float kOffsetEndWait = 0.25f;  ///< Seconds after a side offset ends that still count as moving to it.

const char* OffsetStateName(CoverOffsetState state) {
  switch (state) {
    case CoverOffsetState::None: return "None";
    case CoverOffsetState::Entering: return "Entering";
    case CoverOffsetState::Using: return "Using";
    case CoverOffsetState::Exiting: return "Exiting";
  }
  return "None";
}

// The two states in which the body is on its way. Using and None are both settled.
bool IsTransition(CoverOffsetState state) {
  return state == CoverOffsetState::Entering || state == CoverOffsetState::Exiting;
}

}  // namespace

// Clears the cover together with everything derived from it. An offset left behind would shift the
// point from which the corner checks measure the next cover. The body itself is not moved.
void CharacterMotor::resetLocomotion() {
  _cover.Clear();
  _potentialCover.Reset();
  _isMovingAwayFromCover = false;
  _needToEnterCoverByWalkingToIt = false;
  _needsToUpdateCoverBecauseOfDelay = false;
  _hasCrouchCover = false;
  _wasMovingInCover = false;
  _isAimingThroughCoverPlane = false;
  _hasCoverPlaneAngle = false;
  _sideOffset = _backOffset = CoverOffsetState::None;
  _coverOffset = _coverOffsetSide = _coverOffsetBack = Vec3(0.0f);
  _coverAim.ImmediateLeave();
  _hasRaisedLeftFoot = _hasRaisedRightFoot = false;
  _wantsToClimbCover.Reset();
  _normalizedClimbTime = 0;
}

// ---- Inputs

void CharacterMotor::InputTakeCover() {
  _wantsToTakeCover = true;
  // Take() is handed LastCover by updateCover(), so forgetting it here means an explicit request
  // carries no memory of an earlier cover.
  LastCover.Reset();
}

// Withdraws a pending request too, otherwise the next search could take a cover again.
void CharacterMotor::InputLeaveCover() {
  _wantsToTakeCover = false;
  if (_cover.In()) _cover.Clear();
}

void CharacterMotor::InputImmediateCoverSearch() { _wantsToImmediatelyUpdatePotentialCover = true; }

void CharacterMotor::InputStandLeft() {
  // While this is set, updateCoverDirection() and onCoverTaken() leave the chosen side alone.
  _wantsToFaceInADirection = true;
  _cover.StandLeft();
}

void CharacterMotor::InputStandRight() {
  _wantsToFaceInADirection = true;
  _cover.StandRight();
}

void CharacterMotor::InputCrouchNearCover() { _wantsToCrouchNearCovers = true; }

void CharacterMotor::StopAimingWhenEnteringCover() { _stopAimingWhenEnteringCover = true; }

void CharacterMotor::InputReadyEnterCover() { _isMovingAwayFromCover = false; }

// Moves the body to an open corner, the left one if it is open and the right one otherwise, then
// asks for an immediate search. A null cover only clears LastCover.
void CharacterMotor::InputTeleportCover(duskline::Cover* cover) {
  LastCover.Reset();
  if (!cover) return;
  _cover.Clear();
  startTransportCoverTime = GameHelper::GameTime();
  // The body is teleported as to any point (its listeners show the teleport), but holds no point there.
  InputTeleportPosition(cover->OpenLeft ? cover->LeftCornerPosition : cover->RightCornerPosition);
  // InputTeleportPosition() has just set this to true, so the reset has to follow it.
  IsTeleportPoint = false;
  // The next search takes the cover.
  _wantsToTakeCover = true;
  // Skips the wait for the search interval, so the body does not stand at the corner without a
  // cover until the next periodic search.
  _wantsToImmediatelyUpdatePotentialCover = true;
  LastCover.Reset();
}

void CharacterMotor::InputTeleportPosition(Vec3 position) {
  // Must be asked before the cover is cleared, since outside a cover IsInLowCover() is false. A
  // body in low cover keeps its offsets through the teleport.
  if (!IsInLowCover()) {
    _sideOffset = _backOffset = CoverOffsetState::None;
    _coverOffsetSide = _coverOffsetBack = Vec3(0.0f);
  }
  _cover.Clear();
  // Listeners are told before the transform moves, so they can still read the old position.
  for (ICharacterPhysicsListener* listener : _physicsListeners.Live()) listener->OnTeleport(position);
  GetTransform().SetPosition(position);
  IsTeleportPoint = true;
}

void CharacterMotor::InputLeaveTeleportPosition(Vec3 position) {
  InputTeleportPosition(position);
  IsTeleportPoint = false;
}

void CharacterMotor::InputEndTeleport() { IsTeleportPoint = false; }

void CharacterMotor::InputClearCoverOffset() {
  dusk::log::Info("InputLeaveCover:{}", OffsetStateName(_sideOffset));
  _sideOffset = _backOffset = CoverOffsetState::None;
  _coverOffsetSide = _coverOffsetBack = Vec3(0.0f);
}

// ---- Queries

bool CharacterMotor::IsInCover() const { return _cover.In(); }

duskline::Cover* CharacterMotor::CurrentCover() const { return _cover.Main.Get(); }

duskline::Cover* CharacterMotor::LeftCover() const { return _cover.LeftAdjacent.Get(); }

duskline::Cover* CharacterMotor::RightCover() const { return _cover.RightAdjacent.Get(); }

duskline::Cover* CharacterMotor::PotentialCover() const { return _potentialCover.Get(); }

bool CharacterMotor::IsInTallCover() const { return _cover.In() && _cover.IsTall() && !_isCrouching; }

// The exact counterpart of IsInTallCover(): in cover, one of the two is true and never both.
// Crouching behind a tall cover counts as low.
bool CharacterMotor::IsInLowCover() const { return _cover.In() && (_isCrouching || !_cover.IsTall()); }

bool CharacterMotor::IsCrouchingInTallCover() const { return _isCrouching && _cover.In() && _cover.IsTall(); }

bool CharacterMotor::IsStandingLeftInCover() const { return _cover.In() && _cover.IsStandingLeft(); }

bool CharacterMotor::IsNearLeftCorner() const {
  duskline::Cover* cover = _cover.Main.Get();
  if (!cover || !_cover.HasLeftCorner()) return false;
  // The offset is taken out, so stepping out to aim does not change whether the body counts as
  // near the corner. With a trigger distance of 0.4 and a body radius of 0.3 the reach is 0.55.
  Vec3 p = GetTransform().Position() - _coverOffset;
  return dusk::Distance(p, cover->LeftCorner(p.y, 0)) <= CoverSettings.CornerAimTriggerDistance + BodyRadius() * 0.5f;
}

bool CharacterMotor::IsNearRightCorner() const {
  duskline::Cover* cover = _cover.Main.Get();
  if (!cover || !_cover.HasRightCorner()) return false;
  Vec3 p = GetTransform().Position() - _coverOffset;
  return dusk::Distance(p, cover->RightCorner(p.y, 0)) <= CoverSettings.CornerAimTriggerDistance + BodyRadius() * 0.5f;
}

// A neighbour closes the corner, unless this cover is tall and the neighbour is low, which still
// leaves room to aim past the edge.
bool CharacterMotor::IsByAnOpenLeftCorner() const {
  duskline::Cover* cover = _cover.Main.Get();
  return cover && cover->OpenLeft && (!_cover.HasLeftAdjacent() || (_cover.IsTall() && !_cover.IsLeftAdjacentTall())) &&
         IsNearLeftCorner();
}

bool CharacterMotor::IsByAnOpenRightCorner() const {
  duskline::Cover* cover = _cover.Main.Get();
  return cover && cover->OpenRight &&
         (!_cover.HasRightAdjacent() || (_cover.IsTall() && !_cover.IsRightAdjacentTall())) && IsNearRightCorner();
}

// Also holds for a short while after an offset ends: with lastCoverOffsetTime at 10.0 it stays
// true until 10.25. updateCover() does nothing in that time.
bool CharacterMotor::IsMovingToCoverOffset() const {
  return _cover.In() && (GameHelper::GameTime() < lastCoverOffsetTime + kOffsetEndWait || IsTransition(_sideOffset) ||
                         IsTransition(_backOffset));
}

// An aim already running, or an offset animation that allows aiming, lifts the block.
// writeWeaponUse() tests the same three conditions to keep the weapon down.
bool CharacterMotor::IsMovingToCoverOffsetAndCantAim() const {
  return IsMovingToCoverOffset() && CurrentAimDuration <= 0 && !_canAimInThisOffsetAnimationOrIsAtTheEndOfIt;
}

bool CharacterMotor::IsEnterCoverOffset() const {
  return _sideOffset == CoverOffsetState::Entering || _backOffset == CoverOffsetState::Entering;
}

bool CharacterMotor::IsLeaveCoverOffset() const {
  return _sideOffset == CoverOffsetState::Exiting || _backOffset == CoverOffsetState::Exiting;
}

bool CharacterMotor::IsInCoverOffset() const {
  return _sideOffset == CoverOffsetState::Using || _backOffset == CoverOffsetState::Using;
}

bool CharacterMotor::IsExitingFromCoverOffset() const { return _cover.In() && IsLeaveCoverOffset(); }

Vec3 CharacterMotor::ClosestCoverPosition() const {
  Vec3 position = GetTransform().Position();
  duskline::Cover* cover = _cover.Main.Get();
  if (!cover) return position;
  float radius = capsuleRadius();
  Vec3 c = cover->ClosestPointTo(position, radius, radius);
  Vec3 f = cover->Forward();
  // Gives the point back the body's own distance from the cover. The body is thus only slid along
  // the wall into the clamped range, not pulled towards it.
  return c - f * dusk::Dot(-f, position - c);
}

// Where the body would stand to aim, worked out without moving it. Only an open corner of a tall
// cover shifts the point. With maxSideOffset 0.6 and a body radius of 0.3 it lies 0.85 out on the
// left and 0.6 on the right.
Vec3 CharacterMotor::CoverAimPosition() const {
  duskline::Cover* cover = _cover.Main.Get();
  if (cover && _cover.IsTall()) {
    if (IsByAnOpenLeftCorner())
      return ClosestCoverPosition() - cover->Right() * (maxSideOffset + BodyRadius() * 0.5f + 0.1f);
    if (IsByAnOpenRightCorner()) return ClosestCoverPosition() + cover->Right() * maxSideOffset;
  }
  return GetTransform().Position();
}

// ---- The search and the cover update

void CharacterMotor::updateCoverSearch() {
  Vec3 position = GetTransform().Position();
  // Displacement counts as well as input, so a body that is pushed is noticed. The known position
  // is renewed only on movement, so small shifts add up: at 0.04 per call the third one passes
  // 0.1.
  bool moving = _inputMovement.IsMoving() || _isRolling || dusk::Distance(position, _lastKnownPosition) > 0.1f;
  if (moving) _lastKnownPosition = position;
  const CoverUpdateSettings& update = CoverSettings.Update;
  float interval = moving ? (_cover.In() ? update.MovingCover : update.MovingNonCover)
                          : (_cover.In() ? update.IdleCover : update.IdleNonCover);

  if (IsRagdollMotor) return;
  const WeaponDescription& weapon = EquippedWeapon();
  // Such a weapon or a melee forces the body out of cover. The return comes before the request
  // flags are touched, so a pending request survives it.
  if ((!weapon.IsNull() && weapon.PreventCovers) || isPerformingMelee()) {
    _cover.Clear();
    return;
  }

  // A search runs when the interval is over, when a request was put off, when one is wanted at
  // once, or when a cover is wanted and the last search found a candidate.
  bool search = _coverUpdateTimer >= interval || _needsToUpdateCoverBecauseOfDelay ||
                _wantsToImmediatelyUpdatePotentialCover || (_wantsToTakeCover && _potentialCover);
  if (!search) {
    // A take asked between two searches waits for the next one.
    if (_wantsToTakeCover) _needsToUpdateCoverBecauseOfDelay = true;
    return;
  }
  // Brings a put-off request back, even if the flag was cleared between the two searches.
  if (_needsToUpdateCoverBecauseOfDelay) _wantsToTakeCover = true;
  _needsToUpdateCoverBecauseOfDelay = false;
  // The random start keeps many bodies from searching in the same frame. For an interval of 0.5
  // the timer then has 0.4 to 0.55 left to run.
  _coverUpdateTimer = GameRandom().Range(-0.05f, 0.1f);
  updateCover();
}

// Refreshes the search around the body, keeps or takes a cover from its results, then derives the
// crouch, aim and jump state from the outcome. What it holds at the start is remembered, because
// some steps belong only to the moment of entering.
void CharacterMotor::updateCover() {
  // Between the stand point and an offset the position says little about the cover, so nothing is
  // decided until the move is over.
  if (_cover.In() && IsMovingToCoverOffset()) return;
  bool wasIn = _cover.In();
  bool wasAiming = false;
  if (!wasIn) {
    _sideOffset = _backOffset = CoverOffsetState::None;
    _coverOffset = _coverOffsetSide = _coverOffsetBack = Vec3(0.0f);
    // Read before a cover is taken and used after it, so an aim already under way carries on as a
    // cover aim without a fresh entry.
    wasAiming = IsAiming();
  }

  Vec3 position = GetTransform().Position();
  // The search works from the stand point. Measured from the stepped-out position, the body could
  // drift away from its own cover.
  Vec3 p = wasIn ? position - _coverOffset : position;
  dusk::Transform* head = GetBone(dusk::HumanBone::Head);
  Vec3 headPoint = head ? head->Position() : position;
  if (_isGrounded)
    _coverSearch.Update(_cover, p, headPoint, CoverSettings.EnterDistance + CoverSettings.CornerAimTriggerDistance,
                        CoverSettings.MaxCrouchDistance, 0, capsuleRadius(), CoverSettings);
  else
    _coverSearch.Clear();

  // A body that stands still and aims is left out, so its cover does not change under the aim.
  if (_cover.In() && _isGrounded && (_inputMovement.IsMoving() || !IsAiming())) _cover.Maintain(_coverSearch, p);
  _potentialCover.Reset();

  // After walking away from a cover, a new one is held only if the movement presses into it. If
  // not, it is dropped with the mode still on, and the next search tries again. A failed Take()
  // ends the mode.
  if (_needToEnterCoverByWalkingToIt) {
    if (_cover.Take(_coverSearch, p, LastCover.Get()))
      LastCover.Reset();
    else
      _needToEnterCoverByWalkingToIt = false;
    if (keepsCoverWalkedInto(p)) {
      _coverOffset = Vec3(0.0f);
      _needToEnterCoverByWalkingToIt = false;
    } else {
      _cover.Clear();
    }
  } else if (!_cover.In()) {
    // Here the nearest cover is only remembered. With a request pending, that candidate lets
    // updateCoverSearch() search again without waiting for the interval.
    if (_isClimbing || !_isGrounded || !_wantsToTakeCover) {
      _potentialCover = _coverSearch.FindClosest();
    } else {
      bool taken = _cover.Take(_coverSearch, p, LastCover.Get());
      if (taken) LastCover.Reset();
      // The climb has priority: the cover is given up again at once and onCoverTaken() never runs
      // for it.
      if (taken && _wantsToClimbCover) {
        _cover.Clear();
        taken = false;
      }
      if (taken) onCoverTaken();
    }
  }

  if (_cover.In()) {
    _hasCrouchCover = !_cover.IsTall();
    _crouchCoverPosition = p;
    // Only on entering. A request to stop aiming outranks an aim carried in from outside.
    if (!wasIn) {
      if (_stopAimingWhenEnteringCover) {
        _wantsToAim = false;
        _coverAim.ImmediateLeave();
      } else if (wasAiming) {
        _coverAim.ImmediateEnter();
      }
    }
    // A jump asked for earlier must not go off from within the cover.
    _wantsToJump = false;
    _isIntendingToJump = false;
  } else {
    // The order matters: _crouchCoverPosition is handed to the last call to be filled, and that
    // call is made only when the body wants to crouch and holds an equipped weapon.
    _hasCrouchCover = _wantsToCrouchNearCovers && _weaponEquipState == duskline::WeaponEquipState::equipped &&
                      !EquippedWeapon().IsNull() && _coverSearch.FindClosestCrouchPosition(_crouchCoverPosition);
    _wasMovingInCover = false;
  }
}

// True only if the input is at least half strength, points into the cover's front field and does
// not lead out past a corner.
bool CharacterMotor::keepsCoverWalkedInto(Vec3 p) const {
  duskline::Cover* cover = _cover.Main.Get();
  if (!cover) return false;
  if (_inputMovement.Magnitude < 0.5f || dusk::Length(_inputMovement.Direction) < 0.01f) return false;
  float yaw = dusk::Yaw(_inputMovement.Direction);
  if (!cover->IsFrontField(yaw, 160)) return false;
  // The dot product tells how far the body is beyond the corner, negative while still before it.
  // At 0.05 before the corner it is -0.05, above -0.1, so walking further left lets the cover go.
  if (cover->IsLeft(yaw, 0) && _cover.HasLeftCorner() &&
      dusk::Dot(cover->Left(), p - cover->LeftCorner(p.y, 0)) > -0.1f)
    return false;
  if (cover->IsRight(yaw, 0) && _cover.HasRightCorner() &&
      dusk::Dot(cover->Right(), p - cover->RightCorner(p.y, 0)) > -0.1f)
    return false;
  return true;
}

void CharacterMotor::onCoverTaken() {
  duskline::Cover* cover = _cover.Main.Get();
  // A side asked for by input is kept. Otherwise a still body near a corner takes that corner's
  // side, and in all other cases the facing decides.
  if (!_wantsToFaceInADirection) {
    bool still = !_inputMovement.IsMoving();
    if (still && IsNearLeftCorner())
      _cover.StandLeft();
    else if (still && IsNearRightCorner())
      _cover.StandRight();
    else if (cover->IsLeft(bodyYaw(), 0))
      _cover.StandLeft();
    else
      _cover.StandRight();
    _directionChangeDelay = CoverSettings.DirectionChangeDelay;
  }
  _coverOffset = Vec3(0.0f);
  // Written without damping, so the pose starts on the right side and height. updateAnimator()
  // would blend there from the values of the last cover.
  if (dusk::Animator* animator = Animator()) {
    animator->Runtime().SetFloat("CoverDirection", static_cast<float>(_cover.Direction));
    animator->Runtime().SetFloat("CoverHeight", _cover.IsTall() && !_isCrouching ? 1.0f : 0.0f);
  }
}

// ---- Staying at the stand point

Vec3 CharacterMotor::getClosestCoverPosition() const {
  Vec3 position = GetTransform().Position();
  duskline::Cover* cover = _cover.Main.Get();
  if (!cover) return position;
  bool tall = _cover.IsTall();
  // Tall corners hold the body only while it stands still, low ones also while it moves. Each
  // depends on its own setting.
  bool corners = (tall && !_inputMovement.IsMoving() && CoverSettings.CanUseTallCorners) ||
                 (!tall && CoverSettings.CanUseLowCorners);
  float radius = capsuleRadius();
  // A negative radius lets the stand line run on past the end, that is unclamped.
  float left = corners && IsByAnOpenLeftCorner() ? radius : -1000.0f;
  float right = corners && IsByAnOpenRightCorner() ? radius : -1000.0f;
  return cover->ClosestPointTo(position, left, right, radius - cover->Depth());
}

// Eases a still body towards its stand point plus any offset, and records how far from that point
// it really is.
void CharacterMotor::stickToCover() {
  // While moving, the locomotion places the body, so the offset is dropped instead of being pulled
  // against.
  if (_useSprintingAnimation || _currentMovement.IsMoving()) {
    _coverOffset = Vec3(0.0f);
    return;
  }
  Vec3 stand = getClosestCoverPosition();
  Vec3 position = GetTransform().Position();
  Vec3 v = stand + _coverOffsetBack + _coverOffsetSide - position;
  float dt = dusk::World::Get().GetTime().deltaTime;
  // Within 0.02 the body is left where it is, which avoids endless tiny corrections. During a
  // transition it is not pulled either.
  if (dusk::Length(v) > 0.02f && !IsTransition(_sideOffset) && !IsTransition(_backOffset)) {
    // The exponential makes the pull independent of frame rate: one step of 0.05 seconds covers 63
    // percent of the way, and so do two steps of 0.025.
    Vec3 step = v * dusk::Clamp01(1 - std::exp(-20 * dt));
    if (isFreeMove(position, step)) {
      GetTransform().SetPosition(position + step);
      SetVelocity(Vec3(0.0f));
    }
  }
  // Measured from where the body ended up, so a blocked step shows in the offset. updateCover()
  // and the corner checks subtract it to find the stand point.
  _coverOffset = GetTransform().Position() - stand;
}

bool CharacterMotor::isFreeMove(Vec3 origin, Vec3 delta) const {
  if (isPlayerBody()) return true;
  Actor* actor = GetActor();
  float distance = dusk::Length(delta);
  // A step of no length counts as free, which also avoids dividing by zero. The player's body is
  // never checked.
  return !actor || distance <= dusk::kEpsilon || Util::IsFreeActorMove(*actor, origin, delta / distance, distance);
}

void CharacterMotor::moveAwayFromCover(Vec3 direction) {
  _isMovingAwayFromCover = true;
  // Halfway between the wanted direction and straight back from the cover. It has to be read
  // before the cover is cleared below.
  _moveFromCoverDirection = dusk::Lerp(direction, -_cover.ForwardDirection(), 0.5f);
  _moveFromCoverPosition = GetTransform().Position();
  _needToEnterCoverByWalkingToIt = true;
  _cover.Clear();
}

// ---- Stand direction and neighbours

bool CharacterMotor::isCloseTo(const duskline::Cover* cover) const {
  Vec3 position = GetTransform().Position();
  return cover && dusk::Distance(position, cover->ClosestPointTo(position, 0, 0)) <= capsuleRadius();
}

// Turns the wanted yaw into a standing side and, in low cover, into a move onto a touching
// neighbour. A side asked for by input switches all of this off.
void CharacterMotor::updateCoverDirection(float yaw) {
  duskline::Cover* cover = _cover.Main.Get();
  if (!cover || _wantsToFaceInADirection) return;
  bool moving = _currentMovement.IsMoving();
  // For a still body the corner beats the yaw, so it faces the edge it can step out from.
  if (!moving) {
    if (IsNearLeftCorner()) {
      _cover.StandLeft();
      return;
    }
    if (IsNearRightCorner()) {
      _cover.StandRight();
      return;
    }
  }
  bool zoomed = IsZooming();
  // In low cover a touching neighbour is compared by angle. With this cover at 0 and the neighbour
  // at 90, a yaw of 40 stays here and stands left, while a yaw of 50 is nearer to the neighbour
  // and moves over.
  if (cover->IsRight(yaw, 0)) {
    if (!_cover.IsTall()) {
      duskline::Cover* neighbour = _cover.RightAdjacent.Get();
      if (!isCloseTo(neighbour)) {
        _cover.StandRight();
      } else if (std::fabs(dusk::DeltaAngle(yaw, cover->Angle())) + 0.1f <=
                 std::fabs(dusk::DeltaAngle(yaw, neighbour->Angle()))) {
        _cover.StandLeft();
      } else {
        // Must be read before the move, which changes the cover that IsInLowCover() looks at.
        bool wasLow = IsInLowCover();
        _cover.StandRight();
        _cover.MoveToRightAdjacent();
        // Going from low to tall while wanting to aim puts the back offset straight to Using,
        // without passing through Entering.
        if (wasLow && wantsToAim() && IsInTallCover()) _backOffset = CoverOffsetState::Using;
      }
    } else if (_cover.IsStandingLeft()) {
      // The margins keep the side from flipping around the middle: 50 while moving and 20 while
      // still. A zoomed gun aim with no open corner on that side holds out until 60.
      bool turn = moving ? cover->IsRight(yaw, 50)
                         : (cover->IsRight(yaw, 20) && (!IsAimingGun() || !zoomed || IsByAnOpenRightCorner())) ||
                               cover->IsRight(yaw, 60);
      if (turn) _cover.StandRight();
    }
  } else if (cover->IsLeft(yaw, 0)) {
    if (!_cover.IsTall()) {
      duskline::Cover* neighbour = _cover.LeftAdjacent.Get();
      if (!isCloseTo(neighbour)) {
        if (cover->IsLeft(yaw, 20)) _cover.StandLeft();
      } else if (std::fabs(dusk::DeltaAngle(yaw, cover->Angle())) + 0.1f <=
                 std::fabs(dusk::DeltaAngle(yaw, neighbour->Angle()))) {
        _cover.StandRight();
      } else {
        bool wasLow = IsInLowCover();
        _cover.StandLeft();
        _cover.MoveToLeftAdjacent();
        if (wasLow && wantsToAim() && IsInTallCover()) _backOffset = CoverOffsetState::Using;
      }
    } else if (_cover.IsStandingRight()) {
      // The same margins as for turning right, mirrored.
      bool turn = moving ? cover->IsLeft(yaw, 50)
                         : (cover->IsLeft(yaw, 20) && (!IsAimingGun() || !zoomed || IsByAnOpenLeftCorner())) ||
                               cover->IsLeft(yaw, 60);
      if (turn) _cover.StandLeft();
    }
  }

  // Read again, because the body may have moved onto a neighbour above.
  cover = _cover.Main.Get();
  if (cover && _cover.IsTall() && !cover->IsFront(bodyYaw(), 0)) {
    // Sends the turn the other way round to the same facing: standing right, a difference of 120
    // becomes -240.
    if (_cover.IsStandingRight() && _horizontalAngleDiff > 90)
      _horizontalAngleDiff -= 360;
    else if (_cover.IsStandingLeft() && _horizontalAngleDiff < -90)
      _horizontalAngleDiff += 360;
  }
}

// Covers the turns that updateCoverDirection() leaves alone, such as those of a body facing a tall
// cover.
void CharacterMotor::correctCoverTurn() {
  duskline::Cover* cover = _cover.Main.Get();
  if (!cover) return;
  bool tallFront = _cover.IsTall() && cover->IsFront(bodyYaw(), 0);
  if (_cover.IsStandingRight()) {
    // Near the left neighbour only a turn beyond 181 is reversed, so -200 becomes 160. Facing a
    // tall cover, 90 is already enough.
    if ((_horizontalAngleDiff < -181 && isCloseTo(_cover.LeftAdjacent.Get())) ||
        (_horizontalAngleDiff < -90 && tallFront))
      _horizontalAngleDiff += 360;
  } else if (_cover.IsStandingLeft()) {
    // The mirrored case: near the right neighbour a difference of 200 becomes -160.
    if ((_horizontalAngleDiff > 179 && isCloseTo(_cover.RightAdjacent.Get())) ||
        (_horizontalAngleDiff > 90 && tallFront))
      _horizontalAngleDiff -= 360;
  }
}

}  // namespace duskline
