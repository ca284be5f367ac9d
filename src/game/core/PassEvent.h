#pragma once
// Touch catchers of the tutorial's overlays. PassEvent hands the drags, presses and clicks that reach it to the
// control the tutorial points at (`Bind`), when that control takes them, so the player works the real control
// through the overlay. PassEventNoBind hands presses and clicks to whatever lies beneath it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace duskline {

class PassEvent final : public dusk::Component,
                        public dusk::BeginDragHandler,
                        public dusk::DragHandler,
                        public dusk::EndDragHandler,
                        public dusk::PointerDownHandler,
                        public dusk::PointerUpHandler,
                        public dusk::PointerClickHandler {
 public:
  dusk::Ref<dusk::SceneObject> currentGuideObject;

  static void Describe(dusk::Schema<PassEvent>&) {}

  /// The object that gets the events from now on; nullptr: none.
  void Bind(dusk::SceneObject* target) { currentGuideObject = target; }

  void OnBeginDrag(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::BeginDrag, event); }
  void OnDrag(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::Drag, event); }
  void OnEndDrag(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::EndDrag, event); }
  void OnPointerDown(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::Down, event); }
  void OnPointerUp(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::Up, event); }
  void OnPointerClick(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::Click, event); }

 private:
  /// A bound object destroyed since, or one without a handler of the kind, gets nothing.
  void Pass(dusk::PointerEventKind kind, dusk::PointerEvent& event) {
    if (dusk::SceneObject* target = currentGuideObject.Get()) dusk::SendPointerEvent(*target, kind, event);
  }
};

/// Presses, releases and clicks that reach it go on to the first object under the pointer, below it, that takes
/// them. A click reaches a control once: as a click, or as a submit when the object takes no clicks (a button takes
/// both, and would be pressed twice). Other catchers under the pointer are passed over, so stacked overlays let a
/// touch through to the control beneath them all.
class PassEventNoBind final : public dusk::Component,
                              public dusk::PointerDownHandler,
                              public dusk::PointerUpHandler,
                              public dusk::PointerClickHandler {
 public:
  static void Describe(dusk::Schema<PassEventNoBind>&) {}

  void OnPointerDown(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::Down, event); }
  void OnPointerUp(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::Up, event); }
  void OnPointerClick(dusk::PointerEvent& event) override { Pass(dusk::PointerEventKind::Click, event); }

 private:
  void Pass(dusk::PointerEventKind kind, dusk::PointerEvent& event);

  bool passing_ = false;  ///< A pass is under way: a handler that sends the event back here gets nothing.
};

}  // namespace duskline
