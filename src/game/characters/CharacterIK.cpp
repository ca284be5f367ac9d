/*
 * Bends the animated skeleton each frame so that the character aims, grips its weapon, recoils and
 * flinches. Setup has to run first: it caches the human bones, pairs left with right and builds
 * chains from both lower arms and the head toward the root. Update then blends the intensities,
 * applies flinch and melee tilt, finds the aim point, and solves recoil, weapon aim, precise
 * correction, support hand and head in that order. Later steps work on the pose left by earlier
 * ones, so the order shapes the result. Point sets what a solver steers, and Build sets which
 * bones it may turn.
 */
#include "game/characters/CharacterIK.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/ai/Util.h"
#include "game/characters/CharacterMotor.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

namespace {

using dusk::HumanBone;
using dusk::Quat;
using dusk::Transform;
using dusk::Vec3;

constexpr float kMinIntensity = 0.01f;  // Below it a step is skipped.
// Smoothing speeds, not amounts per second: the head turns toward its target gently and lets go of
// it quickly.
constexpr float kHeadRise = 2, kHeadFall = 15;
constexpr float kArmRate = 10;       // Intensity per second.
constexpr float kLeftHandRate = 15;  // Intensity per second.
constexpr float kHitAngle = 30;      // Degrees of flinch at strength 1.
constexpr float kHitFade = 5;        // Strength per second.
constexpr float kMeleeMin = -30, kMeleeMax = 40, kMeleeSpeed = 6;
constexpr float kBodyAimSpeed = 4;
constexpr float kMinAimDistance = 2;  // Metres from the aim origin.
constexpr float kChainWeight = 0.5f, kChainEndWeight = 0.8f;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Covers a share of the remaining distance, so the steps shrink near the target, unlike Approach
// with its fixed step.
float Smooth(float value, float target, float speed, float dt) {
  return value + (target - value) * dusk::SmoothFactor(speed, dt);
}

Quat Smooth(Quat value, Quat target, float speed, float dt) {
  return dusk::Slerp(value, target, dusk::SmoothFactor(speed, dt));
}

// The share `t` of a rotation: half of a 40 degree turn is 20 degrees about the same axis.
Quat Scaled(Quat q, float t) { return dusk::Slerp(dusk::kIdentity, q, t); }

/// Rises at once or at `rate`, falls at `rate`, toward `target`.
void Approach(float& value, float target, float rate, bool immediateRise) {
  if (target > value && immediateRise)
    value = target;
  else
    value = dusk::MoveTowards(value, target, rate);
}

bool IsPistol(const BaseGun& gun) { return gun.Type == WeaponType::Pistol; }

}  // namespace

// ---- Set-up

