/*
 * Keeps one program-wide list of listening components and passes a noise on to those near enough
 * to hear it. Components join and leave through AddListener and RemoveListener. Broadcast builds a
 * single alert and hands it out in registration order.
 */
#include "game/ai/Alerts.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/characters/Actor.h"

namespace duskline::Alerts {

namespace {

std::vector<dusk::Ref<dusk::Component>>& listeners() {
  static std::vector<dusk::Ref<dusk::Component>> list;
  return list;
}

}  // namespace

void AddListener(dusk::Component& listener) {
  auto& list = listeners();
  if (std::find(list.begin(), list.end(), &listener) == list.end()) list.emplace_back(&listener);
}

void RemoveListener(const dusk::Component& listener) {
  auto& list = listeners();
  // Entries whose component is gone are swept out on the same pass.
  std::erase_if(list, [&](const dusk::Ref<dusk::Component>& entry) { return !entry || entry.Get() == &listener; });
}

void Broadcast(dusk::Vec3 position, float range, bool isHostile, Actor* actor, bool isDirect) {
  if (!(range > dusk::kEpsilon)) return;
  const GeneratedAlert alert{position, range, isHostile, dusk::Ref<Actor>(actor), isDirect};
  // A copy: a listener may register or leave while it hears.
  const std::vector<dusk::Ref<dusk::Component>> list = listeners();
  for (const auto& entry : list) {
    dusk::Component* component = entry.Get();
    // Checked at delivery, since an earlier listener in this loop may have destroyed or disabled
    // this one.
    if (!component || !component->IsActiveAndEnabled()) continue;
    auto* listener = dynamic_cast<IAlertListener*>(component);
    // Range 10 with hearing 1.5 carries 15 m, the edge included.
    if (listener && dusk::Distance(component->GetTransform().Position(), position) <= range * listener->Hearing())
      listener->OnAlert(alert);
  }
}

}  // namespace duskline::Alerts
