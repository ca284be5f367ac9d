// The motor's climbing and vaulting, and its capsule height.

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/core/Layers.h"
#include "game/data/ActorInfo.h"

namespace duskline {

using dusk::Vec3;

namespace {

float FrameTime() { return dusk::World::Get().GetTime().deltaTime; }

}  // namespace

// No cover means no climb. Otherwise the cover decides from the body's position and capsule
// radius.
CoverClimb CharacterMotor::getClimb(const duskline::Cover* cover) const {
  if (!cover) return CoverClimb::No;
  return cover->GetClimbAt(GetTransform().Position(), capsuleRadius(), 3, 1.05f, 1.1f);
}

// A refusal returns before any state is changed. On success the climb values are set and the
// trigger fired, but _isClimbing is not set here, so a true result means that the climb was asked
// for.
bool CharacterMotor::startClimb(const duskline::Cover& cover, bool isVault) {
  if (_isClimbing) return false;
  Vec3 position = GetTransform().Position();
  float feet = position.y;
  // A top 0.7 above the feet is refused, one at 1.2 goes on.
  if (cover.Top() - feet <= 0.75f) return false;

  _normalizedClimbTime = 0;
  _isClimbingAVault = isVault;
  _climbTime = 0;
  _climbAngle = cover.Angle();
  _climbDirection = cover.Forward();

  // Where the climb starts: against the cover, or against whatever stands in front of it.
  float r = capsuleRadius();
  Vec3 origin = position + dusk::kUp * 0.2f;
  Vec3 start = cover.ClosestPointTo(origin, -r, 0.8f * r - 0.5f * cover.Depth()) - cover.Forward() * r;
  std::array<dusk::RaycastHit, 16> hits;
  // The body's own colliders are skipped and distances compared, so the choice of the nearest hit
  // does not depend on the order of the results. At most 16 hits are looked at.
  size_t count = dusk::PhysicsWorld::Get().RaycastAll({start, cover.Forward()}, 2 * r, hits, Layers::SceneLayerMasks,
                                                      dusk::QueryTriggers::Ignore);
  const dusk::RaycastHit* nearest = nullptr;
  for (size_t i = 0; i < count; ++i)
    if (!isOwnCollider(hits[i].collider) && (!nearest || hits[i].distance < nearest->distance)) nearest = &hits[i];
  if (nearest) start = nearest->point - cover.Forward() * (r * 0.8f);

  // Horizontal distance from the start point to the body, which updateClimb() works off over the
  // next frames. Height is dropped so that this correction never lifts or lowers the body.
  _climbOffset = position - start;
  _climbOffset.y = 0;
  _vaultPosition = feet;
  _climbHeight = cover.Top() - feet;
  // Left only after the angle, forward and top have been read from the cover.
  _cover.Clear();
  setTrigger("Climb");
  _isJumping = false;
  _ignoreJumpTimer = 0.2f;
  return true;
}

void CharacterMotor::updateClimb() {
  if (_isClimbing) {
    updateWalk();
    float dt = FrameTime();
    _climbTime += dt;
    Vec3 offset = dusk::Lerp(_climbOffset, Vec3(0.0f), dusk::SmoothFactor(100, dt));
    // Moves by the change in the offset, not by the offset itself. When it shrinks from 0.3 to 0.2
    // the body shifts by -0.1, and by the time it reaches 0 the body has been brought over the
    // start point.
    GetTransform().SetPosition(GetTransform().Position() + offset - _climbOffset);
    _climbOffset = offset;
    _isIntendingToJump = false;
    _isJumping = false;
    _nextJumpTimer = 0;
    Vec3 velocity = currentVelocity();
    if (_isClimbingAVault && _normalizedClimbTime > 0.5f && velocity.y < 0 && !findGround(FallThreshold) &&
        !_isFalling) {
      // Nothing to land on beyond the vault: the second half turns into a fall.
      setTrigger("Fall");
      // Set at once, so that the condition above cannot fire the trigger twice and the ground
      // update below is skipped this frame.
      _isFalling = true;
      _isGrounded = false;
      Vec3 forward = GetTransform().Forward();
      forward.y = 0;
      forward = dusk::Normalize(forward);
      // Only the speed along the facing survives. Facing +z, a velocity of (3, -2, 4) becomes (0,
      // -2, 4).
      Vec3 kept = forward * dusk::Dot(Vec3(velocity.x, 0, velocity.z), forward);
      SetVelocity({kept.x, velocity.y, kept.z});
    }
  } else {
    _climbTime = 0;
  }
  if (!_isFalling) updateGround();
}

// ---- Capsule

float CharacterMotor::TargetHeight() const {
  // The first match wins, so a climb in its first half outranks a jump, a roll, crouching and
  // cover. From the halfway point the later cases apply again.
  const duskline::ClimbSettings& climb = _isClimbingAVault ? VaultSettings : ClimbSettings;
  if (_isClimbing && _normalizedClimbTime < 0.5f) return climb.CapsuleHeight;
  if (_isJumping && _jumpTimer < JumpSettings.HeightDuration) return JumpSettings.CapsuleHeight;
  if (_isRolling) return RollSettings.CapsuleHeight;
  if (_isCrouching && !_isGettingHit) return CrouchHeight;
  if (IsInLowCover() && !IsHoldFire && !_isGettingHit) {
    if (IsAimingGun()) return _isAimingThroughCoverPlane ? _defaultCapsuleHeight : CoverSettings.LowAimCapsuleHeight;
    return CoverSettings.LowCapsuleHeight;
  }
  return _defaultCapsuleHeight;
}

void CharacterMotor::updateCapsule() {
  if (IsRagdollMotor || !_capsule) return;
  if (!IsAlive) {
    // A dead body with a ragdoll must not block with its capsule as well. The line after this
    // block makes the capsule solid again for a living body.
    if (hasRagdollController()) _capsule->SetTrigger(true);
    return;
  }
  _capsule->SetTrigger(false);
  const duskline::ClimbSettings& climb = _isClimbingAVault ? VaultSettings : ClimbSettings;
  // The window is half open and needs CollisionOff below CollisionOn: with 0.3 and 0.6 the capsule
  // is off from 0.3 until just before 0.6.
  bool collisionOff = _isClimbing && climb.CollisionOff < climb.CollisionOn &&
                      _normalizedClimbTime >= climb.CollisionOff && _normalizedClimbTime < climb.CollisionOn;
  if (collisionOff) {
    _capsule->SetEnabled(false);
  } else {
    // Runs only in the frame the capsule comes back, restarting the ground timer.
    if (!_capsule->Enabled()) _groundTimer = 0;
    _capsule->SetEnabled(true);
  }

  float height = dusk::Lerp(_capsule->Height(), TargetHeight(), dusk::SmoothFactor(10, FrameTime()));
  _capsule->SetHeight(height);
  Actor* actor = GetActor();
  bool helicopter = actor && actor->Info && actor->Info->IsHelicopter;
  if (!helicopter || IsCustomCapsule) {
    // The capsule shrinks from the top: the feet stay on the ground.
    Vec3 centre = _capsule->Centre();
    // With a default height of 1.8 and centre of 0.9, a height of 1.2 gives 0.9 - 0.3 = 0.6, so
    // the bottom stays at 0. The radius is the lowest centre allowed.
    centre.y = std::max(_capsule->Radius(), _defaultCapsuleCenter - (_defaultCapsuleHeight - height) / 2);
    _capsule->SetCentre(centre);
  }
  // Height is blended, so listeners hear of each step on the way and not just of the final height.
  if (height != _previousCapsuleHeight) {
    for (ICharacterHeightListener* listener : _heightListeners.Live()) listener->OnCurrentHeight(height);
    CurrentHeightChanged(height);
  }
}

}  // namespace duskline
