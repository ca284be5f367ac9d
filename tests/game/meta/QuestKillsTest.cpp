// The kill quests count the whole run: the menu's kill caches start again at every sub-level, but the kills of every
// sub-level reach the quests when the battle is left.

#include <gtest/gtest.h>

#include "../battle/BattleFixture.h"
#include "game/meta/quests/QuestsManager.h"

namespace duskline::test {
namespace {

using QuestKills = BattleFixture;

TEST_F(QuestKills, EverySubLevelsKillsCountWhenTheBattleIsLeft) {
  UserData::QuestsDynamicInfoDic.clear();  // the quests as a new profile has them
  QuestsManager::Instance().Init();
  ASSERT_TRUE(StartMainStreet());
  menu->LevelCacheHeadKillCount = 3;
  menu->LevelCacheNormalKillCount = 4;
  world->OnNextWaveSpawn(false);
  EXPECT_EQ(menu->LevelCacheHeadKillCount, 0) << "the per-zone caches start again";
  menu->LevelCacheHeadKillCount = 2;
  menu->LevelCacheNormalKillCount = 1;
  world->OnExitBattle();
  // The shipped table: quest 1 wants 10 kills of any kind, quest 6 ten head shots.
  const QuestsDynamicInfo* kills = UserData::QuestsDynamicInfoDic.Find(1);
  const QuestsDynamicInfo* heads = UserData::QuestsDynamicInfoDic.Find(6);
  ASSERT_TRUE(kills && heads);
  EXPECT_EQ(kills->Progress, 10);
  EXPECT_EQ(kills->QuestsState, QuestsState::Finished);
  EXPECT_EQ(heads->Progress, 5);
  EXPECT_EQ(menu->LevelCacheHeadKillCount, 2) << "the caches stay for the end-of-run analytics";
  EXPECT_TRUE(errors.empty());
}

TEST_F(QuestKills, TheKillsOfTheBattleBeforeAreNotCountedAgain) {
  UserData::QuestsDynamicInfoDic.clear();
  QuestsManager::Instance().Init();
  // The caches still hold the last sub-level of the battle before, whose end has counted them.
  menu->LevelCacheHeadKillCount = 3;
  menu->LevelCacheNormalKillCount = 4;
  ASSERT_TRUE(StartMainStreet());
  menu->LevelCacheHeadKillCount = 1;
  menu->LevelCacheNormalKillCount = 1;
  world->OnExitBattle();
  const QuestsDynamicInfo* kills = UserData::QuestsDynamicInfoDic.Find(1);
  const QuestsDynamicInfo* heads = UserData::QuestsDynamicInfoDic.Find(6);
  ASSERT_TRUE(kills && heads);
  EXPECT_EQ(kills->Progress, 2);
  EXPECT_EQ(heads->Progress, 1);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace duskline::test
