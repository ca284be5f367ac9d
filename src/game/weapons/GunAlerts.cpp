/*
 * Turns gun events into AI alerts at this object's position, looking up gun, motor and actor
 * afresh each time.
 */
#include "game/weapons/GunAlerts.h"

#include "engine/scene/SceneObject.h"
#include "game/ai/Alerts.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

void GunAlerts::OnFire(float) { alert(Fire); }

void GunAlerts::alert(float range) {
  // The negated test also refuses a NaN range, which `range <= 0` would let through.
  if (!(range > 0)) return;
  const BaseGun* gun = GetComponent<BaseGun>();
  CharacterMotor* motor = gun ? gun->Motor.Get() : nullptr;
  Actor* owner = motor ? motor->Owner().GetComponent<Actor>() : nullptr;
  Alerts::Broadcast(GetTransform().Position(), range, true, owner, true);
}

}  // namespace duskline
