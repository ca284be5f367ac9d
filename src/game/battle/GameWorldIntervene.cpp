// The battle-intervention rules: at the start of a battle, of every wave and after every revival by video, the
// rules of that moment are tested against the player and counted when they fire, each within its own limit per
// battle. A firing rule yields a spawn-chance override; the spawner keeps its own odds, so the override is logged.
// Also the battle's reward statistics.

#include "engine/base/Log.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {

namespace {

// Decides which intervention rules fire at a given moment and keeps the counts of rewards shown
// and chosen. RefreshBattleShopRewardProb walks the rule table, has ConditionHolds test each
// rule's conditions against the current player, and folds the rewards of a firing rule into
// overrides for the log. How often a rule has fired is kept in InterveneTimesDic, and the three
// Statistics methods write to maps of their own through Entry. SetUpBattle clears all four maps,
// so the counts belong to one battle, and it spawns the player before it asks for the first
// refresh.
int CurrentMapId() {
  const GameMenu* menu = GameMenu::Instance();
  return menu && menu->CurrentBigMapInfo ? menu->CurrentBigMapInfo->Id : 0;
}

// Reads 0 when there is no menu, so a comparison still has a number to work on.
int CurrentSubLevel() {
  const GameMenu* menu = GameMenu::Instance();
  return menu ? menu->CurrentSubLevel : 0;
}

bool AnySlotHolds(const Actor& player, const std::vector<int>& weaponIds) {
  const CharacterInventory* inventory = player.Inventory.Get();
  if (!inventory) return false;
  // Slots without a gun are passed over, and an empty id list matches nothing.
  for (const auto& [slot, weapon] : inventory->WeaponDic)
    if (const BaseGun* gun = weapon.Gun())
      for (int id : weaponIds)
        if (gun->WeaponId == id) return true;
  return false;
}

bool SlotIsEmpty(const Actor& player, int slot) {
  const CharacterInventory* inventory = player.Inventory.Get();
  const WeaponDescription* weapon = inventory ? inventory->GetSlot(slot) : nullptr;
  // A missing inventory, an unknown slot and a slot without a gun all count as empty.
  return !weapon || !weapon->Gun();
}

int TalentLevel(int talentId) {
  const int* level = UserData::TalentLevelDic.Find(talentId);
  // A talent with no entry counts as level 0.
  return level ? *level : 0;
}

// The lead must be strict: level 3 against 2 and 0 holds, 3 against 3 does not. The talent itself
// needs an entry, even when the list of others is empty.
bool TalentAboveOthers(int talentId, const std::vector<int>& others) {
  if (!UserData::TalentLevelDic.Contains(talentId)) return false;
  const int level = TalentLevel(talentId);
  for (int other : others)
    if (level <= TalentLevel(other)) return false;
  return true;
}

/// A fresh override folded with one reward: the factors add up, a limit (0 or more) takes the smaller value.
OverrideProbInfo Fold(OverrideProbInfo info, const InterveneReward& reward) {
  info.MultiplyFactor += reward.InterveneMultiplyFactor;
  info.PlusFactor += reward.IntervenePlusFactor;
  // A negative value means no limit, while 0 is a real one. The smaller value is taken only if a
  // limit is already held, since a plain minimum would keep the negative: held -1 with a reward of
  // 0.5 gives 0.5, held 0.3 with 0.5 gives 0.3.
  if (reward.InterveneAssignFactor >= 0.0f)
    info.AssignFactor = info.AssignFactor >= 0.0f ? std::min(info.AssignFactor, reward.InterveneAssignFactor)
                                                  : reward.InterveneAssignFactor;
  if (reward.EnemyMaxCount >= 0)
    info.EnemyMaxCount =
        info.EnemyMaxCount >= 0 ? std::min(info.EnemyMaxCount, reward.EnemyMaxCount) : reward.EnemyMaxCount;
  return info;
}

StatisticsBattleRewardSelectedInfo& Entry(dusk::OrderedMap<int, StatisticsBattleRewardSelectedInfo>& map, int id) {
  // Indexing creates the entry on first use, and writing the Id each time gives a new one its key.
  StatisticsBattleRewardSelectedInfo& entry = map[id];
  entry.Id = id;
  return entry;
}

}  // namespace

