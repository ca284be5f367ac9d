#pragma once
// The warnings an aiming enemy raises on the bus for the HUD.

#include "engine/scene/Ref.h"

namespace duskline {

class Actor;

/// Which warning the aiming enemy raises.
enum class EnemyFireTipType { None = 0, CircleTimer = 1, ExclamationMark = 2 };

/// The icon of a high-damage warning.
enum class EnemyHighTipType { DependOnWeapon = 0, Sniper = 1, RPG = 2, Grenade = 3, Strafe = 4 };

/// The payload of `EventHighDamageEnemyAimTarget`.
struct EnemyHighTipParm {
  dusk::Ref<duskline::Actor> Actor;  ///< The aiming enemy.
  float Duration = 0;                ///< s the warning runs.
  EnemyHighTipType Type = EnemyHighTipType::DependOnWeapon;

  EnemyHighTipParm() = default;
  EnemyHighTipParm(duskline::Actor* actor, float duration, EnemyHighTipType type);
};

}  // namespace duskline