void CharacterIK::Setup(CharacterMotor& motor) {
  _motor = &motor;
  _animator = motor.Animator();
  // Aim state, solvers, bones and pairs start afresh, so a second Setup keeps no bone of an
  // earlier skeleton in them.
  _aim = _relativeAim = _preciseHorizontalRotation = dusk::kIdentity;
  _aimIK = IK();
  _recoilIK = IK();
  _leftHandIK = IK();
  _sightIK = IK();
  _bones.fill(nullptr);
  _mirror.clear();
  if (dusk::Animator* animator = _animator.Get())
    for (int i = 0; i < dusk::kHumanBoneCount; ++i) _bones[i] = animator->Bone(static_cast<HumanBone>(i));

  // Bones are paired by object name, not by slot: "LeftArm" loses its first four letters and looks
  // for "RightArm", and both directions are stored. A Left or Right bone without a partner gets no
  // entry, which also ends any chain that reaches it.
  for (const auto& bone : _bones) {
    Transform* t = bone.Get();
    if (!t) continue;
    const std::string& name = t->Owner().Name();
    if (StartsWith(name, "Left")) {
      const std::string other = "Right" + name.substr(4);
      for (const auto& candidate : _bones)
        if (candidate && candidate->Owner().Name() == other) {
          _mirror[t] = candidate;
          _mirror[candidate.Get()] = bone;
        }
    } else if (!StartsWith(name, "Right")) {
      // A centre bone is its own mirror. The entry lets chains pass through it and leaves it in
      // place when the hands are switched.
      _mirror[t] = bone;
    }
  }

  // The sight: a direct child of the head, else the last grandchild of that name.
  Sight = nullptr;
  const auto isSight = [](const Transform& t) {
    const std::string& n = t.Owner().Name();
    return n == "Look" || n == "Sight" || n == "look" || n == "sight";
  };
  if (Transform* head = GetBone(HumanBone::Head)) {
    for (Transform* child : head->Children())
      if (!Sight && isSight(*child)) Sight = child;
    if (!Sight)
      for (Transform* child : head->Children())
        for (Transform* grandchild : child->Children())
          if (isSight(*grandchild)) Sight = grandchild;
  }

  // The chains read both _bones and _mirror, so those have to be complete by now.
  BuildChain(_leftChain, HumanBone::LeftLowerArm);
  BuildChain(_rightChain, HumanBone::RightLowerArm);
  BuildChain(_middleChain, HumanBone::Head);
  // A skeleton without a chain's start bone costs that chain alone: the arm or the head stays as animated.
  if (_animator)
    for (const HumanBone start : {HumanBone::LeftLowerArm, HumanBone::RightLowerArm, HumanBone::Head})
      if (!GetBone(start))
        dusk::log::Warning("IK of {}: the skeleton has no {}; that chain keeps its animation", motor.Owner().Name(),
                           dusk::HumanBoneName(start));
  const Transform* neck = GetBone(HumanBone::Neck);
  const auto holds = [neck](const SideChain& c) {
    for (const auto& b : c.Bones)
      if (neck && b.Get() == neck) return true;
    return false;
  };
  // If an arm hangs from the neck, turning the neck for the head would move that arm too. Update
  // then lets the sight solve turn the head bone alone.
  _armsFromNeck = holds(_leftChain) || holds(_rightChain);
  _isSetUp = true;
}

// Walks from the start bone up through its parents and stops at the first transform missing from
// _mirror, even if known bones lie above it. Bones[0] is thus the start, and higher indices lie
// nearer the root. Index holds the place of each element in that list, or -1 when the chain lacks
// it.
void CharacterIK::BuildChain(SideChain& chain, HumanBone start) {
  chain.Bones.clear();
  chain.Index.fill(-1);
  for (Transform* t = GetBone(start); t && _mirror.count(t); t = t->Parent()) chain.Bones.emplace_back(t);
  const auto find = [&](std::initializer_list<HumanBone> slots) {
    for (HumanBone slot : slots)
      if (Transform* bone = GetBone(slot))
        for (size_t i = 0; i < chain.Bones.size(); ++i)
          if (chain.Bones[i].Get() == bone) return static_cast<int>(i);
    return -1;
  };
  // Both sides can be listed because a bone counts only if it is in this chain. The slot numbers
  // have to match the values of ChainElement, which ElementIndex uses as indices.
  chain.Index[0] = find({HumanBone::LeftLowerArm, HumanBone::RightLowerArm});
  chain.Index[1] = find({HumanBone::LeftUpperArm, HumanBone::RightUpperArm});
  chain.Index[2] = find({HumanBone::LeftShoulder, HumanBone::RightShoulder});
  chain.Index[3] = find({HumanBone::Head});
  chain.Index[4] = find({HumanBone::Neck});
  chain.Index[5] = find({HumanBone::Chest});
  chain.Index[6] = find({HumanBone::Spine});
}

dusk::Transform* CharacterIK::GetBone(HumanBone bone) const {
  const int i = static_cast<int>(bone);
  return i >= 0 && i < dusk::kHumanBoneCount ? _bones[i].Get() : nullptr;
}

// Gives the bone itself for a centre bone and null for one without a pair.
dusk::Transform* CharacterIK::MirrorOf(const Transform* bone) const {
  const auto it = _mirror.find(bone);
  return it == _mirror.end() ? nullptr : it->second.Get();
}

// ---- Commands

void CharacterIK::Skip() { _leftHandAimIntensity = _armAimIntensity = _headAimIntensity = 0; }

// The stored target is raised as well, so that DontChangeArmAimingJustYet does not take the next
// target of 1 for a rise and pull the arms down again.
void CharacterIK::ImmediateArmAim() { _armAimIntensity = _previousArmAimTargetIntensity = 1; }

