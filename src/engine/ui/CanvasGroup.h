#pragma once
// Settings over an object and everything below it: opacity, whether its controls can be used, and whether its
// graphics stop the pointer. Groups multiply and combine down the hierarchy.

#include "engine/scene/Component.h"

namespace dusk {

class SceneObject;

class CanvasGroup final : public Component {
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
};

}  // namespace dusk
