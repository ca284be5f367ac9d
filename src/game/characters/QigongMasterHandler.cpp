/*
 * Answers two animation messages on a caster's body: one spawns the configured effects on its
 * actor, the other fires the equipped gun at once through the motor reference taken at creation.
 */
#include "game/characters/QigongMasterHandler.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/EffectHandler.h"
#include "game/characters/WeaponDescription.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

void QigongMasterHandler::Describe(dusk::Schema<QigongMasterHandler>& s) {
  s.Field("StartEffectsPrefab", &QigongMasterHandler::StartEffectsPrefab);
  s.Message("QigongStart", &QigongMasterHandler::QigongStart).Message("QigongFire", &QigongMasterHandler::QigongFire);
}

void QigongMasterHandler::OnCreated() { motor = GetComponent<CharacterMotor>(); }

void QigongMasterHandler::QigongStart() {
  const Actor* actor = GetComponent<Actor>();
  if (!actor) return;
  for (const auto& prefab : StartEffectsPrefab) {
    // An empty entry costs only its own effect; the loop goes on with the rest.
    if (!prefab) {
      dusk::log::Warning("{}: a start effect of QigongMasterHandler is missing", Owner().Name());
      continue;
    }
    EffectHandler::SpawnBound(prefab->Prototype(), *actor, dusk::kZero3, dusk::kIdentity);
  }
}

void QigongMasterHandler::QigongFire() {
  CharacterMotor* m = motor.Get();
  // Looked up on each event, so the shot comes from whatever gun is equipped then.
  BaseGun* gun = m ? m->EquippedWeapon().Gun() : nullptr;
  if (!gun) return;
  // The ray must be handed over before the shot is requested.
  gun->SetupRaycastThisFrame(gun->RaycastOrigin(), m->AimTarget());
  gun->TryFireNow();
}

}  // namespace duskline
