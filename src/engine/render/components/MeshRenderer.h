#pragma once
// Draws a mesh where its object stands.

#include <memory>

#include "engine/assets/MeshData.h"
#include "engine/render/components/Renderer.h"

namespace dusk {

class MeshRenderer final : public Renderer {
 public:
  Asset<MeshData> Mesh;

  static void Describe(Schema<MeshRenderer>& s) { s.Inherit<Renderer>().Field("Mesh", &MeshRenderer::Mesh); }

  /// Replaces the mesh; calling it again after changing the data rebuilds it on the GPU.
  void SetMesh(std::shared_ptr<const MeshData> mesh);
  const MeshData* GetMesh() const { return mesh_.get(); }

  bool WorldBounds(Bounds& out) const override;
  void Submit(RenderWorld& world, RenderSystem& system) override;

 private:
  void OnCreated() override;

  std::shared_ptr<const MeshData> mesh_;
  uint64_t version_ = 0;
};

}  // namespace dusk
