// What the locomotion steps read of the body's grenade, melee, tool and ragdoll state. The body keeps no such state
// of its own in these steps: a body that throws, strikes or ragdolls reports it here.

#include "game/characters/CharacterMotor.h"

namespace duskline {

bool CharacterMotor::isThrowing() const { return false; }

bool CharacterMotor::isThrowingOrJustThrown() const { return false; }

bool CharacterMotor::isThrowingBeforeRelease() const { return false; }

float CharacterMotor::throwAngle() const { return _horizontalAngle; }

float CharacterMotor::throwBodyAngle() const { return _horizontalAngle; }

bool CharacterMotor::isGrenadeTakenOut() const { return false; }

bool CharacterMotor::isPerformingMelee() const { return false; }

bool CharacterMotor::isMeleeMovingByRootMotion() const { return false; }

bool CharacterMotor::isUsingWeaponAlternate() const { return false; }

bool CharacterMotor::isBlocking() const { return false; }

bool CharacterMotor::hasRagdollController() const { return false; }

}  // namespace duskline
