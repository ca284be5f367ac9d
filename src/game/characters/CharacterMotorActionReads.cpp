// What the locomotion steps read of the body's grenade, melee, tool and ragdoll state.

#include "game/characters/CharacterMotor.h"
#include "game/characters/ragdoll/RagdollController.h"

namespace duskline {

bool CharacterMotor::isThrowing() const { return _isThrowing; }

// Either flag is enough, so this stays true when _isThrowing has dropped but _hasThrown is still
// set, a state that isThrowing() alone would miss.
bool CharacterMotor::isThrowingOrJustThrown() const { return _isThrowing || _hasThrown; }

bool CharacterMotor::isThrowingBeforeRelease() const { return _isThrowing && !_hasThrown; }

// The stored throw angle counts only while one of the two throw flags is set. Otherwise
// _horizontalAngle stands in, so updateAnimator() can ask for the angle without checking for a
// throw first.
float CharacterMotor::throwAngle() const { return _isThrowing || _hasThrown ? _throwAngle : _horizontalAngle; }

float CharacterMotor::throwBodyAngle() const { return _isThrowing || _hasThrown ? _throwBodyAngle : _horizontalAngle; }

bool CharacterMotor::isGrenadeTakenOut() const { return _isGrenadeTakenOut; }

bool CharacterMotor::isPerformingMelee() const { return _isPerformingMelee; }

bool CharacterMotor::isMeleeMovingByRootMotion() const { return _isPerformingMelee && _useMeleeRootMotion; }

bool CharacterMotor::isUsingWeaponAlternate() const { return _isUsingWeapon && _isUsingWeaponAlternate; }

bool CharacterMotor::isBlocking() const { return IsBlocking(); }

// updateCapsule() asks this to decide whether a dead body's capsule becomes a trigger.
bool CharacterMotor::hasRagdollController() const { return static_cast<bool>(ragdollController); }

}  // namespace duskline
