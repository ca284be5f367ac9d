#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"

namespace dusk {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("Color", &Graphic::color_).Field("RaycastTarget", &Graphic::raycastTarget_);
}

Color Graphic::Clamped(Color c) { return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)}; }

void Graphic::OnCreated() { Rect(); }

void ScreenBlocker::OnCreated() {
  Graphic::OnCreated();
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
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->Interactable)
      return false;
  return true;
}

}  // namespace dusk
