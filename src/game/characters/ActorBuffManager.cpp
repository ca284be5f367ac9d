/*
 * Runs the buffs of one actor in two lists: attached buffs, which wait as sources of chained
 * buffs, and running buffs, which change stats or tick. An event enters through `TriggerBuff`,
 * which first ends the buffs that exit on it, then tests the offered ids and the chains of
 * attached buffs, and passes the winners to `AddBuff`. `OnUpdate` ticks DOT and HOT buffs, repeats
 * cyclic passives and ends what has run out. Stat queries work from the running list at each call,
 * with no cached totals. `Init` must come first, since without an owner no event is taken.
 */
#include "game/characters/ActorBuffManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Actor.h"
#include "game/characters/Hit.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"

namespace duskline {

namespace {

float Now() { return GameHelper::GameTime(); }

bool HasEvent(const std::vector<BuffTriggerEvent>& events, BuffTriggerEvent e) {
  return std::find(events.begin(), events.end(), e) != events.end();
}

}  // namespace

// A missing entry and an empty one are treated alike: a warning, and nullptr, on which callers
// skip the buff.
const BuffData* ActorBuffManager::Record(int id) {
  BuffData* const* record = GameDataManager::BuffDataDic.Find(id);
  if (!record || !*record) {
    dusk::log::Warning("buff {} has no record and is skipped", id);
    return nullptr;
  }
  return *record;
}

ActorBuffManager::ActorBuffManager() = default;
ActorBuffManager::~ActorBuffManager() = default;

// The default buffs have the actor itself as sender. `AttachBuffToActor` ignores an owner that is
// not alive, so the actor must already count as alive here or it gets none of them.
void ActorBuffManager::Init(Actor& actor) {
  owner = &actor;
  hideMeshBuffCount = transparentCount = blindCount = 0;
  const std::vector<int> ids = StaticDatas::DefaultBuffAttachedIds;
  for (int id : ids) AttachBuffToActor(id, &actor.Owner(), nullptr);
}

// False also before `Init` and once the owner is gone.
bool ActorBuffManager::OwnerAlive() const {
  const Actor* a = owner.Get();
  return a && a->IsAlive();
}

dusk::SceneObject* ActorBuffManager::OwnerObject() const {
  const Actor* a = owner.Get();
  return a ? &a->Owner() : nullptr;
}

// Only a positive duration is lengthened by the sender's bonus: 5 s with a bonus of 2 s lasts 7 s.
// Zero and negative values pass unchanged, because `OnUpdate` gives them a meaning of their own:
// zero ends at the next check, negative has no time limit.
float ActorBuffManager::RealDurationFor(const BuffData& data, dusk::SceneObject* sender) const {
  float duration = data.Duration;
  if (duration > 0 && sender)
    if (const Actor* actor = sender->GetComponent<Actor>()) duration += actor->GetAdditionBuffDuration();
  return duration;
}

// Attaching the same id twice makes two instances, each with its own timer; unlike `AddBuff`,
// nothing is refreshed. A holder is given the instance so that it can find it again later.
void ActorBuffManager::AttachBuffToActor(int buffId, dusk::SceneObject* sender, DynamicBuffData* buffHolder) {
  if (!OwnerAlive()) return;
  const BuffData* record = Record(buffId);
  if (!record) return;
  auto instance = std::make_shared<DynamicBuffData>();
  instance->AddTime = Now();
  instance->LastTriggerTime = -1000.0f;
  instance->StaticData = *record;
  instance->Sender = sender;
  instance->RealDuration = RealDurationFor(*record, sender);
  buffDatasAttachedActor.push_back(instance);
  if (buffHolder) buffHolder->BindAttachedBuffs.push_back(instance);
  // The id list names an id once, however many instances of it are attached.
  if (std::find(currentAttachedBuffIds.begin(), currentAttachedBuffIds.end(), buffId) == currentAttachedBuffIds.end())
    currentAttachedBuffIds.push_back(buffId);
  if (!record->AdditionalBuffIds.empty()) {
    // The chain is fired at once and the cycle starts from now, so a cyclic buff attached at 10 s
    // with an interval of 3 s fires at 10 and next from 13. Without this line the old time stamp
    // would make it fire again at the next update.
    instance->LastTriggerTime = Now();
    const std::vector<int> ids = record->AdditionalBuffIds;
    TriggerBuff(BuffTriggerEvent::OtherBuffTrigger, &ids, OwnerObject(), Hit{}, false);
  }
  const Actor* a = owner.Get();
  // Only the player's buffs with a positive duration are announced to the timer display.
  if (a && a->IsPlayer() && instance->RealDuration > 0)
    EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerEnter, instance);
}

