// Stands in for the battle until the game's own code arrives.
#include "app/demo/MapNavigation.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/World.h"

namespace dusk {

void NavPiece::AddTo(NavMeshInput& input) const {
  std::vector<MeshRenderer*> renderers;
  Owner().GetComponentsInChildren(renderers, true);
  for (const MeshRenderer* renderer : renderers) {
    const MeshData* mesh = renderer->Mesh.Get();
    if (!mesh) continue;
    const Transform& t = renderer->GetTransform();
    Vec3 scale = t.LossyScale();
    Vec3 half = mesh->bounds.extents * Vec3(std::abs(scale.x), std::abs(scale.y), std::abs(scale.z));
    Quat heading = AngleAxis(Yaw(t.Forward()), kUp);
    input.AddBox(t.TransformPoint(mesh->bounds.center), half, heading, Walkable);
  }
}

void MapNavigation::OnStart() {
  NavMeshInput input;
  int pieces = 0;
  Scene* scene = Owner().GetScene();
  if (!scene) return;
  for (SceneObject* root : scene->Roots()) {
    std::vector<NavPiece*> found;
    root->GetComponentsInChildren(found, true);
    for (const NavPiece* piece : found) piece->AddTo(input);
    pieces += static_cast<int>(found.size());
  }
  NavMeshSurface* surface = Owner().GetOrAddComponent<NavMeshSurface>();
  surface->Build(input);
  log::Info("{}: navigation from {} pieces, {} triangles: {} polygons", Owner().Name(), pieces, input.TriangleCount(),
            surface->Mesh()->PolygonCount());
}

}  // namespace dusk
