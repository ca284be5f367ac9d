/*
 * Empty default bodies, so a tool overrides only the uses it needs.
 */
#include "game/weapons/Tool.h"

namespace duskline {

void Tool::ContinuousUse(CharacterMotor*, bool) {}

void Tool::Use(CharacterMotor*, bool) {}

}  // namespace duskline
