// The black hole and the vortex: area props that pull bodies toward their centre at each tick.

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/PropAreas.h"
#include "game/battle/PropSupport.h"
#include "game/characters/Actor.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/weapons/WeaponTypes.h"

namespace duskline {

namespace {

constexpr float kGroundAbove = 1.0f;   // m the ground test starts above the prop
constexpr float kGroundBelow = 10.0f;  // m it reaches below
constexpr float kGroundRaise = 0.05f;  // m

// Starting above the prop lets one that is slightly sunk into the floor still find it. A prop at
// height 3 is tested from 4 down to -7; a floor at 1 puts it at 1.05. With no floor in that span
// it does not move.
void DropOntoScene(dusk::Transform& transform) {
  const dusk::Vec3 at = transform.Position();
  dusk::RaycastHit hit;
  if (dusk::PhysicsWorld::Get().Linecast(at + dusk::kUp * kGroundAbove, at - dusk::kUp * kGroundBelow, &hit,
                                         Layers::SceneLayerMasks, dusk::QueryTriggers::Ignore))
    transform.SetPosition(hit.point + dusk::kUp * kGroundRaise);
}

// Both pulls strike the living only, search the dead-body layer too and carry no weapon power.
AreaTick PullTick(float radius, float damage, float damageRadius, float force, bool ignoreYForce) {
  // Both props build their tick here, so a change to these shared settings alters the black hole
  // and the vortex alike.
  AreaTick tick;
  tick.radius = radius;
  tick.withDead = true;
  tick.damage = damage;
  tick.damageRadius = damageRadius;
  tick.onlyAlive = true;
  tick.powerType = WeaponPowerType::None;
  tick.force = force;
  tick.ignoreYForce = ignoreYForce;
  return tick;
}

}  // namespace

// ---- Black hole

void PropAdsorption::Describe(dusk::Schema<PropAdsorption>& s) {
  s.Inherit<PropBase>()
      .Field("DamageInterval", &PropAdsorption::DamageInterval)
      .Field("DamageRadius", &PropAdsorption::DamageRadius)
      .Field("DamageWithWeapon", &PropAdsorption::DamageWithWeapon)
      .Field("DamageFactor", &PropAdsorption::DamageFactor)
      .Field("Radius", &PropAdsorption::Radius)
      .Field("ScaleByRadius", &PropAdsorption::ScaleByRadius)
      .Field("Force", &PropAdsorption::Force)
      .Field("IgnoreHitAnim", &PropAdsorption::IgnoreHitAnim)
      .Field("IsIgnoreYForce", &PropAdsorption::IsIgnoreYForce)
      .Field("IsIgnoreDamage", &PropAdsorption::IsIgnoreDamage)
      .Field("BaseDamage", &PropAdsorption::BaseDamage)
      .Field("AlignToGround", &PropAdsorption::AlignToGround);
}

void PropAdsorption::Init(Actor* actor, float summonRadius, float forceFactor) {
  PropBase::Init(actor, summonRadius, forceFactor);
  // Worked out once, so a later change in the owner's attack does not reach a hole already placed.
  // An attack of 200, a factor of 0.5 and a base of 20 give 120. With `IsIgnoreDamage` the ticks
  // still run, with damage 0.
  damage = IsIgnoreDamage ? 0.0f : PropDamage(actor, DamageWithWeapon, DamageFactor, BaseDamage);
  // Both times start at the present, so the first tick comes a full interval after placement.
  initTime = lastDamageTime = GameHelper::GameTime();
  // Kept apart from `Force`, so placing the prop again does not multiply the factor in twice.
  force_ = Force * forceFactor;
  if (ScaleByRadius) GetTransform().SetLocalScale(dusk::Vec3(Radius));
  if (AlignToGround) {
    // The scene drop comes first because the mesh step looks for the nearest point: from the floor
    // below it is less likely to pick another storey. Without a mesh in reach the dropped position
    // stands.
    DropOntoScene(GetTransform());
    PlaceOnNavMesh(GetTransform());
  }
  initOver = true;
}

void PropAdsorption::OnUpdate() {
  if (ReturnIfDone() || !initOver) return;
  const float now = GameHelper::GameTime();
  if (now - lastDamageTime < DamageInterval) return;
  // Counted from the actual tick, with no catching up: at an interval of 0.5, a tick that runs at
  // 0.6 puts the next no earlier than 1.1.
  lastDamageTime = now;
  AreaTick tick = PullTick(Radius, damage, DamageRadius, force_, IsIgnoreYForce);
  tick.ignoreHitAnim = IgnoreHitAnim;
  RunAreaTick(*this, owner.Get(), tick, actorIds);
}

// ---- Vortex

void PropWormhole::Describe(dusk::Schema<PropWormhole>& s) {
  s.Inherit<PropBase>()
      .Field("WormholeRadius", &PropWormhole::WormholeRadius)
      .Field("WormholeDamageInterval", &PropWormhole::WormholeDamageInterval)
      .Field("WormholeDuration", &PropWormhole::WormholeDuration)
      .Field("WormholeForce", &PropWormhole::WormholeForce)
      .Field("WormholeDamage", &PropWormhole::WormholeDamage)
      .Field("WormholeDamageRadius", &PropWormhole::WormholeDamageRadius)
      .Field("IsIgnoreYForce", &PropWormhole::IsIgnoreYForce);
}

void PropWormhole::Init(Actor* actor, float summonRadius, float forceFactor) {
  PropBase::Init(actor, summonRadius, forceFactor);
  // The owner stretches or shortens the life: 8 s at a factor of 1.5 lasts 12 s. Without an owner
  // the factor is 1.
  duration_ = WormholeDuration * (actor ? actor->SlaveLifeFactor() : 1.0f);
  initTime = lastDamageTime = GameHelper::GameTime();
  GetTransform().SetLocalScale(dusk::Vec3(WormholeRadius));
  PlaceOnNavMesh(GetTransform());
  initOver = true;
}

void PropWormhole::OnUpdate() {
  if (ReturnIfDone() || !initOver) return;
  const float now = GameHelper::GameTime();
  if (now - lastDamageTime >= WormholeDamageInterval) {
    lastDamageTime = now;
    // Damage and force come straight from the fields; unlike the black hole, neither the owner's
    // attack nor `forceFactor` is worked into them here.
    RunAreaTick(*this, owner.Get(),
                PullTick(WormholeRadius, WormholeDamage, WormholeDamageRadius, WormholeForce, IsIgnoreYForce),
                actorIds);
  }
  // Tested after the tick, so a tick due in the last frame still strikes. An object already being
  // destroyed is not despawned as well.
  if (!Owner().IsDestroying() && now - initTime >= duration_) Despawn();
}

}  // namespace duskline
