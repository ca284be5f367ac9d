// Survivors rescued, talents, won maps, the player level, the battle time of the process.

#include <algorithm>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline::UserData {

namespace {

// Changes the progress fields of the profile and passes the results to quests, analytics and the
// talent record through the links. Rescue levels are not stored but worked out from the rescue
// counts, so the total is rebuilt whenever a count may have changed. The two talent functions save
// and then rebuild the battle's record; the other functions only change memory, and their caller
// has to see to a save.
void RebuildTalentBonus() {
  if (links.InitTalentInfluenceData) links.InitTalentInfluenceData();
}

/// One level up of a talent already stored; an id not yet stored enters at 0. True when it went up.
bool RaiseTalent(IntMap& levels, int id) {
  // Points into the map, so the increment below changes the stored level directly.
  int* level = levels.Find(id);
  if (!level) {
    levels.Set(id, 0);
    return false;
  }
  ++*level;
  return true;
}

}  // namespace

int GetRescueLevel(int id, int& progress) {
  progress = 0;
  const RescueInfo* info = GameDataManager::FindRescueInfo(id);
  const int* stored = RescueIdCountDic.Find(id);
  int count = stored ? *stored : 0;
  // Also guards the division below against a level size of zero.
  if (!info || count <= 0 || info->NumberPerLevel <= 0) return 0;
  int perLevel = info->NumberPerLevel;
  // With 3 rescues per level and 4 levels, 1 to 3 rescues are level 1, 4 is level 2, and 10 or
  // more stay at level 4.
  int level = std::min((count - 1) / perLevel + 1, info->MaxLevel);
  // Below the top level this counts from 0: 4 rescues give 0 and 6 give 2. At the top level it
  // reports a full level, here 3.
  progress = level == info->MaxLevel ? perLevel : (count - 1) % perLevel;
  return level;
}

void AddSurvivalRescue(int id) {
  const RescueInfo* info = GameDataManager::FindRescueInfo(id);
  const int* stored = RescueIdCountDic.Find(id);
  int count = stored ? *stored : 0;
  // The count stops at the rescues of all levels together, 12 in that example. An id without a
  // record is not counted.
  if (info && count < info->NumberPerLevel * info->MaxLevel) RescueIdCountDic.Set(id, count + 1);
  // Summed from zero over all survivors, as the load does, so the total cannot drift from the
  // counts.
  RescueTotalLevel = 0;
  for (const auto& [rescueId, rescues] : RescueIdCountDic) {
    int progress = 0;
    RescueTotalLevel += GetRescueLevel(rescueId, progress);
  }
}

bool HasUnreceivedReward(int id) {
  const RescueInfo* info = GameDataManager::FindRescueInfo(id);
  if (!info || !info->MaxLevelReward) return false;
  int progress = 0;
  if (GetRescueLevel(id, progress) != info->MaxLevel) return false;
  const bool* rewarded = RescueIdRewardedDic.Find(id);
  // A survivor without an entry counts as not yet rewarded.
  return !(rewarded && *rewarded);
}

void SetRescueRewarded(int id) { RescueIdRewardedDic.Set(id, true); }

void AddNewTalent(int id) {
  // The purchase total moves only when a level really rose, which keeps it equal to the sum that
  // the load computes.
  if (RaiseTalent(TalentLevelDic, id)) ++TalentBuyTimes;
  SaveUserData();
  RebuildTalentBonus();
}

void AddNewStudyTalent(int id) {
  // Study levels are not part of `TalentBuyTimes`, so the result is not used.
  RaiseTalent(TalentStudyDic, id);
  SaveUserData();
  RebuildTalentBonus();
}

void PassBigMap(const BigMapInfo* mapInfo) {
  // Stays -1 when there is no map, which the quest reports can tell from 0, a first win.
  int earlierWins = -1;
  int playSeconds = links.LevelPlaySeconds ? links.LevelPlaySeconds() : 0;
  if (mapInfo) {
    const int* passes = LevelPassCountDic.Find(mapInfo->Id);
    // The number of wins before this one is what the quests receive, so it is read before the
    // count is raised.
    earlierWins = passes ? *passes : 0;
    LevelPassCountDic.Set(mapInfo->Id, earlierWins + 1);
    const int* longest = LevelPassTimeDic.Find(mapInfo->Id);
    // Keeps the longest run: 95 s stored and 80 s now leaves 95. The quest report below still gets
    // the 80 s of this run.
    LevelPassTimeDic.Set(mapInfo->Id, std::max(longest ? *longest : 0, playSeconds));
  }
  int index = GameDataManager::IndexOfBigMap(mapInfo);
  if (links.QuestsCheck) {
    links.QuestsCheck(CompleteType::PassScene, index, earlierWins, 0, 1, 0);
    links.QuestsCheck(CompleteType::PassTimer, index, earlierWins, 0, playSeconds, 0);
    std::vector<int> weapons = links.LevelUseWeaponIds ? links.LevelUseWeaponIds() : std::vector<int>{};
    // Reported only when exactly one weapon was used in the run; none or several send no weapon
    // report.
    if (weapons.size() == 1) links.QuestsCheck(CompleteType::PassWeapon, index, earlierWins, 0, 0, weapons.front());
  }
  // Comes after the reports so that the refresh follows their changes.
  if (links.UpdateQuests) links.UpdateQuests();
}

void AddAdditionalLevel() {
  // Raised first, so that the event and the header both carry the new level.
  ++AdditionalLevel;
  GameHelper::LogEventWithHeader("vq_levelup", {{"method", "闯关成功"}, {"aflev", AdditionalLevel}});
  GameHelper::SetEventHeader(AdditionalLevel, 0, 0, 0, 0, 0);
}

void AddAccumulativeBattleTime(float seconds) {
  // Once the limit is reached the time stops growing and the flag stays set until the next load
  // resets both.
  if (AccumulativeBattleTimeOver) return;
  AccumulativeBattleTime += seconds;
  if (AccumulativeBattleTime >= StaticDatas::RateMinBattleTime) AccumulativeBattleTimeOver = true;
}

void RefreshDailyData() {}

}  // namespace duskline::UserData
