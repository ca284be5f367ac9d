#pragma once
// Enumerations of the game tables, stored in the tables as their numbers.

namespace duskline {

enum class WeaponMasterType {
  Pistol = 0,
  Rifle = 1,
  Shotgun = 2,
  Sniper = 3,
  RPGLauncher = 4,
  Minigun = 5,
  SubmachineGun = 6,
  GrenadeLauncher = 7,
  Bow = 8,
  Explosive = 9
};

/// Rescales a weapon's level records at load: 1.2 per grade, Special cuts attack to 60 % and prices to 85 %.
enum class WeaponGrade { Superior = 0, Rare = 1, Epic = 2, Legendary = 3, Special = 4 };

enum class WeaponUnlockType { None = 0, LevelAndMoney = 1, LoginReward = 2, ADTimes = 3, Quest = 4 };

/// The attributes a weapon shows in the shop.
enum class WeaponAttrType {
  None = 0,
  Attack = 1,
  Reload = 2,
  FrozenProb = 3,
  SingleNumber = 4,
  BulletVolume = 5,
  IgniteProb = 6,
  ExplosionProb = 7,
  ExplosionRange = 8,
  TrackingProb = 9,
  TrackingTimes = 10,
  LaserCount = 11,
  LaserRadius = 12,
  PlasmaProb = 13,
  PlasmaRadius = 14,
  PenetrateCount = 15,
  PenetrateRadius = 16,
  AdsorptionStrength = 17,
  AdsorptionRadius = 18,
  AdsorptionDuration = 19
};

/// Bits of a weapon's `FeatureMask`.
enum class WeaponFeatureType { TrackAnother = 1, Boom = 2, Split = 4, Through = 8 };

enum class ScopeMode { None = 0, Zoom = 1, Lock = 2, Scope = 3 };

/// How a weapon slot is unlocked.
enum class UnlockType {
  Unlocked = 0,
  Level = 1,
  Diamond = 2,
  Coin = 3,
  LevelAndCoin = 4,
  LevelAndDiamond = 5,
  SpinWheel = 6,
  LevelAndVideo = 7
};

enum class ActorType { Human = 0, Drone = 1, Helicopter = 2 };

enum class EnemyType { Normal = 0, Fly = 1, Bomb = 2, Propeller = 7 };

enum class UnitType { Default = 0, Door = 1, Trigger = 2 };

/// The moment at which a quest or an intervention rule is evaluated.
enum class AcceptType {
  Default = 0,
  Daily = 1,
  OtherComplete = 2,
  ShowSkill = 3,
  WaveEnemySpawn = 4,
  OnRelive = 5,
  OnStartPlay = 6
};

/// The quantity an intervention condition tests.
enum class InterveneTriggerType {
  HpPercent = 0,
  HpAbsoluteValue = 1,
  CurrentBigMapId = 2,
  CurrentWave = 3,
  ReliveTimes = 4,
  ContinuousDeathTimes = 5,
  HitByExplosiveEnemyTimes = 6,
  AnySlotWeaponId = 7,
  TalentLevelMoreThanOthers = 8,
  TalentLevel = 9,
  AreaNameA = 10,
  NewWeaponNoBattleCount = 11,
  DroneCount = 12,
  PassWaveRemainderOfThree = 13,
  NoHpLostWaveRemainderOfTen = 14,
  GrandTotalHeadShotNumber = 15,
  EmptySlotId = 16
};

enum class CurrencyType { Free = 0, Coin = 1, Diamond = 2, MaxHpPercent = 3 };

enum class BattleRandomEventType { QAndA = 0, ChooseOne = 1, Shop = 2 };

enum class TalentType { Training = 0, Study = 1 };

/// The display language; its value indexes every translation row.
enum class GameLanguage { EN = 0, CN = 1, CT = 2 };

}  // namespace duskline
