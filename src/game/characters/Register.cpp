#include "game/characters/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

void RegisterCharacters() { dusk::ComponentTypes::Add<CharacterMotor>(CharacterMotor::TypeName); }

}  // namespace duskline