void ActorBuffManager::DeattachBuffFromActor(const BuffInstance& instance) {
  // `instance` may be an entry of a list this erases: the copy keeps the buff alive to the end.
  BuffInstance keep = instance;  // NOLINT(performance-unnecessary-copy-initialization)
  auto it = std::find(buffDatasAttachedActor.begin(), buffDatasAttachedActor.end(), keep);
  if (it != buffDatasAttachedActor.end()) {
    buffDatasAttachedActor.erase(it);
    auto id = std::find(currentAttachedBuffIds.begin(), currentAttachedBuffIds.end(), keep->StaticData.Id);
    if (id != currentAttachedBuffIds.end()) currentAttachedBuffIds.erase(id);
  }
  // Goes out for each owner and duration, while the enter event is sent only for the player's
  // timed buffs, so listeners must expect exits of buffs they were never told about.
  EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerExit, keep);
}

// Keeps each id once. A dead owner gains none, though `RemoveCanAddToOtherBuff` still works for
// it.
void ActorBuffManager::AddCanAddToOtherBuff(int id) {
  if (!OwnerAlive()) return;
  if (std::find(canAddToOtherBuffIds.begin(), canAddToOtherBuffIds.end(), id) == canAddToOtherBuffIds.end())
    canAddToOtherBuffIds.push_back(id);
}

void ActorBuffManager::RemoveCanAddToOtherBuff(int id) {
  auto it = std::find(canAddToOtherBuffIds.begin(), canAddToOtherBuffIds.end(), id);
  if (it != canAddToOtherBuffIds.end()) canAddToOtherBuffIds.erase(it);
}

// The cooldown and the event must fit even when `mustTrigger` is set; that flag skips only the
// chance. The interval counts from the last exit of this id: after an exit at 20 s, an interval of
// 5 s refuses it until 25 s. For the roll, a factor of 1.5 and a `Prob` of 0.2 make 0.3.
bool ActorBuffManager::PassesTrigger(const BuffData& data, BuffTriggerEvent triggerEvent, float factor,
                                     bool mustTrigger) const {
  auto exit = buffLastExitTimeDic.find(data.Id);
  // An id without a recorded exit gets a time far in the past, so the cooldown does not hold back
  // its first use.
  const float lastExit = exit != buffLastExitTimeDic.end() ? exit->second : -10000.0f;
  if (Now() - lastExit < data.Interval) return false;
  if (!HasEvent(data.TriggerEvents, triggerEvent)) return false;
  if (mustTrigger) return true;
  // A chance of 0 (or a sender's factor of 0) never adds the buff.
  return RollChance(factor * data.Prob);
}

void ActorBuffManager::TriggerBuff(BuffTriggerEvent triggerEvent, const std::vector<int>* buffDatas,
                                   dusk::SceneObject* attacker, const Hit& hit, bool mustTrigger) {
  if (!owner) return;
  // A dead owner still answers to its own death, so buffs that act on dying can start; every other
  // event is dropped.
  if (!OwnerAlive() && triggerEvent != BuffTriggerEvent::OnDead) return;
  // The attacker may die in an entry below; a handle reads as none once it is gone.
  const dusk::Ref<dusk::SceneObject> sender(attacker);
  const Hit hitCopy = hit;  // NOLINT(performance-unnecessary-copy-initialization): `hit` may go with its sender
  // The ids are copied because the caller's list may belong to something that changes while the
  // buffs below are added.
  const std::vector<int> listed = buffDatas ? *buffDatas : std::vector<int>{};
  // Endings come before additions, so a buff added by this event is not ended by the same event.
  RemoveBuffByTriggerEvent(triggerEvent);

  Actor* senderActor = attacker ? attacker->GetComponent<Actor>() : nullptr;
  const dusk::Ref<Actor> senderRef(senderActor);
  // Read once before buffs are added, so nothing started by this call alters the chances of the
  // rest. Without a sending actor the factor is 1.
  const float factor = senderActor ? senderActor->GetBuffProbFactor() : 1.0f;
  for (int id : listed) {
    const BuffData* record = Record(id);
    if (!record) continue;
    // The sender's overrides go into a copy, as the table record is shared by all actors.
    BuffData copy = *record;
    if (const Actor* s = senderRef.Get()) ParameterInjection(copy, s);
    if (!PassesTrigger(copy, triggerEvent, factor, mustTrigger)) continue;
    AddBuff(copy, sender.Get(), hitCopy, nullptr);
  }

  // Chains of the attached buffs test the table records themselves, without the sender's overrides.
  for (size_t i = 0; i < buffDatasAttachedActor.size(); ++i) {
    // Adding a buff can change the list during the walk. The index and the copied pointer stay
    // valid then, where an iterator or a reference might not; entries appended meanwhile are
    // reached too.
    const BuffInstance attached = buffDatasAttachedActor[i];
    const std::vector<int> chain = attached->StaticData.AdditionalBuffIds;
    for (int id : chain) {
      const BuffData* record = Record(id);
      if (!record) continue;
      if (!PassesTrigger(*record, triggerEvent, factor, mustTrigger)) continue;
      AddBuff(*record, sender.Get(), hitCopy, nullptr);
    }
  }
}