void CharacterIK::Hit(Vec3 normal, float /*strength*/, float wait) {
  // Hits arriving during the wait of the last accepted one are dropped, so rapid fire does not
  // restart the flinch with each shot. An accepted hit starts at strength 1 and fades in about 0.2
  // s.
  if (_lastHitWait > 0) return;
  _lastHit = normal;
  _lastHitStrength = 1;
  _lastHitWait = wait;
}

// ---- Chains

int CharacterIK::ElementIndex(const SideChain& chain, ChainElement element) const {
  const int e = static_cast<int>(element);
  for (int i = e; i < kChainElementCount; ++i)
    if (chain.Index[i] >= 0) return chain.Index[i];
  for (int i = e - 1; i >= static_cast<int>(ChainElement::upperArm); --i)
    if (chain.Index[i] >= 0) return chain.Index[i];
  return 0;
}

dusk::Transform* CharacterIK::ChainBone(const SideChain& chain, ChainElement element) const {
  // Has to come first, as ElementIndex answers 0 even for an empty chain.
  if (chain.Bones.empty()) return nullptr;
  const int i = ElementIndex(chain, element);
  return i < static_cast<int>(chain.Bones.size()) ? chain.Bones[i].Get() : nullptr;
}

// Fills the solver with the bones between two elements, both included and given in either order.
// They go in from the root side to the tip: indices 0 to 2 become Bones[2], Bones[1], Bones[0]
// with weights 0.5, 0.5 and 0.8. An empty chain leaves the solver without bones.
void CharacterIK::Build(IK& solver, const SideChain& chain, ChainElement a, ChainElement c, bool siblings) const {
  solver.Bones.clear();
  if (chain.Bones.empty()) return;
  int lo = ElementIndex(chain, a), hi = ElementIndex(chain, c);
  if (lo > hi) std::swap(lo, hi);
  hi = std::min(hi, static_cast<int>(chain.Bones.size()) - 1);
  for (int i = hi; i >= lo; --i) {
    IKBone bone;
    bone.Weight = i == lo ? kChainEndWeight : kChainWeight;
    bone.Transform = chain.Bones[i];
    if (siblings)
      if (Transform* other = MirrorOf(chain.Bones[i].Get()); other && other != chain.Bones[i].Get())
        bone.Sibling = other;
    solver.Bones.push_back(bone);
  }
}

// Ties the solver to `x`, or to the nearest ancestor in _mirror plus an offset when `x` is not a
// paired or centre bone itself. That is how a transform on the gun can be steered through the bone
// carrying it. Without such an ancestor the target parent stays null.
void CharacterIK::Point(IK& solver, Transform* x, bool mirrored) const {
  solver.TargetParentBone = nullptr;
  Transform* bone = x;
  while (bone && !_mirror.count(bone)) bone = bone->Parent();
  if (!bone) return;
  // Decided before the hands are swapped, so a mirrored bone still gets a zero offset.
  const bool isX = bone == x;
  if (mirrored && HasSwitchedHands())
    if (Transform* other = MirrorOf(bone)) bone = other;
  solver.TargetParentBone = bone;
  if (isX) {
    solver.Offset = Vec3(0.0f);
    solver.OffsetOrientation = dusk::kIdentity;
    return;
  }
  // In the bone's own frame, so that the end record stands at x and looks along x's forward.
  const Quat inverse = dusk::Inverse(bone->Rotation());
  solver.OffsetOrientation = dusk::FromToRotation(dusk::kForward, inverse * x->Forward());
  // The offset is stored in the frame turned by OffsetOrientation: bone rotation, then that
  // orientation, then the offset leads from the bone back to x.
  solver.Offset = dusk::Inverse(solver.OffsetOrientation) * (inverse * (x->Position() - bone->Position()));
}

// ---- The frame

