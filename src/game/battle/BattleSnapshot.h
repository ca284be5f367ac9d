#pragma once
// A battle in progress, as the profile keeps it so that it can be continued: zone, health, weapons with their loaded
// bullets, drones, throwables, the battle's bonus records and the run's counters. The profile holds at most one,
// stored as JSON text; every end of a battle clears it.

#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Schema.h"
#include "game/battle/TalentInfluenceData.h"
#include "game/characters/EffectInfluenceData.h"

namespace duskline {

/// The gun in one weapon slot.
struct WeaponStatus {
  int WeaponId = 0;
  int LoadedBulletsLeft = 0;  ///< Bullets in the magazine.

  static void Describe(dusk::Schema<WeaponStatus>& s) {
    s.Field("WeaponId", &WeaponStatus::WeaponId).Field("LoadedBulletsLeft", &WeaponStatus::LoadedBulletsLeft);
  }
};

struct BattleSnapshot {
  int CurrentAreaIndex = 0;  ///< The battle world's zone.
  int CurrentSubLevel = 0;   ///< The menu's.
  float HP = 0.0f;
  float MaxHP = 0.0f;
  int CurrentSlotId = 0;
  dusk::OrderedMap<int, duskline::WeaponStatus> WeaponStatus;  ///< Slot id -> its gun; empty slots are absent.
  std::vector<int> DroneIds;                                   ///< Actor-table ids.
  int GrenadeId = 0;                                           ///< Negative: the throwable is left as it is.
  int GrenadeRemainCount = 0;
  std::vector<int> BuffIds;         ///< The player's buffs its hits pass on; recorded only.
  std::vector<int> AttchedBuffIds;  ///< The player's attached buffs; recorded only.
  int Coin = 0;                     ///< The wallet when taken; recorded only.
  std::optional<EffectInfluenceData> BuffProperty;
  TalentInfluenceData TalentProperty;
  int LevelCacheNormalKillCount = 0;
  int LevelCacheHeadKillCount = 0;
  int LevelCacheNormalKillCoin = 0;
  int LevelCacheHeadKillCoin = 0;
  int LevelCacheDiamond = 0;
  float LevelPlayTime = 0.0f;  ///< Game seconds played in the run.
  std::vector<int> LevelUseWeaponIds;

  static void Describe(dusk::Schema<BattleSnapshot>& s) {
    using B = BattleSnapshot;
    s.Field("CurrentAreaIndex", &B::CurrentAreaIndex)
        .Field("CurrentSubLevel", &B::CurrentSubLevel)
        .Field("HP", &B::HP)
        .Field("MaxHP", &B::MaxHP)
        .Field("CurrentSlotId", &B::CurrentSlotId)
        .Field("WeaponStatus", &B::WeaponStatus)
        .Field("DroneIds", &B::DroneIds)
        .Field("GrenadeId", &B::GrenadeId)
        .Field("GrenadeRemainCount", &B::GrenadeRemainCount)
        .Field("BuffIds", &B::BuffIds)
        .Field("AttchedBuffIds", &B::AttchedBuffIds)
        .Field("Coin", &B::Coin)
        .Field("BuffProperty", &B::BuffProperty)
        .Field("TalentProperty", &B::TalentProperty)
        .Field("LevelCacheNormalKillCount", &B::LevelCacheNormalKillCount)
        .Field("LevelCacheHeadKillCount", &B::LevelCacheHeadKillCount)
        .Field("LevelCacheNormalKillCoin", &B::LevelCacheNormalKillCoin)
        .Field("LevelCacheHeadKillCoin", &B::LevelCacheHeadKillCoin)
        .Field("LevelCacheDiamond", &B::LevelCacheDiamond)
        .Field("LevelPlayTime", &B::LevelPlayTime)
        .Field("LevelUseWeaponIds", &B::LevelUseWeaponIds);
  }
};

}  // namespace duskline

namespace duskline::UserData {

/// The profile's battle in progress; none at every start (the load does not read it).
inline std::optional<BattleSnapshot> battleSnapshot;

/// Drops the snapshot and stores `null` under its key; the caller's save flushes.
void ClearBattleSnapshot();
/// Takes the running battle into the snapshot and stores it; nothing without a battle world, a player or a menu.
void SaveBattleSnapshot();
/// Applies the snapshot to the battle the menu has just set up, then flushes; nothing without a snapshot, a battle
/// world, a player or a menu.
void RestoreSnapshot();

}  // namespace duskline::UserData
