#include "game/weapons/MeleeAlerts.h"

#include "engine/scene/SceneObject.h"
#include "game/ai/Alerts.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/weapons/BaseMelee.h"

namespace duskline {

void MeleeAlerts::OnCreated() { _melee = GetComponent<BaseMelee>(); }

void MeleeAlerts::alert(float range) {
  if (!(range > dusk::kEpsilon)) return;
  // The weapon may join its object after this component.
  if (!_melee) _melee = GetComponent<BaseMelee>();
  // The wielder changes when the weapon is equipped by another body.
  const BaseMelee* melee = _melee.Get();
  CharacterMotor* motor = melee ? melee->Character.Get() : nullptr;
  if (motor != _cachedMotor.Get()) {
    _cachedMotor = motor;
    _actor = motor ? motor->Owner().GetComponent<Actor>() : nullptr;
  }
  Alerts::Broadcast(GetTransform().Position(), range, true, _actor.Get(), true);
}

}  // namespace duskline
