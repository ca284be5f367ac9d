#pragma once
// Stands in for the battle until the game's own code arrives.
// What a shot does to a zombie: the flesh impact where it struck, the death cry, the fall, and the walker stopped.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace dusk {

class ZombieDeath final : public Component {
 public:
  Asset<AudioClip> ImpactSound;
  Asset<AudioClip> DeathSound;
  float DeathDelay = 0.12f;  ///< Seconds from the impact to the cry.

  static void Describe(Schema<ZombieDeath>& s) {
    s.Field("ImpactSound", &ZombieDeath::ImpactSound).Field("DeathSound", &ZombieDeath::DeathSound);
    s.Field("DeathDelay", &ZombieDeath::DeathDelay).Message("OnShot", &ZombieDeath::OnShot);
  }

  bool Dead() const { return dead_; }
  /// A bullet struck at `point` (world space).
  void OnShot(Vec3 point);

 private:
  bool dead_ = false;
};

}  // namespace dusk
