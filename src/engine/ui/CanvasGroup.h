#pragma once
// Settings over an object and everything below it: opacity, whether its controls can be used, and whether its
// graphics stop the pointer. Groups multiply and combine down the hierarchy. Clips key its opacity as "alpha".

#include "engine/animation/ClipAnimation.h"
#include "engine/scene/Component.h"

namespace dusk {

class SceneObject;

class CanvasGroup final : public Component, public AnimatedProperties {
 public:
  float Alpha = 1;  ///< 0..1, times the groups above.
  bool Interactable = true;
  bool BlocksRaycasts = true;

  static void Describe(Schema<CanvasGroup>& schema) {
    schema.Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
  }

  /// Whether every enabled group at or above the object lets its controls be used.
  static bool AllowsInteraction(const SceneObject& object);

  bool SetAnimatedProperty(std::string_view property, const float* values, int count) override {
    if (property != "alpha" || count != 1) return false;
    Alpha = Clamp01(values[0]);
    return true;
  }
};

}  // namespace dusk