void CharacterIK::UpdateIntensities(const IKConfig& config, float dt) {
  CharacterMotor& m = *_motor;
  BaseGun* gun = config.Gun;
  const bool hasWeapon = !m.EquippedWeapon().IsNull();

  // Getting hit drops the intensity to zero at once instead of fading it, here and for both arms
  // below.
  if (m.IsGettingHit()) {
    _headAimIntensity = 0;
  } else {
    const float target = (m.IsAiming() || m.IsHoldAiming()) && !m.IsMovingToCoverOffsetAndCantAim() ? 1.0f : 0.0f;
    _headAimIntensity = Smooth(_headAimIntensity, target, target > _headAimIntensity ? kHeadRise : kHeadFall, dt);
  }

  if (m.IsGettingHit()) {
    _armAimIntensity = 0;
  } else {
    float target = ((m.WasAimingGun() && m.IsAimingGun()) || m.IsHoldAiming()) &&
                           !m.IsMovingToCoverOffsetAndCantAim() && (!m.IsSprinting() || (gun && gun->IsSprintIK))
                       ? 1.0f
                       : 0.0f;
    // The order sets the priority: reloading lowers the arms even in cover, and leaning out of
    // cover keeps them up even during a weapon change.
    if (gun && (m.IsLoadingBullet() || m.IsLoadingMagazine()))
      target = 0;
    else if (m.IsInCover() && m.IsInCoverOffset())
      target = 1;
    else if (m.IsChangingWeaponOrHasJustChanged())
      target = 0;
    // While the motor asks to wait, a rise is refused and the old target stays stored, so the
    // refusal lasts until the motor stops asking. With 0 stored, a target of 1 becomes 0; with 1
    // stored, it passes.
    if (m.DontChangeArmAimingJustYet() && _previousArmAimTargetIntensity < target)
      target = 0;
    else
      _previousArmAimTargetIntensity = target;
    // A full blend takes 0.1 s. Firing outside cover with an equipped weapon skips the rise, but
    // the fall is still gradual.
    Approach(_armAimIntensity, target, kArmRate * dt, m.WantsToFire() && !m.IsInCover() && hasWeapon && m.IsEquipped);
  }

  if (m.IsGettingHit() || m.IsDualWielding) {
    _leftHandAimIntensity = 0;
  } else {
    float target = 0;
    if (m.IsLeftHandAimReady() && !m.IsClimbing() && !m.IsFalling()) {
      // A pistol gets the support hand only when aiming or in cover. Other weapons have it
      // throughout cover, and elsewhere only as far as layer 0 is in "Walking": 30 percent into a
      // transition to that state the target is 0.3.
      if (gun && IsPistol(*gun)) {
        target = m.IsAimingGun() || m.IsInCover() || m.IsHoldAiming() ? 1.0f : 0.0f;
      } else if (m.IsInCover()) {
        target = 1;
      } else if (const dusk::Animator* animator = _animator.Get()) {
        const dusk::AnimatorRuntime& a = animator->Runtime();
        if (a.LayerCount() > 0) {
          if (a.IsInTransition(0))
            target = a.NextState(0).IsName("Walking") ? a.TransitionProgress(0) : 0.0f;
          else
            target = a.CurrentState(0).IsName("Walking") ? 1.0f : 0.0f;
        }
      }
    }
    Approach(_leftHandAimIntensity, target, kLeftHandRate * dt, m.WantsToFire());
  }
}

void CharacterIK::UpdateHitAndMelee(const IKConfig& config, float dt) {
  // The wait only blocks new hits; the visible flinch runs on its own strength and may end earlier
  // or later.
  if (_lastHitWait > 0) _lastHitWait -= dt;
  if (_lastHitStrength > 0) {
    if (Transform* bone = config.HitBone) {
      const float s = _lastHitStrength;
      // At full strength a normal along the bone's forward gives -30 degrees about x and none
      // about z; one along its right gives 30 degrees about z only.
      const Quat flinch = dusk::Euler(-kHitAngle * s * dusk::Dot(bone->Forward(), _lastHit), 0,
                                      kHitAngle * s * dusk::Dot(bone->Right(), _lastHit));
      bone->SetLocalRotation(dusk::Normalize(flinch * bone->LocalRotation()));
    }
    _lastHitStrength -= kHitFade * dt;
  }

  CharacterMotor& m = *_motor;
  const float target = m.IsPerformingMelee() ? dusk::Clamp(m.VerticalMeleeAngle(), kMeleeMin, kMeleeMax) : 0.0f;
  _meleeLowering = Smooth(_meleeLowering, target, kMeleeSpeed, dt);
  // Tilts of a degree or less are skipped. The turn is multiplied from the left, so it goes about
  // the body's right axis in the world, whatever the pose of the spine.
  if (std::fabs(_meleeLowering) > 1)
    if (Transform* spine = GetBone(HumanBone::Spine))
      spine->SetRotation(
          dusk::Normalize(dusk::AngleAxis(_meleeLowering, m.GetTransform().Right()) * spine->Rotation()));
}

