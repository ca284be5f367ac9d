#include "game/ai/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/ai/VisibilityZones.h"

namespace duskline {

void RegisterAI() {
  dusk::ComponentTypes::Add<DarkZone>("DarkZone");
  dusk::ComponentTypes::Add<LightZone>("LightZone");
  dusk::ComponentTypes::Add<GrassZone>("GrassZone");
}

}  // namespace duskline
