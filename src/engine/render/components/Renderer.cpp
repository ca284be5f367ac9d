/*
 * Holds a renderer's materials and its place in the render system, which draws it from enabling
 * until disabling. Two lists run by the same slots: materials_ is what gets drawn, own_ the
 * writable copies, which may be the shorter of the two.
 */
#include "engine/render/components/Renderer.h"

#include "engine/render/components/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

void Renderer::OnCreated() {
  if (!materials_.empty()) return;  // Set in code before the object went live.
  for (const Asset<Material>& asset : Materials) materials_.push_back(asset.Shared());
}

void Renderer::OnEnabled() { RenderSystem::Get().Add(*this); }

void Renderer::OnDisabled() {
  RenderSystem::Get().Remove(*this);
  visible_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
  materials_ = std::move(materials);
  own_.clear();
}

void Renderer::SetSharedMaterial(size_t slot, std::shared_ptr<const Material> material) {
  if (slot >= materials_.size()) materials_.resize(slot + 1);
  materials_[slot] = std::move(material);
  // The old copy goes with the old material, so that MaterialInstance clones the new one when next
  // asked.
  if (slot < own_.size()) own_[slot] = nullptr;
}

void Renderer::RemoveMaterialSlot(size_t slot) {
  if (slot >= materials_.size()) return;
  materials_.erase(materials_.begin() + static_cast<std::ptrdiff_t>(slot));
  // Both lists close up together, or later copies would answer for the wrong slot.
  if (slot < own_.size()) own_.erase(own_.begin() + static_cast<std::ptrdiff_t>(slot));
}

Material* Renderer::MaterialInstance(size_t slot) {
  if (slot >= materials_.size() || materials_[slot] == nullptr) return nullptr;
  if (slot >= own_.size()) own_.resize(materials_.size());
  if (own_[slot] == nullptr) {
    own_[slot] = materials_[slot]->Clone();
    // The copy also takes the slot in materials_, so changes made through the returned pointer are
    // what BaseItem hands on.
    materials_[slot] = own_[slot];
  }
  return own_[slot].get();
}

RenderItem Renderer::BaseItem() const {
  RenderItem item;
  item.materials = materials_;
  item.layer = static_cast<uint32_t>(Owner().Layer());
  item.shadows = Shadows;
  item.receiveShadows = ReceiveShadows;
  item.sortingOrder = SortingOrder;
  return item;
}

}  // namespace dusk