// Returns the world point that weapon and head aim at, and sets `v`, the smoothing speed
// UpdatePrecise uses too. The slowly following body direction is the base, and _relativeAim is the
// turn from it to the real target, scaled by the arm intensity. With lowered arms the direction
// therefore settles back on the body's.
dusk::Vec3 CharacterIK::AimPoint(const IKConfig& config, Vec3 origin, float dt, float& v) {
  CharacterMotor& m = *_motor;
  BaseGun* gun = config.Gun;
  const Vec3 toBody = config.BodyTarget - origin;
  // A target exactly at the origin has no direction, so the last aim is kept.
  if (dusk::LengthSq(toBody) > 0) {
    const Quat aim = dusk::LookRotation(toBody);
    const float distance = dusk::Length(toBody);
    if (config.TurnImmediately) {
      _aim = aim;
      _aimDistance = distance;
    } else {
      _aim = Smooth(_aim, aim, kBodyAimSpeed, dt);
      _aimDistance = Smooth(_aimDistance, distance, kBodyAimSpeed, dt);
    }
  }

  v = m.IsZooming() ? 4.0f : 1.0f;
  const Vec3 b = dusk::Normalize(_aim * dusk::kForward);
  const Vec3 bodyPoint = origin + b * _aimDistance;
  const bool customRay = gun && gun->HasRaycastSetup();
  Vec3 target = config.AimTarget;
  if (customRay) {
    target = gun->RaycastTarget();
    // Strong recoil makes the aim follow faster: horizontal 2 and vertical -3 multiply the speed
    // by 6, and the factor stops at 10.
    v *= dusk::Clamp(std::fabs(m.HorizontalRecoil()) + std::fabs(m.VerticalRecoil()) + 1, 1.0f, 10.0f);
  }
  const float heading = Util::HorizontalAngle(m.GetTransform().Forward());
  const float maxAngle = m.AimSettings.MaxAimAngle;
  // A target too far to the side is replaced by the point ahead of the body aim. With a heading of
  // 10 degrees, a target at 120 and a limit of 90, the difference of 110 triggers this.
  if (std::fabs(dusk::DeltaAngle(heading, Util::HorizontalAngle(target - m.AimOriginWithCoverOffset()))) > maxAngle)
    target = bodyPoint;
  _relativeAim = Smooth(_relativeAim, Scaled(dusk::FromToRotation(b, target - origin), _armAimIntensity), v, dt);
  _relativeAimDistance = Smooth(_relativeAimDistance, dusk::Length(target - origin), v, dt);

  Quat recoil = dusk::kIdentity;
  // A gun with its own ray gets no recoil turn here. Otherwise vertical recoil turns about the
  // horizontal axis square to the body aim, and horizontal recoil about up.
  if (!customRay)
    recoil = dusk::AngleAxis(-m.VerticalRecoil(), Util::HorizontalVector(Util::HorizontalAngle(b) + 90)) *
             dusk::AngleAxis(m.HorizontalRecoil(), dusk::kUp);
  Vec3 p = origin + recoil * dusk::Normalize(_relativeAim * b) * _relativeAimDistance;

  // Within the largest aim angle of the body's heading, and never nearer than the minimum distance.
  const float delta = dusk::DeltaAngle(heading, Util::HorizontalAngle(p - origin));
  // A point 100 degrees off with a limit of 90 is turned back by 10 about up, which keeps its
  // distance and height.
  if (std::fabs(delta) > maxAngle)
    p = origin + dusk::AngleAxis(dusk::Clamp(delta, -maxAngle, maxAngle) - delta, dusk::kUp) * (p - origin);
  if (dusk::Distance(p, origin) < kMinAimDistance) {
    // A point on the origin itself gives no direction, so the body aim stands in.
    const Vec3 direction = dusk::LengthSq(p - origin) > 0 ? dusk::Normalize(p - origin) : b;
    p = origin + direction * kMinAimDistance;
  }
  return p;
}

