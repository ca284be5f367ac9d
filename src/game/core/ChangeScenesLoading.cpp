/*
 * The component listens for the closing event from its creation to its destruction. The handler
 * only stamps the unscaled time, starts the clip and raises a flag; the frame step then polls that
 * flag and does the hiding, once per event.
 */
#include "game/core/ChangeScenesLoading.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"

namespace duskline {

void ChangeScenesLoading::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventCloseChangeScenesLoading,
                                    EventListener(*this, &ChangeScenesLoading::OnCloseChangeScenesLoading));
}

void ChangeScenesLoading::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventCloseChangeScenesLoading,
                                       EventListener(*this, &ChangeScenesLoading::OnCloseChangeScenesLoading));
}

void ChangeScenesLoading::OnCloseChangeScenesLoading() {
  closeTime = dusk::GameTime().unscaledTime;
  if (dusk::ClipAnimation* clips = Animation_.Get()) clips->Player().Play(CloseClip);
  // A second event during the wait stamps closeTime again, so the closeTimer seconds start over.
  isWatingClose = true;
}

void ChangeScenesLoading::OnFrame() {
  if (!isWatingClose || dusk::GameTime().unscaledTime - closeTime < closeTimer) return;
  isWatingClose = false;
  Owner().SetActive(false);
}

}  // namespace duskline
