// The motor's frame: one step before the late frame, and the late frame itself, in its fixed order.

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Characters.h"
#include "game/characters/Cover.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

namespace {

constexpr float kHelicopterHoldLimit = 100;    // A helicopter's ignore-fall timer is topped up at or below this.
constexpr float kHelicopterHold = 99999;       // Seconds: it never falls.
constexpr float kRestTime = 0.2f;              // Seconds at rest before gravity leaves the velocity alone.
constexpr float kJumpGravityTime = 0.1f;       // Seconds after a jump with double gravity on flat ground.
constexpr float kBlockDistanceZoomed = 0.75f;  // Metres of free way a zoomed gun needs.
constexpr float kBlockDistance = 1.2f;         // Metres otherwise.
constexpr float kCoverLeaveBack = 0.1f;        // Metres behind a low cover's front.

void RunDown(float& timer, float dt) {
  if (timer > 0) timer -= dt;
}

bool IsInside(const dusk::Transform* t, const dusk::Transform& root) {
  for (; t; t = t->Parent())
    if (t == &root) return true;
  return false;
}

}  // namespace

void CharacterMotor::OnFrame() {
  const GameWorld* world = GameWorld::Instance();
  const Actor* actor = _actor.Get();
  if (!world || world->IsSuspended || (actor && actor->IsPlayer())) return;
  // Shield bearers always hold their shield up.
  if (EquippedWeapon().Shield) _wantsToAim = true;
}

bool CharacterMotor::IsWayFree(dusk::Vec3 origin, dusk::Vec3 direction, float distance) {
  // Solid colliders of the body's own hierarchy (its hit boxes, its weapons) never block it, nor does another
  // actor's body: a zombie up against the gun is what it fires at, not a wall to lower it for. The bones of standing
  // rigs are such parts, and are left out of the ray.
  const size_t count =
      dusk::PhysicsWorld::Get().RaycastAll(dusk::Ray{origin, direction}, distance, _wayHits, dusk::kAllLayers,
                                           dusk::QueryTriggers::Ignore, dusk::QueryPosed::Ignore);
  for (size_t i = 0; i < count; ++i)
    if (const dusk::Collider* collider = _wayHits[i].collider; collider &&
                                                               !IsInside(&collider->GetTransform(), GetTransform()) &&
                                                               !collider->Owner().GetComponentInParent<Actor>())
      return false;
  return true;
}