void CharacterIK::UpdateRecoil(const IKConfig& config, Vec3 offset) {
  const BaseGun* gun = config.Gun;
  if (!config.RightHand || !gun || dusk::Length(offset) <= 0.01f) return;
  Point(_recoilIK, config.RightHand, true);
  // Read before the torso solve below moves the arm. The second solve then aims at this place plus
  // half the offset, so the torso's movement is not added on top.
  const Vec3 hand = _recoilIK.GetTargetPosition();
  const SideChain& side = WeaponSide();
  // Other guns than pistols push the shoulder back through the torso first and then the hand
  // through the arm, each by half the offset. A pistol moves the arm alone by the whole offset.
  if (!IsPistol(*gun)) {
    Point(_recoilIK, ChainBone(_rightChain, ChainElement::shoulder), true);
    Build(_recoilIK, side, ChainElement::chest, ChainElement::spine, false);
    // No delay, full intensity and a single iteration: recoil follows the motor's values directly.
    _recoilIK.UpdateMove(_recoilIK.GetTargetPosition() + offset * 0.5f, 0, 1, 1, 1);
    Point(_recoilIK, config.RightHand, true);
    Build(_recoilIK, side, ChainElement::lowerArm, ChainElement::shoulder, false);
    _recoilIK.UpdateMove(hand + offset * 0.5f, 0, 1, 1, 1);
  } else {
    Build(_recoilIK, side, ChainElement::lowerArm, ChainElement::shoulder, false);
    _recoilIK.UpdateMove(hand + offset, 0, 1, 1, 1);
  }
}

void CharacterIK::UpdatePrecise(const IKConfig& config, Vec3 aimPoint, float v, float dt) {
  BaseGun* gun = config.Gun;
  if (!gun || _armAimIntensity <= kMinIntensity) {
    // Lowered arms forget the correction, so the next aim starts without an old turn.
    _preciseHorizontalRotation = dusk::kIdentity;
    return;
  }
  Transform* hand = config.RightHand;
  if (hand && HasSwitchedHands()) hand = MirrorOf(hand);
  if (config.IsPrecise && hand) {
    const Transform* aim = gun->Aim.Get();
    const Vec3 forward = aim ? aim->Forward() : gun->GetTransform().Forward();
    const Vec3 impact =
        Util::GetClosestStaticHit(gun->Origin(), gun->Origin() + forward * gun->Distance, 0, &_motor->Owner());
    // The turn is the heading error seen from the hand: if the barrel's line lands at 30 degrees
    // and the aim point lies at 34, the hand turns by 4 about up.
    const float turn = dusk::DeltaAngle(Util::HorizontalAngle(impact - hand->Position()),
                                        Util::HorizontalAngle(aimPoint - hand->Position()));
    _preciseHorizontalRotation =
        Smooth(_preciseHorizontalRotation, Scaled(dusk::AngleAxis(turn, dusk::kUp), _armAimIntensity), 2 * v, dt);
    hand->SetRotation(dusk::Normalize(_preciseHorizontalRotation * hand->Rotation()));
    // The support arm takes part in the turn by its own intensity, so it goes along with the
    // weapon hand as far as it is holding on.
    if (_leftHandAimIntensity > kMinIntensity)
      if (Transform* lower = ChainBone(SupportSide(), ChainElement::lowerArm))
        lower->SetRotation(
            dusk::Normalize(Scaled(_preciseHorizontalRotation, _leftHandAimIntensity) * lower->Rotation()));
  }
  // Comes after AimPoint, which takes a ray already set up as the gun's own target. Such a ray is
  // left as it is.
  if (!gun->HasRaycastSetup()) gun->SetupRaycastThisFrame(gun->Origin(), config.AimTarget);
}

