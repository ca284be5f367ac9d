// Loading the tables and building their indexes.

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline {

namespace {

template <typename T>
bool ReadTable(const char* path, T& out, std::string& error) {
  dusk::Json json;
  if (!dusk::ReadJsonAsset(path, json, error)) return false;
  constexpr bool kList = dusk::IsVector<T>::value;
  if (kList ? !json.IsArray() : !json.IsObject()) {
    error = fmt::format("{}: the table must be a JSON {}", path, kList ? "array" : "object");
    return false;
  }
  dusk::ReadContext ctx;
  ctx.file = path;
  ctx.strict = false;
  if (!dusk::ReadRecord(json, out, ctx)) {
    error = ctx.errors.front();
    return false;
  }
  return true;
}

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

bool GameDataManager::LoadStaticDatas(std::string& error) {
  if (loaded_) return true;
  bool ok = LoadMaps(error) && LoadActors(error) && LoadLevelInfos(error) && LoadBossLevelInfos(error) &&
            LoadWeaponInfos(error) && LoadWeaponLevelInfos(error) && LoadOtherTables(error);
  if (!ok) {
    dusk::log::Error("Game data: {}", error);
    Clear();
    return false;
  }
  loaded_ = true;
  return true;
}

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

bool GameDataManager::LoadMaps(std::string& error) {
  if (!ReadTable("Datas/BigMapData", BigMapInfos, error)) return false;
  // The last map is the endless one, and the campaign needs at least that.
  if (BigMapInfos.empty()) {
    error = "Datas/BigMapData: the table holds no map";
    return false;
  }
  endlessTableRecord_ = BigMapInfos.back();
  InfinityRandomBigMapIndexs.clear();
  int waveCount = BigMapInfos.back().WaveCount;
  for (size_t i = 0; i < BigMapInfos.size(); ++i)
    if (BigMapInfos[i].WaveCount == waveCount) InfinityRandomBigMapIndexs.push_back(static_cast<int>(i));
  return true;
}

bool GameDataManager::LoadActors(std::string& error) { return ReadTable("Datas/Actors", ActorInfos, error); }

std::vector<std::vector<int>> GameDataManager::BucketBySize(const std::vector<WaveInfo>& waves) {
  std::vector<std::vector<int>> buckets(3);
  for (size_t j = 0; j < waves.size(); ++j) {
    size_t entries = waves[j].SpawnInfos.size();
    buckets[entries < 6 ? 0 : (entries < 9 ? 1 : 2)].push_back(static_cast<int>(j));
  }
  return buckets;
}

bool GameDataManager::LoadLevelInfos(std::string& error) {
  if (!ReadTable("Datas/Levels", LevelInfos, error)) return false;
  RandomSubLevelLibrary = BucketBySize(LevelInfos);
  return true;
}

bool GameDataManager::LoadBossLevelInfos(std::string& error) {
  if (!ReadTable("Datas/Boss", BossInfos, error)) return false;
  if (StaticDatas::IsBossGradeByTotal) {
    RandomBossLevelLibrary = BucketBySize(BossInfos);
    return true;
  }
  RandomBossLevelLibrary.assign(3, {});
  for (size_t j = 0; j < BossInfos.size(); ++j) {
    int bosses = 0;
    for (const SpawnInfo& entry : BossInfos[j].SpawnInfos) {
      const ActorInfo* actor = FindActorInfo(entry.Actor);
      if (!actor) {
        error = fmt::format("Datas/Boss: wave {} names actor {}, which Datas/Actors lacks", j, entry.Actor);
        return false;
      }
      if (actor->IsBoss) bosses += entry.Total;
    }
    RandomBossLevelLibrary[bosses < 4 ? 0 : (bosses < 9 ? 1 : 2)].push_back(static_cast<int>(j));
  }
  return true;
}

bool GameDataManager::LoadWeaponInfos(std::string& error) {
  if (!ReadTable("Datas/Weapons", WeaponInfos, error)) return false;
  WeaponIds.clear();
  WeaponInfoDic.clear();
  WeaponDicBySlot.clear();
  for (WeaponInfo& weapon : WeaponInfos) {
    for (WeaponFeatureType feature : weapon.Features) weapon.FeatureMask |= static_cast<int>(feature);
    WeaponInfoDic.Set(weapon.ID, &weapon);
    WeaponIds.push_back(weapon.ID);
    std::vector<WeaponInfo*>& slot = WeaponDicBySlot[weapon.SlotLimit];
    if (!weapon.NoShowInLib) slot.push_back(&weapon);
  }
  auto shopKey = [](const WeaponInfo* w) {
    return w->UnlockType == WeaponUnlockType::LevelAndMoney ? w->UnlockLevel : 1000;
  };
  // Stable, so that weapons of equal key keep their table order (the tutorial points at the first two).
  for (auto& [slot, weapons] : WeaponDicBySlot)
    std::stable_sort(weapons.begin(), weapons.end(),
                     [&](const WeaponInfo* a, const WeaponInfo* b) { return shopKey(a) < shopKey(b); });
  return true;
}

bool GameDataManager::LoadWeaponLevelInfos(std::string& error) {
  if (!ReadTable("Datas/WeaponLvUp", WeaponLevelInfos, error)) return false;
  for (auto& [weaponId, levels] : WeaponLevelInfos) {
    const WeaponInfo* weapon = FindWeaponInfo(weaponId);
    if (!weapon) {
      error = fmt::format("Datas/WeaponLvUp: {} is no weapon id of Datas/Weapons", weaponId);
      return false;
    }
    for (WeaponLevelInfo& level : levels) {
      // The reload time is ReloadDuration / Reload.
      if (!(level.Reload > 0.0f)) {
        error = fmt::format("Datas/WeaponLvUp: weapon {} level {} has Reload {}; it must be above 0", weaponId,
                            level.LV, level.Reload);
        return false;
      }
      RescaleWeaponLevel(*weapon, level);
      RaiseMaxima(*weapon, level);
    }
  }
  return true;
}

bool GameDataManager::LoadOtherTables(std::string& error) {
  if (!ReadTable("Datas/SpecialEnemySpawnInfo", SpecialEnemySpawnInfos, error)) return false;
  SpecialEnemySpawnInfoDicByActorType.clear();
  for (SpecialEnemySpawnInfo& info : SpecialEnemySpawnInfos)
    SpecialEnemySpawnInfoDicByActorType.Set(info.EnemyType, &info);

  if (!ReadTable("Datas/TalentInfo", Talents, error)) return false;
  TalentDic.clear();
  TalentStudyDic.clear();
  for (TalentInfo& talent : Talents)
    (talent.TalentType == TalentType::Training ? TalentDic : TalentStudyDic).Set(talent.Id, &talent);

  if (!ReadTable("Datas/AreaUnits", AreaUnits, error)) return false;
  if (!ReadTable("Datas/BattleInterveneData", BattleInterveneDatas, error)) return false;

  if (!ReadTable("Datas/QuestsStaticData", QuestsStaticDatas, error)) return false;
  IndexById(QuestsStaticDatas, QuestsStaticDataDic, [](const QuestsStaticData& q) { return q.Id; });

  if (!ReadTable("Datas/BuffData", BuffDatas, error)) return false;
  IndexById(BuffDatas, BuffDataDic, [](const BuffData& b) { return b.Id; });

  if (!ReadTable("Datas/RescueInfo", RescueInfoDic, error)) return false;
  for (const auto& [id, rescue] : RescueInfoDic) {
    // Rescue levels divide by it.
    if (rescue.NumberPerLevel <= 0) {
      error = fmt::format("Datas/RescueInfo: survivor {} has NumberPerLevel {}; it must be at least 1", id,
                          rescue.NumberPerLevel);
      return false;
    }
  }
  return true;
}

}  // namespace duskline
