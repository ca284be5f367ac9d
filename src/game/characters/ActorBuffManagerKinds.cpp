// Entry and exit work of the buff kinds.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropBase.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

namespace {

// Sent to the behaviour graphs after the set of targets has changed: the player turned
// transparent, or a mirror or summoned ally was made a forced target.
constexpr std::string_view kForceTargetEvent = "EventForceTarget";

// Fires both close-aim events for an actor that has just become frozen, asleep, stunned, afraid or
// blind. Leaving those states sends nothing here.
void CloseAimWarnings(Actor& a) {
  Actor* payload = &a;
  EventDispatcher::TriggerEvent(Texts::EventCloseNormalEnemyAimTarget, payload);
  EventDispatcher::TriggerEvent(Texts::EventCloseHighEnemyAimTarget, payload);
}

// Sets a plain flag, not a count, and does nothing for an actor without an animator.
void SetAnimatorFrozen(Actor& a, bool frozen) {
  if (dusk::Animator* animator = a.Owner().GetComponentInChildren<dusk::Animator>(true))
    animator->Runtime().frozen = frozen;
}

}  // namespace

// Stamps the trigger time, works out the amount once, does the work of the buff's kind and spawns
// its effects last. Without an owner it stops after the stamp and the amount, so the Enter helpers
// below may use the owner unchecked.
void ActorBuffManager::EnterBuff(const BuffInstance& instance) {
  // `instance` may be an entry of a list this erases: the copy keeps the buff alive to the end.
  const BuffInstance keep = instance;  // NOLINT(performance-unnecessary-copy-initialization)
  DynamicBuffData& b = *keep;
  b.LastTriggerTime = GameHelper::GameTime();
  // Read before the switch, so whatever the kind's own work does to the actor's stats cannot
  // change the amount it is using.
  const float amount = GetAffectData(b);
  Actor* a = owner.Get();
  if (!a) return;
  switch (b.StaticData.AffectType) {
    case BuffType::Attack:
    case BuffType::ReloadSpeed: EventDispatcher::TriggerEvent(Texts::EventRefreshWeaponData); break;
    // The amount is rounded up to whole points: 12.1 gives 13.
    case BuffType::MaxHP: a->UpdateHealthByGetSkill(dusk::CeilToInt(amount), 0.0f, true); break;
    case BuffType::Boom: EnterBoom(b, 0.0f, true); break;
    case BuffType::BoomUseDamage: EnterBoom(b, amount, false); break;
    case BuffType::Drone: EnterDrone(b); break;
    case BuffType::FillUpGrenade:
      if (CharacterGrenade* grenade = a->GrenadeController.Get())
        grenade->ReplaceThrowItem(b.StaticData.AffectValue, 0, true);
      break;
    case BuffType::AttachBuff: {
      // The loop runs over its own copy of the ids. The buff itself goes along as holder, because
      // ExitBuff detaches what is bound to it in BindAttachedBuffs.
      const std::vector<int> ids = b.StaticData.AttachBuffIds;
      for (int id : ids) AttachBuffToActor(id, b.Sender.Get(), &b);
      break;
    }
    case BuffType::TriggerBuff: {
      // These buffs go straight to AddBuff with the owner as sender and an empty hit, so a kind
      // that reads the cached hit gets no position or attacker from this buff's own hit.
      const std::vector<int> ids = b.StaticData.AdditionalBuffIds;
      for (int id : ids) {
        const BuffData* record = Record(id);
        if (!record) continue;
        // ParameterInjection writes into the data it is given, so it works on a copy and the
        // shared table record stays as loaded.
        BuffData copy = *record;
        // The owner is looked up again on each round, since adding the previous buff may have
        // killed or removed it.
        if (const Actor* self = owner.Get()) ParameterInjection(copy, self);
        AddBuff(copy, OwnerObject(), Hit{}, &b);
      }
      break;
    }
    case BuffType::AddCanAddToOtherBuff: AddCanAddToOtherBuff(b.StaticData.AffectValue); break;
    case BuffType::DOT:
      if (CharacterMotor* motor = a->Motor()) {
        Hit dot;
        // The hit is placed at half the body height: for a height of 1.8 that is 0.9 above the
        // feet. It runs through the motor like an ordinary hit, credited to the buff's sender but
        // without a hit animation.
        dot.Position = a->FeetPosition() + dusk::kUp * (a->BodyHeight * 0.5f);
        dot.Normal = a->GetTransform().Forward();
        dot.Damage = amount;
        dot.AdditionFactor = 1.0f;
        dot.Attacker = b.Sender.Get();
        dot.IgnoreHitAnim = true;
        motor->OnHit(dot);
      }
      break;
    case BuffType::PlayerMirror: EnterMirror(b); break;
    case BuffType::HOT:
      // Returns instead of breaking, so a heal of zero or less spawns no effects either.
      if (amount <= 0) return;
      if (CharacterHealth* health = a->CharacterHealth()) health->Heal(amount);
      break;
    case BuffType::Summon: EnterSummon(b, amount); break;
    case BuffType::Frozen:
      SetAnimatorFrozen(*a, true);
      a->EnterFrozen();
      CloseAimWarnings(*a);
      break;
    case BuffType::Sleep:
    case BuffType::Stun:
    case BuffType::Fear: CloseAimWarnings(*a); break;
    case BuffType::AdditionalThrowMax: a->UpdateThrowMax(); break;
    case BuffType::HpIgnoreMax:
      if (CharacterHealth* health = a->CharacterHealth()) {
        // The maximum is raised before healing so that the whole amount fits. At 90 of 100 health,
        // an amount of 30 lifts the maximum to 120; at 50 of 100 it stays 100. ExitBuff does not
        // lower it again.
        health->MaxHealth = std::max(health->MaxHealth, health->Health + amount);
        health->Heal(amount);
      }
      break;
    case BuffType::HideMesh:
      // Overlapping buffs are counted: with two running, the first exit takes the count from 2 to
      // 1 and the mesh stays hidden until the second brings it to 0. Transparent and Blind work
      // the same way.
      if (++hideMeshBuffCount > 0) a->ShowMesh(false);
      break;
    case BuffType::Transparent:
      if (++transparentCount > 0) {
        a->IsTransparent = true;
        // Only the player's transparency makes the graphs choose targets again; for other actors
        // the flag alone is set.
        if (a->IsPlayer()) dusk::GraphOwner::SendGlobalEvent(kForceTargetEvent);
      }
      break;
    case BuffType::Blind:
      if (++blindCount > 0) {
        a->IsBlind = true;
        CloseAimWarnings(*a);
      }
      break;
    case BuffType::Relive:
      if (a->IsPlayer()) {
        if (GameWorld* world = GameWorld::Instance()) world->OnBuffRelive(amount);
      } else {
        // The actor is revived first, so the amount written next replaces whatever health the
        // revival left. The heal of zero adds nothing and only runs the heal path on the new
        // value.
        a->Relive();
        if (CharacterHealth* health = a->CharacterHealth()) {
          health->Health = amount;
          health->Heal(0.0f);
        }
      }
      break;
    case BuffType::Invincible: a->EnterInvincibleMat(); break;
    case BuffType::BigHead: EventDispatcher::TriggerEvent(Texts::EventOnEnterPlayerBigHead); break;
    case BuffType::BeBigHead: a->OnEnterBeBigHead(); break;
    case BuffType::ActorScale: EventDispatcher::TriggerEvent(Texts::EventOnEnterPlayerActorScale); break;
    case BuffType::BeActorScale: a->OnEnterBeActorScale(); break;
    default: break;
  }
  SpawnEffects(b);
}

