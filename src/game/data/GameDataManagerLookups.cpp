// Lookups over actors, buffs, survivors, talents and maps; the economy formulas.

#include "engine/math/Math.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline {

namespace {

// The index maps ids to pointers, so Find yields a pointer to a pointer. This unwraps it and turns
// an unknown id into nullptr.
template <typename V>
V FindIn(const dusk::OrderedMap<int, V>& index, int id) {
  const V* found = index.Find(id);
  return found ? *found : nullptr;
}

}  // namespace

// ActorInfos holds the records themselves, so the result points into the map and is valid only
// until the tables are cleared or read again.
ActorInfo* GameDataManager::FindActorInfo(int actorId) { return ActorInfos.Find(actorId); }
const BuffData* GameDataManager::FindBuffData(int buffId) { return FindIn(BuffDataDic, buffId); }
const RescueInfo* GameDataManager::FindRescueInfo(int rescueId) { return RescueInfoDic.Find(rescueId); }
const TalentInfo* GameDataManager::GetTalentTrainingInfoById(int id) { return FindIn(TalentDic, id); }
const TalentInfo* GameDataManager::GetTalentStudyInfoById(int id) { return FindIn(TalentStudyDic, id); }

// Walks the maps, subtracting their wave counts, and returns what is left; bigLevel counts from 1.
// With maps of 10, 20 and 30 waves, a total of 10 gives map 2 with rest 0 if containsEqual is
// true, and map 1 with rest 10 if it is false.
int GameDataManager::ExchangeTotalLevelToBigSub(int totalLevel, bool containsEqual, int& bigLevel) {
  bigLevel = 1;
  // The last map is never passed through: everything beyond the others lands in it.
  for (size_t i = 0; i + 1 < BigMapInfos.size(); ++i) {
    int waves = BigMapInfos[i].WaveCount;
    if (containsEqual ? totalLevel < waves : totalLevel <= waves) break;
    ++bigLevel;
    totalLevel -= waves;
  }
  return totalLevel;
}

int GameDataManager::GetInfinityRandomBigMapIndex(dusk::Random& random) {
  const std::vector<int>& candidates = InfinityRandomBigMapIndexs;
  if (candidates.empty()) return static_cast<int>(BigMapInfos.size()) - 2;
  // The last candidate is the endless map itself: drawn only when it is the only one.
  return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size()) - 1))];
}

// Compares addresses, so only a pointer into BigMapInfos is found; a copy of a map, or null, gives
// -1.
int GameDataManager::IndexOfBigMap(const BigMapInfo* map) {
  for (size_t i = 0; i < BigMapInfos.size(); ++i)
    if (&BigMapInfos[i] == map) return static_cast<int>(i);
  return -1;
}

void GameDataManager::RestoreEndlessBigMap() {
  // Assigned in place, so pointers to the last map stay valid.
  if (!BigMapInfos.empty()) BigMapInfos.back() = endlessTableRecord_;
}

int GameDataManager::GetEarningCoinPerCycle(int playerLevel) {
  // Integer division makes the income rise in steps of ten levels: levels 0 to 9 earn the base
  // amount, level 25 three times as much.
  return StaticDatas::EarningCoinPerCycle * (playerLevel / 10 + 1);
}

int GameDataManager::GetEarningMaxCoin(int playerLevel) {
  return StaticDatas::EarningMaxCycle * GetEarningCoinPerCycle(playerLevel);
}

int GameDataManager::GetBaseEnemyDropCoinCount(int playerLevel) {
  // The cast keeps the fraction for rounding up. With a factor of 5, level 4 gives 5 / 5, one
  // section, and level 5 gives 6 / 5, two sections.
  int sections = dusk::CeilToInt(static_cast<float>(playerLevel + 1) / StaticDatas::EnemyDropCoinFactor);
  return dusk::CeilToInt(StaticDatas::BaseEnemyDropCoinFactor * static_cast<float>(StaticDatas::BaseEnemyDropCoin) *
                         static_cast<float>(sections) * StaticDatas::EnemyDropCoinDynamicFactor);
}

}  // namespace duskline
