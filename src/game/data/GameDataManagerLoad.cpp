// Loading the tables and building their indexes.

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"

namespace duskline {

namespace {

/// Stops the load: the message names the table and the id.
template <typename... Args>
[[noreturn]] void Disagree(fmt::format_string<Args...> f, Args&&... args) {
  throw std::runtime_error(fmt::format(f, std::forward<Args>(args)...));
}

// The index stores pointers into the table's own storage, so the table must be complete before
// this call. If the vector later grew or were reassigned, the pointers would dangle.
template <typename Record, typename Key>
void IndexById(std::vector<Record>& table, dusk::OrderedMap<int, Record*>& index, Key key) {
  index.clear();
  for (Record& record : table) index.Set(key(record), &record);
}

}  // namespace

const dusk::OrderedMap<int, dusk::OrderedMap<int, float>> GameDataManager::RandomSubLevelDic =
    StaticDatas::MakeOrderedMap<int, dusk::OrderedMap<int, float>>({
        {15, StaticDatas::MakeOrderedMap<int, float>({{0, 1.0f}})},
        {35, StaticDatas::MakeOrderedMap<int, float>({{0, 1.0f}, {1, 1.0f}})},
        {36, StaticDatas::MakeOrderedMap<int, float>({{0, 1.0f}, {1, 1.0f}, {2, 1.0f}})},
    });

// The profile is read only after the tables have loaded. When they fail, LoadUserData is not
// called and error holds the message of the failed table.
bool GameDataManager::InitDatas(std::string& error) {
  if (!LoadStaticDatas(error)) return false;
  UserData::LoadUserData();
  return true;
}

// The order of the loaders matters: boss waves look up their actors, and weapon levels need the
// weapon's grade, attack factor and reload duration. Once loaded, a further call returns true at
// once and leaves error alone.
bool GameDataManager::LoadStaticDatas(std::string& error) {
  if (loaded_) return true;
  try {
    LoadMaps();
    ActorInfos = GameHelper::ReadDataServiceRequest<dusk::OrderedMap<int, ActorInfo>>("Datas/Actors");
    LoadLevelInfos();
    LoadBossLevelInfos();
    LoadWeaponInfos();
    LoadWeaponLevelInfos();
    LoadOtherTables();
  } catch (const std::runtime_error& e) {
    error = e.what();
    dusk::log::Error("Game data: {}", error);
    // A failure halfway leaves the earlier tables filled, so everything is dropped and the next
    // attempt starts from empty tables.
    Clear();
    return false;
  }
  loaded_ = true;
  return true;
}

// Tables and the indexes that point into them are emptied together, so no index outlives its
// records. Pointers that callers took from the lookups are stale after this.
void GameDataManager::Clear() {
  BigMapInfos.clear();
  ActorInfos.clear();
  LevelInfos.clear();
  BossInfos.clear();
  WeaponInfos.clear();
  WeaponLevelInfos.clear();
  SpecialEnemySpawnInfos.clear();
  Talents.clear();
  AreaUnits.clear();
  BattleInterveneDatas.clear();
  QuestsStaticDatas.clear();
  // The profile's quest records point into that table; they stay unlinked until the quest engine links them again.
  for (auto& [id, record] : UserData::QuestsDynamicInfoDic) record.StaticData = nullptr;
  BuffDatas.clear();
  RescueInfoDic.clear();
  InfinityRandomBigMapIndexs.clear();
  RandomSubLevelLibrary.clear();
  RandomBossLevelLibrary.clear();
  WeaponIds.clear();
  WeaponInfoDic.clear();
  WeaponDicBySlot.clear();
  SpecialEnemySpawnInfoDicByActorType.clear();
  TalentDic.clear();
  TalentStudyDic.clear();
  QuestsStaticDataDic.clear();
  BuffDataDic.clear();
  // RaiseTo can only lift these, so without the reset the maxima of an earlier load would survive
  // into the next one. Attack starts at 1 and reload at 0.1, which keeps both above zero even with
  // no weapon levels.
  WeaponMaxAttack = 1;
  WeaponMaxReload = 0.1f;
  WeaponMaxFrozenProb = WeaponMaxBulletVolume = WeaponMaxIgniteProb = WeaponMaxExplosionProb = 0.0f;
  WeaponMaxExplosionRange = WeaponMaxTrackingProb = WeaponMaxLaserRadius = WeaponMaxPlasmaProb = 0.0f;
  WeaponMaxPlasmaRadius = WeaponMaxPenetrateRadius = WeaponMaxAdsorptionStrength = 0.0f;
  WeaponMaxAdsorptionRadius = WeaponMaxAdsorptionDuration = 0.0f;
  WeaponMaxSingleNumber = WeaponMaxTrackingTimes = WeaponMaxLaserCount = WeaponMaxPenetrateCount = 0;
  endlessTableRecord_ = BigMapInfo{};
  loaded_ = false;
}

void GameDataManager::LoadMaps() {
  BigMapInfos = GameHelper::ReadDataServiceRequest<std::vector<BigMapInfo>>("Datas/BigMapData");
  // The last map is the endless one, and the campaign needs at least that.
  if (BigMapInfos.empty()) Disagree("Datas/BigMapData: the table holds no map");
  // A copy, taken while the last entry is still as read, from which RestoreEndlessBigMap can put
  // it back.
  endlessTableRecord_ = BigMapInfos.back();
  InfinityRandomBigMapIndexs.clear();
  // Candidates are the maps with as many waves as the last one. Wave counts of 10, 20 and 20 give
  // the indexes 1 and 2. The last map matches itself, so the list has at least one entry after a
  // load.
  int waveCount = BigMapInfos.back().WaveCount;
  for (size_t i = 0; i < BigMapInfos.size(); ++i)
    if (BigMapInfos[i].WaveCount == waveCount) InfinityRandomBigMapIndexs.push_back(static_cast<int>(i));
}

// Sorts wave indexes, not the waves themselves, by their number of spawn entries: up to 5 go to
// bucket 0, 6 to 8 to bucket 1, 9 or more to bucket 2. All three buckets exist even when empty. An
// entry counts once, whatever its Total.
std::vector<std::vector<int>> GameDataManager::BucketBySize(const std::vector<WaveInfo>& waves) {
  std::vector<std::vector<int>> buckets(3);
  for (size_t j = 0; j < waves.size(); ++j) {
    size_t entries = waves[j].SpawnInfos.size();
    buckets[entries < 6 ? 0 : (entries < 9 ? 1 : 2)].push_back(static_cast<int>(j));
  }
  return buckets;
}

void GameDataManager::LoadLevelInfos() {
  LevelInfos = GameHelper::ReadDataServiceRequest<std::vector<WaveInfo>>("Datas/Levels");
  RandomSubLevelLibrary = BucketBySize(LevelInfos);
}

// Boss waves are graded in one of two ways. With IsBossGradeByTotal set, spawn entries are counted
// as for ordinary levels; otherwise the bosses themselves are counted, which needs ActorInfos to
// be loaded already.
void GameDataManager::LoadBossLevelInfos() {
  BossInfos = GameHelper::ReadDataServiceRequest<std::vector<WaveInfo>>("Datas/Boss");
  if (StaticDatas::IsBossGradeByTotal) {
    RandomBossLevelLibrary = BucketBySize(BossInfos);
    return;
  }
  RandomBossLevelLibrary.assign(3, {});
  for (size_t j = 0; j < BossInfos.size(); ++j) {
    int bosses = 0;
    for (const SpawnInfo& entry : BossInfos[j].SpawnInfos) {
      const ActorInfo* actor = FindActorInfo(entry.Actor);
      if (!actor) Disagree("Datas/Boss: wave {} names actor {}, which Datas/Actors lacks", j, entry.Actor);
      // Only entries whose actor is a boss add their Total; escorts do not affect the grade.
      if (actor->IsBoss) bosses += entry.Total;
    }
    // Up to 3 bosses go to bucket 0, 4 to 8 to bucket 1, 9 or more to bucket 2. Two boss entries
    // with totals 2 and 3 make 5, hence bucket 1. A wave without a boss lands in bucket 0.
    RandomBossLevelLibrary[bosses < 4 ? 0 : (bosses < 9 ? 1 : 2)].push_back(static_cast<int>(j));
  }
}

void GameDataManager::LoadWeaponInfos() {
  WeaponInfos = GameHelper::ReadDataServiceRequest<std::vector<WeaponInfo>>("Datas/Weapons");
  WeaponIds.clear();
  WeaponInfoDic.clear();
  WeaponDicBySlot.clear();
  // The loop takes references because the indexes keep the address of each weapon inside
  // WeaponInfos, which must not change size afterwards.
  for (WeaponInfo& weapon : WeaponInfos) {
    // The feature list is folded into one mask, so a feature listed twice makes no difference.
    for (WeaponFeatureType feature : weapon.Features) weapon.FeatureMask |= static_cast<int>(feature);
    WeaponInfoDic.Set(weapon.ID, &weapon);
    WeaponIds.push_back(weapon.ID);
    std::vector<WeaponInfo*>& slot = WeaponDicBySlot[weapon.SlotLimit];
    // A weapon with NoShowInLib is missing only from its slot's list; it keeps its place in
    // WeaponIds and can still be found by id.
    if (!weapon.NoShowInLib) slot.push_back(&weapon);
  }
  // Weapons sold for level and money sort by their unlock level, and the others share the key
  // 1000. Unlock levels 12 and 5 plus one ad weapon therefore come out as 5, 12, ad weapon.
  auto shopKey = [](const WeaponInfo* w) {
    return w->UnlockType == WeaponUnlockType::LevelAndMoney ? w->UnlockLevel : 1000;
  };
  // Stable, so that weapons of equal key keep their table order (the tutorial points at the first two).
  for (auto& [slot, weapons] : WeaponDicBySlot)
    std::stable_sort(weapons.begin(), weapons.end(),
                     [&](const WeaponInfo* a, const WeaponInfo* b) { return shopKey(a) < shopKey(b); });
}

// Must follow LoadWeaponInfos, since each level is rescaled in place with the data of its weapon.
void GameDataManager::LoadWeaponLevelInfos() {
  WeaponLevelInfos =
      GameHelper::ReadDataServiceRequest<dusk::OrderedMap<int, std::vector<WeaponLevelInfo>>>("Datas/WeaponLvUp");
  for (auto& [weaponId, levels] : WeaponLevelInfos) {
    const WeaponInfo* weapon = FindWeaponInfo(weaponId);
    if (!weapon) Disagree("Datas/WeaponLvUp: {} is no weapon id of Datas/Weapons", weaponId);
    // The test below is phrased as "not above 0" so that it also rejects a NaN, for which every
    // comparison is false.
    for (WeaponLevelInfo& level : levels) {
      // The reload time is ReloadDuration / Reload.
      if (!(level.Reload > 0.0f))
        Disagree("Datas/WeaponLvUp: weapon {} level {} has Reload {}; it must be above 0", weaponId, level.LV,
                 level.Reload);
      // Rescaling comes first, because the maxima have to be taken from the final attack values.
      RescaleWeaponLevel(*weapon, level);
      RaiseMaxima(*weapon, level);
    }
  }
}

void GameDataManager::LoadOtherTables() {
  using GameHelper::ReadDataServiceRequest;
  SpecialEnemySpawnInfos = ReadDataServiceRequest<std::vector<SpecialEnemySpawnInfo>>("Datas/SpecialEnemySpawnInfo");
  SpecialEnemySpawnInfoDicByActorType.clear();
  for (SpecialEnemySpawnInfo& info : SpecialEnemySpawnInfos)
    SpecialEnemySpawnInfoDicByActorType.Set(info.EnemyType, &info);

  Talents = ReadDataServiceRequest<std::vector<TalentInfo>>("Datas/TalentInfo");
  TalentDic.clear();
  TalentStudyDic.clear();
  // One table feeds two indexes: training talents go to TalentDic and all other types to
  // TalentStudyDic. A training and a study talent may thus share an id without clashing.
  for (TalentInfo& talent : Talents)
    (talent.TalentType == TalentType::Training ? TalentDic : TalentStudyDic).Set(talent.Id, &talent);

  AreaUnits =
      ReadDataServiceRequest<dusk::OrderedMap<int, dusk::OrderedMap<int, std::vector<UnitInfo>>>>("Datas/AreaUnits");
  BattleInterveneDatas = ReadDataServiceRequest<std::vector<BattleIntervene>>("Datas/BattleInterveneData");

  QuestsStaticDatas = ReadDataServiceRequest<std::vector<QuestsStaticData>>("Datas/QuestsStaticData");
  IndexById(QuestsStaticDatas, QuestsStaticDataDic, [](const QuestsStaticData& q) { return q.Id; });

  BuffDatas = ReadDataServiceRequest<std::vector<BuffData>>("Datas/BuffData");
  IndexById(BuffDatas, BuffDataDic, [](const BuffData& b) { return b.Id; });

  RescueInfoDic = ReadDataServiceRequest<dusk::OrderedMap<int, RescueInfo>>("Datas/RescueInfo");
  for (const auto& [id, rescue] : RescueInfoDic) {
    // Rescue levels divide by it.
    if (rescue.NumberPerLevel <= 0)
      Disagree("Datas/RescueInfo: survivor {} has NumberPerLevel {}; it must be at least 1", id, rescue.NumberPerLevel);
  }
}

}  // namespace duskline