// Undoes the kind's work, returns the held effects, spawns the exit effects and records the exit
// time. Unlike EnterBuff it carries on without an owner, so each use of the owner is checked on
// its own.
void ActorBuffManager::ExitBuff(const BuffInstance& instance) {
  // `instance` may be an entry of a list this erases: the copy keeps the buff alive to the end.
  const BuffInstance keep = instance;  // NOLINT(performance-unnecessary-copy-initialization)
  DynamicBuffData& b = *keep;
  Actor* a = owner.Get();
  switch (b.StaticData.AffectType) {
    case BuffType::Attack:
    case BuffType::ReloadSpeed: EventDispatcher::TriggerEvent(Texts::EventRefreshWeaponData); break;
    case BuffType::Drone:
      // Without this flag the slave outlives the buff and stays until its own life runs out.
      if (b.StaticData.DespawnSlaveOnExitSummonBuff) EndSlave(b);
      break;
    case BuffType::AttachBuff: {
      // Taken out first: a bound instance may lead back here.
      const std::vector<BuffInstance> bound = std::move(b.BindAttachedBuffs);
      b.BindAttachedBuffs.clear();
      for (const BuffInstance& d : bound) DeattachBuffFromActor(d);
      break;
    }
    case BuffType::TriggerBuff: {
      // Taken out first: TriggerBuff kinds that add each other are bound to each other and would end without end.
      const std::vector<BuffInstance> bound = std::move(b.BindTriggeredBuffs);
      b.BindTriggeredBuffs.clear();
      for (const BuffInstance& d : bound) RemoveBuff(d);
      break;
    }
    // One occurrence is taken out per exit, so an id added by two buffs is still passed on until
    // both have ended.
    case BuffType::AddCanAddToOtherBuff: RemoveCanAddToOtherBuff(b.StaticData.AffectValue); break;
    case BuffType::Summon:
      if (b.StaticData.DespawnSlaveOnExitSummonBuff) EndSlave(b);
      break;
    case BuffType::Frozen:
      if (a) {
        SetAnimatorFrozen(*a, false);
        a->ExitFrozen();
      }
      break;
    case BuffType::AdditionalThrowMax:
      if (a) a->UpdateThrowMax();
      break;
    case BuffType::HideMesh:
      // Clamped at zero, so an exit without a matching enter cannot push the count negative and
      // spoil the next enter.
      hideMeshBuffCount = std::max(0, hideMeshBuffCount - 1);
      if (hideMeshBuffCount == 0 && a) a->ShowMesh(true);
      break;
    case BuffType::Transparent:
      transparentCount = std::max(0, transparentCount - 1);
      if (transparentCount == 0 && a) a->IsTransparent = false;
      break;
    case BuffType::Blind:
      blindCount = std::max(0, blindCount - 1);
      if (blindCount == 0 && a) a->IsBlind = false;
      break;
    case BuffType::Invincible:
      // The material stays while another Invincible buff runs. This asks the running buffs, so the
      // ending instance must no longer be among them, or it would count itself.
      if (a && !IsInvincible()) a->ExitInvincibleMat();
      break;
    case BuffType::BigHead: EventDispatcher::TriggerEvent(Texts::EventOnExitPlayerBigHead); break;
    case BuffType::BeBigHead:
      if (a) a->OnExitBeBigHead();
      break;
    case BuffType::ActorScale: EventDispatcher::TriggerEvent(Texts::EventOnExitPlayerActorScale); break;
    case BuffType::BeActorScale:
      // The scale is reset only when the factor is back to exactly 1; while another buff still
      // changes it, the enlarged or shrunken state is kept.
      if (a && a->ActorScaleFactor() == 1.0f) a->OnExitBeActorScale();
      break;
    default: break;
  }
  DespawnEffects(b);
  SpawnExitEffects(b);
  // Kept per buff id, not per instance: a later exit of the same id overwrites the earlier time.
  buffLastExitTimeDic[b.StaticData.Id] = GameHelper::GameTime();
}

