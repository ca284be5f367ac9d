/*
 * Adds the surface and obstacle components to ComponentTypes, each under a string equal to its
 * class name.
 */
#include "engine/navigation/Register.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/ComponentType.h"

namespace dusk {

void RegisterNavigationComponents() {
  ComponentTypes::Add<NavMeshSurface>("NavMeshSurface");
  ComponentTypes::Add<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace dusk
