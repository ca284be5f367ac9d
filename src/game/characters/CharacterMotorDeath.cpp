// Death and revival. A body that dies keeps being used by its callers for the rest of the frame (the world's
// bookkeeping, the damage number, a running buff walk): destroying it only asks for its removal at the end of the
// frame.

#include <cmath>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/Blows.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/RagdollController.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

namespace {

constexpr float kHeadShotEffectLife = 4;  // Seconds.
constexpr float kBossEffectScale = 2;
constexpr float kRemovalFallDelay = 1.5f;  // Seconds before the body drops through the floor.
constexpr float kRemovalEndDelay = 1;      // Seconds more before it is gone.

dusk::GraphOwner* FirstGraph(const std::vector<dusk::Ref<dusk::GraphOwner>>& trees,
                             const std::vector<dusk::Ref<dusk::GraphOwner>>& machines) {
  for (const auto& owner : trees)
    if (owner) return owner.Get();
  for (const auto& owner : machines)
    if (owner) return owner.Get();
  return nullptr;
}

}  // namespace

void CharacterMotor::SendGraphEvent(std::string_view name) {
  if (dusk::GraphOwner* owner = FirstGraph(BTOs, FSMOs)) owner->SendEvent(name);
}

void CharacterMotor::StopAI() {
  SendGraphEvent("OnDead");
  for (const auto& owner : std::vector(BTOs))
    if (owner) owner->StopGraph(true);
  for (const auto& owner : std::vector(FSMOs))
    if (owner) owner->StopGraph(true);
}

void CharacterMotor::EnterDeath() {
  IsAlive = false;
  _cover.Clear();
  LastCover = nullptr;
  StopAI();
  for (const auto& listener : _healthListeners.Live()) listener->OnDead();
}

void CharacterMotor::Die(const Hit& hit) {
  if (!IsAlive) return;
  EnterDeath();
  Actor* actor = _actor.Get();
  const bool isPlayer = actor && actor->IsPlayer();
  GameWorld* world = GameWorld::Instance();

  if (actor && !isPlayer) {
    const bool headKill = IsHeadShot(hit);
    actor->OnDead(headKill);
    if (actor->GroupId == Layers::GroupEnemyId) {
      GameMenu* menu = GameMenu::Instance();
      if (headKill) {
        if (menu) ++menu->LevelCacheHeadKillCount;
        ++UserData::TotalHeadKillEnemyCount;
        if (StaticDatas::OpenGreenBlood) SpawnHeadShotEffects(*actor, hit);
      } else {
        if (menu) ++menu->LevelCacheNormalKillCount;
        ++UserData::TotalNormalKillEnemyCount;
      }
      // A body the tutorial marked tells it that the next enemies are coming.
      if (guideChangeCoverOnDead) GuideManager::Instance().OnGuideEvent(GuideEvent::EnemyWarning);
    }
  }

  if (world && actor) world->OnActorDied(*actor);

  if (isPlayer) {
    ++UserData::ContinuousDeathTimes;
  } else if (actor && actor->GroupId == Layers::GroupEnemyId) {
    EventDispatcher::TriggerEvent(Texts::EventOnKill);
    if ((hit.WeaponFeatureMask & static_cast<int>(WeaponFeatureType::Boom)) != 0 && RollChance(StaticDatas::BoomProb))
      ExplodeBody(*actor);
  }

  // The killer's buffs; it may have died itself meanwhile.
  if (Actor* killer = hit.Attacker ? hit.Attacker->GetComponent<Actor>() : nullptr;
      killer && killer->ActorBuffManager) {
    const float maxHealth = actor ? actor->MaxHealth() : 0;
    const Actor* master = killer->Master.Get();
    const bool mustTrigger = (hit.Damage >= maxHealth && killer->IsOneHitKillTriggerOther()) ||
                             (master && master->IsOneHitKillTriggerOther());
    killer->ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnKillOther, nullptr, hit.Attacker.Get(), hit, mustTrigger);
  }

  if (actor && actor->Info && actor->Info->DestroyOnDead) {
    dusk::Destroy(Owner());
    return;
  }
  MoveToLayer(Layers::DeadCharacterLayer);
  Ragdoll(hit);
  if (!isPlayer) _bodyRemoval = StartRoutine(BodyRemoval());
}

void CharacterMotor::Ragdoll(const Hit& hit) {
  Actor* actor = _actor.Get();
  ActorRagdollAndIK* driver = actor ? actor->RagdollAndIK.Get() : nullptr;
  TvRagdoll* rig = ragdoll.Get();
  if (driver && rig) {
    if (rig->IsKinematic()) {
      rig->SetKinematik(false);
      const dusk::SceneObject* target = hit.Target.Get();
      const BodyPart* part = target ? target->GetComponent<BodyPart>() : nullptr;
      dusk::RigidBody* body = part && part->Rigidbody() ? part->Rigidbody() : rig->RagdollRigid();
      if (body) {
        body->SetVelocity(dusk::Vec3(0.0f));
        if (hit.IsExplosion)
          AddBlastBlow(*body, actor->ForceScale * hit.Pow, hit.Position, hit.Radius);
        else
          AddBlow(*body, -hit.Normal * hit.Pow * actor->ForceScale);
      }
    }
    driver->ToPuppet();
  } else if (RagdollController* controller = ragdollController.Get()) {
    if (dusk::Animator* animator = Animator()) animator->SetEnabled(false);
    controller->DoRagdoll(hit);
  }
}

