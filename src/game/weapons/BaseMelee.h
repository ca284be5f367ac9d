#pragma once
// A melee weapon: the motor asks for an attack (Request), starts it (Begin), opens and closes the windows in which
// it can strike (BeginScan, EndScan), marks its moment and ends it; the weapon animation hooks feed those calls.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/weapons/WeaponTypes.h"

namespace duskline {

class CharacterMotor;
class MeleeEffects;

class BaseMelee : public dusk::Component {
 public:
  WeaponType Type = WeaponType::Fist;  ///< Chooses the hit type.
  float Damage = 20;
  float Cooldown = 0.5f;                ///< s after the start of an attack before the next may start.
  float DamageResponseWaitTime = 0;     ///< s, the reaction delay of a hit.
  dusk::Ref<CharacterMotor> Character;  ///< The wielder, set by the motor when equipped.
  dusk::Ref<duskline::MeleeEffects> MeleeEffects;

  virtual bool Request() = 0;
  virtual void Begin() = 0;
  virtual void End() = 0;
  virtual void BeginScan() = 0;
  virtual void EndScan() = 0;
  virtual void Moment() = 0;

  static void Describe(dusk::Schema<BaseMelee>& s);
};

}  // namespace duskline
