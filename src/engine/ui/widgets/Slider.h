#pragma once
// A value between a minimum and a maximum, shown as a bar filled from the left and an optional handle, set by
// pressing or dragging along it or from code. OnValueChanged runs at every change, also one made from code.

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAction.h"
#include "engine/ui/widgets/Selectable.h"

namespace dusk {

class Slider final : public Selectable, public DragHandler {
 public:
  float MinValue = 0;
  float MaxValue = 1;
  bool WholeNumbers = false;
  /// Stretched from the left edge of its parent to the fraction.
  Ref<RectTransform> FillRect;
  /// Anchored at the fraction along its parent.
  Ref<RectTransform> Handle;
  UiEvent<float> OnValueChanged;

  static void Describe(Schema<Slider>& schema);

  float Value() const { return value_; }
  /// Clamped to the range, rounded in whole-number mode; runs OnValueChanged when it changes.
  void SetValue(float value) { Change(value, true); }
  void SetValueWithoutNotify(float value) { Change(value, false); }
  /// 0..1 along the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnEnabled() override;

 private:
  void Change(float value, bool notify);
  float Constrain(float value) const;
  void ShowValue();
  void SetFromPointer(Vec2 screen);

  float value_ = 0;
};

}  // namespace dusk