bool GameWorld::ConditionHolds(const Condition& c, const Actor& player) const {
  // Shared by the numeric kinds: the measured value goes on the left, the rule's CompareCount on
  // the right. The slot and talent-lead tests answer yes or no directly and ignore both
  // CompareType and CompareCount.
  const auto compare = [&c](float value) { return GameHelper::DoCompareByType(c.CompareType, value, c.CompareCount); };
  switch (c.CompleteType) {
    case InterveneTriggerType::HpPercent: return compare(player.HealthFraction());
    case InterveneTriggerType::HpAbsoluteValue: return compare(player.Health());
    case InterveneTriggerType::CurrentBigMapId:
    case InterveneTriggerType::TalentLevel: return compare(static_cast<float>(CurrentMapId()));
    // The wave is the menu's sub-level, not the world's CurrentAreaIndex.
    case InterveneTriggerType::CurrentWave: return compare(static_cast<float>(CurrentSubLevel()));
    case InterveneTriggerType::ReliveTimes: return compare(static_cast<float>(ReliveTimes));
    case InterveneTriggerType::ContinuousDeathTimes: return compare(static_cast<float>(UserData::ContinuousDeathTimes));
    case InterveneTriggerType::HitByExplosiveEnemyTimes: return compare(static_cast<float>(HitByExplosiveEnemyTimes));
    case InterveneTriggerType::AnySlotWeaponId: return AnySlotHolds(player, c.CompareParams);
    case InterveneTriggerType::TalentLevelMoreThanOthers: return TalentAboveOthers(c.CompareId, c.CompareParams);
    case InterveneTriggerType::NewWeaponNoBattleCount:
      return compare(static_cast<float>(UserData::NewWeaponNoBattleIds.size()));
    case InterveneTriggerType::DroneCount: return compare(static_cast<float>(DroneCount));
    case InterveneTriggerType::EmptySlotId: return SlotIsEmpty(player, c.CompareId);
    case InterveneTriggerType::AreaNameA:
    case InterveneTriggerType::PassWaveRemainderOfThree:
    case InterveneTriggerType::NoHpLostWaveRemainderOfTen:
    case InterveneTriggerType::GrandTotalHeadShotNumber: return true;
  }
  return true;
}

void GameWorld::RefreshBattleShopRewardProb(AcceptType acceptType) {
  const Actor* player = CurrentPlayer.Get();
  // Without a player nothing is tested, and no rule uses up one of its times.
  if (!player) return;
  for (const BattleIntervene& rule : GameDataManager::BattleInterveneDatas) {
    if (rule.AcceptType != acceptType) continue;
    // Conditions are joined by "and", and the first that fails ends the test. A rule without
    // conditions holds.
    bool holds = true;
    for (const Condition& condition : rule.Conditions)
      if (!ConditionHolds(condition, *player)) {
        holds = false;
        break;
      }
    if (!holds) continue;
    // Find adds nothing to the map, so a rule that has not fired has no entry and counts as 0.
    const int* counted = InterveneTimesDic.Find(rule.Id);
    const int times = counted ? *counted : 0;
    if (!rule.MayApply(times)) continue;
    for (const InterveneReward& reward : rule.InterveneRewards) {
      if (reward.RewardType != RewardType::EnemySpawnProb) continue;
      // Each reward starts from a fresh override, so two rewards in one rule are logged separately
      // and their factors are not summed.
      const OverrideProbInfo info = Fold(OverrideProbInfo{}, reward);
      dusk::log::Info("intervention rule {} fires ({} of {}): enemy {} chance x{} +{}, set {}, at most {}", rule.Id,
                      times + 1, rule.InterveneTimes, reward.RewardId, info.MultiplyFactor, info.PlusFactor,
                      info.AssignFactor, info.EnemyMaxCount);
    }
    // Counted once per firing, whatever the number or type of its rewards: a first firing with two
    // spawn rewards logs "1 of" the limit twice and stores 1.
    InterveneTimesDic[rule.Id] = times + 1;
  }
}

// Showing and choosing arrive as separate calls, each raising one counter. Other parameter types
// change no counter here, though the entry is still created.
void GameWorld::StatisticsLevelUpReward(StatisticsParmType parmType, int id) {
  StatisticsBattleRewardSelectedInfo& entry = Entry(LevelUpRewardStatisticsInfoDic, id);
  if (parmType == StatisticsParmType::ShowTimes) ++entry.ShowTimes;
  if (parmType == StatisticsParmType::SelectedTimes) ++entry.ChooseTimes;
}

void GameWorld::StatisticsAreaClearReward(StatisticsParmType parmType, int id) {
  StatisticsBattleRewardSelectedInfo& entry = Entry(AreaClearRewardStatisticsInfoDic, id);
  if (parmType == StatisticsParmType::ShowTimes) ++entry.ShowTimes;
  if (parmType == StatisticsParmType::SelectedTimes) ++entry.ChooseTimes;
  // A choice made through an advertisement goes to VideoTimes alone and is not added to
  // ChooseTimes.
  if (parmType == StatisticsParmType::ADSelectedTimes) ++entry.VideoTimes;
}

void GameWorld::StatisticsAllGunReward(StatisticsParmType parmType, int id) {
  StatisticsBattleRewardSelectedInfo& entry = Entry(AllGunRewardStatisticsInfoDic, id);
  if (parmType == StatisticsParmType::ShowTimes) ++entry.ShowTimes;
  if (parmType == StatisticsParmType::SelectedTimes) ++entry.ChooseTimes;
  // Replacements have their own counter, so they do not lower the times a gun was chosen.
  if (parmType == StatisticsParmType::ReplaceTimes) ++entry.ReplacedTimes;
}

}  // namespace duskline
