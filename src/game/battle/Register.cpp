#include "game/battle/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/battle/GameWorld.h"
#include "game/battle/ScenePointHandler.h"

namespace duskline {

void RegisterBattle() {
  dusk::ComponentTypes::Add<GameWorld>("GameWorld");
  dusk::ComponentTypes::Add<ScenePointHandler>("ScenePointHandler");
}

}  // namespace duskline