void CharacterMotor::OnAfterFrame() {
  GameWorld* world = GameWorld::Instance();
  if (!world || !world->IsRunning) return;
  if (world->IsSuspended) {
    // The animator has put the pose back: the living bodies keep their aim while the battle waits.
    if (IsAlive && IsVisible()) UpdateIK();
    return;
  }
  const float dt = dusk::GameTime().deltaTime;
  Actor* actor = _actor.Get();
  const bool showsAvatar = ShowsAvatar();

  // 3: the registry follows the alive flag one frame late.
  const bool registers = IsAlive && IsActiveAndEnabled();
  if (registers && !_hasRegistered) Characters::Register(this);
  if (!registers && _hasRegistered) Characters::Unregister(this);
  _hasRegistered = registers;

  // 4: helicopters never fall.
  if (IsAlive && actor && actor->Info && actor->Info->IsHelicopter && _ignoreFallTimer <= kHelicopterHoldLimit)
    _ignoreFallTimer = kHelicopterHold;

  if (!IsAlive) {
    // 5: a dead body only keeps its ground, capsule and animator.
    _isCrouching = false;
    _isWeaponBlocked = false;
    SetVelocity(dusk::Vec3(0));
    updateGround();
  } else {
    // 6
    _target = nullptr;
    _isMoving = _currentMovement.IsMoving();
    RunDown(_getHitWait, dt);
    RunDown(_weaponGrabTimer, dt);
    RunDown(_postFireAimWait, dt);

    // 7: weapons that are always aimed.
    const WeaponDescription& equipped = EquippedWeapon();
    if (equipped.Aiming == WeaponAiming::always || equipped.Aiming == WeaponAiming::alwaysImmediateTurn) {
      if (IsInCover()) {
        _wantsToAimWhenLeavingCover = true;
      } else {
        _wantsToAim = true;
        if (equipped.Aiming == WeaponAiming::alwaysImmediateTurn) _wouldTurnImmediately = true;
      }
    }

    // 8: timers.
    _coverUpdateTimer += dt;
    _isCrouching = _wantsToCrouch && (!IsInCover() || _cover.IsTall());
    if (_sprintAnimationOffDelay > 0) {
      _sprintAnimationOffDelay -= dt;
      if (_sprintAnimationOffDelay <= 0) _useSprintingAnimation = false;
    }
    _coverTime = IsInCover() ? _coverTime + dt : 0;
    RunDown(_postPumpDelay, dt);
    if (_willPerformPump && !_isPumping && _pumpWait > 0) {
      _pumpWait -= dt;
      if (_pumpWait <= 0) StartPump();
    }

    // 9
    updateAngles();

    // 10: motion.
    if (!_isClimbing) {
      if (IsRagdollMotor) {
        if (_isMoving && actor && actor->state != ActorState::Faint && !_isGettingUp)
          GetTransform().SetPosition(GetTransform().Position() + _velocity * dt);
      } else {
        // The body's own velocity: the walk, the fall and the edge push all read it back from the rigid body.
        const dusk::Vec3 g = dusk::Vec3(0, Gravity, 0) * GameHelper::deltaTime();
        // A helicopter counts as grounded but carries its weight at all times, against its lift.
        const bool helicopter = actor && actor->Info && actor->Info->IsHelicopter;
        const bool resting = _isGrounded && !_isOnSlope && _noMovementTimer >= kRestTime && _groundTimer >= kRestTime;
        if (helicopter) {
          SetVelocity(currentVelocity() - g);
        } else if (resting) {
        } else if (_isOnSlope && _noMovementTimer > 0 && !_isJumping) {
          SetVelocity(dusk::Vec3(0));
        } else if (!_isGrounded || _isOnSlope) {
          SetVelocity(currentVelocity() - g);
        } else {
          SetVelocity(currentVelocity() - (_jumpTimer < kJumpGravityTime ? g * 2.0f : g));
        }
      }
    }

    // 11: a gun held against a wall is lowered; then the weapon and grenade steps.
    const BaseGun* gun = equipped.Gun();
    if (gun && !IsInCover() && (equipped.IsNull() || !equipped.PreventArmLowering)) {
      const bool zoomed = IsAimingGun() && (_wantsToZoom || _wantedToZoom);
      const dusk::Vec3 head = VirtualHead();
      _isWeaponBlocked =
          !IsWayFree(head, dusk::Normalize(_aimTarget - head), zoomed ? kBlockDistanceZoomed : kBlockDistance);
    } else {
      _isWeaponBlocked = false;
    }
    UpdateWeapons();
    UpdateGrenade();

    // 12: body actions. The first-person player steps out at corners too: it has no other way to aim round a
    // cover taller than its eyes.
    updateCoverPlane();
    if (!showsAvatar) updateHiddenCoverOffset(dt);
    if (showsAvatar && _isInProcess && _process.LeaveCover) _potentialCover = nullptr;
    if (_isClimbing) {
      _potentialCover = nullptr;
      updateClimb();
    } else {
      updateCommon();
    }
    if (!IsCustomController) {
      moveAndRotate();
      updateMirroring();
    }
    // The costliest step of a body: only for one that a camera sees.
    if (IsVisible()) UpdateIK();
  }

  if (IsAlive) {
    // 13: the gun in hand, the ground and movement timers, cover notices.
    if (BaseGun* gun = EquippedWeapon().Gun()) gun->UpdateManually();
    _noMovementTimer = _inputMovement.IsMoving() ? 0 : std::min(1.0f, _noMovementTimer + dt);
    if (_isGrounded) {
      _groundTimer = std::min(1.0f, _groundTimer + dt);
      _nogroundTimer = 0;
    } else {
      _nogroundTimer = std::min(1.0f, _nogroundTimer + dt);
      _groundTimer = 0;
    }
    NotifyCoverChange();
  }

  // 14
  updateCapsule();
  if (showsAvatar) updateAnimator();

  // 15
  EndFrame(dt);
}

