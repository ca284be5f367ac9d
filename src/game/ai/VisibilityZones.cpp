/*
 * Passes trigger contacts on as messages: the object that owns the touching collider receives the
 * zone itself, under the name its zone kind gave the shared base class. The values described here
 * are only stored by the zones.
 */
#include "game/ai/VisibilityZones.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

// No layer or component is checked, so whatever touches the volume is messaged.
void VisibilityZone::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) {
  other.Owner().SendMessage(enterMessage_, this);
}

void VisibilityZone::OnTriggerExit(dusk::Collider& /*self*/, dusk::Collider& other) {
  other.Owner().SendMessage(leaveMessage_, this);
}

void DarkZone::Describe(dusk::Schema<DarkZone>& s) {
  s.Field("Type", &DarkZone::Type).Field("DefaultValue", &DarkZone::DefaultValue);
  s.Field("AlertValue", &DarkZone::AlertValue);
}

void LightZone::Describe(dusk::Schema<LightZone>& s) {
  s.Field("Type", &LightZone::Type).Field("Value", &LightZone::Value);
}

void GrassZone::Describe(dusk::Schema<GrassZone>& s) {
  s.Field("Type", &GrassZone::Type).Field("DefaultValue", &GrassZone::DefaultValue);
  s.Field("AlertValue", &GrassZone::AlertValue);
}

}  // namespace duskline
