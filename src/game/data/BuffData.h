/*
 * Describes a buff as data: the events that start and end it, what it affects, by how much and for
 * how long. BuffData is the full template, and BuffParameterInjectionInfo points to a template by
 * id and carries substitute values for a few of its numbers, each behind its own flag. Neither
 * holds any logic; applying the flags is left to the code that reads both.
 */
#pragma once
// The buff table's record and the per-sender override of one buff's parameters.

#include <string>
#include <vector>

#include "engine/scene/Schema.h"

namespace duskline {

/// When a buff fires.
enum class BuffTriggerEvent {
  // Zero is a real event here, not an unset mark. A buff without events has an empty list instead.
  AtOnce = 0,
  Attach = 1,
  OnHit = 2,
  OnThrowItemExplode = 3,
  OtherBuffTrigger = 4,
  OnFirstBulletHit = 5,
  OnHitOtherWithoutWeapon = 6,
  OnKillOther = 7,
  OnBeHit = 8,
  OnHitOther = 9,
  OnDead = 10,
  OnRelive = 11,
  BeBigHeadOnSpawn = 12,
  OnExitPlayerBigHead = 13,
  BeActorScaleOnSpawn = 14,
  OnExitPlayerActorScale = 15,
  OnWaveClear = 16,
  OnBulletExplode = 17
};

/// What a buff does.
enum class BuffType {
  // The default of both AffectType and ReferenceType in BuffData, so a record that sets neither
  // names no kind.
  None = 0,
  Damage = 1,
  DamageFactor = 2,
  Attack = 3,
  MoveSpeed = 4,
  AttackSpeed = 5,
  ReloadSpeed = 6,
  InstantReloading = 7,
  CurrentHp = 8,
  MaxHP = 9,
  RecoverHP = 10,
  FirstBullet = 11,
  LastBullet = 12,
  Protect = 13,
  TrackAnother = 14,
  Boom = 15,
  BoomUseDamage = 16,
  Split = 17,
  SpeedSlow = 18,
  Through = 19,
  TimeSlow = 20,
  OneShotKill = 21,
  Overdraft = 22,
  Drone = 23,
  FillUpGrenade = 24,
  AttachBuff = 25,
  TriggerBuff = 26,
  AddCanAddToOtherBuff = 27,
  AddCanAddToOtherBuffIncludeMirroe = 28,
  DefaultAttack = 29,
  DefaultHp = 30,
  DefaultAmmo = 31,
  RecoverHpOnLevelup = 32,
  MiddleWeaponMaster = 33,
  LightWeaponMaster = 34,
  HeavyWeaponMaster = 35,
  DamageReduction = 36,
  Bombarded = 37,
  Advantage = 38,
  TalentTimeIsMoney = 39,
  Charm = 40,
  Greed = 41,
  Key = 42,
  PowerSupply = 43,
  CritPower = 44,
  KillRecoverHP = 45,
  RecoverHpFactor = 46,
  ThreeStarSkillAppearFactor = 47,
  BattleCoinFactor = 48,
  DefaultDrone = 49,
  AttackFactorBySelfHp = 50,
  CoverToFireSpeed = 51,
  StudyThrowPropCount = 52,
  StudyFillUpThrowProp = 53,
  StudyAttachBuff = 54,
  AUTOFire = 55,
  DOT = 56,
  Sleep = 57,
  Stun = 58,
  PlayerMirror = 59,
  HOT = 60,
  Summon = 61,
  DroneDouble = 62,
  DroneDoubleAttack = 63,
  DroneFastCD = 64,
  OtherBuffProbFactor = 65,
  Fear = 66,
  Frozen = 67,
  AdditionalThrowMax = 68,
  AdditionalBuffDuration = 69,
  AdditionalBuffDurationSpecial = 70,
  DamageOverflowFactor = 71,
  AttackFactor = 72,
  HpIgnoreMax = 73,
  OneHitKillTriggerOther = 74,
  HideMesh = 75,
  Transparent = 76,
  Blind = 77,
  Relive = 78,
  ExplosionDamageReduction = 79,
  Invincible = 80,
  SlaveLifeFactor = 81,
  BigHead = 82,
  BeBigHead = 83,
  ActorScale = 84,
  BeActorScale = 85,
  CoinFactor = 86,
  MagazineSize = 87,
  // The values run from 0 to 88 without a gap. Give a new kind the next number; renumbering an old
  // one would change the meaning of any row that stores it.
  TempWeapon = 88
};

enum class SummonType { Actor = 0, Prop = 1 };

struct BuffData {
  int Id = 0;
  std::string Name;
  std::string Desc;
  // A list, so one buff can name several events.
  std::vector<BuffTriggerEvent> TriggerEvents;
  BuffType AffectType = BuffType::None;
  // One integer serves several meanings, so it can be read correctly only together with
  // AffectType.
  int AffectValue = 0;  ///< Flat amount, or the id of the actor, weapon or buff the kind names.
  // This member, SummonForceFactor and Prob start at 1, while the radius and the times start at 0.
  // A record that leaves them out therefore has full factors, not zeroed ones.
  float AffectPercent = 1.0f;
  float SummonRadius = 0.0f;
  float SummonForceFactor = 1.0f;
  // Uses the same enumeration as AffectType but is a separate choice; setting one leaves the other
  // at None.
  BuffType ReferenceType = BuffType::None;
  float Interval = 0.0f;  ///< s: cooldown after exit, tick period, cycle period.
  // The default of 0 is not endless: a buff without an end needs a negative value such as -1.
  float Duration = 0.0f;  ///< s; negative: endless.
  float Prob = 1.0f;
  std::vector<std::string> EffectPaths;
  std::vector<std::string> ExitEffectPaths;
  std::vector<int> UIEffectIndexs;
  // This list and the next hold ids only, so the buffs they name have to be looked up separately.
  std::vector<int> AdditionalBuffIds;
  std::vector<int> AttachBuffIds;
  // Draws on the same events as TriggerEvents, so a new BuffTriggerEvent value can be listed for
  // the start or the end of a buff.
  std::vector<BuffTriggerEvent> ExitEvents;
  // The member has the name of its type, which hides the enumeration inside the struct; the
  // duskline:: prefix is needed to reach it.
  duskline::SummonType SummonType = duskline::SummonType::Actor;
  std::string SummonPropPath;
  bool CyclePassiveBuff = false;
  bool DespawnSlaveOnExitSummonBuff = false;
  bool DontChangeTarget = false;
  std::string Icon;
  bool IgnoreBoss = false;

