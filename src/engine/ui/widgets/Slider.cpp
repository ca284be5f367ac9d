/*
 * Setters and pointer input meet in Change, which constrains the value, stores it, moves the fill
 * and handle, and then notifies. A pointer position first becomes a fraction of the slider's own
 * width, then a value between the two ends. OnEnabled bypasses Change: it constrains the stored
 * value and draws it without an event.
 */
#include "engine/ui/widgets/Slider.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace dusk {

void Slider::Describe(Schema<Slider>& schema) {
  schema.Inherit<Selectable>()
      .Field("MinValue", &Slider::MinValue)
      .Field("MaxValue", &Slider::MaxValue)
      .Field("WholeNumbers", &Slider::WholeNumbers)
      .Field("Value", &Slider::value_)
      .Field("FillRect", &Slider::FillRect)
      .Field("Handle", &Slider::Handle)
      .Field("OnValueChanged", &Slider::OnValueChanged)
      .Message("SetValue", &Slider::SetValue);
}

float Slider::Constrain(float value) const {
  // The ends may be given in reverse, but the clamp needs them in order.
  const float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
  // NaN equals nothing, so once stored it would defeat the equality check in Change.
  if (std::isnan(value)) value = lo;
  value = Clamp(value, lo, hi);
  return WholeNumbers ? std::round(value) : value;
}

void Slider::Change(float value, bool notify) {
  value = Constrain(value);
  // Compares the constrained value: with whole numbers, 3.2 and then 3.4 both give 3 and notify
  // once.
  if (value == value_) return;
  value_ = value;
  ShowValue();
  if (notify) OnValueChanged.Invoke(value_, value_);
}

float Slider::NormalizedValue() const { return MaxValue == MinValue ? 0 : InverseLerp(MinValue, MaxValue, value_); }

// A reversed range works too: from 10 to 0, a fraction of 0.25 gives 7.5.
void Slider::SetNormalizedValue(float fraction) { SetValue(LerpUnclamped(MinValue, MaxValue, Clamp01(fraction))); }

void Slider::ShowValue() {
  const float f = NormalizedValue();
  if (RectTransform* fill = FillRect.Get()) {
    // With no extra size, the anchors alone set the width: 0.25 of a parent 200 wide is 50.
    fill->SetAnchors({0, fill->AnchorMin().y}, {f, fill->AnchorMax().y});
    fill->SetSizeDelta({0, fill->SizeDelta().y});
    fill->SetAnchoredPosition({0, fill->AnchoredPosition().y});
  }
  if (RectTransform* handle = Handle.Get()) {
    handle->SetAnchors({f, handle->AnchorMin().y}, {f, handle->AnchorMax().y});
    handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  // Checked at each pointer move, so a drag stops having effect once the slider becomes unusable.
  if (!IsInteractable()) return;
  const auto* rect = GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  const CameraView* camera = canvas ? canvas->View() : nullptr;
  Vec2 local;
  if (!camera || !rect->ScreenToLocal(screen, *camera, local)) return;
  const UiRect r = rect->Rect();
  // For a rectangle from -100 to 100, local x 50 gives 150 / 200 = 0.75. The floor avoids dividing
  // by a zero width.
  SetNormalizedValue((local.x - r.min.x) / std::max(r.Size().x, 1e-6f));
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEvent& event) { SetFromPointer(event.position); }

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  value_ = Constrain(value_);
  ShowValue();
}

}  // namespace dusk
