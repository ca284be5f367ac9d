/*
 * Runs a cycle of rising, standing and breaking. `Rise` refills the health and raises the shield,
 * then makes the boss invincible; `OnHit` passes hits to `ApplyHit`, which starts `Fall` when the
 * health reaches 0. `Fall` shuts the boss down and later drops the shield, and `OnFrame` starts
 * `Rise` again once the living boss has left its shutdown. The shield collider's enabled flag
 * doubles as the record that the emitter stands.
 */
#include "game/battle/PropForceFieldEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/hud/HitEnemyNumberHandler.h"

namespace duskline {

void PropForceFieldEmitter::Describe(dusk::Schema<PropForceFieldEmitter>& s) {
  s.Field("Health", &PropForceFieldEmitter::Health)
      .Field("MaxHealth", &PropForceFieldEmitter::MaxHealth)
      .Field("Regeneration", &PropForceFieldEmitter::Regeneration)
      .Field("DamageMultiplier", &PropForceFieldEmitter::DamageMultiplier)
      .Field("IsTakingDamage", &PropForceFieldEmitter::IsTakingDamage)
      .Field("IsRegisteringHits", &PropForceFieldEmitter::IsRegisteringHits)
      .Field("Owner", &PropForceFieldEmitter::Owner)
      .Field("Emitter", &PropForceFieldEmitter::Emitter)
      .Field("EmitterHole", &PropForceFieldEmitter::EmitterHole)
      .Field("EmitterShield", &PropForceFieldEmitter::EmitterShield)
      .Field("EmitterFX", &PropForceFieldEmitter::EmitterFX)
      .Field("EmitterHP", &PropForceFieldEmitter::EmitterHP)
      .Field("AnimBorn", &PropForceFieldEmitter::AnimBorn)
      .Field("AnimIdle", &PropForceFieldEmitter::AnimIdle)
      .Field("AnimDead", &PropForceFieldEmitter::AnimDead)
      .Message("OnHit", &PropForceFieldEmitter::OnHit);
}

void PropForceFieldEmitter::OnCreated() {
  animation_ = GetComponent<dusk::ClipAnimation>();
  if (dusk::Transform* hp = EmitterHP.Get()) hpRenderer_ = hp->Owner().GetComponent<dusk::Renderer>();
  StartRoutine(Rise(dusk::Ref<PropForceFieldEmitter>(this)));
}

bool PropForceFieldEmitter::IsStanding() const {
  const dusk::SphereCollider* shield = EmitterShield.Get();
  return shield && shield->Enabled();
}

// Without an animation component the length is 0, and a negative length also counts as 0, so
// `Rise` and `Fall` get a valid wait.
float PropForceFieldEmitter::ClipLength(const std::string& clip) const {
  dusk::ClipAnimation* animation = animation_.Get();
  return animation ? std::max(0.0f, animation->Player().Length(clip)) : 0.0f;
}

dusk::Routine PropForceFieldEmitter::Rise(dusk::Ref<PropForceFieldEmitter> self) {
  // Holds `OnFrame` off for the whole birth clip, even when no shield collider is set to report
  // the emitter as standing.
  self->rising_ = true;
  // Refilled before the wait, so a hit during the birth clip already takes from full health.
  self->Health = self->MaxHealth;
  if (dusk::SphereCollider* shield = self->EmitterShield.Get()) shield->SetEnabled(true);
  if (dusk::ClipAnimation* animation = self->animation_.Get()) animation->Player().Play(self->AnimBorn);
  co_await dusk::Seconds(self->ClipLength(self->AnimBorn));
  if (dusk::ClipAnimation* animation = self->animation_.Get()) animation->Player().PlayQueued(self->AnimIdle);
  if (dusk::Transform* fx = self->EmitterFX.Get()) fx->Owner().SetActive(true);
  // During the birth clip the boss keeps the state it had; it leaves shutdown and turns invincible
  // only here.
  if (Actor* boss = self->Owner.Get()) {
    if (CharacterMotor* motor = boss->Motor()) {
      motor->SetShutdown(false);
      motor->IsInvincible = true;
    }
  }
  self->RefreshDisplay();
  self->rising_ = false;
}

dusk::Routine PropForceFieldEmitter::Fall(dusk::Ref<PropForceFieldEmitter> self) {
  if (Actor* boss = self->Owner.Get())
    if (CharacterMotor* motor = boss->Motor()) motor->SetShutdown(true);
  if (dusk::ClipAnimation* animation = self->animation_.Get()) animation->Player().Play(self->AnimDead);
  // The boss stops at once, but the shield and its invincibility last until the clip ends: with a
  // 2 s clip it can be hurt 2 s after the break. The shield left on also keeps `IsStanding` true,
  // so `OnFrame` starts no `Rise` in the meantime.
  co_await dusk::Seconds(self->ClipLength(self->AnimDead));
  if (dusk::SphereCollider* shield = self->EmitterShield.Get()) shield->SetEnabled(false);
  if (Actor* boss = self->Owner.Get())
    if (CharacterMotor* motor = boss->Motor()) motor->IsInvincible = false;
  if (dusk::Transform* fx = self->EmitterFX.Get()) fx->Owner().SetActive(false);
}

bool PropForceFieldEmitter::IsHitEmitter(const ProjectileScript* /*projectile*/, dusk::Vec3& hitPoint) const {
  const dusk::SphereCollider* hole = EmitterHole.Get();
  if (!hole) return false;
  const dusk::Transform& at = hole->GetTransform();
  // The test is in world units: a radius of 0.5 under a uniform scale of 2 takes points up to 1 m
  // from the centre, the edge included.
  const dusk::ScaledShape shape = hole->Scaled(at.LossyScale());
  const dusk::Vec3 centre = at.TransformPoint(hole->Centre());
  if (dusk::Distance(hitPoint, centre) > shape.radius) return false;
  // `hitPoint` is changed only on success; a miss leaves the caller's point as it was.
  if (const dusk::Transform* emitter = Emitter.Get()) hitPoint = emitter->Position();
  return true;
}

void PropForceFieldEmitter::OnHit(const Hit& incoming) {
  Hit hit = incoming;
  const GameWorld* world = GameWorld::Instance();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  const Actor* boss = Owner.Get();
  // Raised on a copy, since the incoming hit is const. `ApplyHit` adds 1 to the sum: damage 100
  // with a factor of 0.25 on the hit and 0.5 from the boss gives 100 x 1.75 = 175 at a multiplier
  // of 1.
  if (player && boss && hit.Attacker == &player->Owner()) hit.AdditionFactor += boss->GetDamageFactor();
  ApplyHit(hit);
  // The attacker is told even when `ApplyHit` ignored the hit.
  if (dusk::SceneObject* attacker = hit.Attacker.Get()) attacker->SendMessage("NotifySuccessfulHit", hit);
}

void PropForceFieldEmitter::ApplyHit(const Hit& hit) {
  // A broken emitter takes no more hits until `Rise` refills it, so each break starts `Fall` once.
  if (Health <= 0 || !IsTakingDamage || hit.IgnoreHitDamage) return;
  // Rounded up to whole points: 10.2 counts as 11. With 30 health left a hit of 50 leaves 0, while
  // the number shown is still 50.
  const float damage = std::ceil(hit.Damage * DamageMultiplier * (hit.AdditionFactor + 1));
  Health = std::clamp(Health - damage, 0.0f, MaxHealth);
  RefreshDisplay();
  if (Health <= 0) StartRoutine(Fall(dusk::Ref<PropForceFieldEmitter>(this)));
  GameWorld* world = GameWorld::Instance();
  if (!world || world->IsSniperMode) return;
  const dusk::Vec3 above = GetTransform().Position() + dusk::Vec3(0, 2, 0);
  if (dusk::SceneObject* number = world->SpawnEffect(world->HitEnemyNumberPrefab, above, dusk::kIdentity, 0))
    if (auto* handler = number->GetComponent<HitEnemyNumberHandler>()) handler->Init(false, damage);
}

void PropForceFieldEmitter::RefreshDisplay() {
  dusk::Renderer* renderer = hpRenderer_.Get();
  dusk::Material* material = renderer ? renderer->MaterialInstance(0) : nullptr;
  if (!material) return;
  // With 500 of 2000 health left the value is 0.75. A maximum of 0 counts as all lost, which also
  // avoids the division by zero.
  const float lost = MaxHealth > 0 ? 1.0f - Health / MaxHealth : 1.0f;
  material->SetFloat("_Dissolve", std::clamp(lost, 0.0f, 1.0f));
}

void PropForceFieldEmitter::OnFrame() {
  if (rising_) return;
  Actor* boss = Owner.Get();
  if (!boss || !boss->IsAlive() || IsStanding()) return;
  const CharacterMotor* motor = boss->Motor();
  if (motor && !motor->IsShutdown()) StartRoutine(Rise(dusk::Ref<PropForceFieldEmitter>(this)));
}

}  // namespace duskline
