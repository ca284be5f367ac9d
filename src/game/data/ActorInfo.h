#pragma once
// Actor records ("Datas/Actors") and the special-enemy rules.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Schema.h"
#include "game/data/DataEnums.h"

namespace duskline {

/// The behaviour graphs that run an actor, by name.
struct AIConfig {
  std::vector<std::string> BTNames;
  std::vector<std::string> FSMNames;

  static void Describe(dusk::Schema<AIConfig>& s) {
    s.Field("BTNames", &AIConfig::BTNames).Field("FSMNames", &AIConfig::FSMNames);
  }
};

struct ActorInfo {
  int Id = 0;
  std::string Name;
  std::string Prefab;  ///< Template under "Avatars/".
  int HP = 0;
  int Attack = 0;
  float AttackFactor = 1.0f;
  float Speed = 0.0f;  ///< m/s, times `EnemySpeedFactor`.
  float ForceScale = 1.0f;
  bool IsBoss = false;
  bool IsHelicopter = false;
  float SpeedWithoutAnim = 0.0f;  ///< m/s
  int WeaponId = 0;
  std::string SpawnPointGroup = "21";
  float FlightHeight = 0.0f;  ///< m above the spawn point.
  bool UsePointAngle = true;
  bool DestroyOnDead = false;
  std::optional<duskline::AIConfig> AIConfig;
  bool UsePlayerTalentHp = false;
  bool UsePlayerAttack = false;
  bool SpawnIgnoreNav = false;
  ActorType Type = ActorType::Human;
  bool CantBeTarget = false;
  float OverrideGunFireRate = 0.0f;  ///< Replaces the gun's fire rate when > 0.
  bool ForceMinDamage = false;
  std::string SurvivalSoundPath;

  static void Describe(dusk::Schema<ActorInfo>& s) {
    s.Field("Id", &ActorInfo::Id)
        .Field("Name", &ActorInfo::Name)
        .Field("Prefab", &ActorInfo::Prefab)
        .Field("HP", &ActorInfo::HP)
        .Field("Attack", &ActorInfo::Attack)
        .Field("AttackFactor", &ActorInfo::AttackFactor)
        .Field("Speed", &ActorInfo::Speed)
        .Field("ForceScale", &ActorInfo::ForceScale)
        .Field("IsBoss", &ActorInfo::IsBoss)
        .Field("IsHelicopter", &ActorInfo::IsHelicopter)
        .Field("SpeedWithoutAnim", &ActorInfo::SpeedWithoutAnim)
        .Field("WeaponId", &ActorInfo::WeaponId)
        .Field("SpawnPointGroup", &ActorInfo::SpawnPointGroup)
        .Field("FlightHeight", &ActorInfo::FlightHeight)
        .Field("UsePointAngle", &ActorInfo::UsePointAngle)
        .Field("DestroyOnDead", &ActorInfo::DestroyOnDead)
        .Field("AIConfig", &ActorInfo::AIConfig)
        .Field("UsePlayerTalentHp", &ActorInfo::UsePlayerTalentHp)
        .Field("UsePlayerAttack", &ActorInfo::UsePlayerAttack)
        .Field("SpawnIgnoreNav", &ActorInfo::SpawnIgnoreNav)
        .Field("Type", &ActorInfo::Type)
        .Field("CantBeTarget", &ActorInfo::CantBeTarget)
        .Field("OverrideGunFireRate", &ActorInfo::OverrideGunFireRate)
        .Field("ForceMinDamage", &ActorInfo::ForceMinDamage)
        .Field("SurvivalSoundPath", &ActorInfo::SurvivalSoundPath);
  }
};

/// The chance, by player level, that a special enemy replaces a normal one (or a boss).
struct ActorRollInfo {
  EnemyType Type = EnemyType::Normal;
  int StartLV = 0;
  int Step = 0;  ///< 0: the chance stays at `Min`; -1: it grows as the level falls below `StartLV`.
  float Factor = 0.0f;
  float Min = 0.0f;
  float Max = 0.0f;
  bool IsBoss = false;

  bool IsActive(int level) const { return level >= StartLV; }
  /// clamp(Min + Factor x n, Min, Max), n the level steps past `StartLV`.
  float Chance(int level) const;

  static void Describe(dusk::Schema<ActorRollInfo>& s) {
    s.Field("Type", &ActorRollInfo::Type)
        .Field("StartLV", &ActorRollInfo::StartLV)
        .Field("Step", &ActorRollInfo::Step)
        .Field("Factor", &ActorRollInfo::Factor)
        .Field("Min", &ActorRollInfo::Min)
        .Field("Max", &ActorRollInfo::Max)
        .Field("IsBoss", &ActorRollInfo::IsBoss);
  }
};

struct SpecialEnemySpawnInfo {
  duskline::EnemyType EnemyType = duskline::EnemyType::Normal;
  std::vector<int> CanUseActorIds;
  std::vector<std::string> CanUseAnchorIds;
  bool IsSingleInWave = false;

  static void Describe(dusk::Schema<SpecialEnemySpawnInfo>& s) {
    s.Field("EnemyType", &SpecialEnemySpawnInfo::EnemyType)
        .Field("CanUseActorIds", &SpecialEnemySpawnInfo::CanUseActorIds)
        .Field("CanUseAnchorIds", &SpecialEnemySpawnInfo::CanUseAnchorIds)
        .Field("IsSingleInWave", &SpecialEnemySpawnInfo::IsSingleInWave);
  }
};

}  // namespace duskline
