// The motor's step-out at cover corners: aiming through the cover plane, the side and back offsets and their
// animation.

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameHelper.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

using dusk::Vec3;

namespace {

bool IsTransition(CoverOffsetState state) {
  return state == CoverOffsetState::Entering || state == CoverOffsetState::Exiting;
}

// Exiting counts as not wanted, so a step on its way back adds nothing to the target position.
bool IsWantedOrGoing(CoverOffsetState state) {
  return state == CoverOffsetState::Entering || state == CoverOffsetState::Using;
}

bool ZoneCompleted() {
  GameWorld* world = GameWorld::Instance();
  return world && world->IsZoneCompleted;
}

}  // namespace

// Works in two stages: it first decides whether the aim crosses the cover's plane, then asks
// setCoverOffsets for a step-out at an open corner of tall cover. Once the zone is completed, both
// the aim flag and the offsets keep their last values.
void CharacterMotor::updateCoverPlane() {
  if (ZoneCompleted()) return;
  duskline::Cover* cover = _cover.Main.Get();
  BaseGun* gun = equippedGun();
  if (!cover || !gun || IsReloadingAndNotAiming()) {
    _isAimingThroughCoverPlane = false;
    _hasCoverPlaneAngle = false;
    setCoverOffsets(false, false, Vec3(0.0f), Vec3(0.0f));
    return;
  }

  // The previous result must be read before it is overwritten below, because low cover uses a
  // looser limit to stay through the plane than to start.
  bool wasThrough = _isAimingThroughCoverPlane;
  Vec3 aim = _aimTarget - VirtualHead();
  float aimYaw = dusk::Yaw(aim);
  float pitch = dusk::AsinDeg(dusk::Normalize(aim).y);  // positive up
  _isAimingThroughCoverPlane = cover->IsFrontField(aimYaw, 180);
  if (_isAimingThroughCoverPlane) {
    _hasCoverPlaneAngle = true;
    _coverPlaneAngle = aimYaw;
  }

  if (!_cover.IsTall()) {
    bool customInFront =
        gun->HasRaycastSetup() &&
        dusk::Dot(cover->Forward(), gun->RaycastOrigin() - (GetTransform().Position() - _coverOffset)) > 0;
    if (wasThrough || customInFront) {
      // Pitch is positive upwards, so these are downward aims with separate keep and start limits.
      // At -6 an aim already through the plane stays through, but pitch alone does not start it;
      // at -9 it can start, provided the gun's ray begins below the cover's top plus 0.1. Both
      // branches drop the remembered yaw, leaving the hold further down nothing to work with.
      if (pitch < -5 && wasThrough) {
        _isAimingThroughCoverPlane = true;
        _hasCoverPlaneAngle = false;
      } else if (pitch < -8 && gun->HasRaycastSetup() && gun->RaycastOrigin().y < cover->Top() + 0.1f) {
        _isAimingThroughCoverPlane = true;
        _hasCoverPlaneAngle = false;
      } else {
        // The field widens as the aim rises: 190 degrees when level or downward, 210 at a pitch of
        // 10, and 260 from a pitch of 35 upwards.
        _isAimingThroughCoverPlane = cover->IsFrontField(aimYaw, 190 + dusk::Clamp(2 * pitch, 0.0f, 70.0f));
        if (_isAimingThroughCoverPlane) {
          float limit = IsWantedOrGoing(_backOffset) ? 20.0f : 25.0f;
          // In the widened part of the field, a steeper aim still counts as through the plane but
          // does not refresh the remembered yaw.
          if (pitch <= limit) {
            _hasCoverPlaneAngle = true;
            _coverPlaneAngle = aimYaw;
          }
        }
      }
    }
  }

  // Keeps the aim through the plane for a little after it leaves the field, to stop flicker at the
  // edge. The limit is one-sided: standing left, a difference of 4 or -40 holds and 5 does not.
  // The remembered yaw is not updated here, so small turns cannot creep past the limit, and once
  // the hold fails it is forgotten.
  if (!_isAimingThroughCoverPlane && _hasCoverPlaneAngle) {
    float d = dusk::DeltaAngle(aimYaw, _coverPlaneAngle);
    if ((_cover.IsStandingLeft() && d < 5) || (_cover.IsStandingRight() && d > -5))
      _isAimingThroughCoverPlane = true;
    else
      _hasCoverPlaneAngle = false;
  }

  if (!IsAimingGun() && !IsHoldAiming()) {
    setCoverOffsets(false, false, Vec3(0.0f), Vec3(0.0f));
    return;
  }
  if (!_cover.IsTall()) {
    setCoverOffsets(false, false, Vec3(0.0f), Vec3(0.0f));
    return;
  }
  // Returning without a request leaves the current offset as it is while the stick is moved.
  if (_inputMovement.IsMoving()) return;
  Vec3 back = -cover->Forward() * sideBackOffset;
  duskline::Cover* left = _cover.LeftAdjacent.Get();
  duskline::Cover* right = _cover.RightAdjacent.Get();
  if (IsByAnOpenLeftCorner()) {
    // A neighbour turned well to the left makes the corner a wall to step into.
    if (left && dusk::DeltaAngle(cover->Angle(), left->Angle()) <= -30) return;
    // The left step is longer than the right one: with a body radius of 0.4 it goes 0.3 further
    // than maxSideOffset.
    setCoverOffsets(true, false, -cover->Right() * (maxSideOffset + BodyRadius() * 0.5f + 0.1f), back);
  } else if (IsByAnOpenRightCorner()) {
    if (right && dusk::DeltaAngle(cover->Angle(), right->Angle()) >= 30) return;
    setCoverOffsets(true, false, cover->Right() * maxSideOffset, back);
  }
}

