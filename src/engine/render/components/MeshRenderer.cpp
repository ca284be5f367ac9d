/*
 * Submits a shared mesh at its object's transform, with the GPU copy fetched from RenderSystem by
 * data and version.
 */
#include "engine/render/components/MeshRenderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace dusk {

void MeshRenderer::OnCreated() {
  Renderer::OnCreated();
  // A mesh already given through SetMesh wins over the asset field.
  if (mesh_ == nullptr && Mesh) SetMesh(Mesh.Shared());
}

void MeshRenderer::SetMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  // A new version even for the same pointer, which is how data changed in place gets noticed.
  version_ = RenderSystem::NextMeshVersion();
}

bool MeshRenderer::WorldBounds(Bounds& out) const {
  // A mesh marked onGpuOnly may have no indices here and still has bounds.
  if (mesh_ == nullptr || (mesh_->indices.empty() && !mesh_->onGpuOnly)) return false;
  out = mesh_->bounds.Transformed(GetTransform().LocalToWorld());
  return true;
}

void MeshRenderer::Submit(RenderWorld& world, RenderSystem& system) {
  if (mesh_ == nullptr) return;
  RenderItem item = BaseItem();
  item.mesh = system.GpuMesh(mesh_, version_);
  if (mesh_->coarse != nullptr) item.coarseMesh = system.GpuMesh(mesh_->coarse, version_);
  item.matrix = GetTransform().LocalToWorld();
  world.Submit(item);
}

}  // namespace dusk
