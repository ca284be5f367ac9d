/*
 * Finds the handlers on a scene object that take an event kind, and calls them. One switch pairs
 * each kind with its handler method, and one template serves both sending and asking: given an
 * event it calls the handlers, given null it only reports whether there are any. The two therefore
 * cannot disagree about who takes an event.
 */
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace dusk {

namespace {

template <typename H>
bool Run(SceneObject& target, void (H::*method)(PointerEvent&), PointerEvent* event) {
  std::vector<H*> handlers;
  target.GetComponents(handlers);
  bool any = false;
  for (H* h : handlers) {
    // The handler interfaces do not derive from Component, so a cross cast is needed to read the
    // enabled state.
    auto* component = dynamic_cast<Component*>(h);
    // Tested just before each call, so a handler that an earlier one disabled during this event is
    // skipped.
    if (!component || !component->IsActiveAndEnabled()) continue;
    any = true;
    if (event) (h->*method)(*event);
  }
  return any;
}

bool Dispatch(SceneObject& target, PointerEventKind kind, PointerEvent* event) {
  switch (kind) {
    case PointerEventKind::Down: return Run(target, &PointerDownHandler::OnPointerDown, event);
    case PointerEventKind::Up: return Run(target, &PointerUpHandler::OnPointerUp, event);
    case PointerEventKind::Click: return Run(target, &PointerClickHandler::OnPointerClick, event);
    case PointerEventKind::BeginDrag: return Run(target, &BeginDragHandler::OnBeginDrag, event);
    case PointerEventKind::Drag: return Run(target, &DragHandler::OnDrag, event);
    case PointerEventKind::EndDrag: return Run(target, &EndDragHandler::OnEndDrag, event);
    case PointerEventKind::Enter: return Run(target, &PointerEnterHandler::OnPointerEnter, event);
    case PointerEventKind::Exit: return Run(target, &PointerExitHandler::OnPointerExit, event);
    case PointerEventKind::Submit: return Run(target, &SubmitHandler::OnSubmit, event);
  }
  return false;
}

}  // namespace

bool SendPointerEvent(SceneObject& target, PointerEventKind kind, PointerEvent& event) {
  return Dispatch(target, kind, &event);
}

bool HasPointerHandler(const SceneObject& object, PointerEventKind kind) {
  // The null event keeps handlers from being called, so the object is only queried.
  return Dispatch(const_cast<SceneObject&>(object), kind, nullptr);
}

SceneObject* FindPointerHandler(SceneObject* object, PointerEventKind kind) {
  for (SceneObject* o = object; o; o = o->Parent())
    if (HasPointerHandler(*o, kind)) return o;
  return nullptr;
}

}  // namespace dusk
