#include "game/battle/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/battle/HelicopterController.h"
#include "game/battle/Pickups.h"
#include "game/battle/PropellerHandler.h"
#include "game/battle/ScenePointHandler.h"
#include "game/battle/SetRigidbodyVelocity.h"
#include "game/battle/ZombieBombHandler.h"
#include "game/characters/Actor.h"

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
  dusk::ComponentTypes::Add<SetRigidbodyVelocity>("SetRigidbodyVelocity");
  dusk::ComponentTypes::Add<AddsustainingForce>("AddsustainingForce");
  dusk::ComponentTypes::Add<CarrierHandIK>("CarrierHandIK");
  dusk::ComponentTypes::Add<BalloonHandler>("BalloonHandler");
  dusk::ComponentTypes::Add<PropellerHandler>("PropellerHandler");
  dusk::ComponentTypes::Add<ZombieBombHandler>("ZombieBombHandler");
  dusk::ComponentTypes::Add<HelicopterController>("HelicopterController");
}

}  // namespace duskline