void CharacterMotor::SpawnHeadShotEffects(Actor& actor, const Hit& hit) {
  GameWorld* world = GameWorld::Instance();
  dusk::Transform* point = actor.EffectPoint("ef_02");
  if (!world || !point) return;
  const dusk::SceneObject* target = hit.Target.Get();
  BodyPart* part = target ? target->GetComponent<BodyPart>() : nullptr;
  const float scale = actor.Info && actor.Info->IsBoss ? kBossEffectScale : 1;
  for (size_t i = 0; i < Texts::HeadShotPaths.size(); ++i) {
    dusk::SceneObject* effect =
        world->SpawnEffect(Texts::HeadShotPaths[i], point->Position(), point->Rotation(), kHeadShotEffectLife);
    if (!effect) continue;
    effect->GetTransform().SetLocalScale(dusk::Vec3(scale));
    if (i == 1 && part) {
      effect->GetTransform().SetParent(&part->GetTransform());
      part->effects.emplace_back(effect);
    }
  }
  // The head is a part of the body's mesh.
  if (auto* body = Owner().GetComponent<dusk::SkinnedMeshRenderer>()) body->ShowPart("Head", false);
}

void CharacterMotor::ExplodeBody(Actor& actor) {
  // Without the explosion's weapon record there is no explosion.
  WeaponInfo* const* entry = GameDataManager::WeaponInfoDic.Find(StaticDatas::BoomWeaponInfoId);
  if (!entry || !*entry) return;
  const WeaponInfo& record = **entry;
  Hit blast;
  blast.Attacker = &Owner();
  blast.Damage = static_cast<float>(record.Attack);
  blast.Type = HitType::Explosion;
  blast.IsExplosion = true;
  blast.IsAreaOfEffect = true;
  // The dying actor's own side is spared by its blast.
  GameHelper::DoExplosion(GetTransform().Position(), record.ExplodeRadius, record.ExplodeForce, record,
                          ShotOwner(&actor), blast);
}

dusk::Routine CharacterMotor::BodyRemoval() {
  co_await dusk::Seconds(kRemovalFallDelay);
  dusk::SceneObject& body = Owner();
  std::vector<dusk::Collider*> colliders;
  body.GetComponentsInChildren(colliders, true);
  for (dusk::Collider* collider : colliders) collider->SetEnabled(false);
  std::vector<dusk::RigidBody*> bodies;
  body.GetComponentsInChildren(bodies, true);
  for (dusk::RigidBody* rigidBody : bodies) {
    rigidBody->SetKinematic(false);
    rigidBody->SetUseGravity(true);
  }
  if (TvRagdoll* rig = ragdoll.Get(); rig && rig->IsRagdolled()) rig->DropAsOne();
  Actor* actor = _actor.Get();
  dusk::Ref<dusk::SceneObject> cage;
  if (actor && actor->IsSurvival) {
    // A survivor that was freed before it fell is no failed rescue.
    if (!actor->IsRescued) EventDispatcher::TriggerEvent(Texts::EventOnRescueFailed);
    cage = actor->SurvivalCage;
    if (dusk::SceneObject* c = cage.Get()) {
      // A falling cage carves nothing: it drops wherever its body takes it.
      if (auto* obstacle = c->GetComponent<dusk::NavMeshObstacle>()) obstacle->SetEnabled(false);
      if (auto* cageBody = c->GetComponent<dusk::RigidBody>()) {
        cageBody->SetKinematic(false);
        cageBody->SetUseGravity(true);
      }
    }
    if (dusk::SceneObject* bar = actor->SurvivalHpBar.Get()) dusk::Destroy(*bar);
    if (dusk::SceneObject* feature = actor->SurvivalFeature.Get()) dusk::Destroy(*feature);
  }
  co_await dusk::Seconds(kRemovalEndDelay);
  if (dusk::SceneObject* c = cage.Get()) dusk::Destroy(*c);
  dusk::Destroy(Owner());
}

void CharacterMotor::ForceDead() {
  if (!IsAlive) return;
  EnterDeath();
  Actor* actor = _actor.Get();
  // The world hears of the death first: outside a frame the body goes at once, and this motor with it.
  if (GameWorld* world = GameWorld::Instance(); world && actor) world->OnActorDied(*actor);
  if (actor && !actor->IsPlayer()) dusk::Destroy(Owner());
}

void CharacterMotor::Resurrect() {
  if (IsAlive && !_isResurrecting) return;
  _isResurrecting = false;
  _wantsToFire = false;
  _wantsToAim = false;
  IsAlive = true;
  _postPumpDelay = 0;
  MoveToLayer(defaultLayer);
  for (const auto& listener : _healthListeners.Live()) listener->OnResurrect();
  LastCover = nullptr;
  // The cover list is replaced per zone and has one entry in carrier mode: an index beyond it takes the first
  // cover, and an empty list leaves the body where it is.
  GameWorld* world = GameWorld::Instance();
  const Actor* actor = _actor.Get();
  if (world && !world->PlayerCovers.empty()) {
    size_t index = actor ? static_cast<size_t>(std::max(0, actor->CurrentCoverIndex)) : 0;
    if (index >= world->PlayerCovers.size()) index = 0;
    if (const dusk::Transform* point = world->PlayerCovers[index].Get()) GetTransform().SetPosition(point->Position());
  }
  _wantsToImmediatelyUpdatePotentialCover = true;
}

void CharacterMotor::Relive() { Resurrect(); }

void CharacterMotor::InputResurrect() {
  if (IsAlive || _isResurrecting) return;
  _isResurrecting = true;
  if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("Resurrect");
}

void CharacterMotor::SetGuideChangeCoverOnDead() { guideChangeCoverOnDead = true; }

}  // namespace duskline
