/*
 * Finds a component by its type's name and has the world destroy it.
 */
#include "game/core/SceneObjectUtils.h"

namespace duskline::SceneObjectUtils {

bool DestroyComponent(dusk::SceneObject& object, std::string_view typeName) {
  for (const auto& component : object.Components()) {
    // One already being destroyed is passed over, so a second call reaches the next match.
    if (component->IsDestroying() || component->Type().name != typeName) continue;
    dusk::World::Get().Destroy(*component);
    return true;
  }
  return false;
}

}  // namespace duskline::SceneObjectUtils
