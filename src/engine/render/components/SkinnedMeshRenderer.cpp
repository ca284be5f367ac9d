/*
 * Poses a mesh by its skeleton and hands it to the world. SetMesh finds the bones, Prepare turns
 * them into palette_ and bounds_, and Submit passes both on, so Prepare must run first in each
 * frame.
 */
#include "engine/render/components/SkinnedMeshRenderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

void SkinnedMeshRenderer::OnCreated() {
  Renderer::OnCreated();
  if (mesh_ == nullptr && Mesh) SetMesh(Mesh.Shared());
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  // GpuMesh uploads again only for a higher version, so a fresh number makes even the same mesh
  // data, changed and set again, reach the GPU.
  version_ = RenderSystem::NextMeshVersion();
  hiddenParts_ = 0;
  FindBones();
}

bool SkinnedMeshRenderer::ShowPart(std::string_view name, bool shown) {
  const int part = mesh_ != nullptr ? mesh_->FindPart(name) : -1;
  // The mask has 32 bits, so part 31 is the last that can be hidden.
  if (part < 0 || part >= 32) return false;
  const uint32_t bit = 1u << part;
  // With part 0 hidden (mask 1), hiding part 2 gives 1 | 4 = 5; showing it again clears only the
  // 4.
  hiddenParts_ = shown ? hiddenParts_ & ~bit : hiddenParts_ | bit;
  return true;
}

bool SkinnedMeshRenderer::IsPartShown(std::string_view name) const {
  const int part = mesh_ != nullptr ? mesh_->FindPart(name) : -1;
  return part >= 0 && part < 32 && (hiddenParts_ & (1u << part)) == 0;
}

void SkinnedMeshRenderer::FindBones() {
  if (mesh_ == nullptr || !Bones.empty()) return;
  Transform& root = RootBone ? *RootBone : GetTransform();
  for (const std::string& name : mesh_->boneNames) {
    Transform* bone = root.Owner().Name() == name ? &root : root.FindDeep(name);
    // A null bone is listed too, which keeps the indices of Bones in step with boneNames.
    Bones.emplace_back(bone);
  }
}

void SkinnedMeshRenderer::Prepare(float, float) {
  palette_.clear();
  if (mesh_ == nullptr) return;
  const Mat4& fallback = GetTransform().LocalToWorld();  // A missing bone stays at rest with the object.
  for (size_t i = 0; i < mesh_->boneNames.size(); ++i) {
    const Transform* bone = i < Bones.size() ? Bones[i].Get() : nullptr;
    const Mat4 bind = i < mesh_->bindPoses.size() ? mesh_->bindPoses[i] : Mat4(1.0f);
    // Read from the right: the bind pose takes a vertex into the bone's space, then the bone takes
    // it to the world.
    palette_.push_back(bone != nullptr ? bone->LocalToWorld() * bind : fallback);
  }
  if (palette_.empty()) {
    bounds_ = mesh_->bounds.Transformed(fallback);
    return;
  }
  // The whole mesh box is carried along by each bone, and the box around them all holds vertices
  // blended between bones. It is looser than the posed mesh but needs no pass over the vertices.
  bounds_ = mesh_->bounds.Transformed(palette_[0]);
  for (size_t i = 1; i < palette_.size(); ++i) bounds_.Encapsulate(mesh_->bounds.Transformed(palette_[i]));
}

bool SkinnedMeshRenderer::WorldBounds(Bounds& out) const {
  if (mesh_ == nullptr || mesh_->indices.empty()) return false;
  out = bounds_;
  return true;
}

void SkinnedMeshRenderer::Submit(RenderWorld& world, RenderSystem& system) {
  if (mesh_ == nullptr) return;
  RenderItem item = BaseItem();
  item.mesh = system.GpuMesh(mesh_, version_);
  if (mesh_->coarse != nullptr) item.coarseMesh = system.GpuMesh(mesh_->coarse, version_);
  item.matrix = GetTransform().LocalToWorld();
  item.bones = palette_;
  item.worldBounds = bounds_;
  item.hiddenParts = hiddenParts_;
  world.Submit(item);
}

}  // namespace dusk
