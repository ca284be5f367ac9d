/*
 * Enters the battle's component classes in the engine's type table, each paired with a string key.
 * The key is a separate literal: renaming a class does not change it, so the two must be kept in
 * step by hand. Each call instantiates a template for its class, which is why the class headers
 * are included here. A new battle component needs its own line to be found through this table.
 */
#include "game/battle/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/DoorOpener.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/ExplosiveBarrelScript.h"
#include "game/battle/GameWorld.h"
#include "game/battle/HelicopterController.h"
#include "game/battle/LevelEnemy.h"
#include "game/battle/LevelObjects.h"
#include "game/battle/Pickups.h"
#include "game/battle/PropAreas.h"
#include "game/battle/PropBuffTrigger.h"
#include "game/battle/PropFollowers.h"
#include "game/battle/PropForceFieldEmitter.h"
#include "game/battle/PropLandmine.h"
#include "game/battle/PropellerHandler.h"
#include "game/battle/ScenePointHandler.h"
#include "game/battle/SetRigidbodyVelocity.h"
#include "game/battle/VideoPropCar.h"
#include "game/battle/ZombieBombHandler.h"
#include "game/characters/Actor.h"

namespace duskline {

// Keeps no state of its own; its whole effect is on the engine's table, so it has to run before a
// battle type is looked up there by name.
void RegisterBattle() {
  dusk::ComponentTypes::Add<GameWorld>("GameWorld");
  dusk::ComponentTypes::Add<ScenePointHandler>("ScenePointHandler");
  dusk::ComponentTypes::Add<EnemySpawnerSubLevelOneBoss>("EnemySpawnerSubLevelOneBoss");
  dusk::ComponentTypes::Add<EnemySpawnerBigLevelOneBoss>("EnemySpawnerBigLevelOneBoss");
  dusk::ComponentTypes::Add<PropHandler>("PropHandler");
  dusk::ComponentTypes::Add<PropFlashHandler>("PropFlashHandler");
  dusk::ComponentTypes::Add<PropWeaponHandler>("PropWeaponHandler");
  dusk::ComponentTypes::Add<VideoPropGatlingHandler>("VideoPropGatlingHandler");
  // `PropBase` itself has no entry here: props such as this one bring its fields in through
  // `Inherit` in their own `Describe`.
  dusk::ComponentTypes::Add<PropAdsorption>("PropAdsorption");
  dusk::ComponentTypes::Add<PropDamageArea>("PropDamageArea");
  dusk::ComponentTypes::Add<PropWormhole>("PropWormhole");
  dusk::ComponentTypes::Add<PropLaya>("PropLaya");
  dusk::ComponentTypes::Add<PropLandmine>("PropLandmine");
  dusk::ComponentTypes::Add<PropResistantWall>("PropResistantWall");
  dusk::ComponentTypes::Add<PropDisguiseBox>("PropDisguiseBox");
  dusk::ComponentTypes::Add<PropBuffTrigger>("PropBuffTrigger");
  // Derives straight from the engine's component, so the `PropBase` rules for owner and return do
  // not apply to it.
  dusk::ComponentTypes::Add<PropForceFieldEmitter>("PropForceFieldEmitter");
  dusk::ComponentTypes::Add<WaterHandler>("WaterHandler");
  dusk::ComponentTypes::Add<Shrink>("Shrink");
  dusk::ComponentTypes::Add<Floor>("Floor");
  dusk::ComponentTypes::Add<ElevatorController>("ElevatorController");
  dusk::ComponentTypes::Add<ElevatorInTrigger>("ElevatorInTrigger");
  dusk::ComponentTypes::Add<ElevatorOutTrigger>("ElevatorOutTrigger");
  dusk::ComponentTypes::Add<Door>("Door");
  dusk::ComponentTypes::Add<Trigger>("Trigger");
  dusk::ComponentTypes::Add<CameraSwitcher>("CameraSwitcher");
  dusk::ComponentTypes::Add<ExplosiveBarrelScript>("ExplosiveBarrelScript");
  dusk::ComponentTypes::Add<VideoPropCarHandler>("VideoPropCarHandler");
  dusk::ComponentTypes::Add<FireBullet>("FireBullet");
  dusk::ComponentTypes::Add<RotateToTarget>("RotateToTarget");
  dusk::ComponentTypes::Add<SetRigidbodyVelocity>("SetRigidbodyVelocity");
  dusk::ComponentTypes::Add<AddsustainingForce>("AddsustainingForce");
  dusk::ComponentTypes::Add<CarrierHandIK>("CarrierHandIK");
  dusk::ComponentTypes::Add<BalloonHandler>("BalloonHandler");
  // Describes no fields beyond those of `CarrierHandler`; what sets it apart is its overrides.
  dusk::ComponentTypes::Add<PropellerHandler>("PropellerHandler");
  dusk::ComponentTypes::Add<ZombieBombHandler>("ZombieBombHandler");
  dusk::ComponentTypes::Add<HelicopterController>("HelicopterController");
  dusk::ComponentTypes::Add<LevelEnemy>("LevelEnemy");
  dusk::ComponentTypes::Add<DoorOpener>("DoorOpener");
}

}  // namespace duskline