// Explodes at the position of the hit that brought the buff, with the owner as attacker. Radius
// and force come from the weapon record in both cases; the flag only chooses between the record's
// attack and the damage passed in.
void ActorBuffManager::EnterBoom(DynamicBuffData& instance, float damage, bool useRecordAttack) {
  Actor* a = owner.Get();
  WeaponInfo* const* found = GameDataManager::WeaponInfoDic.Find(StaticDatas::BoomWeaponInfoId);
  // Covers both a missing key and an entry that holds a null record.
  if (!found || !*found) {
    dusk::log::Warning("buff {}: explosion weapon {} has no record; no explosion", instance.StaticData.Id,
                       StaticDatas::BoomWeaponInfoId);
    return;
  }
  const WeaponInfo& weapon = **found;
  Hit hit;
  hit.Attacker = &a->Owner();
  hit.Damage = useRecordAttack ? static_cast<float>(weapon.Attack) : damage;
  const dusk::Vec3 at = instance.CachedHit.Position;
  GameHelper::DoExplosion(at, weapon.ExplodeRadius, weapon.ExplodeForce, weapon, ShotOwner(a), hit);
}

void ActorBuffManager::EnterDrone(DynamicBuffData& instance) {
  Actor* a = owner.Get();
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  Actor* drone = world->SpawnActor(a, instance.StaticData.AffectValue, a->FeetPosition(), dusk::kIdentity, true);
  // An enemy master queues an enemy spawn instead and gets no actor: the rest needs one.
  if (!drone) return;
  GameHelper::SetLayer(drone->Owner(), Layers::DroneLayer, true);
  if (a->IsPlayer()) world->PlayerDrones[drone->UniqueId] = drone;
  SetSlave(instance, drone->Owner());
  // The life is the buff's percent value times the owner's factor: 20 with a factor of 1.5 gives
  // 30.
  drone->SetLife(instance.StaticData.AffectPercent * a->SlaveLifeFactor());
}

