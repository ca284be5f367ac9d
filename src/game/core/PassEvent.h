#pragma once
// A touch catcher of the tutorial's overlay: the drags, presses and clicks that reach it go to the control the
// tutorial points at (`Bind`), when that control takes them, so the player works the real control through the
// overlay.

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

}  // namespace duskline