void CharacterMotor::NotifyCoverChange() {
  // The last notified cover may have been destroyed with its map: that still counts as leaving it.
  Cover* held = _cover.Main.Get();
  const bool had = _hadNotifiedCover;
  if (had ? (held && _lastNotifiedCover.Get() == held) : !held) return;
  _lastNotifiedCover = held;
  _hadNotifiedCover = held != nullptr;
  if (had) {
    for (ICharacterCoverListener* listener : _coverListeners.Live()) listener->OnLeaveCover();
    ExitedCover();
  }
  if (held) {
    for (ICharacterCoverListener* listener : _coverListeners.Live()) listener->OnEnterCover(*held);
    EnteredCover(*held);
  }
  CoverLeavePosition =
      IsInLowCover() ? GetTransform().Position() - _cover.ForwardDirection() * kCoverLeaveBack : CoverAimPosition();
}

void CharacterMotor::EndFrame(float dt) {
  _keepUsingWeapon = false;
  _dontChangeArmAimingJustYet = false;
  const bool zoomWanted = _wantsToZoom;
  _wantedToZoom = _wantsToZoom;
  _wantedToScope = _wantsToScope;
  _aimTimer = IsAiming() ? _aimTimer + dt : 0;

  if (IsAimingGun() && zoomWanted) {
    if (!_wasZooming) {
      _wasZooming = true;
      NotifyZoom();
    }
  } else if (_wasZooming) {
    _wasZooming = false;
    NotifyUnzoom();
  }

  if (const BaseGun* gun = EquippedWeapon().Gun()) {
    const float step = gun->Recoil.RecoveryRate * RecoilRecovery * dt;
    Util::Move(_verticalRecoil, 0, step);
    Util::Move(_horizontalRecoil, 0, step);
  } else {
    _verticalRecoil = 0;
    _horizontalRecoil = 0;
  }

  // A movement given with a minimum duration is held after the inputs stop.
  if (_inputMovement.IsMoving()) {
    if (!_wasCountingInputMovement) {
      _wasCountingInputMovement = true;
      _inputMovementTimer = 0;
      _maxInputMovementHold = 0;
    } else {
      _inputMovementTimer += dt;
    }
    _maxInputMovementHold = std::max(_maxInputMovementHold, _inputMovement.MinDuration);
    _lastMovingInputMovement = _inputMovement;
  }
  if (_inputMovementTimer < _maxInputMovementHold) {
    _inputMovementTimer += dt;
    _inputMovement = _lastMovingInputMovement;
  } else {
    _wasCountingInputMovement = false;
    _inputMovement = CharacterMovement();
  }

  _wasAimingGun = IsAimingGun();

  _wantsToAim = false;
  _wantsToAimWhenLeavingCover = false;
  _wouldTurnImmediately = false;
  _wantsToJump = false;
  _wantsToClimbCover = nullptr;
  _wantsToTakeCover = false;
  _wantsToImmediatelyUpdatePotentialCover = false;
  _wantsToSprint = false;
  _wantsToCrouch = false;
  _wantsToZoom = false;
  _wantsToScope = false;
  _wantsToRotateSmoothly = false;
  _wantsToCrouchNearCovers = false;
  _wantsToMirror = false;
  _stopAimingWhenEnteringCover = false;
  _checkForCombo = false;
  _wantsToAimPrecisely = false;
  _needsTarget = false;
  _wantsToFaceInADirection = false;
  _wantsToHit = false;
  _wantsToCombo = false;
  _wantsToBlock = false;
  _targetLayer = Layers::CharacterLayerMasks;

  if (IsAlive != _wasAlive) {
    _wasAlive = IsAlive;
    if (IsAlive)
      Resurrected();
    else
      Died();
  }

  if (dusk::Component* camera = _lateUpdateCamera.Get()) {
    _lateUpdateCamera = nullptr;
    if (auto* late = dynamic_cast<ICharacterLateCamera*>(camera)) late->OnCharacterLateUpdate();
  }

  if (IsInWormhole) {
    _velocity = WormholeVelocity;
    if (dusk::RigidBody* body = _body.Get()) body->SetVelocity(_velocity);
    IsInWormhole = false;
  }
}

}  // namespace duskline