// An id runs at most once through here: a repeat refreshes the running instance, otherwise a new
// one is made and started.
void ActorBuffManager::AddBuff(const BuffData& buffData, dusk::SceneObject* attacker, const Hit& hit,
                               DynamicBuffData* buffHolder) {
  if (buffData.IgnoreBoss) return;
  Hit cached = hit;
  // The stored hit names the sender passed in, which need not be the attacker the hit arrived
  // with.
  cached.Attacker = attacker;
  const float duration = RealDurationFor(buffData, attacker);
  const Actor* a = owner.Get();
  const bool isPlayer = a && a->IsPlayer();

  bool refreshed = false;
  for (size_t i = 0; i < runningBuffs.size(); ++i) {
    const BuffInstance running = runningBuffs[i];
    if (running->StaticData.Id != buffData.Id) continue;
    // A refresh renews sender, hit and time but does not enter the buff again, so its effect is
    // not applied twice. `StaticData` stays as it was at the first add, including the overrides of
    // that time.
    running->Sender = attacker;
    running->AddTime = Now();
    // The old time stamp makes a refreshed DOT or HOT buff due at the next update instead of
    // waiting out its interval.
    running->LastTriggerTime = -1000.0f;
    running->CachedHit = cached;
    running->RealDuration = duration;
    if (buffHolder) buffHolder->BindTriggeredBuffs.push_back(running);
    if (isPlayer && running->RealDuration > 0) EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerEnter, running);
    refreshed = true;
  }
  if (refreshed) return;

  auto instance = std::make_shared<DynamicBuffData>();
  instance->AddTime = Now();
  instance->LastTriggerTime = -1000.0f;
  instance->StaticData = buffData;
  instance->Sender = attacker;
  instance->CachedHit = cached;
  instance->RealDuration = duration;
  if (buffHolder) buffHolder->BindTriggeredBuffs.push_back(instance);
  // Listed before it is entered, so stat queries made while entering already count it.
  runningBuffs.push_back(instance);
  // DOT and HOT buffs are not entered here; `OnUpdate` does that on each tick, the first one at
  // the next update. Entering them here as well would give an extra tick.
  if (buffData.AffectType != BuffType::DOT && buffData.AffectType != BuffType::HOT) EnterBuff(instance);
  if (isPlayer && instance->RealDuration > 0) EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerEnter, instance);
}

void ActorBuffManager::RemoveBuff(const BuffInstance& instance) {
  // `instance` may be an entry of a list this erases: the copy keeps the buff alive to the end.
  BuffInstance keep = instance;  // NOLINT(performance-unnecessary-copy-initialization)
  auto it = std::find(runningBuffs.begin(), runningBuffs.end(), keep);
  // Taken off the list before `ExitBuff`, so stat queries made while leaving no longer count it.
  if (it != runningBuffs.end()) runningBuffs.erase(it);
  ExitBuff(keep);
  EventDispatcher::TriggerEvent(Texts::EventOnBuffTimerExit, keep);
}

void ActorBuffManager::RemoveBuffByTriggerEvent(BuffTriggerEvent triggerEvent) {
  // The matches are collected first because `RemoveBuff` and `DeattachBuffFromActor` erase from
  // the very lists being walked.
  std::vector<BuffInstance> ending;
  for (const BuffInstance& b : runningBuffs)
    if (HasEvent(b->StaticData.ExitEvents, triggerEvent)) ending.push_back(b);
  for (const BuffInstance& b : ending) RemoveBuff(b);
  ending.clear();
  for (const BuffInstance& b : buffDatasAttachedActor)
    if (HasEvent(b->StaticData.ExitEvents, triggerEvent)) ending.push_back(b);
  for (const BuffInstance& b : ending) DeattachBuffFromActor(b);
}

