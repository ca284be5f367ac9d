#include "game/weapons/GunSounds.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AudioManager.h"
#include "game/core/GameRandom.h"

namespace duskline {

void GunSounds::Describe(dusk::Schema<GunSounds>& s) {
  s.Field("Fire", &GunSounds::Fire)
      .Field("EmptyFire", &GunSounds::EmptyFire)
      .Field("Eject", &GunSounds::Eject)
      .Field("Rechamber", &GunSounds::Rechamber)
      .Field("Pump", &GunSounds::Pump);
}

void GunSounds::OnFire(float delay) {
  if (delay <= 0) {
    play(Fire);
    return;
  }
  // A later shot of the same frame sounds when it goes off; Invoke does nothing once this component is gone.
  Invoke(delay, [this] { play(Fire); });
}

void GunSounds::play(const Clips& clips) {
  const auto* clip = PickRandom(clips);
  if (clip && *clip) AudioManager::PlayClipAtPoint(*clip, GetTransform().Position(), 1.0f);
}

}  // namespace duskline
