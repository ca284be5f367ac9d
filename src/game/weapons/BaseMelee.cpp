/*
 * Describes a melee weapon to the engine's schema by pairing five members with the text names they
 * are listed under.
 */
#include "game/weapons/BaseMelee.h"

#include "game/weapons/MeleeEffects.h"

namespace duskline {

void BaseMelee::Describe(dusk::Schema<BaseMelee>& s) {
  s.Field("Type", &BaseMelee::Type)
      .Field("Damage", &BaseMelee::Damage)
      .Field("Cooldown", &BaseMelee::Cooldown)
      .Field("DamageResponseWaitTime", &BaseMelee::DamageResponseWaitTime)
      .Field("MeleeEffects", &BaseMelee::MeleeEffects);
}

}  // namespace duskline
