#pragma once
// Effects at a melee weapon for its attack and its moment.

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/weapons/IMeleeListener.h"

namespace duskline {

class MeleeEffects : public dusk::Component, public IMeleeListener {
 public:
  dusk::Asset<dusk::Template> Attack, Hit, Moment;  ///< Hit travels in the hit record for the struck character.

  void OnMeleeAttack() override { instantiate(Attack); }
  void OnMeleeMoment() override { instantiate(Moment); }

  static void Describe(dusk::Schema<MeleeEffects>& s) {
    s.Field("Attack", &MeleeEffects::Attack).Field("Hit", &MeleeEffects::Hit).Field("Moment", &MeleeEffects::Moment);
  }

 protected:
  void OnAfterFrame() override;
  void OnDisabled() override;

 private:
  /// An instance at the weapon's position, no parent, destroyed after 4 s.
  void instantiate(const dusk::Asset<dusk::Template>& effect);

  std::vector<dusk::Ref<dusk::SceneObject>> _particles;
};

}  // namespace duskline
