/*
 * Adds one shared outline material to the skinned renderers below its object while enabled, and
 * takes it out again when disabled. OnCreated makes the material, which the setters and OnEnabled
 * then write to.
 */
#include "engine/render/components/Outline.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

void Outline::OnCreated() {
  material_ = std::make_shared<Material>(ShaderId::Outline);
  material_->name = "Outline";
}

void Outline::SetTint(Color tint) {
  Tint = tint;
  material_->SetColor("_Color", Tint);
}

void Outline::SetWidth(float width) {
  Width = width;
  material_->SetFloat("_Width", Width);
}

void Outline::OnEnabled() {
  // Copied again here because Tint and Width are public and may have been set without the setters.
  material_->SetColor("_Color", Tint);
  material_->SetFloat("_Width", Width);
  std::vector<SkinnedMeshRenderer*> renderers;
  Owner().GetComponentsInChildren(renderers);
  for (SkinnedMeshRenderer* renderer : renderers) {
    // A slot past the last one in use: the renderer draws the whole mesh again with it.
    renderer->SetSharedMaterial(renderer->MaterialCount(), material_);
    outlined_.push_back(renderer);
  }
}

void Outline::OnDisabled() {
  for (const Ref<SkinnedMeshRenderer>& outlined : outlined_) {
    SkinnedMeshRenderer* renderer = outlined.Get();
    // The renderer may have been destroyed since it was outlined.
    if (renderer == nullptr) continue;
    const auto& materials = renderer->SharedMaterials();
    // Looked up by pointer, not by a remembered slot, since the list may have changed meanwhile;
    // if the material is gone, nothing is removed.
    const auto ours = std::find(materials.begin(), materials.end(), material_);
    if (ours != materials.end()) renderer->RemoveMaterialSlot(static_cast<size_t>(ours - materials.begin()));
  }
  outlined_.clear();
}

}  // namespace dusk
