// Walking, turning and ground steps of the motor. The late frame calls these; the walking area fills them.

#include "game/characters/CharacterMotor.h"

namespace duskline {

void CharacterMotor::updateAngles() {}

void CharacterMotor::updateGround() {}

void CharacterMotor::updateClimb() {}

void CharacterMotor::updateCommon() { UpdateCommonActions(); }

void CharacterMotor::updateMoveAndRotate() {}

void CharacterMotor::updateMirroring() {}

void CharacterMotor::EndMirroring() {}

void CharacterMotor::updateCapsule() {}

}  // namespace duskline
