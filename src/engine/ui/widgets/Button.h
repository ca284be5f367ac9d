#pragma once
// A control that does something when clicked or submitted: its OnClick actions and listeners, while it can be used.

#include "engine/ui/UiAction.h"
#include "engine/ui/widgets/Selectable.h"

namespace dusk {

class Button final : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  UiEvent<> OnClick;

  static void Describe(Schema<Button>& schema) {
    schema.Inherit<Selectable>().Field("OnClick", &Button::OnClick).Message("Click", &Button::Click);
  }

  /// What a click does, from code: runs OnClick when the button can be used.
  void Click() {
    if (IsInteractable()) OnClick.Invoke(std::nullopt);
  }
  void OnPointerClick(PointerEvent&) override { Click(); }
  void OnSubmit(PointerEvent&) override { Click(); }
};

}  // namespace dusk
