#pragma once
// A standalone thrown charge: a timed grenade, a proximity mine (`IsTrigger`) or a smoke pot. It pushes itself off
// on its first frame. Its weapon record, owner and group are set by whoever places it; without a record or an
// owner its explosion only plays its sound and removes it, with no damage.

#include <string>

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/Hit.h"
#include "game/weapons/GameHelperShots.h"

namespace dusk {
class AudioClip;
class ParticleSystem;
}  // namespace dusk

namespace duskline {

class Actor;
struct WeaponInfo;

class GrenadeScript final : public dusk::Component, public dusk::ContactHandler {
 public:
  bool IsTrigger = false;  ///< A proximity mine: armed after `grenadeTimer`, set off by a character.
  float grenadeTimer = 5;  ///< s.
  float radius = 25;       ///< m, handed to the explosion.
  float power = 350;       ///< Explosion force.
  float minimumForce = 350;
  float maximumForce = 850;
  float throwForce = 0;  ///< Drawn in [minimumForce, maximumForce] when created.
  bool isSmokeGrenade = false;
  float startSmokeTime = 0;  ///< s before the smoke starts.
  float stopSmokeTime = 0;   ///< s of smoke.
  float destroyTimer = 0;    ///< s after the smoke stops.
  dusk::Ref<dusk::ParticleSystem> smokeParticles;
  bool isFlashbang = false;
  dusk::Asset<dusk::AudioClip> impactSound;
  dusk::Asset<dusk::AudioClip> ExplosionSoundClip;
  std::string groundTag;
  duskline::WeaponInfo* WeaponInfo = nullptr;
  int GroupId = 0;
  dusk::Ref<Actor> Owner;
  Hit currentHitStruct;
  bool openTrigger = false;  ///< Armed.
  bool isHitted = false;     ///< Has exploded.

  static void Describe(dusk::Schema<GrenadeScript>& s);

  void Explode();

 protected:
  void OnCreated() override;
  void OnEnabled() override { openTrigger = false; }
  void OnStart() override;
  void OnFrame() override;

 private:
  /// The scene object (the `Owner` field is the actor that fired it).
  dusk::SceneObject& Self() const { return dusk::Component::Owner(); }
  static dusk::Routine Run(dusk::Ref<GrenadeScript> self);
  void OnCollisionEnter(dusk::Collider& self, const dusk::Collision& collision) override;
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
};

}  // namespace duskline
