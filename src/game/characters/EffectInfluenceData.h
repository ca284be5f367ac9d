#pragma once
// The battle-wide bonus record: made with every bonus off at the start of each battle and saved with the battle
// snapshot. No rule changes it during a battle; the damage rules, guns, drones and enemy AI read it.

#include "engine/scene/Schema.h"

namespace duskline {

struct EffectInfluenceData {
  float AttackSpeedFactor = 0.0f;
  bool FirstBullet = false;
  bool LastBullet = false;
  bool Protect = false;  ///< The player's recharging one-hit shield.
  bool TimeSlow = false;
  float DamageReductionPercent = 0.0f;  ///< Damage to the player x max(0, 1 - value).
  bool ImmuneDead = false;              ///< The player stays at 1 health instead of dying.
  float AimSpeed = 0.0f;
  bool DroneDoubleAttack = false;  ///< Friendly drones attack at twice the rate.
  float DroneReduceCD = 0.0f;      ///< Friendly drones' cooldown x (1 - value).

  static void Describe(dusk::Schema<EffectInfluenceData>& s) {
    using E = EffectInfluenceData;
    s.Field("AttackSpeedFactor", &E::AttackSpeedFactor)
        .Field("FirstBullet", &E::FirstBullet)
        .Field("LastBullet", &E::LastBullet)
        .Field("Protect", &E::Protect)
        .Field("TimeSlow", &E::TimeSlow)
        .Field("DamageReductionPercent", &E::DamageReductionPercent)
        .Field("ImmuneDead", &E::ImmuneDead)
        .Field("AimSpeed", &E::AimSpeed)
        .Field("DroneDoubleAttack", &E::DroneDoubleAttack)
        .Field("DroneReduceCD", &E::DroneReduceCD);
  }
};

}  // namespace duskline
