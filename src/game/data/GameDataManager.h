#pragma once
// The static game tables, their indexes, a few run-wide counters and the small lookups over them.
//
// The tables are loaded once, at start-up, and live for the process. Records are shared by reference: every index
// points into the table that owns the record, and no table changes size after the load, so a record's address is
// the same for the whole process. Records are read-only apart from a gun's `Attack` and `MagazineSize` of its
// weapon and the endless map's record (`CloneBigMap`, `RestoreEndlessBigMap`).

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Schema.h"
#include "game/data/ActorInfo.h"
#include "game/data/BigMapInfo.h"
#include "game/data/BuffData.h"
#include "game/data/DataEnums.h"
#include "game/data/MenuRecords.h"
#include "game/data/RescueInfo.h"
#include "game/data/WeaponInfo.h"

namespace duskline {

/// What the shop's tests need of the player profile.
struct PlayerStanding {
  int Level = 0;  ///< The player level (sub-levels cleared).
  int Coin = 0;
  int Diamond = 0;
};

class GameDataManager {
 public:
  // ---- Tables, in file order
  static inline std::vector<BigMapInfo> BigMapInfos;  ///< Index = map index; the last one is the endless map.
  static inline dusk::OrderedMap<int, ActorInfo> ActorInfos;
  static inline std::vector<WaveInfo> LevelInfos;  ///< The normal wave library.
  static inline std::vector<WaveInfo> BossInfos;   ///< The boss wave library.
  static inline std::vector<WeaponInfo> WeaponInfos;
  static inline dusk::OrderedMap<int, std::vector<WeaponLevelInfo>> WeaponLevelInfos;  ///< Weapon id -> levels.
  static inline std::vector<SpecialEnemySpawnInfo> SpecialEnemySpawnInfos;
  static inline std::vector<TalentInfo> Talents;
  static inline dusk::OrderedMap<int, dusk::OrderedMap<int, std::vector<UnitInfo>>> AreaUnits;  ///< Units id -> zone.
  static inline std::vector<BattleIntervene> BattleInterveneDatas;
  static inline std::vector<QuestsStaticData> QuestsStaticDatas;
  static inline std::vector<BuffData> BuffDatas;
  static inline dusk::OrderedMap<int, RescueInfo> RescueInfoDic;

  // ---- Indexes into the tables; a later record of the same id replaces an earlier one
  static inline std::vector<int> InfinityRandomBigMapIndexs;  ///< Maps with the last map's wave count, ascending.
  static inline std::vector<std::vector<int>> RandomSubLevelLibrary;   ///< Three size buckets of `LevelInfos`.
  static inline std::vector<std::vector<int>> RandomBossLevelLibrary;  ///< Three size buckets of `BossInfos`.
  /// Level ceiling -> bucket -> weight.
  static const dusk::OrderedMap<int, dusk::OrderedMap<int, float>> RandomSubLevelDic;
  static inline std::vector<int> WeaponIds;
  static inline dusk::OrderedMap<int, WeaponInfo*> WeaponInfoDic;
  /// Slot limit -> the weapons the shop lists, by unlock level (1000 for weapons not bought with money).
  static inline dusk::OrderedMap<int, std::vector<WeaponInfo*>> WeaponDicBySlot;
  static inline dusk::OrderedMap<EnemyType, SpecialEnemySpawnInfo*> SpecialEnemySpawnInfoDicByActorType;
  static inline dusk::OrderedMap<int, TalentInfo*> TalentDic;       ///< Training talents.
  static inline dusk::OrderedMap<int, TalentInfo*> TalentStudyDic;  ///< Study talents.
  static inline dusk::OrderedMap<int, QuestsStaticData*> QuestsStaticDataDic;
  static inline dusk::OrderedMap<int, BuffData*> BuffDataDic;

  // ---- Weapon attribute maxima over every weapon and level, for the shop's bars
  static inline int WeaponMaxAttack = 1;
  static inline float WeaponMaxReload = 0.1f;  ///< s, of ReloadDuration / Reload.
  static inline float WeaponMaxFrozenProb = 0.0f;
  static inline int WeaponMaxSingleNumber = 0;
  static inline float WeaponMaxBulletVolume = 0.0f;
  static inline float WeaponMaxIgniteProb = 0.0f;
  static inline float WeaponMaxExplosionProb = 0.0f;
  static inline float WeaponMaxExplosionRange = 0.0f;
  static inline float WeaponMaxTrackingProb = 0.0f;
  static inline int WeaponMaxTrackingTimes = 0;
  static inline int WeaponMaxLaserCount = 0;
  static inline float WeaponMaxLaserRadius = 0.0f;
  static inline float WeaponMaxPlasmaProb = 0.0f;
  static inline float WeaponMaxPlasmaRadius = 0.0f;
  static inline int WeaponMaxPenetrateCount = 0;
  static inline float WeaponMaxPenetrateRadius = 0.0f;
  static inline float WeaponMaxAdsorptionStrength = 0.0f;
  static inline float WeaponMaxAdsorptionRadius = 0.0f;
  static inline float WeaponMaxAdsorptionDuration = 0.0f;

