// Melee and tools on the motor. The common step calls these; the melee area fills them.

#include "game/characters/CharacterMotor.h"

namespace duskline {

void CharacterMotor::InputMelee() {}

void CharacterMotor::InputUseTool(bool /*alternate*/) {}

bool CharacterMotor::IsAimingTool() const { return false; }

bool CharacterMotor::IsBlocking() const { return false; }

void CharacterMotor::updateMelee() {}

void CharacterMotor::updateTool() {}

}  // namespace duskline
