// Stands in for the battle until the game's own code arrives.
#include "app/demo/MapNavigation.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/StaticTriangles.h"
#include "engine/scene/World.h"

namespace dusk {

void MapNavigation::OnStart() {
  Scene* scene = Owner().GetScene();
  if (!scene) return;
  TriangleSoup soup;
  for (const SceneObject* root : scene->Roots()) CollectStaticTriangles(*root, soup);
  NavMeshInput input;
  input.vertices = std::move(soup.vertices);
  input.indices = std::move(soup.indices);
  // Every face may be stood on as far as the colliders tell; the mesh keeps only those flat and low enough.
  input.walkable.assign(input.indices.size() / 3, 1);
  NavMeshSurface* surface = Owner().GetOrAddComponent<NavMeshSurface>();
  surface->Build(input);
  log::Info("{}: navigation from {} collider triangles: {} polygons", Owner().Name(), input.TriangleCount(),
            surface->Mesh()->PolygonCount());
}

}  // namespace dusk
