// The motor's melee attacks and blocking, chained combos, and tool use.

#include "game/characters/CharacterListeners.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/WeaponDescription.h"
#include "game/weapons/BaseMelee.h"
#include "game/weapons/Tool.h"

namespace duskline {

using dusk::Vec3;

namespace {
constexpr float kMeleeReach = 1000;  ///< m ahead a melee wish without a target aims.
}

// The right hand's weapon goes first; the left one is used only when the right has none.
BaseMelee* CharacterMotor::MeleeWeapon() const {
  const WeaponDescription& slot = EquippedWeapon();
  if (BaseMelee* right = slot.RightMelee()) return right;
  return slot.LeftMelee();
}

// Any limb other than the left hand is served by the right weapon. The result may be null, so
// callers check it.
BaseMelee* CharacterMotor::LimbMelee(Limb limb) const {
  const WeaponDescription& slot = EquippedWeapon();
  return limb == Limb::LeftHand ? slot.LeftMelee() : slot.RightMelee();
}

bool CharacterMotor::IsMeleeReady() const { return IsWeaponReady() && EquippedWeapon().HasMelee(); }

// The wish to block is kept apart from its effect: a blow, aiming or an unready weapon suspends
// the block without clearing _isBlocking.
bool CharacterMotor::IsBlocking() const {
  return _isBlocking && !_isPerformingMelee && !IsAiming() && IsWeaponReady() && EquippedWeapon().HasMelee();
}

bool CharacterMotor::IsAimingTool() const {
  if (!_isUsingWeapon || _isGettingHit) return false;
  duskline::Tool* tool = EquippedWeapon().Tool();
  return tool && (_isUsingWeaponAlternate ? tool->HasAlternateAiming : tool->HasAiming);
}

void CharacterMotor::InputMelee() { InputMelee(GetTransform().Position() + GetTransform().Forward() * kMeleeReach); }

// Only stores the wish and the target; UpdateMelee turns them into an attack.
void CharacterMotor::InputMelee(Vec3 target) {
  if (!EquippedWeapon().HasMelee()) return;
  _meleeTarget = target;
  _wantsToHit = true;
}

void CharacterMotor::InputMeleeTarget(Vec3 target) { _meleeTarget = target; }

void CharacterMotor::InputCombo(Vec3 target) {
  _meleeTarget = target;
  _wantsToCombo = true;
}

void CharacterMotor::InputBlock() { _wantsToBlock = true; }

void CharacterMotor::InputVerticalMeleeAngle(float degrees) { _verticalMeleeAngle = degrees; }

// Sets animator triggers but doesn't mark the blow as running. InputMeleeAttackStart does that,
// and only then does this method take the combo branch instead of asking for a new blow.
void CharacterMotor::UpdateMelee() {
  if (_isClimbing || _isGrenadeTakenOut || _isThrowing || _hasThrown || internalIsGrenadeAnimation || _isGettingHit)
    return;
  dusk::Animator* animator = Animator();
  if (!_isPerformingMelee) {
    if (_wantsToHit && IsMeleeReady()) {
      _isWaitingForComboHit = false;
      BaseMelee* melee = MeleeWeapon();
      // A weapon that refuses the request ends the step here, before the character gives up its
      // cover.
      if (melee && !melee->Request()) return;
      // A blow is struck out of cover.
      _cover.Clear();
      // Scan and moment ids go back to zero, so a blow that reuses the last id isn't taken for a
      // repeat.
      _meleeScan = 0;
      _meleeMoment = 0;
      if (animator) {
        animator->Runtime().SetInteger("MeleeType", MeleeClass());
        animator->Runtime().SetTrigger("Hit");
        // Clears the opposite trigger; one left pending could start a combo hit out of the first
        // blow.
        animator->Runtime().ResetTrigger("ComboHit");
      }
    } else {
      _isBlocking = _wantsToBlock;
    }
  } else if (_checkForCombo && (_wantsToCombo || _wantsToHit) && !_isWaitingForComboHit) {
    _useMeleeRootMotion = true;
    _isWaitingForComboHit = true;
    if (animator) {
      animator->Runtime().SetInteger("MeleeType", MeleeClass());
      animator->Runtime().SetTrigger("ComboHit");
      animator->Runtime().ResetTrigger("Hit");
    }
  }
}

// A second start during a blow is ignored, so each weapon's Begin is matched by one End in
// InputMeleeAttackEnd.
void CharacterMotor::InputMeleeAttackStart(int id) {
  if (_isPerformingMelee || !EquippedWeapon().HasMelee()) return;
  _meleeId = id;
  _isPerformingMelee = true;
  _useMeleeRootMotion = true;
  const WeaponDescription& slot = EquippedWeapon();
  if (BaseMelee* right = slot.RightMelee()) right->Begin();
  if (BaseMelee* left = slot.LeftMelee()) left->Begin();
}

// Moves a running attack on to the next blow's id without calling Begin again; later moments must
// carry the new id.
void CharacterMotor::InputMeleeComboStart(int id) {
  if (!_isPerformingMelee || !_isWaitingForComboHit) return;
  _meleeId = id;
  _isWaitingForComboHit = false;
}

// The same id arriving twice opens the scan once, and InputEndMeleeScan closes it only for the id
// that is open. A late end from an earlier blow, say id 3 while 4 is scanning, does nothing.
void CharacterMotor::InputBeginMeleeScan(int id, Limb limb) {
  if (_meleeScan == id) return;
  _meleeScan = id;
  if (BaseMelee* melee = LimbMelee(limb)) melee->BeginScan();
}

void CharacterMotor::InputEndMeleeScan(int id, Limb limb) {
  if (_meleeScan != id) return;
  _meleeScan = 0;
  if (BaseMelee* melee = LimbMelee(limb)) melee->EndScan();
}

// Fires once per id and only for the current blow; _meleeMoment remembers the id already served.
void CharacterMotor::InputMeleeMoment(int id, Limb limb) {
  if (!_isPerformingMelee || _meleeId != id || _meleeMoment == id) return;
  _meleeMoment = id;
  if (BaseMelee* melee = LimbMelee(limb)) melee->Moment();
}

void CharacterMotor::InputMeleeAttackEnd() {
  if (!_isPerformingMelee) return;
  _meleeScan = 0;
  _meleeMoment = 0;
  _isPerformingMelee = false;
  const WeaponDescription& slot = EquippedWeapon();
  if (BaseMelee* right = slot.RightMelee()) right->End();
  if (BaseMelee* left = slot.LeftMelee()) left->End();
}

void CharacterMotor::InputMeleeComboCheck() { _checkForCombo = true; }

void CharacterMotor::StopMeleeRootMotion() { _useMeleeRootMotion = false; }

bool CharacterMotor::IsPerformingMeleeId(int id) const { return _isPerformingMelee && _meleeId == id; }

void CharacterMotor::InputUseToolAlternate() { InputUseTool(true); }

// Called again during a use, it only prolongs that use, and only for the same mode: an alternate
// request doesn't extend a normal use. A slot with a gun fires instead.
void CharacterMotor::InputUseTool(bool alternate) {
  if (_isUsingWeapon) {
    if (alternate == _isUsingWeaponAlternate) _keepUsingWeapon = true;
    return;
  }
  const WeaponDescription& slot = EquippedWeapon();
  if (slot.IsNull()) return;
  if (slot.Gun()) {
    InputFire(WeaponFireSlot::All);
    return;
  }
  if (_weaponEquipState == WeaponEquipState::equipping || _weaponEquipState == WeaponEquipState::equipped) {
    _isUsingWeapon = true;
    _isUsingWeaponAlternate = alternate;
    _keepUsingWeapon = true;
    _wasWeaponUsed = false;
  }
}

// Carries out the use that InputUseTool began. The alternate flag is copied first, so the tool,
// the listeners and the closing check see the same mode even if a callback changes it.
void CharacterMotor::InputUseWeapon() {
  if (!_isUsingWeapon) return;
  _wasWeaponUsed = true;
  duskline::Tool* tool = EquippedWeapon().Tool();
  bool alternate = _isUsingWeaponAlternate;
  if (tool) tool->Use(this, alternate);
  for (ICharacterToolListener* listener : _toolListeners.Live()) listener->OnToolUsed(alternate);
  if (alternate)
    UsedToolAlternate();
  else
    UsedTool();
  // A continuous tool stays in use while it is being kept; any other tool stops after this one
  // use.
  bool continuous = tool && (alternate ? tool->IsAlternateContinuous : tool->IsContinuous);
  if (!continuous || !_keepUsingWeapon) _isUsingWeapon = false;
}

// Holds the cover aim along the body's heading until the tool has been used, and beyond that only
// while the use is kept up.
void CharacterMotor::UpdateTool() {
  if (!_isUsingWeapon || (!_keepUsingWeapon && _wasWeaponUsed)) return;
  duskline::Tool* tool = EquippedWeapon().Tool();
  bool aims = tool && (_isUsingWeaponAlternate ? tool->HasAlternateAiming : tool->HasAiming);
  if (aims) _coverAim.CoverAim(dusk::Yaw(GetTransform().Forward()));
}

}  // namespace duskline
