/*
 * Runs a turret car from three cooperating components: one turns the gun base, one spawns bullets
 * on a timer, and the car handler counts hits. The aim and fire components work on their own each
 * frame and know nothing of the car. The handler's references to them serve to switch them off
 * when a dead car stays in the scene.
 */
#include "game/battle/VideoPropCar.h"

#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameHelper.h"
#include "game/hud/EffectHelpers.h"

namespace duskline {

namespace {

constexpr float kBulletLife = 1.0f;  // s

}  // namespace

// ---- Turret

void FireBullet::Describe(dusk::Schema<FireBullet>& s) {
  s.Field("Interval", &FireBullet::Interval)
      .Field("BulletPrefab", &FireBullet::BulletPrefab)
      .Field("SpawnPoints", &FireBullet::SpawnPoints)
      .Field("Force", &FireBullet::Force);
}

void FireBullet::OnFrame() {
  const float now = GameHelper::GameTime();
  // The clock restarts from the current time, so a long frame yields one volley and no catch-up
  // shots. It restarts before the checks below, so a missing battle or prefab costs a full
  // interval.
  if (now - lastTime < Interval) return;
  lastTime = now;
  BattleManager* battle = BattleManager::Current;
  if (!battle || !BulletPrefab) return;
  for (const dusk::Ref<dusk::Transform>& ref : SpawnPoints) {
    const dusk::Transform* point = ref.Get();
    if (!point) continue;
    dusk::Transform* bullet =
        battle->GameFxSpawner(&BulletPrefab->Prototype(), point->Position(), point->Rotation(), kBulletLife);
    if (!bullet) continue;
    if (dusk::RigidBody* body = bullet->Owner().GetComponent<dusk::RigidBody>())
      body->SetVelocity(bullet->Forward() * Force);
  }
}

// ---- Aim

void RotateToTarget::Describe(dusk::Schema<RotateToTarget>& s) {
  s.Field("FireBase", &RotateToTarget::FireBase)
      .Field("Target", &RotateToTarget::Target)
      .Field("RotateSpeed", &RotateToTarget::RotateSpeed);
}

void RotateToTarget::OnFrame() {
  dusk::Transform* base = FireBase.Get();
  const dusk::Transform* target = Target.Get();
  if (!base || !target) return;
  const dusk::Vec3 from = base->Position();
  // An aim point lying on the base gives no direction to interpolate from, so the base's own
  // forward is used.
  if (dusk::LengthSq(currentAim - from) <= 0) currentAim = from + base->Forward();
  // The interpolation clamps its factor: the default 8 reaches the target direction at once.
  const dusk::Vec3 direction = dusk::Slerp(currentAim - from, target->Position() - from, RotateSpeed);
  currentAim = from + direction;
  base->LookAt(currentAim);
}

// ---- Car

void VideoPropCarHandler::Describe(dusk::Schema<VideoPropCarHandler>& s) {
  s.Field("Hp", &VideoPropCarHandler::Hp)
      .Field("DeadEffects", &VideoPropCarHandler::DeadEffects)
      .Field("DestroyOnDead", &VideoPropCarHandler::DestroyOnDead)
      .Field("FireEffectScript", &VideoPropCarHandler::FireEffectScript)
      .Field("RotateToTargetScript", &VideoPropCarHandler::RotateToTargetScript)
      .Field("FireBulletScript", &VideoPropCarHandler::FireBulletScript)
      .Message("OnHit", &VideoPropCarHandler::OnHit);
}

void VideoPropCarHandler::OnHit() {
  // A wreck that stays can still be hit; this keeps Die from running twice.
  if (!isAlive) return;
  // With Hp at 10 the tenth hit brings it to 0 and kills.
  if (--Hp <= 0) Die();
}

void VideoPropCarHandler::Die() {
  isAlive = false;
  if (DestroyOnDead) {
    dusk::Destroy(Owner());
  } else {
    if (FireEffect* fire = FireEffectScript.Get()) fire->SetEnabled(false);
    if (RotateToTarget* aim = RotateToTargetScript.Get()) aim->SetEnabled(false);
    if (FireBullet* turret = FireBulletScript.Get()) turret->SetEnabled(false);
  }
  for (const dusk::Ref<dusk::SceneObject>& ref : DeadEffects)
    if (dusk::SceneObject* effect = ref.Get()) effect->SetActive(true);
}

}  // namespace duskline
