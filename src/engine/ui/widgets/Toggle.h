#pragma once
// A control that is on or off; a click flips it. Its check mark object shows while it is on.

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiAction.h"
#include "engine/ui/widgets/Selectable.h"

namespace dusk {

class Toggle final : public Selectable, public PointerClickHandler {
 public:
  Ref<SceneObject> Checkmark;
  /// Actions get 1 or 0.
  UiEvent<bool> OnValueChanged;

  static void Describe(Schema<Toggle>& schema) {
    schema.Inherit<Selectable>()
        .Field("IsOn", &Toggle::isOn_)
        .Field("Checkmark", &Toggle::Checkmark)
        .Field("OnValueChanged", &Toggle::OnValueChanged);
  }

  bool IsOn() const { return isOn_; }
  /// Runs OnValueChanged when the value changes.
  void SetIsOn(bool on) { Change(on, true); }
  void SetIsOnWithoutNotify(bool on) { Change(on, false); }
  void OnPointerClick(PointerEvent&) override {
    if (IsInteractable()) SetIsOn(!isOn_);
  }

 protected:
  void OnEnabled() override {
    Selectable::OnEnabled();
    ShowCheckmark();
  }

 private:
  void Change(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheckmark();
    if (notify) OnValueChanged.Invoke(on ? 1.0f : 0.0f, on);
  }
  void ShowCheckmark() {
    if (SceneObject* mark = Checkmark.Get()) mark->SetActive(isOn_);
  }
  bool isOn_ = false;
};

}  // namespace dusk
