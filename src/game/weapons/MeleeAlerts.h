#pragma once
// Alerts for the AI's hearing at a melee weapon's attack, hit and moment.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/weapons/IMeleeListener.h"

namespace duskline {

class Actor;
class BaseMelee;
class CharacterMotor;

class MeleeAlerts : public dusk::Component, public IMeleeListener {
 public:
  float Attack = 0;  ///< m
  float Hit = 20;    ///< m
  float Moment = 0;  ///< m

  void OnMeleeAttack() override { alert(Attack); }
  void OnMeleeHit() override { alert(Hit); }
  void OnMeleeMoment() override { alert(Moment); }

  static void Describe(dusk::Schema<MeleeAlerts>& s) {
    s.Field("Attack", &MeleeAlerts::Attack).Field("Hit", &MeleeAlerts::Hit).Field("Moment", &MeleeAlerts::Moment);
  }

 protected:
  void OnCreated() override;

 private:
  void alert(float range);

  dusk::Ref<BaseMelee> _melee;
  dusk::Ref<Actor> _actor;
  dusk::Ref<CharacterMotor> _cachedMotor;
};

}  // namespace duskline
