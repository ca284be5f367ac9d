// The animator step of the motor. The late frame calls it; the animator area fills it.

#include "game/characters/CharacterMotor.h"

namespace duskline {

void CharacterMotor::updateAnimator() {}

}  // namespace duskline
