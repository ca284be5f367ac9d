/*
 * Answers each scan window, strike and moment of a melee weapon with one clip from the matching
 * list; Melee gathers its listeners once at creation, so this component has to be on the same
 * object by then.
 */
#pragma once
// Random clips at a melee weapon for its attack, hit and moment.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/weapons/IMeleeListener.h"

namespace duskline {

class MeleeSounds : public dusk::Component, public IMeleeListener {
 public:
  using Clips = std::vector<dusk::Asset<dusk::AudioClip>>;
  Clips Attack, Hit, Moment;

  void OnMeleeAttack() override { play(Attack); }
  void OnMeleeHit() override { play(Hit); }
  void OnMeleeMoment() override { play(Moment); }

  static void Describe(dusk::Schema<MeleeSounds>& s) {
    s.Field("Attack", &MeleeSounds::Attack).Field("Hit", &MeleeSounds::Hit).Field("Moment", &MeleeSounds::Moment);
  }

 private:
  void play(const Clips& clips);
};

}  // namespace duskline
