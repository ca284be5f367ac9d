/*
 * Runs the agent's one-shot actions and its timed ones. One-shot tasks do their work in OnExecute
 * and end in the same call; ChangeTransparent and WaitCD poll in OnUpdate until their time has
 * come. Tasks pass results to each other through blackboard parameters: FindTarget and
 * GiveUpTarget write a target, EnterCD writes a time stamp, and SpawnCheckLight writes the effect
 * list that DespawnCheckLight returns. Because pooled effects are reused, the two light tasks also
 * share a list recording which use of each object was meant.
 */
#include "game/ai/tasks/FlowTasks.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/ActorUtils.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/EffectHandler.h"
#include "game/core/GamePoolManager.h"
#include "game/core/GameRandom.h"

namespace duskline {

using TaskRules::Now;

// ---- FindTarget, GiveUpTarget

void FindTarget::Describe(dusk::Schema<FindTarget>& s) {
  s.Field("FindTargetType", &FindTarget::FindTargetType)
      .Field("TargetMotor", &FindTarget::TargetMotor)
      .Field("Angle", &FindTarget::Angle)
      .Field("Distance", &FindTarget::Distance)
      .Field("CheckRayCast", &FindTarget::CheckRayCast);
}

// An agent that cannot search, or an unset parameter, fails before the parameter is touched, so an
// earlier target stays. Once the search has run, its result is written even when null, and the
// task succeeds only with a motor.
void FindTarget::OnExecute() {
  Actor* self = Self();
  if (!self || self->IsCantFindTarget() || TargetMotor.IsNone()) return EndAction(false);
  CharacterMotor* body = Body();
  Actor* found = ActorUtils::FindTargetByAngleDistance(FindTargetType, body->HeadPosition(), body->BodyForward(), Angle,
                                                       Distance, CheckRayCast);
  CharacterMotor* motor = found ? found->Motor() : nullptr;
  TargetMotor.Set(&Vars(), dusk::Ref<CharacterMotor>(motor));
  EndAction(motor != nullptr);
}

void GiveUpTarget::Describe(dusk::Schema<GiveUpTarget>& s) { s.Field("TargetMotor", &GiveUpTarget::TargetMotor); }

void GiveUpTarget::OnExecute() {
  TargetMotor.Set(&Vars(), dusk::Ref<CharacterMotor>());
  EndAction(true);
}

// ---- Summons

void SummonActor::Describe(dusk::Schema<SummonActor>& s) {
  s.Field("ActorId", &SummonActor::ActorId)
      .Field("ActorCount", &SummonActor::ActorCount)
      .Field("useEnemySummonPoint", &SummonActor::useEnemySummonPoint);
}

// All summons appear at the same position and rotation. Spawn results are not looked at, so
// success means only that the world and the agent's actor existed; a count of 0 also succeeds.
void SummonActor::OnExecute() {
  GameWorld* world = GameWorld::Instance();
  Actor* self = Self();
  if (!world || !self) return EndAction(false);
  const dusk::Transform& t = Agent().GetTransform();
  for (int i = 0; i < ActorCount; ++i) world->SpawnActor(self, ActorId, t.Position(), t.Rotation(), true);
  EndAction(true);
}

void SummonFromBarracks::Describe(dusk::Schema<SummonFromBarracks>& s) {
  s.Field("SummondCount", &SummonFromBarracks::SummondCount);
}

// ---- See-through looks

void ChangeTransparent::Describe(dusk::Schema<ChangeTransparent>& s) {
  s.Field("Duration", &ChangeTransparent::Duration).Field("CD", &ChangeTransparent::CD);
}

// The look is switched on here already, so the first run waits out Duration and switches it off.
bool ChangeTransparent::OnInit() {
  Actor* self = BodyAction::OnInit() ? Self() : nullptr;
  if (!self) return false;
  self->EnterTransparentMat();
  enterTime_ = Now();
  isTransparent_ = true;
  return true;
}

// Waits count from the last switch, not from the start of the run, and the state carries over
// between runs. With Duration 5 and CD 3, back-to-back runs end at 5 s (off), 8 s (on) and 13 s
// (off). A run that starts after its wait has passed switches on its first update.
void ChangeTransparent::OnUpdate() {
  Actor* self = Self();
  if (!self) return EndAction(false);
  if (isTransparent_ && Now() - enterTime_ >= Duration) {
    self->ExitTransparentMat();
    exitTime_ = Now();
    isTransparent_ = false;
    EndAction(true);
  } else if (!isTransparent_ && Now() - exitTime_ >= CD) {
    self->EnterTransparentMat();
    enterTime_ = Now();
    isTransparent_ = true;
    EndAction(true);
  }
}

void EnterTransparent::OnExecute() {
  Actor* self = Self();
  if (!self) return EndAction(false);
  self->EnterTransparentMat();
  EndAction(true);
}

void ExitTransparent::OnExecute() {
  Actor* self = Self();
  if (!self) return EndAction(false);
  self->ExitTransparentMat();
  EndAction(true);
}

// ---- Light effects

namespace {

/// The pool use each listed light effect was listed in.
struct ListedEffect {
  dusk::Ref<dusk::SceneObject> effect;
  uint32_t use = 0;
};

// One list for all SpawnCheckLight and DespawnCheckLight tasks, kept for the life of the program.
std::vector<ListedEffect>& ListedEffects() {
  static std::vector<ListedEffect> listed;
  return listed;
}

// Call it after the spawn, so that the generation read is the current one. Dropping dead entries
// and any older entry for the same object keeps the list from growing and leaves at most one entry
// per object.
void RememberUse(dusk::SceneObject& effect) {
  auto& listed = ListedEffects();
  std::erase_if(listed, [&](const ListedEffect& e) { return !e.effect || e.effect.Get() == &effect; });
  listed.push_back({dusk::Ref<dusk::SceneObject>(&effect), GamePoolManager::Instance().SpawnGeneration(effect)});
}

}  // namespace

// The object must be out of the pool and its spawn generation must match the listed one: an effect
// listed at generation 4 and now at 5 has been handed out again, so the answer is false.
bool SpawnCheckLight::IsListedUse(const dusk::SceneObject& effect) {
  const GamePoolManager& pool = GamePoolManager::Instance();
  if (!pool.IsSpawned(effect)) return false;
  for (const ListedEffect& e : ListedEffects())
    if (e.effect.Get() == &effect) return e.use == pool.SpawnGeneration(effect);
  return false;
}

void SpawnCheckLight::Describe(dusk::Schema<SpawnCheckLight>& s) {
  s.Field("Effects", &SpawnCheckLight::Effects).Field("LightGOs", &SpawnCheckLight::LightGOs);
}

// An effect that cannot be spawned or attached is logged and skipped; the others still go on, and
// the task succeeds even if none is left.
void SpawnCheckLight::OnExecute() {
  BattleManager* battle = BattleManager::Current;
  Actor* self = Self();
  if (!battle || !self) return EndAction(false);
  std::vector<dusk::Ref<dusk::SceneObject>> lights;
  for (const auto& effect : Effects) {
    if (!effect) continue;
    dusk::Transform* spawned = battle->GameFxSpawner(&effect->Prototype(), dusk::Vec3(0.0f), dusk::Quat());
    if (!spawned) {
      dusk::log::Warning("{}: light effect {} could not be spawned", Agent().Name(), effect.Path());
      continue;
    }
    dusk::SceneObject& object = spawned->Owner();
    EffectHandler* handler = object.GetComponent<EffectHandler>();
    dusk::Transform* point = handler ? self->EffectPoint(handler->EP) : nullptr;
    if (!point) {
      dusk::log::Warning("{}: light effect {} has {}", Agent().Name(), effect.Path(),
                         handler ? "no effect point \"" + handler->EP + "\" on the actor" : "no EffectHandler");
      // The instance has already been taken from the pool, so it must go back before being
      // skipped, or it would stay out without being listed.
      battle->GameFxDespawner(&object, 0);
      continue;
    }
    handler->Init(point);
    // Init hides the effect until its delayed show, and the pool drops a timed return of a hidden instance: the
    // effect ends its own life, for this use only.
    if (handler->Life > 0)
      handler->Invoke(handler->Life, [use = EffectHandle(handler)] {
        // The callback holds a handle to this use instead of the raw pointer, so it does nothing
        // if the effect has been returned in the meantime.
        if (EffectHandler* live = use.Get()) live->DespawnNow();
      });
    RememberUse(object);
    lights.emplace_back(&object);
  }
  // Replaces the whole list, even with an empty one, so no entries from an earlier run remain.
  LightGOs.Set(&Vars(), std::move(lights));
  EndAction(true);
}

void DespawnCheckLight::Describe(dusk::Schema<DespawnCheckLight>& s) {
  s.Field("LightGOs", &DespawnCheckLight::LightGOs);
}

// Succeeds even with nothing to return. LightGOs is not cleared, but a second run skips the
// effects already back in the pool.
void DespawnCheckLight::OnExecute() {
  BattleManager* battle = BattleManager::Current;
  if (battle && LightGOs.IsBound() && LightGOs.HasValue(&Vars()))
    for (const auto& light : LightGOs.Get(&Vars()))
      // An effect that ran out (or was returned) may already serve someone else: leave it alone.
      if (dusk::SceneObject* object = light.Get(); object && SpawnCheckLight::IsListedUse(*object))
        battle->GameFxDespawner(object, 0);
  EndAction(true);
}

// ---- Waits and cooldowns

void WaitCD::Describe(dusk::Schema<WaitCD>& s) {
  s.Field("waitTime", &WaitCD::waitTime)
      .Field("finishStatus", &WaitCD::finishStatus)
      .Field("RandomOffsetMin", &WaitCD::RandomOffsetMin)
      .Field("RandomOffsetMax", &WaitCD::RandomOffsetMax);
}

void WaitCD::OnUpdate() {
  // A fresh offset every tick: the wait ends at the first tick whose draw it has reached.
  const float offset = GameRandom().Range(RandomOffsetMin, RandomOffsetMax);
  // The factor scales the offset too: waitTime 2 with offsets 0 to 1 and factor 1.5 ends between 3
  // s and 4.5 s. Drawing every tick favours the early part of that span. Without an actor the
  // factor is 1.
  const Actor* self = Self();
  const float factor = self ? self->AttackCDFactor() : 1.0f;
  if (ElapsedTime() >= (waitTime.Get(&Vars()) + offset) * factor) EndAction(finishStatus == FinishStatus::Success);
}

void EnterCD::Describe(dusk::Schema<EnterCD>& s) { s.Field("EnterTime", &EnterCD::EnterTime); }

// Must be bound to the same variable as the EnterTime of CheckCD: a stamp at 10 s with a CD of 3
// makes that check true again from 13 s.
void EnterCD::OnExecute() {
  EnterTime.Set(&Vars(), Now());
  EndAction(true);
}

// ---- Body actions

void ForceDead::OnExecute() {
  // Ends first, because the death below stops the graph and the action must have its result by
  // then.
  EndAction(true);
  // The death stops this graph inside its own tick; the runtime unwinds it.
  Body()->ForceDead();
}

void TakeWeapon::Describe(dusk::Schema<TakeWeapon>& s) { s.Field("Index", &TakeWeapon::Index); }

// Passes the switch on as an input and ends at once, without waiting for the weapon to be ready.
void TakeWeapon::OnExecute() {
  Body()->InputTakeWeapon(Index);
  EndAction(true);
}

void SetGuideChangeCoverOnDead::OnExecute() {
  Body()->SetGuideChangeCoverOnDead();
  EndAction(true);
}

void ChangePatrolGroup::Describe(dusk::Schema<ChangePatrolGroup>& s) {
  s.Field("GroupIndex", &ChangePatrolGroup::GroupIndex);
}

}  // namespace duskline
