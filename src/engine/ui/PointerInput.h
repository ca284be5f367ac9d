#pragma once
// Turns the one pointer's state, frame by frame, into UI events. A press goes to the topmost target's down
// handler; up, drag and the end of a drag go to the objects that took the press and the drag wherever the pointer
// is. Once the pointer has moved a drag threshold from where it went down, the nearest drag handler takes over and
// the click is off; when that is another object, the pressed one gets its up at once. A click needs the release
// over the object that would take it, and a release that lifted the finger: a cancelled press only ends.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace dusk {

class Input;
class UiSystem;

/// The pointer as the UI reads it in a frame.
struct PointerState {
  Vec2 position{0, 0};   ///< Screen pixels, y up.
  bool pressed = false;  ///< Went down this frame.
  bool held = false;
  bool released = false;   ///< Went up this frame.
  bool cancelled = false;  ///< The release ended the press without lifting the finger: no click.

  static PointerState From(const Input& input);
};

class PointerInput {
 public:
  /// A share of the screen's height the pointer must move before a press becomes a drag.
  static constexpr float kDragThreshold = 0.01f;

  void Process(const PointerState& state, UiSystem& ui);

  bool IsPressed() const { return pressing_; }
  bool IsDragging() const { return event_.dragging; }
  /// Where the pointer was last seen.
  Vec2 Position() const { return event_.position; }

 private:
  void Hover(SceneObject* hit);
  void Press(SceneObject* hit);
  void Move(float threshold);
  void Release(SceneObject* hit, bool cancelled);

  PointerEvent event_;
  bool pressing_ = false;
  bool clickable_ = false;
  Ref<SceneObject> down_, click_, drag_, hover_;
};

}  // namespace dusk
