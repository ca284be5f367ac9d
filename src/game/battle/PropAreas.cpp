// The tick shared by the area props, the damage area and the burning pool.

#include "game/battle/PropAreas.h"

#include <algorithm>
#include <array>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PropSupport.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/core/GameHelper.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"
#include "game/weapons/WeaponTypes.h"

namespace duskline {

namespace {

constexpr int kMaxColliders = 256;
constexpr float kNavReach = 10.0f;  // m
constexpr float kGroundRaise = 0.05f;

}  // namespace

// ---- Shared helpers

Actor* PropActorOf(const dusk::SceneObject& object) {
  // A hit limb leads to the actor that owns it; an object without a body part must carry the actor
  // itself. The result is null when neither gives one, so callers have to check it.
  if (const BodyPart* part = object.GetComponent<BodyPart>()) return part->Owner.Get();
  return object.GetComponent<Actor>();
}

// Without an owner there is no attack to scale and the base damage is all that remains. An attack
// of 100 with factor 0.5 and base 10 gives 60.
float PropDamage(const Actor* owner, bool withWeapon, float factor, float baseDamage) {
  if (!owner) return baseDamage;
  const float attack = withWeapon ? owner->GetPlayerCurrentAttack() : owner->GetPlayerAttackWithoutWeapon();
  return attack * factor + baseDamage;
}

// Moves the prop to the nearest walkable point within reach, raised slightly above it. With no
// mesh or no point in reach the prop stays where it was spawned.
void PlaceOnNavMesh(dusk::Transform& transform) {
  dusk::NavMeshSurface* surface = dusk::NavMeshSurface::Current();
  dusk::NavMesh* mesh = surface ? surface->Mesh() : nullptr;
  dusk::Vec3 nearest;
  if (mesh && mesh->FindNearestPoint(transform.Position(), kNavReach, nearest))
    transform.SetPosition(nearest + dusk::kUp * kGroundRaise);
}

// Finds the colliders in the sphere, strikes each enemy actor once through the first of its
// colliders met, then pulls the body of each collider. The id list is emptied at the start, so it
// describes this tick alone and an actor can be struck again on the next one.
void RunAreaTick(const dusk::Component& prop, Actor* owner, const AreaTick& tick, std::vector<int>& actorIds) {
  actorIds.clear();
  const dusk::Vec3 centre = prop.GetTransform().Position();
  uint32_t mask = Layers::CharacterLayerMasks;
  if (tick.withDead) mask |= Layers::Bit(Layers::DeadCharacterLayer);
  std::array<dusk::Collider*, kMaxColliders> found{};
  const size_t count =
      dusk::PhysicsWorld::Get().OverlapSphere(centre, tick.radius, found, mask, dusk::QueryTriggers::Ignore);
  // A hit may kill, and a death may set off another blast that changes the scene: the tick walks its own handles.
  std::vector<dusk::Ref<dusk::Collider>> colliders(found.begin(), found.begin() + static_cast<long>(count));
  const dusk::Ref<Actor> ownerRef(owner);
  // Without an owner the group is -1, so actors of any other group count as enemies.
  const int ownerGroup = owner ? owner->GroupId : -1;
  const dusk::Ref<dusk::SceneObject> attacker(owner ? &owner->Owner() : nullptr);
  // Copied once before the loop, so all hits of this tick carry the same buffs even if a hit
  // changes the owner's list.
  const std::vector<int> buffIds =
      owner && owner->ActorBuffManager ? owner->ActorBuffManager->canAddToOtherBuffIds : std::vector<int>{};

  for (const dusk::Ref<dusk::Collider>& handle : colliders) {
    dusk::Collider* collider = handle.Get();
    // An earlier hit in this loop may have destroyed this collider, so its handle is checked again
    // when its turn comes.
    if (!collider || collider->IsDestroying()) continue;
    dusk::RigidBody* body = collider->AttachedBody();
    if (!body) continue;
    dusk::SceneObject& object = collider->Owner();
    Actor* actor = PropActorOf(object);
    if (!actor || actor == ownerRef.Get() || actor->GroupId == ownerGroup) continue;
    const dusk::Ref<Actor> actorRef(actor);

    if (std::find(actorIds.begin(), actorIds.end(), actor->UniqueId) == actorIds.end()) {
      // The id is noted before the alive test. A dead actor that onlyAlive spares is therefore
      // listed too, and its other colliders skip the strike without testing again.
      actorIds.push_back(actor->UniqueId);
      if (!tick.onlyAlive || actor->IsAlive()) {
        const dusk::Vec3 point = collider->ClosestPoint(centre);
        Hit hit;
        hit.Attacker = attacker;
        hit.Target = object;
        hit.Type = HitType::Explosion;
        hit.IsAreaOfEffect = true;
        hit.IsExplosion = false;
        hit.Position = point;
        hit.Normal = dusk::Normalize(centre - actor->GetTransform().Position());
        // The distance is measured to the nearest point of the collider, not to the actor's
        // origin. Beyond damageRadius the hit is still sent with 0 damage, so its buffs and other
        // effects on the receiver do not depend on that radius.
        hit.Damage = dusk::Distance(point, centre) <= tick.damageRadius ? tick.damage : 0.0f;
        hit.BuffIds = buffIds;
        hit.LastHitBodyPart = object.GetComponent<BodyPart>();
        hit.IgnoreHitAnim = tick.ignoreHitAnim;
        hit.WeaponPowerType = tick.powerType;
        object.SendMessage("OnHit", hit);
      }
    }

    // The hit just sent may have removed the actor or the collider, so both handles are tested
    // again before the pull touches them.
    if (tick.force <= 0 || !actorRef || !handle) continue;
    dusk::Vec3 d = centre - body->GetTransform().Position();
    // Flattening comes before the distance is taken, so with this option both the direction and
    // the strength of the pull depend on horizontal distance alone.
    if (tick.ignoreYForce) d.y = 0;
    // The pull weakens toward the centre, because the distance is a factor of the speed, capped at
    // the tick's radius. With force 200, scale 1, a distance of 0.5 m and a frame of 0.02 s the
    // body gets 200 * 0.5 * 0.02 = 2 m/s.
    const float r = std::min(tick.radius, dusk::Length(d));
    const dusk::Vec3 v = dusk::Normalize(d) * tick.force * actor->ForceScale * r * GameHelper::deltaTime();
    // The velocity replaces what the body had instead of adding to it. For the actor's main body
    // the motor is told the same velocity; limb bodies are set directly, and just while physics
    // drives them.
    if (body == actor->Body()) {
      body->SetVelocity(v);
      if (CharacterMotor* motor = actor->Motor()) {
        motor->WormholeVelocity = v;
        motor->IsInWormhole = true;
      }
    } else if (body->Owner().GetComponent<BodyPart>() && !body->IsKinematic()) {
      body->SetVelocity(v);
    }
  }
}

// ---- Damage area

void PropDamageArea::Describe(dusk::Schema<PropDamageArea>& s) {
  s.Inherit<PropBase>()
      .Field("AlignToGround", &PropDamageArea::AlignToGround)
      .Field("ScaleByRadius", &PropDamageArea::ScaleByRadius)
      .Field("DamageInterval", &PropDamageArea::DamageInterval)
      .Field("DamageRadius", &PropDamageArea::DamageRadius)
      .Field("DamageFactor", &PropDamageArea::DamageFactor)
      .Field("IgnoreHitAnim", &PropDamageArea::IgnoreHitAnim)
      .Field("DamageWithWeapon", &PropDamageArea::DamageWithWeapon)
      .Field("BaseDamage", &PropDamageArea::BaseDamage);
}

// A summon radius above 0 wins over the template's: 3 gives 3 m, while 0 falls back to
// DamageRadius. Damage is worked out here once, so later changes to the owner's attack do not
// reach an area already placed.
void PropDamageArea::Init(Actor* actor, float summonRadius, float forceFactor) {
  PropBase::Init(actor, summonRadius, forceFactor);
  // The template's radius stays as it is: each spawn starts from it.
  radius_ = summonRadius > 0 ? summonRadius : DamageRadius;
  damage = PropDamage(actor, DamageWithWeapon, DamageFactor, BaseDamage);
  if (AlignToGround) PlaceOnNavMesh(GetTransform());
  if (ScaleByRadius) GetTransform().SetLocalScale(dusk::Vec3(radius_));
  // Counting from now means the first tick comes one full interval after the spawn, not at once.
  initTime = lastDamageTime = GameHelper::GameTime();
  initOver = true;
}

// The shared end-of-use rule runs first, so an area whose battle or owner is gone deals no last
// tick.
void PropDamageArea::OnUpdate() {
  if (ReturnIfDone() || !initOver) return;
  const float now = GameHelper::GameTime();
  if (now - lastDamageTime < DamageInterval) return;
  // The next interval counts from the frame that ticked. With an interval of 1 s and a tick at
  // 1.03 s, the next comes no earlier than 2.03 s.
  lastDamageTime = now;
  AreaTick tick;
  tick.radius = tick.damageRadius = radius_;
  tick.damage = damage;
  tick.powerType = WeaponPowerType::Heavy;
  tick.ignoreHitAnim = IgnoreHitAnim;
  RunAreaTick(*this, owner.Get(), tick, actorIds);
}

// ---- Burning pool

void PropLaya::Describe(dusk::Schema<PropLaya>& s) {
  s.Field("DamageInterval", &PropLaya::DamageInterval)
      .Field("DamageRadius", &PropLaya::DamageRadius)
      .Field("DamageDuration", &PropLaya::DamageDuration)
      .Field("DamageFactor", &PropLaya::DamageFactor);
}

// An attacker without an Actor leaves the pool ownerless, and it then burns for its full duration.
// An owner that was given and later destroyed ends it early; hadOwner_ tells the two cases apart.
void PropLaya::Init(dusk::SceneObject* attacker, float attack) {
  Actor* actor = attacker ? attacker->GetComponent<Actor>() : nullptr;
  owner = actor;
  hadOwner_ = actor != nullptr;
  initTime = lastDamageTime = GameHelper::GameTime();
  damage = DamageFactor * attack;
  initOver = true;
}

// This component is not a PropBase, so it applies the same end rules itself: battle left, or a
// given owner gone.
void PropLaya::OnFrame() {
  if (Owner().IsDestroying()) return;
  if (!initOver) return;
  if (PropBase::IsBattleLeft() || (hadOwner_ && !owner)) {
    Return();
    return;
  }
  const float now = GameHelper::GameTime();
  if (now - lastDamageTime >= DamageInterval) {
    lastDamageTime = now;
    AreaTick tick;
    tick.radius = tick.damageRadius = DamageRadius;
    tick.damage = damage;
    tick.powerType = WeaponPowerType::Heavy;
    RunAreaTick(*this, owner.Get(), tick, actorIds);
  }
  // The tick comes before the time check, so a frame that meets both still hurts before the pool
  // ends. The tick's hits may have led to this object's destruction, hence the repeated test.
  if (!Owner().IsDestroying() && now - initTime >= DamageDuration) Return();
}

// Clearing initOver keeps a pooled object idle until the next Init binds it again.
void PropLaya::OnDespawned() {
  initOver = false;
  owner = nullptr;
  hadOwner_ = false;
}

// The pool takes back just what it spawned, and only while a battle manager exists to do it;
// otherwise the object is destroyed.
void PropLaya::Return() {
  if (GamePoolManager::Instance().IsSpawned(Owner()) && BattleManager::Current) {
    BattleManager::Current->GameFxDespawner(&Owner(), 0);
    return;
  }
  dusk::Destroy(Owner());
}

}  // namespace duskline
