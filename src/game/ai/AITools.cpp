/*
 * Each tool reports a call on just one of its two uses; the other use, or a null user, does
 * nothing.
 */
#include "game/ai/AITools.h"

#include "engine/scene/SceneObject.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

void Phone::Use(CharacterMotor* character, bool isAlternate) {
  if (character && isAlternate) character->Owner().SendMessage("OnCallMade");
}

void Radio::Use(CharacterMotor* character, bool isAlternate) {
  if (character && !isAlternate) character->Owner().SendMessage("OnCallMade");
}

}  // namespace duskline
