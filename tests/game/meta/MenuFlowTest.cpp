// The road of a battle through the menu on the shipped Main Street: Play loads the map and starts the battle, a
// win pays the multiplied reward and brings the menu back with the coins shown, a defeat offers one revival, and a
// map scene that does not exist returns to the menu. Taps repeated on Play and on the result buttons change nothing.

#include <gtest/gtest.h>

#include "../battle/BattleFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/characters/Actor.h"
#include "game/data/StaticDatas.h"
#include "game/hud/Register.h"
#include "game/meta/LosePanel.h"
#include "game/meta/WinPanel.h"

namespace duskline::test {
namespace {

class MenuFlowTest : public BattleFixture {
 protected:
  void SetUp() override {
    RegisterHud();  // the crosshair and camera of the battle
    BattleFixture::SetUp();
    dusk::SceneObject& coins = w.Create("Coins");
    menu->TextCoin = coins.AddComponent<dusk::Text>();
    mask = &w.Create("Mask");
    mask->SetActive(false);
    menu->LoadingMask = mask;
    menu->OnUpdateMapMenu();
  }
  /// Taps Play (twice, as a hurried player would) and lets the map load.
  void PlayMainStreet() {
    menu->Play();
    menu->Play();
    for (int i = 0; i < 30 && menu->state != GameState::Playing; ++i) Frame();
  }
  /// One frame of the engine: pending scene loads are built first.
  void Frame() {
    dusk::SceneLoader::Update();
    Frames(1);
  }
  int LoadedMapScenes() const {
    int n = 0;
    for (const auto& scene : w.Scenes()) n += scene->Name() == "Maps/MainStreet/MainStreet";
    return n;
  }
  dusk::SceneObject* mask = nullptr;
};

TEST_F(MenuFlowTest, AWonMapPaysTheMultipliedRewardAndReturnsToTheMenuWithTheCoinsShown) {
  PlayMainStreet();
  ASSERT_EQ(menu->state, GameState::Playing);
  EXPECT_EQ(LoadedMapScenes(), 1);
  EXPECT_FALSE(menu->IsSceneLoading);
  EXPECT_FALSE(mask->ActiveSelf());
  ASSERT_TRUE(world->CurrentPlayer.Get());

  UserData::Coin = 0;
  menu->AddLevelCacheCoin(20, true, false);
  menu->AddLevelCacheCoin(10, false, false);
  menu->ToWin();
  EXPECT_EQ(menu->state, GameState::LevelUp);
  world->StatisticsLevelUpReward(StatisticsParmType::ShowTimes, 6);
  world->StatisticsAreaClearReward(StatisticsParmType::ShowTimes, 6);
  world->StatisticsAllGunReward(StatisticsParmType::ShowTimes, 6);

  dusk::SceneObject& root = w.Create("WinPanel");
  WinPanel* panel = root.AddComponent<WinPanel>();
  panel->Init(true);
  panel->OnMultipleRollEnd(5);
  Frames(100);
  InFrame([&] {  // a double tap and a late one land in one frame
    panel->OnClickGet();
    panel->OnClickGet();
    panel->OnClickNext();
  });
  Frames(1);
  EXPECT_EQ(menu->state, GameState::Ready);
  EXPECT_EQ(UserData::Coin, 30 + 5 * 30);
  EXPECT_EQ(menu->TextCoin->GetText(), "180");
  EXPECT_EQ(LoadedMapScenes(), 0);
  EXPECT_EQ(world->CurrentPlayer.Get(), nullptr);
  // The run's reward statistics go with it.
  EXPECT_TRUE(world->LevelUpRewardStatisticsInfoDic.empty());
  EXPECT_TRUE(world->AreaClearRewardStatisticsInfoDic.empty());
  EXPECT_TRUE(world->AllGunRewardStatisticsInfoDic.empty());

  // And the next battle starts again.
  PlayMainStreet();
  EXPECT_EQ(menu->state, GameState::Playing);
  EXPECT_EQ(LoadedMapScenes(), 1);
}

TEST_F(MenuFlowTest, ADefeatOffersOneRevivalThenOnlyRetry) {
  PlayMainStreet();
  ASSERT_EQ(menu->state, GameState::Playing);
  dusk::SceneObject& root = w.Create("LosePanel");
  LosePanel* panel = root.AddComponent<LosePanel>();
  panel->BtnContinue = &w.Create("Continue", &root.GetTransform());
  panel->BtnRetry = &w.Create("Retry", &root.GetTransform());

  menu->ToLost();
  EXPECT_EQ(menu->state, GameState::Lost);
  panel->Init();
  EXPECT_TRUE(panel->BtnContinue->ActiveSelf());
  EXPECT_FALSE(panel->BtnRetry->ActiveSelf());
  Frames(60);  // Retry shows a second later
  EXPECT_TRUE(panel->BtnRetry->ActiveSelf());
  panel->OnVideoReward(nullptr);  // the video was watched
  EXPECT_EQ(menu->state, GameState::Playing);
  EXPECT_EQ(world->ReliveTimes, 1);
  panel->OnVideoReward(nullptr);  // a late second reward revives nothing more
  EXPECT_EQ(world->ReliveTimes, 1);

  menu->ToLost();
  root.SetActive(true);
  panel->Init();
  EXPECT_FALSE(panel->BtnContinue->ActiveSelf());
  EXPECT_TRUE(panel->BtnRetry->ActiveSelf());
  InFrame([&] {
    panel->OnClickRetry();
    panel->OnClickRetry();
  });
  Frames(1);
  EXPECT_EQ(menu->state, GameState::Ready);
  EXPECT_EQ(LoadedMapScenes(), 0);
}

TEST_F(MenuFlowTest, AMissingMapSceneIsLoggedAndReturnsToTheMenu) {
  BigMapInfo broken = *menu->CurrentBigMapInfo;
  broken.SceneName = "NoSuchMap";
  menu->CurrentBigMapInfo = &broken;
  menu->Play();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(menu->state, GameState::Ready);
  EXPECT_FALSE(menu->IsSceneLoading);
  EXPECT_FALSE(mask->ActiveSelf());
  ASSERT_FALSE(errors.empty());
  // The menu is usable again: the list chose the real map back, and Play starts it.
  ASSERT_NE(menu->CurrentBigMapInfo, &broken);
  errors.clear();
  PlayMainStreet();
  EXPECT_EQ(menu->state, GameState::Playing);
}

}  // namespace
}  // namespace duskline::test