// Replaces only the fields whose flag is set, so an override can set a value to 0 on purpose.
// Callers must pass a copy of the record, since the data is changed in place.
void ActorBuffManager::ParameterInjection(BuffData& buffData, const Actor* sender) {
  if (!sender) return;
  const BuffParameterInjectionInfo* info = sender->FindInjection(buffData.Id);
  if (!info) return;
  if (info->IsReplaceAffectValue) buffData.AffectValue = info->ReplaceAffectValue;
  if (info->IsReplaceAffectPercent) buffData.AffectPercent = info->ReplaceAffectPercent;
  if (info->IsReplaceProb) buffData.Prob = info->ReplaceProb;
  if (info->IsReplaceSummonRadius) buffData.SummonRadius = info->ReplaceSummonRadius;
  if (info->IsReplaceSummonForceFactor) buffData.SummonForceFactor = info->ReplaceSummonForceFactor;
}

void ActorBuffManager::OnUpdate() {
  // Nothing ticks or runs out while the owner is dead. Time still counts from `AddTime`, so what
  // expired meanwhile ends at the first update after a revival.
  if (!OwnerAlive()) return;
  const float now = Now();
  removeBuffsTemp.clear();
  for (size_t i = 0; i < runningBuffs.size(); ++i) {
    const BuffInstance b = runningBuffs[i];
    const BuffType type = b->StaticData.AffectType;
    if ((type == BuffType::DOT || type == BuffType::HOT) && now - b->LastTriggerTime >= b->StaticData.Interval)
      EnterBuff(b);
    // A buff added at 10 s with a duration of 4 s is due from 14 s; one of 0 s is due at the first
    // check, and a negative one never ends by time. The tick above comes first, so a buff can
    // still act in the update that ends it.
    if (b->RealDuration >= 0 && now - b->AddTime >= b->RealDuration) removeBuffsTemp.push_back(b);
  }
  for (size_t i = 0; i < removeBuffsTemp.size(); ++i) RemoveBuff(removeBuffsTemp[i]);
  removeBuffsTemp.clear();

  removeAttachedBuffsTemp.clear();
  for (size_t i = 0; i < buffDatasAttachedActor.size(); ++i) {
    const BuffInstance b = buffDatasAttachedActor[i];
    b->FirstTriggerOver = true;
    // Only cyclic attached buffs with a chain repeat. Their ids go through `TriggerBuff` as if
    // newly offered, so chance and cooldown apply on each round.
    if (b->StaticData.CyclePassiveBuff && !b->StaticData.AdditionalBuffIds.empty() &&
        now - b->LastTriggerTime >= b->StaticData.Interval) {
      b->LastTriggerTime = now;
      const std::vector<int> ids = b->StaticData.AdditionalBuffIds;
      TriggerBuff(BuffTriggerEvent::OtherBuffTrigger, &ids, OwnerObject(), Hit{}, false);
    }
    if (b->RealDuration >= 0 && now - b->AddTime >= b->RealDuration) removeAttachedBuffsTemp.push_back(b);
  }
  for (size_t i = 0; i < removeAttachedBuffsTemp.size(); ++i) DeattachBuffFromActor(removeAttachedBuffsTemp[i]);
  removeAttachedBuffsTemp.clear();
}

// Ends the running buffs one by one so that each goes through `ExitBuff`. It walks a copy because
// `RemoveBuff` erases from the list, and has no alive test, so it also works for a dead owner.
void ActorBuffManager::OnDestroy() {
  const std::vector<BuffInstance> running = runningBuffs;
  for (const BuffInstance& b : running) RemoveBuff(b);
}

void ActorBuffManager::DespawnAllEffects() {
  for (const BuffInstance& b : runningBuffs) DespawnEffects(*b);
  for (const BuffInstance& b : buffDatasAttachedActor) DespawnEffects(*b);
}

// The strength of a buff is a share of its reference plus a fixed amount: for a hit of 50 with a
// percentage of 0.5 and a value of 5 it is 25 + 5 = 30. Health references are read at the time of
// the call, so the result can change while the buff runs; without an owner they count as 0.
float ActorBuffManager::GetAffectData(const DynamicBuffData& instance) const {
  const BuffData& d = instance.StaticData;
  const Actor* a = owner.Get();
  switch (d.ReferenceType) {
    case BuffType::Damage: return instance.CachedHit.Damage * d.AffectPercent + static_cast<float>(d.AffectValue);
    case BuffType::CurrentHp: return (a ? a->Health() : 0.0f) * d.AffectPercent + static_cast<float>(d.AffectValue);
    case BuffType::MaxHP: return (a ? a->MaxHealth() : 0.0f) * d.AffectPercent + static_cast<float>(d.AffectValue);
    case BuffType::AdditionalBuffDurationSpecial: {
      // A duration buff that itself refers to the special bonus would ask for its own sum: it counts as none.
      if (inSpecialReference_) return 0.0f;
      inSpecialReference_ = true;
      const float sum = Sum(BuffType::AdditionalBuffDuration);
      inSpecialReference_ = false;
      // Twice the summed duration bonus, with a floor of 10 for small sums: a sum of 4 gives 10, a
      // sum of 12 gives 24.
      return sum < 10.0f ? 10.0f : 2.0f * sum;
    }
    default: return d.AffectPercent + static_cast<float>(d.AffectValue);
  }
}

