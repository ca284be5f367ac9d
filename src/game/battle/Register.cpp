#include "game/battle/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/battle/GameWorld.h"

namespace duskline {

void RegisterBattle() { dusk::ComponentTypes::Add<GameWorld>("GameWorld"); }

}  // namespace duskline
