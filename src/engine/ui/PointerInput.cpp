/*
 * Turns the pointer's state in each frame into calls on UI handlers, in a fixed order: hover,
 * press, move, release. A press and release within one frame thus still give both a down and an
 * up. One event record lives across frames and is passed to each handler. The press picks the
 * down, click and drag targets once, and they hold until the release clears them.
 */
#include "engine/ui/PointerInput.h"

#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"

namespace dusk {

PointerState PointerState::From(const Input& input) {
  return {input.PointerPosition(), input.PointerPressed(), input.PointerHeld(), input.PointerReleased(),
          input.PointerCancelled()};
}

void PointerInput::Process(const PointerState& state, UiSystem& ui) {
  // Taken before the stored position is overwritten, or it would be zero.
  event_.delta = state.position - event_.position;
  event_.position = state.position;
  SceneObject* hit = ui.TopmostAt(state.position);
  event_.hit = hit;
  Hover(hit);
  if (state.pressed) Press(hit);
  // On a screen 1920 pixels high the threshold is 19.2 pixels.
  if (pressing_) Move(kDragThreshold * static_cast<float>(ui.ScreenSize().y));
  if (state.released && pressing_) Release(hit, state.cancelled);
}

void PointerInput::Hover(SceneObject* hit) {
  SceneObject* target = FindPointerHandler(hit, PointerEventKind::Enter);
  // Moving between children of one handler sends nothing, since both lead to the same target.
  if (hover_.Get() == target) return;
  if (SceneObject* old = hover_.Get()) SendPointerEvent(*old, PointerEventKind::Exit, event_);
  hover_ = target;
  if (target) SendPointerEvent(*target, PointerEventKind::Enter, event_);
}

void PointerInput::Press(SceneObject* hit) {
  pressing_ = true;
  clickable_ = true;
  event_.pressPosition = event_.position;
  // A finger may land far from where it last lifted; that jump is no drag movement.
  event_.delta = {0, 0};
  event_.dragging = false;
  down_ = FindPointerHandler(hit, PointerEventKind::Down);
  click_ = FindPointerHandler(hit, PointerEventKind::Click);
  drag_ = FindPointerHandler(hit, PointerEventKind::Drag);
  // A drag handler further up is preferred to a nearer object that only takes the begin.
  if (!drag_) drag_ = FindPointerHandler(hit, PointerEventKind::BeginDrag);
  SceneObject* pressed = down_ ? down_.Get() : click_ ? click_.Get() : hit;
  event_.pressed = pressed;
  if (SceneObject* down = down_.Get()) SendPointerEvent(*down, PointerEventKind::Down, event_);
}

void PointerInput::Move(float threshold) {
  SceneObject* drag = drag_.Get();
  if (!drag) return;
  if (!event_.dragging) {
    // Measured straight from the press point, so jitter around it does not add up to a drag.
    if (Length(event_.position - event_.pressPosition) < threshold) return;
    event_.dragging = true;
    clickable_ = false;
    // A drag taken over by another object (a scroll view above a button) ends the press of the one below.
    if (SceneObject* down = down_.Get(); down && down != drag) {
      SendPointerEvent(*down, PointerEventKind::Up, event_);
      // Cleared so that the release does not send a second up.
      down_ = nullptr;
    }
    SendPointerEvent(*drag, PointerEventKind::BeginDrag, event_);
  }
  if (event_.delta != Vec2(0, 0)) SendPointerEvent(*drag, PointerEventKind::Drag, event_);
}

void PointerInput::Release(SceneObject* hit, bool cancelled) {
  pressing_ = false;
  // Without a down handler, the up is looked for from the pressed object, unless a drag took over.
  SceneObject* up = down_             ? down_.Get()
                    : event_.dragging ? nullptr
                                      : FindPointerHandler(event_.pressed.Get(), PointerEventKind::Up);
  if (up) SendPointerEvent(*up, PointerEventKind::Up, event_);
  if (SceneObject* click = click_.Get();
      click && clickable_ && !cancelled && FindPointerHandler(hit, PointerEventKind::Click) == click)
    SendPointerEvent(*click, PointerEventKind::Click, event_);
  if (event_.dragging)
    if (SceneObject* drag = drag_.Get()) SendPointerEvent(*drag, PointerEventKind::EndDrag, event_);
  // Reset only after the end is sent, so its handler still sees the drag as running.
  event_.dragging = false;
  event_.pressed = nullptr;
  down_ = click_ = drag_ = nullptr;
}

}  // namespace dusk
