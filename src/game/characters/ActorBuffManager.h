#pragma once
// The buff engine of one actor. Trigger events first end the buffs that exit on them and then add the buffs that
// react to them, after a per-buff cooldown and a chance; running buffs enter, may tick, last their duration and
// exit; attached buffs carry chains. The stat queries of the actor aggregate the running buffs here.
//
// Bus events: "EventOnBuffTimerEnter" and "EventOnBuffTimerExit" carry the `BuffInstance` (the enter only for the
// player's timed buffs, the exit for any actor's), the two close-aim events the owner's `Actor*`,
// "EventShowBuffUIEffect" (int index, bool true); the others have no payload.
//
// Lists are walked by index with their length read again at every step: entries may add, remove, kill the owner
// or fire further events while a walk is in progress. Instances are shared, so removing one twice is harmless.

#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/characters/DynamicBuffData.h"
#include "game/data/BuffData.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class Actor;
struct Hit;

class ActorBuffManager {
 public:
  ActorBuffManager();
  ~ActorBuffManager();
  ActorBuffManager(const ActorBuffManager&) = delete;
  ActorBuffManager& operator=(const ActorBuffManager&) = delete;

  dusk::Ref<Actor> owner;
  std::vector<int> canAddToOtherBuffIds;  ///< Pass-on list: carried by the owner's hits to their victims.
  std::vector<int> currentAttachedBuffIds;
  std::vector<BuffInstance> buffDatasAttachedActor;
  std::vector<BuffInstance> removeAttachedBuffsTemp;
  std::vector<BuffInstance> runningBuffs;
  std::vector<BuffInstance> removeBuffsTemp;
  std::unordered_map<int, float> buffLastExitTimeDic;  ///< Buff id -> game time of its last exit here.
  int hideMeshBuffCount = 0;
  int transparentCount = 0;
  int blindCount = 0;

  /// Binds the owner and attaches the default buffs.
  void Init(Actor& actor);
  void AttachBuffToActor(int buffId, dusk::SceneObject* sender, DynamicBuffData* buffHolder);
  void DeattachBuffFromActor(const BuffInstance& instance);
  void AddCanAddToOtherBuff(int id);
  /// Takes the first occurrence of the id out of the pass-on list.
  void RemoveCanAddToOtherBuff(int id);
  const std::vector<int>& GetAttachedBuffIds() const { return canAddToOtherBuffIds; }
  /// `buffDatas` may be none; `attacker` is the sender.
  void TriggerBuff(BuffTriggerEvent triggerEvent, const std::vector<int>* buffDatas, dusk::SceneObject* attacker,
                   const Hit& hit, bool mustTrigger);
  void AddBuff(const BuffData& buffData, dusk::SceneObject* attacker, const Hit& hit, DynamicBuffData* buffHolder);
  void RemoveBuff(const BuffInstance& instance);
  void RemoveBuffByTriggerEvent(BuffTriggerEvent triggerEvent);
  static void ParameterInjection(BuffData& buffData, const Actor* sender);
  void EnterBuff(const BuffInstance& instance);
  void ExitBuff(const BuffInstance& instance);
  void OnUpdate();
  /// Ends every running buff with its exit work; attached buffs stay.
  void OnDestroy();
  /// Returns the held effects of every buff, without any other exit work (an actor other than the player ends).
  void DespawnAllEffects();
  float GetAffectData(const DynamicBuffData& instance) const;
  void SpawnEffects(DynamicBuffData& instance);
  void DespawnEffects(DynamicBuffData& instance);
  void SpawnExitEffects(DynamicBuffData& instance);

  // ---- Aggregations over the running buffs
  float GetDamageFactor() const { return Sum(BuffType::DamageFactor); }
  float GetReloadSpeed() const { return Sum(BuffType::ReloadSpeed); }
  float GetOneShotKillProb() const { return Sum(BuffType::OneShotKill); }
  float GetExplosionDamageReduction() const { return Sum(BuffType::ExplosionDamageReduction); }
  float CoinFactor() const { return Sum(BuffType::CoinFactor); }
  float GetAdditionBuffDuration() const { return Sum(BuffType::AdditionalBuffDuration); }
  float GetAdditionalBuffDurationSpecial() const { return Sum(BuffType::AdditionalBuffDurationSpecial); }
  int GetAdditionalAttack() const;
  int GetAdditionalThrowMax() const;
  int GetAdditionalMagazineSize() const;
  float GetAttackFactor() const { return 1.0f + Sum(BuffType::AttackFactor); }
  float GetDamageOverflowFactor() const { return 1.0f + Sum(BuffType::DamageOverflowFactor); }
  float GetSlaveLifeFactor() const { return 1.0f + Sum(BuffType::SlaveLifeFactor); }
  float ActorScaleFactor() const { return 1.0f + Sum(BuffType::ActorScale); }
  float GetBuffProbFactor() const;
  float GetSlowDown() const;
  bool IsInstantReloading() const { return Any(BuffType::InstantReloading); }
  bool IsTrackAnother() const { return Any(BuffType::TrackAnother); }
  bool IsSplitBullet() const { return Any(BuffType::Split); }
  bool IsThroughBullet() const { return Any(BuffType::Through); }
  bool IsOverdraft() const { return Any(BuffType::Overdraft); }
  bool IsOneHitKillTriggerOther() const { return Any(BuffType::OneHitKillTriggerOther); }
  bool IsInvincible() const { return Any(BuffType::Invincible); }
  bool IsFear() const { return Any(BuffType::Fear); }
  bool IsFrozen() const { return Any(BuffType::Frozen); }
  bool IsBigHead() const { return Any(BuffType::BigHead); }
  bool IsLoseControl() const;

 private:
  /// The table record of a buff id; logs and answers nullptr for an id without one.
  static const BuffData* Record(int id);
  dusk::SceneObject* OwnerObject() const;
  float Sum(BuffType type) const;
  bool Any(BuffType type) const;
  bool OwnerAlive() const;
  float RealDurationFor(const BuffData& data, dusk::SceneObject* sender) const;
  /// Steps a, b, d, e and f of a trigger: whether `data` may be added now by this event.
  bool PassesTrigger(const BuffData& data, BuffTriggerEvent triggerEvent, float factor, bool mustTrigger) const;
  void EnterSummon(DynamicBuffData& instance, float amount);
  void EnterDrone(DynamicBuffData& instance);
  void EnterMirror(DynamicBuffData& instance);
  void EnterBoom(DynamicBuffData& instance, float damage, bool useRecordAttack);
  void SetSlave(DynamicBuffData& instance, dusk::SceneObject& slave);
  void EndSlave(DynamicBuffData& instance);
  void SpawnEffectList(DynamicBuffData& instance, const std::vector<std::string>& paths, bool hold);

  mutable bool inSpecialReference_ = false;  ///< Working out the special duration bonus's reference.
};

}  // namespace duskline
