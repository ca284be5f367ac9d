/*
 * Holds the tint handling shared by drawable UI components, the full-size flat blocker, and the
 * walk up the hierarchy that decides whether controls may be used. Keyed colours go through
 * SetColor, so clips obey the same 0..1 limits as code.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"

namespace dusk {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("Color", &Graphic::color_).Field("RaycastTarget", &Graphic::raycastTarget_);
}

Color Graphic::Clamped(Color c) { return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)}; }

// Asking for the rectangle adds it when missing, so it exists from creation on.
void Graphic::OnCreated() { Rect(); }

bool Graphic::SetAnimatedProperty(std::string_view property, const float* values, int count) {
  Color c = color_;
  if (property == "color" && count >= 3) {
    // With three numbers the present alpha stays, so a clip can key the tint without disturbing a
    // fade.
    c = {values[0], values[1], values[2], count == 4 ? values[3] : c.a};
  } else if (property == "color.r" && count == 1) {
    c.r = values[0];
  } else if (property == "color.g" && count == 1) {
    c.g = values[0];
  } else if (property == "color.b" && count == 1) {
    c.b = values[0];
  } else if (property == "color.a" && count == 1) {
    c.a = values[0];
  } else {
    return false;
  }
  SetColor(c);
  return true;
}

void ScreenBlocker::OnCreated() {
  Graphic::OnCreated();
  // Opposite anchors with no extra size tie the rectangle to its parent's edges.
  Rect().SetAnchors({0, 0}, {1, 1});
  Rect().SetSizeDelta({0, 0});
  Rect().SetAnchoredPosition({0, 0});
}

void ScreenBlocker::Build(DrawListBuilder& builder, float alpha) const {
  Color color = GetColor();
  color.a *= alpha;
  const UiRect r = Rect().Rect();
  builder.Quad(GetTransform(), r.min, r.max, {0, 0}, {1, 1}, color, UiFill::Solid);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  // Disabled groups are passed over; one enabled, non-interactable group anywhere above is enough
  // to refuse.
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->Interactable)
      return false;
  return true;
}

}  // namespace dusk
