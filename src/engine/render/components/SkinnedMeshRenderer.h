#pragma once
// Draws a mesh bent by a skeleton: each frame every bone's world matrix times its inverse bind pose makes the palette
// the GPU blends vertices with.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/MeshData.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/Ref.h"

namespace dusk {

class Transform;

class SkinnedMeshRenderer final : public Renderer {
 public:
  Asset<MeshData> Mesh;
  /// Where bones are looked for by name when Bones is empty; the object itself when none.
  Ref<Transform> RootBone;
  /// By the index of the mesh's bone names.
  std::vector<Ref<Transform>> Bones;

  static void Describe(Schema<SkinnedMeshRenderer>& s) {
    s.Inherit<Renderer>().Field("Mesh", &SkinnedMeshRenderer::Mesh);
    s.Field("RootBone", &SkinnedMeshRenderer::RootBone).Field("Bones", &SkinnedMeshRenderer::Bones);
  }

  void SetMesh(std::shared_ptr<const MeshData> mesh);
  const MeshData* GetMesh() const { return mesh_.get(); }
  /// Shows or leaves out a part merged into the mesh ("Head"); false when the mesh has no such part. A new mesh
  /// shows all of its parts.
  bool ShowPart(std::string_view name, bool shown);
  bool IsPartShown(std::string_view name) const;
  /// Bone matrices of the last frame: bind-pose model space to world.
  const std::vector<Mat4>& Palette() const { return palette_; }

  bool WorldBounds(Bounds& out) const override;
  void Prepare(float deltaTime, float unscaledDeltaTime) override;
  void Submit(RenderWorld& world, RenderSystem& system) override;

 private:
  void OnCreated() override;
  void FindBones();

  std::shared_ptr<const MeshData> mesh_;
  uint64_t version_ = 0;
  uint32_t hiddenParts_ = 0;  // Bit i: the mesh's part i.
  std::vector<Mat4> palette_;
  Bounds bounds_;
};

}  // namespace dusk
