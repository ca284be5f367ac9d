// Grenades on the motor. The late frame and the damage rules call these; the grenade area fills them.

#include "game/characters/CharacterMotor.h"

namespace duskline {

void CharacterMotor::DropGrenade() {}

void CharacterMotor::updateGrenade() {}

}  // namespace duskline
