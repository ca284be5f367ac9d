// The motor's IK step, what its IK reads of the body, and the weapon hand switched to the other side.

#include "engine/animation/Animator.h"
#include "game/characters/CharacterMotor.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

dusk::Vec3 CharacterMotor::AccurateAimOrigin() const { return AimOrigin(); }

dusk::Vec3 CharacterMotor::AimOriginWithCoverOffset() const { return AimOrigin(); }

// The left hand is free for the gun only when no other action claims it: a reload, pump, grenade,
// blow or tool use each rules it out.
bool CharacterMotor::IsLeftHandAimReady() const {
  return _weaponEquipState == duskline::WeaponEquipState::equipped && !IsReloading() && !IsPumping() &&
         !IsGrenadeBusy() && !_isThrowing && !_isPerformingMelee && !_isUsingWeapon;
}

void CharacterMotor::UpdateIK() {
  if (!IK.Enabled) {
    // Disabled IK is reported to the solver, while a dead character returns below without touching
    // it.
    _ik.Skip();
    return;
  }
  if (!IsAlive) return;
  BaseGun* gun = EquippedWeapon().Gun();
  IKConfig config;
  config.MinIterations = IK.MinIterations;
  config.MaxIterations = IK.MaxIterations;
  config.Delay = IK.Delay;
  // Each override wins over the skeleton's bone. The left hand falls back to the base of the index
  // finger, the right one to the hand itself.
  config.LeftHand = IK.LeftHandOverride ? IK.LeftHandOverride.Get() : GetBone(dusk::HumanBone::LeftIndexProximal);
  config.RightHand = IK.RightHandOverride ? IK.RightHandOverride.Get() : GetBone(dusk::HumanBone::RightHand);
  config.HitBone = IK.HitBoneOverride ? IK.HitBoneOverride.Get() : GetBone(dusk::HumanBone::Spine);
  // Without an override the solver's present sight is handed back, so the update doesn't lose it.
  config.Sight = IK.SightOverride ? IK.SightOverride.Get() : _ik.Sight.Get();
  config.Gun = gun;
  config.TurnImmediately = _wouldTurnImmediately;
  config.AimTarget = _aimTarget;
  config.BodyTarget = _bodyTarget;
  config.IsPrecise = _wantsToAimPrecisely;
  _ik.Update(config);
  // Looked up after the IK update, so the gun is asked once the pose has been solved for this aim.
  if (_needsTarget && gun) _target = gun->FindCurrentAimedHealthTarget();
}

// Decides anew on each call which hand should hold the weapon; mirror and unmirror return early if
// that is already so, which makes repeated calls harmless.
void CharacterMotor::updateMirroring() {
  using duskline::WeaponEquipState;
  const bool holds =
      _weaponEquipState == WeaponEquipState::equipped ||
      (_weaponEquipState == WeaponEquipState::unequipped && (_equippedWeapon.IsTheSame(Weapon) || !IsEquipped));
  const bool reloading = IsReloading();
  bool wanted = false;
  if (IsInTallCover() && holds)
    // Aiming round the left end the gun is in the left hand; lowered, it stays in whichever hand holds it.
    wanted = IsAiming() ? _cover.IsStandingLeft() : _ik.HasSwitchedHands();
  else
    wanted = _wantsToMirror && holds && (IsAiming() || _keepZoomingAndPotentiallyReloading || _wantsToZoom);
  if (wanted) {
    mirror();
    _wasZoomingAndPotentiallyReloading = reloading;
    // Remembers a reload begun in the switched hand, so outside tall cover the weapon stays there
    // even when aiming stops for the reload.
    _keepZoomingAndPotentiallyReloading = reloading;
  } else {
    unmirror();
  }
  if (!reloading && !_wantsToZoom) _wasZoomingAndPotentiallyReloading = false;
}

// The cover direction changes sign with the hands, for example 1 to -1, and unmirror turns it
// back. The HasSwitchedHands guard keeps the two flips paired; without it the sign would change on
// every update.
void CharacterMotor::mirror() {
  if (_ik.HasSwitchedHands() || !IsEquipped) return;
  const WeaponDescription& held = EquippedWeapon();
  dusk::SceneObject* right = held.RightItem.Get();
  dusk::SceneObject* left = held.LeftItem.Get();
  if (!right && !left) return;
  _ik.Mirror(right, left, held.PreferSwapping);
  if (dusk::Animator* animator = Animator()) {
    dusk::AnimatorRuntime& runtime = animator->Runtime();
    runtime.SetFloat("CoverDirection", -runtime.GetFloat("CoverDirection"));
  }
}

void CharacterMotor::unmirror() {
  if (!_ik.HasSwitchedHands()) return;
  _ik.Unmirror();
  if (dusk::Animator* animator = Animator()) {
    dusk::AnimatorRuntime& runtime = animator->Runtime();
    runtime.SetFloat("CoverDirection", -runtime.GetFloat("CoverDirection"));
  }
}

}  // namespace duskline