// Turns a request into state changes. Out of cover it clears the states at once; with no step
// under way it may start one, which InputMidCoverOffset then carries through and settles.
void CharacterMotor::setCoverOffsets(bool side, bool back, Vec3 sideOffset, Vec3 backOffset) {
  if (!_cover.In()) {
    _sideOffset = _backOffset = CoverOffsetState::None;
    return;
  }
  bool transition = IsTransition(_sideOffset) || IsTransition(_backOffset);
  // A body other than the player's finishes the step it has begun before it listens to a new
  // request.
  if ((transition && !isPlayerBody()) || IsAvoiding) return;

  if (transition) {
    // Lets the player reverse a step midway without playing the opposite one: Entering that is no
    // longer wanted becomes None, and Exiting that is wanted again becomes Using. A request that
    // agrees with the current direction changes nothing, so the step runs on.
    auto retarget = [](CoverOffsetState& state, Vec3& offset, Vec3& target, bool wanted, Vec3 value) {
      if (IsWantedOrGoing(state) && !wanted) {
        state = CoverOffsetState::None;
        offset = target = value;
      } else if (!IsWantedOrGoing(state) && wanted) {
        state = CoverOffsetState::Using;
        offset = target = value;
      }
    };
    retarget(_sideOffset, _coverOffsetSide, _coverOffsetSideTarget, side, sideOffset);
    retarget(_backOffset, _coverOffsetBack, _coverOffsetBackTarget, back, backOffset);
    return;
  }

  // A shown body waits for an animation that can carry the step; a hidden one steps on the motor's clock.
  const bool animated = ShowsAvatar();
  if (animated && !internalIsWalkingAnimation && !internalIsCoverAnimation) return;

  // A moving body gets no step animation. The states jump straight to their end values and aiming
  // is allowed immediately.
  if (_currentMovement.IsMoving()) {
    _sideOffset = side ? CoverOffsetState::Using : CoverOffsetState::None;
    _coverOffsetSide = _coverOffsetSideTarget = side ? sideOffset : Vec3(0.0f);
    _backOffset = back ? CoverOffsetState::Using : CoverOffsetState::None;
    _coverOffsetBack = _coverOffsetBackTarget = back ? backOffset : Vec3(0.0f);
    _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = true;
    _coverOffsetSideIsRight = _cover.IsStandingRight();
    _initialOffsetPosition = GetTransform().Position();
    return;
  }

  bool begin = false;
  auto cornerAim = [this, animated](float direction) {
    if (dusk::Animator* animator = animated ? Animator() : nullptr) {
      animator->Runtime().SetFloat("CoverOffsetDirection", direction);
      animator->Runtime().SetTrigger("CornerAim");
    }
    // Cleared for shown and hidden bodies alike; InputMidCoverOffset sets it again past the middle
    // of the way out.
    _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = false;
  };
  if (back && _backOffset == CoverOffsetState::None) {
    if (_sideOffset != CoverOffsetState::Using && _cover.IsTall() && side) {
      cornerAim(1);
      begin = true;
    }
  } else if (!back && _backOffset == CoverOffsetState::Using) {
    return;
  }
  if (side) {
    if (_sideOffset == CoverOffsetState::Using) {
      // Already stepped out, so a changed offset is taken over without a new animation.
      _coverOffsetSide = _coverOffsetSideTarget = sideOffset;
    } else if (_sideOffset == CoverOffsetState::None) {
      cornerAim(1);
      begin = true;
    }
  } else if (_sideOffset == CoverOffsetState::Using && !IsAimingGun()) {
    cornerAim(-1);
    begin = true;
  }
  if (back && _backOffset == CoverOffsetState::Using) _coverOffsetBack = _coverOffsetBackTarget = backOffset;

  if (!begin) return;
  _hiddenOffsetTime = 0;
  _coverOffsetSideIsRight = _cover.IsStandingRight();
  // The starting point of the interpolation. It has to be taken as the step begins, since later
  // positions are computed from it and not from the body's current place.
  _initialOffsetPosition = GetTransform().Position();
  if (side && _sideOffset == CoverOffsetState::None) {
    _coverOffsetSideTarget = sideOffset;
    _sideOffset = CoverOffsetState::Entering;
  } else if (!side && _sideOffset == CoverOffsetState::Using) {
    _sideOffset = CoverOffsetState::Exiting;
  }
  if (back && _backOffset == CoverOffsetState::None) {
    _coverOffsetBackTarget = backOffset;
    _backOffset = CoverOffsetState::Entering;
  } else if (!back && _backOffset == CoverOffsetState::Using) {
    _backOffset = CoverOffsetState::Exiting;
  }
}

