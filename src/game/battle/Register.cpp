#include "game/battle/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Pickups.h"
#include "game/battle/ScenePointHandler.h"

namespace duskline {

void RegisterBattle() {
  dusk::ComponentTypes::Add<GameWorld>("GameWorld");
  dusk::ComponentTypes::Add<ScenePointHandler>("ScenePointHandler");
  dusk::ComponentTypes::Add<EnemySpawnerSubLevelOneBoss>("EnemySpawnerSubLevelOneBoss");
  dusk::ComponentTypes::Add<EnemySpawnerBigLevelOneBoss>("EnemySpawnerBigLevelOneBoss");
  dusk::ComponentTypes::Add<PropHandler>("PropHandler");
  dusk::ComponentTypes::Add<PropFlashHandler>("PropFlashHandler");
  dusk::ComponentTypes::Add<PropWeaponHandler>("PropWeaponHandler");
  dusk::ComponentTypes::Add<VideoPropGatlingHandler>("VideoPropGatlingHandler");
}

}  // namespace duskline
