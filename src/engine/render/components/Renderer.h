#pragma once
// What every renderer shares: materials by slot (shared, or this renderer's own copy), shadows, sorting, and the
// visibility that the render system works out each frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderItem.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace dusk {

class RenderSystem;
class RenderWorld;

class Renderer : public Component {
 public:
  std::vector<Asset<Material>> Materials;  ///< By sub-mesh; slots past the sub-meshes draw the mesh again over it.
  ShadowMode Shadows = ShadowMode::On;
  bool ReceiveShadows = true;
  int SortingOrder = 0;

  static void Describe(Schema<Renderer>& s) {
    s.Field("Materials", &Renderer::Materials).Field("Shadows", &Renderer::Shadows);
    s.Field("ReceiveShadows", &Renderer::ReceiveShadows).Field("SortingOrder", &Renderer::SortingOrder);
  }

  const std::vector<std::shared_ptr<const Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials);
  /// Sets one slot, growing the list as needed.
  void SetSharedMaterial(size_t slot, std::shared_ptr<const Material> material);
  /// Takes a slot out, the ones after it moving up; this renderer's copies stay with their slots.
  void RemoveMaterialSlot(size_t slot);
  /// This renderer's own copy of a slot's material, made on first use and never shared; nullptr for an empty slot.
  Material* MaterialInstance(size_t slot = 0);
  size_t MaterialCount() const { return materials_.size(); }

  /// Seen by some enabled camera in the last frame.
  bool IsVisible() const { return visible_; }
  /// Where it draws in the world; false when there is nothing to draw.
  virtual bool WorldBounds(Bounds& out) const = 0;

  /// Called just before it is drawn, in a frame where it is visible.
  std::function<void()> onWillRender;

  /// The CPU work of a frame, drawn or not (sampling, posing, simulating).
  virtual void Prepare(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  /// Hands what it draws to the world.
  virtual void Submit(RenderWorld& world, RenderSystem& system) = 0;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  /// An item with this renderer's materials, layer, shadows and sorting.
  RenderItem BaseItem() const;

 private:
  friend class RenderSystem;
  std::vector<std::shared_ptr<const Material>> materials_;
  std::vector<std::shared_ptr<Material>> own_;  // By slot: this renderer's copies.
  bool visible_ = false;
};

}  // namespace dusk