// The mirror copies the attacker from the cached hit, not the owner, so nothing spawns when that
// attacker is gone or is no actor. Only the life factor comes from the owner. It is not stored as
// a slave, so the buff's exit does not end it.
void ActorBuffManager::EnterMirror(DynamicBuffData& instance) {
  Actor* a = owner.Get();
  GameWorld* world = GameWorld::Instance();
  dusk::SceneObject* attacker = instance.CachedHit.Attacker.Get();
  Actor* master = attacker ? attacker->GetComponent<Actor>() : nullptr;
  if (!world || !master) return;
  Actor* mirror =
      world->SpawnActor(master, instance.StaticData.AffectValue, instance.CachedHit.Position, dusk::kIdentity, false);
  if (!mirror) return;
  if (CharacterHealth* health = mirror->CharacterHealth()) {
    health->MaxHealth = master->MaxHealth();
    // The mirror starts at half of its master's maximum: 200 gives a maximum of 200 and 100
    // health.
    health->Health = health->MaxHealth * 0.5f;
  }
  mirror->SetForceEnemyTarget();
  mirror->AttachMasterBuff();
  mirror->SetLife(instance.StaticData.AffectPercent * a->SlaveLifeFactor());
  // Sent last, when the mirror is already a forced target that the graphs can pick.
  dusk::GraphOwner::SendGlobalEvent(kForceTargetEvent);
}

// Spawns either a prop or an actor at the cached hit position. Its lifetime comes from the percent
// value and the owner's factor; the amount is not used.
void ActorBuffManager::EnterSummon(DynamicBuffData& instance, float /*amount*/) {
  Actor* a = owner.Get();
  const BuffData& d = instance.StaticData;
  const float life = d.AffectPercent * a->SlaveLifeFactor();
  const dusk::Vec3 at = instance.CachedHit.Position;
  dusk::SceneObject* sender = instance.Sender.Get();
  Actor* senderActor = sender ? sender->GetComponent<Actor>() : nullptr;
  // A prop can do without a sender actor and is then initialised with null, while the actor branch
  // below needs one as master.
  if (d.SummonType == SummonType::Prop) {
    BattleManager* battle = BattleManager::Current;
    dusk::Transform* prop = battle ? battle->GameFxSpawner(d.SummonPropPath, at, dusk::kIdentity, life) : nullptr;
    if (!prop) {
      dusk::log::Warning("buff {}: prop \"{}\" cannot be spawned", d.Id, d.SummonPropPath);
      return;
    }
    SetSlave(instance, prop->Owner());
    PropBase::InitAll(prop->Owner(), senderActor, d.SummonRadius, d.SummonForceFactor);
    return;
  }
  GameWorld* world = GameWorld::Instance();
  if (!world || !senderActor) return;
  Actor* ally = world->SpawnActor(senderActor, d.AffectValue, at, dusk::kIdentity, true);
  if (!ally) return;
  SetSlave(instance, ally->Owner());
  PropBase::InitAll(ally->Owner(), senderActor, d.SummonRadius, d.SummonForceFactor);
  ally->SetLife(life);
  // With DontChangeTarget set, the ally is not forced as a target, the graphs are not told and the
  // master's buffs are not attached.
  if (!d.DontChangeTarget) {
    ally->SetForceEnemyTarget();
    ally->AttachMasterBuff();
    dusk::GraphOwner::SendGlobalEvent(kForceTargetEvent);
  }
}

// Stores the pool's spawn generation beside the slave, since a pooled object can be handed out
// again under the same pointer. Call it after the spawn; a second call replaces the first slave.
void ActorBuffManager::SetSlave(DynamicBuffData& instance, dusk::SceneObject& slave) {
  instance.SummonBuffSlave = &slave;
  instance.SummonBuffSlaveUse = GamePoolManager::Instance().SpawnGeneration(slave);
}

// An actor ends by dying; a prop goes back to the pool at once. Does nothing if no slave was
// stored or it is already being destroyed.
void ActorBuffManager::EndSlave(DynamicBuffData& instance) {
  dusk::SceneObject* slave = instance.SummonBuffSlave.Get();
  if (!slave || slave->IsDestroying()) return;
  if (Actor* actor = slave->GetComponent<Actor>()) {
    actor->Die();
    return;
  }
  // A prop that already went back to the pool (its life ran out) may serve someone else by now.
  GamePoolManager& pool = GamePoolManager::Instance();
  // If the prop was stored at generation 7 and the pool now reports 8, it belongs to a later spawn
  // and is left alone.
  if (!pool.IsSpawned(*slave) || pool.SpawnGeneration(*slave) != instance.SummonBuffSlaveUse) return;
  if (BattleManager* battle = BattleManager::Current) battle->GameFxDespawner(slave, 0.0f);
}

}  // namespace duskline