// Stands in for the animation when it drives a step: elapsed time over the duration gives the
// progress, so 0.1 s of a 0.25 s step is 0.4. A duration of zero or less finishes in one call. At
// full progress the update flag turns false, which marks the closing call.
void CharacterMotor::updateHiddenCoverOffset(float dt) {
  const bool entering = IsEnterCoverOffset();
  if (!entering && !IsLeaveCoverOffset()) return;
  _hiddenOffsetTime += dt;
  const float t = hiddenOffsetDuration > 0 ? std::min(1.0f, _hiddenOffsetTime / hiddenOffsetDuration) : 1.0f;
  InputMidCoverOffset(t, t < 1, entering ? CoverOffsetState::Entering : CoverOffsetState::Exiting);
}

void CharacterMotor::InputMidCoverOffset(float normalizedTime, bool update, CoverOffsetState state) {
  GameWorld* world = GameWorld::Instance();
  // A suspended world holds the player's step in place, but a closing call still gets through to
  // settle the states.
  if (isPlayerBody() && update && normalizedTime < 1 && world && world->IsSuspended) return;
  bool entering = IsEnterCoverOffset();
  bool exiting = IsLeaveCoverOffset();
  // Progress reported for the opposite direction is dropped; otherwise a step-back call could
  // complete a step-out that has just started, or the reverse.
  if (state == CoverOffsetState::Exiting && entering) return;
  if (state == CoverOffsetState::Entering && _cover.In() && exiting) return;

  // While exiting, the target stays zero and the body is led back to its plain cover position.
  Vec3 target(0.0f);
  if (IsWantedOrGoing(_sideOffset)) target += _coverOffsetSideTarget;
  if (IsWantedOrGoing(_backOffset)) target += _coverOffsetBackTarget;
  Vec3 base = getClosestCoverPosition();
  bool moving = _currentMovement.IsMoving();
  bool done = ZoneCompleted();
  // Only a step under way places the body. A step-out state plays on after its step has ended (the body moved)
  // or after the cover was left, and would pull the body back to where the step began; holding the stand point
  // is the stick step's work.
  const bool stepping = _cover.In() && (entering || exiting);
  if (stepping && !moving && !done) {
    Vec3 position = GetTransform().Position();
    Vec3 next = dusk::Lerp(_initialOffsetPosition, base + target, normalizedTime);
    // If the way is blocked the body stays put for this call, yet the states below still advance
    // and can settle.
    if (isFreeMove(position, next - position)) {
      GetTransform().SetPosition(next);
      SetVelocity(Vec3(0.0f));
    }
  }
  // Aiming opens up past the halfway point of the way out, before the step has ended.
  if (_sideOffset == CoverOffsetState::Entering && !_canAimInThisOffsetAnimationOrIsAtTheEndOfIt &&
      normalizedTime > 0.5f)
    _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = true;

  // Movement or a completed zone settles the step early, whatever its progress.
  if (normalizedTime < 1 && !moving && !done) return;
  if (_sideOffset == CoverOffsetState::Exiting) {
    _sideOffset = CoverOffsetState::None;
    _coverOffsetSide = Vec3(0.0f);
    // Stamped when a side step has fully returned, not when the return begins.
    lastCoverOffsetTime = GameHelper::GameTime();
  } else if (_sideOffset == CoverOffsetState::Entering) {
    _sideOffset = CoverOffsetState::Using;
    _coverOffsetSide = _coverOffsetSideTarget;
  }
  if (_backOffset == CoverOffsetState::Exiting) {
    _backOffset = CoverOffsetState::None;
    _coverOffsetBack = Vec3(0.0f);
  } else if (_backOffset == CoverOffsetState::Entering) {
    _backOffset = CoverOffsetState::Using;
    _coverOffsetBack = _coverOffsetBackTarget;
  }
  // Runs after the states have settled, so a step-out that has just become Using already counts
  // here.
  if (IsInCoverOffset() && IsInTallCover()) _coverAim.ImmediateEnter();
}

}  // namespace duskline
