#pragma once
// The common part of controls: whether it can be used, a tint over its graphics for its state (pressed, disabled),
// and a squash while pressed. The tint reaches every graphic at and below the control; the squash scales the
// control's Transform, which layouts ignore. Both animate in unscaled time, so they work while the game is paused.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace dusk {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool Interactable = true;
  Color NormalTint{1, 1, 1, 1};
  Color PressedTint{0.86f, 0.86f, 0.86f, 1};
  Color DisabledTint{0.5f, 0.5f, 0.52f, 0.8f};
  float PressedScale = 0.92f;  ///< The squash; 1: none.

  static void Describe(Schema<Selectable>& schema);

  /// Interactable, and every canvas group above lets it be used.
  bool IsInteractable() const;
  /// Held down with the pointer over it.
  bool IsPressed() const { return pressed_ && over_; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 protected:
  Selectable() = default;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void ApplyTint(Color tint);
  void SetSquash(float squash);

  bool pressed_ = false, over_ = false;
  float squash_ = 1;
  Vec3 restScale_{1.0f};
  Color tint_{-1, -1, -1, -1};  // Last applied; none yet.
};

}  // namespace dusk
