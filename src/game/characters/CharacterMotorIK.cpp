// The motor's IK step and what its IK reads of the body.

#include "game/characters/CharacterMotor.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

dusk::Vec3 CharacterMotor::AccurateAimOrigin() const { return AimOrigin(); }

dusk::Vec3 CharacterMotor::AimOriginWithCoverOffset() const { return AimOrigin(); }

bool CharacterMotor::IsLeftHandAimReady() const {
  return _weaponEquipState == duskline::WeaponEquipState::equipped && !IsReloading() && !IsPumping() &&
         !IsGrenadeBusy() && !_isThrowing && !_isPerformingMelee && !_isUsingWeapon;
}

void CharacterMotor::UpdateIK() {
  if (!IK.Enabled) {
    _ik.Skip();
    return;
  }
  // Bodies carry no visibility trackers, so every living one counts as seen.
  if (!IsAlive) return;
  BaseGun* gun = EquippedWeapon().Gun();
  IKConfig config;
  config.MinIterations = IK.MinIterations;
  config.MaxIterations = IK.MaxIterations;
  config.Delay = IK.Delay;
  config.LeftHand = IK.LeftHandOverride ? IK.LeftHandOverride.Get() : GetBone(dusk::HumanBone::LeftIndexProximal);
  config.RightHand = IK.RightHandOverride ? IK.RightHandOverride.Get() : GetBone(dusk::HumanBone::RightHand);
  config.HitBone = IK.HitBoneOverride ? IK.HitBoneOverride.Get() : GetBone(dusk::HumanBone::Spine);
  config.Sight = IK.SightOverride ? IK.SightOverride.Get() : _ik.Sight.Get();
  config.Gun = gun;
  config.TurnImmediately = _wouldTurnImmediately;
  config.AimTarget = _aimTarget;
  config.BodyTarget = _bodyTarget;
  config.IsPrecise = _wantsToAimPrecisely;
  _ik.Update(config);
  if (_needsTarget && gun) _target = gun->FindCurrentAimedHealthTarget();
}

}  // namespace duskline
