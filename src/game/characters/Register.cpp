#include "game/characters/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/LocomotionHooks.h"

namespace duskline {

void RegisterCharacters() {
  dusk::ComponentTypes::Add<CharacterMotor>(CharacterMotor::TypeName);
  dusk::ComponentTypes::Add<Cover>("Cover");
  RegisterLocomotionHooks();
}

}  // namespace duskline
