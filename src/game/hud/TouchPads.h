#pragma once
// The battle HUD's touch pads. They act only while the game state is Playing and write two things on the player's
// input: the fire-ready flag (a finger is down) and, through UpdateAimAngles, the aim angles (a drag turns the view).
//   TouchAim: an aim-and-fire area that aims by the pointer's movement from frame to frame.
//   TouchJoystickParent: a floating stick whose base jumps to the finger; its drag deltas aim.
//   TouchJoyLookAround: the look-around stick the HUD opens; a drag turns the view without firing.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace dusk {
class CanvasGroup;
class RectTransform;
}  // namespace dusk

namespace duskline {

class ThirdPersonInput;

/// The current player's input; none outside a battle.
ThirdPersonInput* CurrentPlayerInput();
/// The game state is Playing.
bool IsPlayingState();

class TouchAim : public dusk::Component, public dusk::PointerDownHandler, public dusk::PointerUpHandler {
 public:
  bool isPressed = false;

  void OnPointerDown(dusk::PointerEvent& event) override;
  void OnPointerUp(dusk::PointerEvent& event) override;

  static void Describe(dusk::Schema<TouchAim>& s);

 protected:
  void OnFrame() override;
  void OnDisabled() override;

 private:
  dusk::Vec2 previousMousePosition_{0};  ///< Pixels at the last applied step.
  bool previousMouseDown_ = false;
};

/// What both sticks share: a base, a knob inside it, a group alpha, the drag deltas.
class TouchStick : public dusk::Component,
                   public dusk::PointerDownHandler,
                   public dusk::DragHandler,
                   public dusk::PointerUpHandler {
 public:
  dusk::Ref<dusk::CanvasGroup> Group;
  dusk::Ref<dusk::RectTransform> TouchJoystick;  ///< The stick base.
  dusk::Ref<dusk::RectTransform> thumb;          ///< The knob, a child of the base.
  bool isPressed = false;
  bool isDragging = false;
  float downTime = 0;        ///< Scaled game time of the last press.
  dusk::Vec2 mouseDelta{0};  ///< Pixels of the last drag event; zero once applied.

  void OnDrag(dusk::PointerEvent& event) override;
  void OnPointerUp(dusk::PointerEvent&) override { Recenter(); }
  virtual void Recenter() = 0;

 protected:
  void SetAlpha(float alpha);
  /// Applies the frame's drag delta to the player's aim; `fireReady` is written first.
  void ApplyDrag(bool fireReady);
  float mRadius_ = 0;  ///< Canvas units the knob may leave the base centre.
};

class TouchJoystickParent : public TouchStick {
 public:
  void OnPointerDown(dusk::PointerEvent& event) override;
  void Recenter() override;

  static void Describe(dusk::Schema<TouchJoystickParent>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  dusk::Vec3 defaultPos_{0};
};

class TouchJoyLookAround : public TouchStick {
 public:
  /// Called each time the HUD opens the look-around mode.
  void Init();
  void OnPointerDown(dusk::PointerEvent& event) override;
  void Recenter() override;

  static void Describe(dusk::Schema<TouchJoyLookAround>& s);

 protected:
  void OnFrame() override;
};

}  // namespace duskline
