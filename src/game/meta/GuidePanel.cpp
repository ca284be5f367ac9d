/*
 * Shows one tutorial overlay at a time and ties it to the control it explains. TriggerGuide checks
 * the template and the target, replaces the overlay on show, then binds the pass-through
 * components and aims the spotlight. FinishedGuide removes the overlay by step id, with 0 standing
 * for none.
 */
#include "game/meta/GuidePanel.h"

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/PassEvent.h"
#include "game/meta/GuideManager.h"
#include "game/meta/GuideOverlay.h"

namespace duskline {

namespace {

// Walks the whole subtree, since pass-through components may sit at any depth. A step without a
// control binds null.
void BindPassEvents(dusk::SceneObject& object, dusk::SceneObject* target) {
  if (PassEvent* pass = object.GetComponent<PassEvent>()) pass->Bind(target);
  for (dusk::Transform* child : object.GetTransform().Children()) BindPassEvents(child->Owner(), target);
}

}  // namespace

bool GuidePanel::TriggerGuide(const GuideInfo& info, std::string& error) {
  const GuideStaticData& step = *info.StaticData;
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(step.GuidePrefabPath);
  if (!prefab) {
    error = "no template at " + step.GuidePrefabPath;
    return false;
  }
  dusk::SceneObject* target = nullptr;
  if (step.GuideObject != GuideObject::None) {
    target = GuideManager::Instance().Target(step.GuideObject);
    if (!target) {
      error = "the control it points at is not registered";
      return false;
    }
  }
  // Passing the stored id removes whatever overlay is up. It happens after both checks, so a
  // failed call leaves the earlier overlay standing.
  FinishedGuide(overlayId_);
  dusk::SceneObject& overlay = prefab->Instantiate(&Owner().GetTransform());
  overlay.GetTransform().SetLocalPosition(dusk::Vec3(0.0f));
  overlay.SetActive(true);
  overlay_ = &overlay;
  overlayId_ = info.Id;
  BindPassEvents(overlay, target);
  if (Guide* spotlight = overlay.GetComponentInChildren<Guide>()) spotlight->Point(target);
  return true;
}

void GuidePanel::FinishedGuide(int id) {
  if (id != overlayId_) return;
  if (dusk::SceneObject* overlay = overlay_.Get()) dusk::Destroy(*overlay);
  overlay_.Reset();
  overlayId_ = 0;
}

void GuidePanel::OnDestroyed() {
  // A newer panel may have registered itself already; its entry must survive this one's end.
  if (instance_ == this) instance_.Reset();
}

}  // namespace duskline
