/*
 * Drives a grenade moved by rigid-body forces, from throw to removal. The force is drawn at
 * creation and applied at start, which also launches one timed routine. That routine follows one
 * of three courses: arm a proximity trigger, play smoke and vanish, or explode when the fuse runs
 * out. Trigger and fuse both end in Explode, where `isHitted` lets the blast happen once.
 */
#include "game/weapons/GrenadeScript.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/core/AudioManager.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {
// A throw force of 500 adds 100 upward to the 500 along the object's forward axis.
constexpr float kLift = 0.2f;  ///< Share of the throw force aimed straight up.
}

void GrenadeScript::Describe(dusk::Schema<GrenadeScript>& s) {
  s.Field("IsTrigger", &GrenadeScript::IsTrigger)
      .Field("grenadeTimer", &GrenadeScript::grenadeTimer)
      .Field("radius", &GrenadeScript::radius)
      .Field("power", &GrenadeScript::power)
      .Field("minimumForce", &GrenadeScript::minimumForce)
      .Field("maximumForce", &GrenadeScript::maximumForce)
      .Field("isSmokeGrenade", &GrenadeScript::isSmokeGrenade)
      .Field("startSmokeTime", &GrenadeScript::startSmokeTime)
      .Field("stopSmokeTime", &GrenadeScript::stopSmokeTime)
      .Field("destroyTimer", &GrenadeScript::destroyTimer)
      .Field("smokeParticles", &GrenadeScript::smokeParticles)
      .Field("isFlashbang", &GrenadeScript::isFlashbang)
      .Field("impactSound", &GrenadeScript::impactSound)
      .Field("ExplosionSoundClip", &GrenadeScript::ExplosionSoundClip)
      .Field("groundTag", &GrenadeScript::groundTag);
}

void GrenadeScript::OnCreated() {
  // Must be set before OnStart, which uses it for the push.
  throwForce = GameRandom().Range(minimumForce, maximumForce);
  if (auto* body = GetComponent<dusk::RigidBody>())
    body->AddRelativeTorque({static_cast<float>(GameRandom().Range(200, 300)), 0, 0});
}

void GrenadeScript::OnStart() {
  if (auto* body = GetComponent<dusk::RigidBody>())
    body->AddForce(GetTransform().Forward() * throwForce + dusk::kUp * (throwForce * kLift));
  StartRoutine(Run(dusk::Ref<GrenadeScript>(this)));
}

// IsTrigger wins when the smoke flag is set too. The smoke waits add up: with 1, 5 and 3 s, smoke
// starts at 1 s, stops at 6 s and the object goes at 9 s, without a blast.
dusk::Routine GrenadeScript::Run(dusk::Ref<GrenadeScript> self) {
  if (self->IsTrigger) {
    co_await dusk::Seconds(self->grenadeTimer);
    // This merely arms the grenade; the explosion waits for a character to enter the trigger, and
    // an entry before this point has no effect.
    self->openTrigger = true;
  } else if (self->isSmokeGrenade) {
    co_await dusk::Seconds(self->startSmokeTime);
    // The particle system is looked up again after the wait, as it may have been destroyed
    // meanwhile.
    if (dusk::ParticleSystem* smoke = self->smokeParticles.Get()) smoke->Play();
    co_await dusk::Seconds(self->stopSmokeTime);
    if (dusk::ParticleSystem* smoke = self->smokeParticles.Get()) smoke->Stop();
    co_await dusk::Seconds(self->destroyTimer);
    dusk::World::Get().Destroy(self->Self());
  } else {
    co_await dusk::Seconds(self->grenadeTimer);
    if (!self->isHitted) self->Explode();
  }
}

void GrenadeScript::OnFrame() {
  GameMenu* menu = GameMenu::Instance();
  // A grenade still around when the menu is in the Ready state is removed without exploding.
  if (menu && menu->state == GameState::Ready) dusk::World::Get().Destroy(Self());
}

void GrenadeScript::OnCollisionEnter(dusk::Collider& /*self*/, const dusk::Collision& /*collision*/) {
  if (impactSound) AudioManager::PlayClipAtPoint(impactSound, GetTransform().Position(), 1.0f);
}

void GrenadeScript::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) {
  if (openTrigger && other.Owner().Layer() == Layers::CharacterLayer) Explode();
}

void GrenadeScript::Explode() {
  if (isHitted) return;
  // Set before the damage is dealt, so a further call, even one made during the explosion, returns
  // at once.
  isHitted = true;
  // Whoever placed it must give it a record and an owner to hurt anyone; without them it only goes off.
  if (WeaponInfo && Owner)
    GameHelper::DoExplosion(GetTransform().Position(), radius, power, *WeaponInfo, ShotOwner(Owner.Get()),
                            currentHitStruct);
  if (ExplosionSoundClip) {
    dusk::Camera* camera = dusk::Camera::Main();
    // Played at the camera so that distance from the blast does not weaken it, unlike the impact
    // sound, which comes from the grenade itself.
    AudioManager::PlayClipAtPoint(ExplosionSoundClip,
                                  camera ? camera->GetTransform().Position() : GetTransform().Position(), 1.0f);
  }
  // Removal comes last because the steps above still read this object's position and fields.
  dusk::World::Get().Destroy(Self());
}

}  // namespace duskline
