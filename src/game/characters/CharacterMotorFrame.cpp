#include "game/characters/CharacterMotor.h"

namespace duskline {

void CharacterMotor::OnFrame() {}

void CharacterMotor::OnAfterFrame() {}

}  // namespace duskline
