/*
 * Passes each gun event to one private play call with that event's clip list; only a shot can be
 * delayed, the other events sound at once.
 */
#pragma once
// One random clip per gun event, played at the gun's position.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/weapons/IGunListener.h"

namespace duskline {

class GunSounds : public dusk::Component, public IGunListener {
 public:
  using Clips = std::vector<dusk::Asset<dusk::AudioClip>>;
  Clips Fire, EmptyFire, Eject, Rechamber, Pump;

  void OnFire(float delay) override;
  void OnEmptyFire() override { play(EmptyFire); }
  void OnEject() override { play(Eject); }
  void OnRechamber() override { play(Rechamber); }
  void OnPump() override { play(Pump); }

  static void Describe(dusk::Schema<GunSounds>& s);

 private:
  // A null pick or an unset clip in the list plays nothing.
  void play(const Clips& clips);
};

}  // namespace duskline
