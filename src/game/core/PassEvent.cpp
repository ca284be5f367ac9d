#include "game/core/PassEvent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace duskline {

void PassEventNoBind::Pass(dusk::PointerEventKind kind, dusk::PointerEvent& event) {
  if (passing_) return;
  passing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{passing_};
  // Front to back; the hits are gathered first, so handlers may change the UI while the event goes on.
  for (const dusk::UiHit& hit : dusk::UiSystem::Get().RaycastAll(event.position)) {
    dusk::SceneObject& object = hit.graphic->Owner();
    if (&object == &Owner() || object.GetComponent<PassEventNoBind>()) continue;
    dusk::PointerEventKind sent = kind;
    if (kind == dusk::PointerEventKind::Click && !dusk::HasPointerHandler(object, kind))
      sent = dusk::PointerEventKind::Submit;
    if (dusk::SendPointerEvent(object, sent, event)) return;
  }
}

}  // namespace duskline
