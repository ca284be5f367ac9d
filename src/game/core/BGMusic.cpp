/*
 * Keeps its owner across scene loads, then destroys the second object found with the tag.
 */
#include "game/core/BGMusic.h"

#include "engine/scene/World.h"

namespace duskline {

void BGMusic::OnStart() {
  dusk::World& world = dusk::World::Get();
  world.KeepAcrossLoads(Owner());
  const std::vector<dusk::SceneObject*> found = world.FindAllWithTag(Tag);
  if (found.size() > 1) dusk::Destroy(*found[1]);
}

}  // namespace duskline