  static void Describe(dusk::Schema<BuffData>& s) {
    s.Field("Id", &BuffData::Id)
        .Field("Name", &BuffData::Name)
        .Field("Desc", &BuffData::Desc)
        .Field("TriggerEvents", &BuffData::TriggerEvents)
        .Field("AffectType", &BuffData::AffectType)
        .Field("AffectValue", &BuffData::AffectValue)
        .Field("AffectPercent", &BuffData::AffectPercent)
        .Field("SummonRadius", &BuffData::SummonRadius)
        .Field("SummonForceFactor", &BuffData::SummonForceFactor)
        .Field("ReferenceType", &BuffData::ReferenceType)
        .Field("Interval", &BuffData::Interval)
        .Field("Duration", &BuffData::Duration)
        .Field("Prob", &BuffData::Prob)
        .Field("EffectPaths", &BuffData::EffectPaths)
        .Field("ExitEffectPaths", &BuffData::ExitEffectPaths)
        .Field("UIEffectIndexs", &BuffData::UIEffectIndexs)
        .Field("AdditionalBuffIds", &BuffData::AdditionalBuffIds)
        .Field("AttachBuffIds", &BuffData::AttachBuffIds)
        .Field("ExitEvents", &BuffData::ExitEvents)
        .Field("SummonType", &BuffData::SummonType)
        .Field("SummonPropPath", &BuffData::SummonPropPath)
        .Field("CyclePassiveBuff", &BuffData::CyclePassiveBuff)
        .Field("DespawnSlaveOnExitSummonBuff", &BuffData::DespawnSlaveOnExitSummonBuff)
        .Field("DontChangeTarget", &BuffData::DontChangeTarget)
        .Field("Icon", &BuffData::Icon)
        .Field("IgnoreBoss", &BuffData::IgnoreBoss);
  }
};

/// Replaces the flagged parameters of the buff template `StaticBuffTemplateId` for one sender.
struct BuffParameterInjectionInfo {
  // If the template has AffectValue 10 and Prob 1, an override with IsReplaceProb set and
  // ReplaceProb 0.25 gives Prob 0.25 and leaves AffectValue at 10.
  int StaticBuffTemplateId = 0;
  // The separate flag lets 0 be a real replacement: a 0 with the flag set replaces the value, and
  // a 0 without it means the template's value stays.
  bool IsReplaceAffectValue = false;
  int ReplaceAffectValue = 0;
  bool IsReplaceAffectPercent = false;
  float ReplaceAffectPercent = 0.0f;
  bool IsReplaceProb = false;
  float ReplaceProb = 0.0f;
  bool IsReplaceSummonRadius = false;
  float ReplaceSummonRadius = 0.0f;
  // The last of five replaceable parameters. Others, such as Duration and Interval, have no pair
  // here and come from the template.
  bool IsReplaceSummonForceFactor = false;
  float ReplaceSummonForceFactor = 0.0f;

  // Flag and value are separate keys, so a row that gives only ReplaceProb leaves its flag false
  // and replaces nothing.
  static void Describe(dusk::Schema<BuffParameterInjectionInfo>& s) {
    using B = BuffParameterInjectionInfo;
    s.Field("StaticBuffTemplateId", &B::StaticBuffTemplateId)
        .Field("IsReplaceAffectValue", &B::IsReplaceAffectValue)
        .Field("ReplaceAffectValue", &B::ReplaceAffectValue)
        .Field("IsReplaceAffectPercent", &B::IsReplaceAffectPercent)
        .Field("ReplaceAffectPercent", &B::ReplaceAffectPercent)
        .Field("IsReplaceProb", &B::IsReplaceProb)
        .Field("ReplaceProb", &B::ReplaceProb)
        .Field("IsReplaceSummonRadius", &B::IsReplaceSummonRadius)
        .Field("ReplaceSummonRadius", &B::ReplaceSummonRadius)
        .Field("IsReplaceSummonForceFactor", &B::IsReplaceSummonForceFactor)
        .Field("ReplaceSummonForceFactor", &B::ReplaceSummonForceFactor);
  }
};

}  // namespace duskline