// ---- Effects

void ActorBuffManager::SpawnEffectList(DynamicBuffData& instance, const std::vector<std::string>& paths, bool hold) {
  const Actor* a = owner.Get();
  if (!a) return;
  const dusk::Vec3 at = a->FeetPosition();
  for (const std::string& path : paths) {
    EffectHandle held = EffectHandler::SpawnBound(path, *a, at, dusk::kIdentity);
    if (held && hold) instance.Effects.push_back(held);
  }
}

void ActorBuffManager::SpawnEffects(DynamicBuffData& instance) {
  // An instance that already holds effects gets no second set, so a buff entered on every tick
  // does not pile them up. The interface effects below are announced on each call.
  if (instance.Effects.empty()) SpawnEffectList(instance, instance.StaticData.EffectPaths, true);
  for (int index : instance.StaticData.UIEffectIndexs)
    EventDispatcher::TriggerEvent(Texts::EventShowBuffUIEffect, index, true);
}

void ActorBuffManager::DespawnEffects(DynamicBuffData& instance) {
  // Handles belong to one use of each pooled effect: a second call, or one after the effect left, does nothing.
  for (const EffectHandle& handle : instance.Effects)
    if (EffectHandler* effect = handle.Get(); effect && effect->Life <= 0) effect->DespawnNow();
}

void ActorBuffManager::SpawnExitEffects(DynamicBuffData& instance) {
  if (instance.Effects.empty()) SpawnEffectList(instance, instance.StaticData.ExitEffectPaths, false);
}

// ---- Aggregations

float ActorBuffManager::Sum(BuffType type) const {
  float sum = 0.0f;
  for (const BuffInstance& b : runningBuffs)
    if (b->StaticData.AffectType == type) sum += GetAffectData(*b);
  return sum;
}

bool ActorBuffManager::Any(BuffType type) const {
  for (const BuffInstance& b : runningBuffs)
    if (b->StaticData.AffectType == type) return true;
  return false;
}

// Each buff is rounded up before adding, so two buffs of 0.4 give 2, where rounding the total of
// 0.8 would give 1.
int ActorBuffManager::GetAdditionalAttack() const {
  int sum = 0;
  for (const BuffInstance& b : runningBuffs)
    if (b->StaticData.AffectType == BuffType::Attack) sum += dusk::CeilToInt(GetAffectData(*b));
  return sum;
}

// Rounded to the nearest whole number buff by buff: two buffs of 0.4 add nothing.
int ActorBuffManager::GetAdditionalThrowMax() const {
  int sum = 0;
  for (const BuffInstance& b : runningBuffs)
    if (b->StaticData.AffectType == BuffType::AdditionalThrowMax) sum += dusk::RoundToInt(GetAffectData(*b));
  return sum;
}

// The fraction of each buff is cut off before adding, so two buffs of 1.9 give 2, not 3.
int ActorBuffManager::GetAdditionalMagazineSize() const {
  int sum = 0;
  for (const BuffInstance& b : runningBuffs)
    if (b->StaticData.AffectType == BuffType::MagazineSize) sum += dusk::TruncToInt(GetAffectData(*b));
  return sum;
}

// Held at 0 from below, so penalties summing to -1.5 stop buffs altogether instead of giving a
// negative chance.
float ActorBuffManager::GetBuffProbFactor() const { return std::max(0.0f, 1.0f + Sum(BuffType::OtherBuffProbFactor)); }

// Returns the share of speed that is left, not the loss: slows of 0.5 and 0.2 leave 0.5 x 0.8 =
// 0.4, and without a slow it is 1.
float ActorBuffManager::GetSlowDown() const {
  float product = 1.0f;
  for (const BuffInstance& b : runningBuffs)
    if (b->StaticData.AffectType == BuffType::SpeedSlow) product *= 1.0f - GetAffectData(*b);
  return std::max(0.0f, product);
}

bool ActorBuffManager::IsLoseControl() const {
  return Any(BuffType::Sleep) || Any(BuffType::Stun) || Any(BuffType::Frozen);
}

}  // namespace duskline
