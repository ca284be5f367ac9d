#pragma once
// Pointer events and the interfaces that receive them. A component takes an event kind by deriving from its handler;
// an event goes to every enabled handler of that kind on one object, in component order. The pointer system sends
// each event to the nearest object at or above the hit one that has a handler of its kind, so a drag that starts on a
// button inside a scroll view reaches the scroll view. A submit ("use this control now") is never sent by the pointer
// itself: code sends it to a control, as a tutorial does to the control it points at.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit, Submit };

struct PointerEvent {
  Vec2 position{0, 0};       ///< Screen pixels, y up.
  Vec2 delta{0, 0};          ///< Pixels moved since the last event.
  Vec2 pressPosition{0, 0};  ///< Where the pointer went down.
  Ref<SceneObject> hit;      ///< The topmost target under the pointer now; none over nothing.
  Ref<SceneObject> pressed;  ///< The object that took the press.
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit(PointerEvent& event) = 0;
};

/// Runs one kind of handler on every enabled component of `target` that has it; false when none has.
/// This is also how an object forwards an event to another object's handlers.
bool SendPointerEvent(SceneObject& target, PointerEventKind kind, PointerEvent& event);
/// Whether an enabled component of the object takes that kind.
bool HasPointerHandler(const SceneObject& object, PointerEventKind kind);
/// The object itself or its nearest ancestor that takes that kind; nullptr when none does.
SceneObject* FindPointerHandler(SceneObject* object, PointerEventKind kind);

}  // namespace dusk