  // ---- Run-wide values, not saved
  static inline std::string channel = "GP";      ///< Distribution channel, part of the remote configuration's name.
  static inline float TotalPlayDuration = 0.0f;  ///< Unscaled battle seconds since the last advertisement.
  static inline int LevelSucceedTimes = 0;       ///< Sub-levels won since the last advertisement.
  static inline bool IsFromBattleResult = false;
  static inline int CurrentWeaponMaxLevelTrailInterval = 0;
  static inline bool CloseGuide = false;
  /// The display language; simplified Chinese until the profile load sets it.
  static inline duskline::GameLanguage GameLanguage = duskline::GameLanguage::CN;
  static inline int CurrentLanguage = 0;  ///< The profile's device-language code, copied at its load.

  // ---- Translations: simplified-Chinese source text -> the texts in EN, CN, CT order
  static inline dusk::OrderedMap<std::string, std::vector<std::string>> texts;
  static inline dusk::OrderedMap<std::string, std::vector<std::string>> images;  ///< Sprite names or paths.

  // ---- Loading
  /// Every static table, then the player profile, whose load-time repairs consult the tables. False (the profile
  /// not loaded) when a table stops the load.
  static bool InitDatas(std::string& error);
  /// Loads every table and builds every index, once per process. A missing or malformed table, or tables that
  /// disagree, stop the load: false, `error` names the table and the id, and nothing stays loaded.
  static bool LoadStaticDatas(std::string& error);
  static bool IsLoaded() { return loaded_; }
  /// Drops every table and index and puts the maxima back to their start values.
  static void Clear();

  /// The load's rescaling of one level record by its weapon's grade and `AttackFactor`, and the five-star
  /// magazine doubling, in single precision.
  static void RescaleWeaponLevel(const WeaponInfo& weapon, WeaponLevelInfo& level);

  // ---- Lookups; none of them inserts a key
  static WeaponInfo* FindWeaponInfo(int weaponId);
  static ActorInfo* FindActorInfo(int actorId);
  static const BuffData* FindBuffData(int buffId);
  static const RescueInfo* FindRescueInfo(int rescueId);
  /// The level record at `level`, clamped to the weapon's list; none when the weapon has no levels.
  static const WeaponLevelInfo* GetWeaponLevelInfo(int weaponId, int level);
  static const TalentInfo* GetTalentTrainingInfoById(int id);
  static const TalentInfo* GetTalentStudyInfoById(int id);
  /// The star count of a level index: the position of the first star threshold above it.
  static int CalculateStarByLevel(int level);

  // ---- The shop's tests
  /// By unlock type: level and money, or level and watched videos; false for any other type or an unknown id.
  static bool CheckWeaponCanUnlock(int weaponId, const PlayerStanding& player, int videosSeen);
  /// Below the top level and the price of the next step affordable; `storedLevel` may lie beyond the list.
  static bool CheckWeaponCanUpgrade(int weaponId, int storedLevel, const PlayerStanding& player);
  /// True at or beyond the top level, and for a weapon without levels.
  static bool CheckWeaponMaxLevel(int weaponId, int level);
  /// The level after raising `level` by `add`, capped at the top; `level` itself when it is at or beyond the
  /// list's size or the weapon has no levels.
  static int RaisedWeaponLevel(int weaponId, int level, int add);
  /// By the slot's unlock rule; false for a slot without one.
  static bool CheckSlotCanUnlock(int slotId, const PlayerStanding& player);

  // ---- Maps
  /// Splits a running level into a map (`bigLevel`, from 1) and the level within it.
  static int ExchangeTotalLevelToBigSub(int totalLevel, bool containsEqual, int& bigLevel);
  /// A map whose scene the endless map borrows: any of `InfinityRandomBigMapIndexs` but the last.
  static int GetInfinityRandomBigMapIndex();
  /// The map's position in `BigMapInfos`, by identity; -1 when it is none of them.
  static int IndexOfBigMap(const BigMapInfo* map);
  /// Puts the endless map's record back to its table values after `CloneBigMap`.
  static void RestoreEndlessBigMap();

  // ---- Economy, at player level `playerLevel`
  static int GetEarningCoinPerCycle(int playerLevel);
  static int GetEarningMaxCoin(int playerLevel);
  static int GetBaseEnemyDropCoinCount(int playerLevel);

  // ---- Language
  /// Loads "Datas/texts" and "Datas/images" unless loaded. A missing or unreadable table is logged and left
  /// out: its keys then show as they are.
  static void InitLanguages();
  /// The text of a source key in the current language; the key itself when there is no row for it.
  static const std::string& GetText(const std::string& key);
  static const std::string& GetImage(const std::string& key);
  /// The text of the current language, without falling back to another one.
  static const std::string& InLanguage(const std::string& en, const std::string& cn, const std::string& ct);

  /// A deep copy through the record's JSON form, for records a reader changes per actor or gun.
  template <typename T>
  static T Clone(const T& source) {
    T copy;
    dusk::ReadContext ctx;
    ctx.strict = false;
    dusk::ReadRecord(dusk::WriteRecord(source), copy, ctx);
    return copy;
  }

 private:
  // Each loader throws std::runtime_error naming the table and the id.
  static void LoadMaps();
  static void LoadLevelInfos();
  static void LoadBossLevelInfos();
  static void LoadWeaponInfos();
  static void LoadWeaponLevelInfos();
  static void LoadOtherTables();
  static void RaiseMaxima(const WeaponInfo& weapon, const WeaponLevelInfo& level);
  static std::vector<std::vector<int>> BucketBySize(const std::vector<WaveInfo>& waves);

  static inline bool loaded_ = false;
  static inline BigMapInfo endlessTableRecord_;
};

}  // namespace duskline
