#pragma once
// Stands in for the battle until the game's own code arrives.
// What a shot does to a zombie: the flesh impact where it struck, the death cry, and the fall: the walker and the
// animator stop and the bodies on its bones, which followed the animation until then, go limp, pushed by the bullet.

#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace dusk {

class ZombieDeath final : public Component {
 public:
  Asset<AudioClip> ImpactSound;
  Asset<AudioClip> DeathSound;
  float DeathDelay = 0.12f;  ///< Seconds from the impact to the cry.
  float Push = 9.0f;         ///< N·s the bullet gives the body part it strikes.

  static void Describe(Schema<ZombieDeath>& s) {
    s.Field("ImpactSound", &ZombieDeath::ImpactSound).Field("DeathSound", &ZombieDeath::DeathSound);
    s.Field("DeathDelay", &ZombieDeath::DeathDelay).Field("Push", &ZombieDeath::Push);
  }

  bool Dead() const { return dead_; }
  /// A bullet flying along `direction` struck one of its colliders.
  void Hit(const RaycastHit& hit, Vec3 direction);

 private:
  void GoLimp();
  bool dead_ = false;
};

}  // namespace dusk
