/*
 * Turns the body's callbacks and hit messages into pooled visual effects. Each handler picks a
 * template, a place and a scale and hands them to Spawn, which takes the object from the current
 * BattleManager and schedules its return. Two countdowns, run down in OnFrame, limit how often the
 * landing and hurt effects appear. The shutdown effect has no fixed life here, so entering
 * shutdown stores the object with its pool generation, and leaving uses both to give back only
 * that use.
 */
#include "game/characters/CharacterEffects.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/EffectHandler.h"
#include "game/characters/Hit.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"
#include "game/data/StaticDatas.h"
#include "game/weapons/GunEffects.h"
#include "game/weapons/MeleeEffects.h"

namespace duskline {

namespace {

constexpr float kTeleportGroundDepth = 2.0f;  // m below the arrival point searched for ground

/// The rotation that turns an effect's forward to the hit normal.
dusk::Quat TowardNormal(dusk::Vec3 normal) { return dusk::FromToRotation(dusk::kForward, normal); }

}  // namespace

void CharacterEffects::Describe(dusk::Schema<CharacterEffects>& s) {
  using C = CharacterEffects;
  s.Field("Step", &C::Step)
      .Field("Land", &C::Land)
      .Field("Death", &C::Death)
      .Field("Resurrection", &C::Resurrection)
      .Field("Jump", &C::Jump)
      .Field("Hurt", &C::Hurt)
      .Field("Block", &C::Block)
      .Field("Hit", &C::Hit)
      .Field("BigHit", &C::BigHit)
      .Field("Teleport", &C::Teleport)
      .Field("Shutdown", &C::Shutdown)
      .Field("BigDamageThreshold", &C::BigDamageThreshold)
      .Message("OnTakenHit", &C::OnTakenHit)
      .Message("OnBlock", &C::OnBlock);
}

// The result is null when the template is unset, no BattleManager is current or the spawner yields
// nothing, so callers check it before use. A handler whose effect point is found takes over the
// timing: its own Life counts and `life` is ignored.
dusk::SceneObject* CharacterEffects::Spawn(const Effect& effect, dusk::Vec3 position, dusk::Vec3 scale, float life) {
  BattleManager* services = BattleManager::Current;
  if (!effect || !services) return nullptr;
  dusk::Transform* spawned = services->GameFxSpawner(effect.Path(), position, GetTransform().Rotation());
  if (!spawned) return nullptr;
  spawned->SetLocalScale(scale);
  dusk::SceneObject& object = spawned->Owner();
  if (EffectHandler* handler = object.GetComponent<EffectHandler>()) {
    const Actor* actor = Owner().GetComponent<Actor>();
    dusk::Transform* point = actor ? actor->EffectPoint(handler->EP) : nullptr;
    if (point) {
      handler->Init(point);
      if (handler->Life > 0) services->GameFxDespawner(&object, handler->Life);
      return &object;
    }
    dusk::log::Warning("effect \"{}\" names effect point \"{}\", which {} lacks", effect.Path(), handler->EP,
                       Owner().Name());
  }
  // A life of 0 schedules no return, which OnEnterShutdown relies on to keep its effect until the
  // state ends.
  if (life > 0) services->GameFxDespawner(&object, life);
  return &object;
}

void CharacterEffects::OnLand() {
  // A landing inside the interval is dropped without restarting it: after one shown at 0 s, a
  // landing at 0.3 s is ignored and one at 0.5 s is shown.
  if (landTimer_ > 0) return;
  landTimer_ = LandInterval;
  Spawn(Land, GetTransform().Position(), dusk::Vec3(1.0f), EffectLife);
}

void CharacterEffects::OnFootstep(dusk::Vec3 position) { Spawn(Step, position, dusk::Vec3(1.0f), EffectLife); }

void CharacterEffects::OnJump() { Spawn(Jump, GetTransform().Position(), dusk::Vec3(1.0f), EffectLife); }

void CharacterEffects::OnResurrect() { Spawn(Resurrection, GetTransform().Position(), dusk::Vec3(1.0f), EffectLife); }

void CharacterEffects::OnDead() {
  const Actor* actor = Owner().GetComponent<Actor>();
  const dusk::Transform* point = actor ? actor->EffectPoint("ef_01") : nullptr;
  const dusk::Vec3 at = point ? point->Position() : GetTransform().Position();
  Spawn(Death, at, GetTransform().LocalScale(), EffectLife);
}

void CharacterEffects::OnTeleport(dusk::Vec3 position) {
  // The first effect marks the departure, so this has to run while the transform still stands at
  // the old place.
  Spawn(Teleport, GetTransform().Position(), dusk::Vec3(1.0f), EffectLife);
  dusk::RaycastHit ground;
  dusk::Vec3 arrival = position;
  // With the arrival at height 5 and ground at 4.2, the effect appears at 4.2. With no ground
  // within the depth it stays at the given point.
  if (dusk::PhysicsWorld::Get().Linecast(position, position - dusk::kUp * kTeleportGroundDepth, &ground,
                                         Layers::SceneLayerMasks))
    arrival = ground.point;
  Spawn(Teleport, arrival, dusk::Vec3(1.0f), EffectLife);
}

void CharacterEffects::OnEnterShutdown() {
  dusk::SceneObject* effect = Spawn(Shutdown, GetTransform().Position(), dusk::Vec3(1.0f), 0.0f);
  shutdownEffect_ = effect;
  shutdownUse_ = effect ? GamePoolManager::Instance().SpawnGeneration(*effect) : 0;
}

void CharacterEffects::OnLeaveShutdown() {
  dusk::SceneObject* effect = shutdownEffect_.Get();
  // Cleared before the check, so a second leave without a new enter finds nothing to return.
  shutdownEffect_.Reset();
  // A handler's own life may have returned the effect already, and the pool may have handed it to someone else.
  if (!effect || GamePoolManager::Instance().SpawnGeneration(*effect) != shutdownUse_) return;
  if (BattleManager::Current) BattleManager::Current->GameFxDespawner(effect, 0.0f);
}

void CharacterEffects::OnBlock(const duskline::Hit& hit) { Spawn(Block, hit.Position, dusk::Vec3(1.0f), EffectLife); }

void CharacterEffects::OnTakenHit(const duskline::Hit& hit) {
  // Only the `Hurt` effect is held back by the timer; the impact effects below are tried on every
  // hit.
  if (hurtTimer_ <= 0) {
    hurtTimer_ = HurtInterval;
    Spawn(Hurt, hit.Position, dusk::Vec3(1.0f), EffectLife);
  }
  const CharacterMotor* motor = Owner().GetComponent<CharacterMotor>();
  // A body without a motor counts as flesh.
  const bool flesh = !motor || motor->PhysicalMaterial == MotorPhysicalMaterial::Normal;
  const GunEffects* gun = hit.Effects.Get();
  if (flesh) {
    const Effect* effect = nullptr;
    // With this switch on, the weapon supplies the effect, gun before melee, and a hit carrying
    // neither shows none. Otherwise damage decides: at the default threshold 50 shows BigHit and
    // 49 shows Hit.
    if (StaticDatas::OpenGreenBlood) {
      if (gun)
        effect = &gun->HitActor;
      else if (const MeleeEffects* melee = hit.MeleeEffects.Get())
        effect = &melee->Hit;
    } else {
      effect = hit.Damage >= BigDamageThreshold ? &BigHit : &Hit;
    }
    if (effect)
      if (dusk::SceneObject* shown = Spawn(*effect, hit.Position, dusk::Vec3(1.0f), EffectLife))
        shown->GetTransform().SetRotation(TowardNormal(hit.Normal));
  }
  if (gun) Spawn(gun->HitAttach, hit.Position, dusk::Vec3(1.0f), EffectLife);
}

void CharacterEffects::OnFrame() {
  const float dt = dusk::GameTime().deltaTime;
  hurtTimer_ -= dt;
  landTimer_ -= dt;
}

}  // namespace duskline
