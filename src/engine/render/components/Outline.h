#pragma once
// An outline around every skinned renderer below its object (the targeted enemy, a highlighted ally): while it is
// enabled each of them draws its mesh once more, grown along the normals and seen from inside, in one colour. It is
// meant to be added and removed at run time; renderers that take a new list of materials meanwhile lose their outline.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {

class Material;
class SkinnedMeshRenderer;

class Outline final : public Component {
 public:
  Color Tint{0.05f, 0.05f, 0.06f, 1.0f};  ///< Display colour.
  float Width = 0.02f;                    ///< Metres the outline stands out from the surface.

  static void Describe(Schema<Outline>& s) { s.Field("Color", &Outline::Tint).Field("Width", &Outline::Width); }

  /// Change the outline while it is shown.
  void SetTint(Color tint);
  void SetWidth(float width);
  /// Renderers outlined now.
  size_t OutlinedCount() const { return outlined_.size(); }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  std::shared_ptr<Material> material_;  // One copy of the outline for all of its renderers.
  std::vector<Ref<SkinnedMeshRenderer>> outlined_;
};

}  // namespace dusk
