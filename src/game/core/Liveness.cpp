/*
 * Sorts the object by its dynamic type, because components and scene objects are each asked for
 * their own destroying state; another kind counts as live once it is not null.
 */
#include "game/core/Liveness.h"

#include "engine/scene/SceneObject.h"

namespace duskline {

bool IsLive(const dusk::Object* object) {
  if (!object) return false;
  if (auto* component = dynamic_cast<const dusk::Component*>(object))
    return !component->IsDestroying() && !component->Owner().IsDestroying();
  if (auto* sceneObject = dynamic_cast<const dusk::SceneObject*>(object)) return !sceneObject->IsDestroying();
  return true;
}

}  // namespace duskline
