/*
 * Adds the AI component classes to the engine's type table, each under a string equal to its class
 * name. The template argument selects the class and the string is the key it is stored under.
 */
#include "game/ai/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/ai/AIMovement.h"
#include "game/ai/AITools.h"
#include "game/ai/FlockEntity.h"
#include "game/ai/VisibilityZones.h"

namespace duskline {

void RegisterAI() {
  dusk::ComponentTypes::Add<AIMovement>("AIMovement");
  dusk::ComponentTypes::Add<AIWalkDirection>("AIWalkDirection");
  dusk::ComponentTypes::Add<Phone>("Phone");
  dusk::ComponentTypes::Add<Radio>("Radio");
  dusk::ComponentTypes::Add<DarkZone>("DarkZone");
  dusk::ComponentTypes::Add<LightZone>("LightZone");
  dusk::ComponentTypes::Add<GrassZone>("GrassZone");
  dusk::ComponentTypes::Add<FlockEntity>("FlockEntity");
}

}  // namespace duskline