dusk::Transform* CharacterIK::Grip(const BaseGun& gun) const {
  const CharacterMotor& m = *_motor;
  const GunLeftHandOverwrite& grips = gun.LeftHandOverwrite;
  Transform* grip = nullptr;
  // Crouching without a crouch grip falls through to the later cases. Once one of those matches,
  // an empty grip goes straight to the default and no further case is tried.
  if (m.IsCrouching() && grips.Crouch)
    grip = grips.Crouch.Get();
  else if (m.IsAimingGun() || m.IsHoldAiming())
    grip = grips.Aim.Get();
  else if (m.IsInTallCover())
    grip = grips.TallCover.Get();
  else if (m.IsInLowCover())
    grip = grips.LowCover.Get();
  return grip ? grip : gun.LeftHandDefault.Get();
}

void CharacterIK::Update(const IKConfig& config) {
  if (!_isSetUp || !_motor) return;
  CharacterMotor& m = *_motor;
  const float dt = dusk::GameTime().deltaTime;
  BaseGun* gun = config.Gun;

  // Comes first, since the later steps use the intensities of this frame as weights or to decide
  // whether to run.
  UpdateIntensities(config, dt);
  const float delay = config.Delay.Get(m.GetTransform().Position());
  UpdateHitAndMelee(config, dt);

  const Vec3 origin = m.AccurateAimOrigin();
  float v = 1;
  const Vec3 p = AimPoint(config, origin, dt, v);

  Vec3 offset(0.0f);
  if (gun) {
    Transform* shoulder = ChainBone(WeaponSide(), ChainElement::shoulder);
    Transform* hand = config.RightHand && HasSwitchedHands() ? MirrorOf(config.RightHand) : config.RightHand;
    const float h = shoulder && hand ? dusk::Distance(shoulder->Position(), hand->Position()) : 0.0f;
    const Transform& g = gun->GetTransform();
    // The kick grows with the reach from shoulder to hand: 0.6 m and a vertical recoil of 5 push
    // the gun back by 0.6 * 5 / 20 = 0.15 m. Without either bone the reach is 0 and there is no
    // push.
    offset = -g.Forward() * (h * m.VerticalRecoil() / 20) - g.Right() * (h * m.HorizontalRecoil() / 20);
  }
  // Recoil shifts the arm before the aim solve, which then turns the weapon toward the target from
  // its shifted place.
  UpdateRecoil(config, offset);

  if (gun && gun->Aim && _armAimIntensity > kMinIntensity) {
    Point(_aimIK, gun->Aim.Get(), false);
    // A pistol carried with a shield is solved without siblings, so the opposite bones are not
    // handed to the solver.
    const bool siblings = !IsPistol(*gun) || !m.EquippedWeapon().Shield;
    Build(_aimIK, WeaponSide(), ChainElement::shoulder, ChainElement::spine, siblings);
    // Squaring makes the weapon ease in: at half intensity the solve has a weight of 0.25.
    _aimIK.UpdateAim(p, delay, _armAimIntensity * _armAimIntensity, config.MinIterations, config.MaxIterations);
  }

  // Measures where the barrel points after the aim solve, so it has to follow it.
  UpdatePrecise(config, p, v, dt);

  // The grip is read only now, after the steps that move the weapon, so the support hand reaches
  // for its final place.
  if (gun && config.LeftHand && _leftHandAimIntensity > kMinIntensity)
    if (const Transform* grip = Grip(*gun)) {
      Point(_leftHandIK, config.LeftHand, true);
      Build(_leftHandIK, SupportSide(), ChainElement::lowerArm, ChainElement::shoulder, false);
      _leftHandIK.UpdateMove(grip->Position(), delay, _leftHandAimIntensity, config.MinIterations,
                             config.MaxIterations);
    }

  if (config.Sight && _headAimIntensity > kMinIntensity) {
    Point(_sightIK, config.Sight, true);
    // The range shrinks to the head bone when an arm chain contains the neck, which leaves the
    // arms solved above untouched.
    Build(_sightIK, _middleChain, ChainElement::head, _armsFromNeck ? ChainElement::head : ChainElement::neck, false);
    _sightIK.UpdateAim(p, delay, _headAimIntensity, config.MinIterations, config.MaxIterations);
  }
}

}  // namespace duskline
