// The bonus flyer and the reward fly effects: the flyer's schedule in the Ready menu, its flight out and back, a tap
// that removes it, the bonus paid once; bursts of icons that fly while the game is paused and end with their target.

#include <gtest/gtest.h>

#include <climits>

#include "../MenuFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/meta/rewards/BonusFlyer.h"
#include "game/meta/rewards/RewardFly.h"
#include "game/services/QuollixTypes.h"

namespace duskline::test {
namespace {

class BonusFlyerTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MakeMenu();
    dusk::SceneObject& root = w.Create("Flyers");
    root.SetActive(false);
    path = root.AddComponent<UFORunPathManager>();
    for (float x : {-500.0f, 0.0f, 500.0f}) {
      dusk::SceneObject& point = w.Create("Point", &root.GetTransform());
      point.GetTransform().SetPosition({x, 800, 0});
      path->Points.emplace_back(&point);
    }
    dusk::SceneObject& flyer = w.Create("Flyer", &root.GetTransform());
    flyer.SetActive(false);
    group = root.AddComponent<GroupUFO>();
    group->UFOPrefab = &flyer;
    root.SetActive(true);
    Frames(1);
  }
  UFORunPathManager* path = nullptr;
  GroupUFO* group = nullptr;
  static inline int clicks = 0;
};

TEST_F(BonusFlyerTest, AFlyerEveryMinuteOfReadyMenuFlyingOutAndBackMirrored) {
  Frames(60 * 59);
  EXPECT_FALSE(group->UFO);
  Frames(61);
  ASSERT_TRUE(group->UFO);
  dusk::Ref<dusk::SceneObject> first = group->UFO;
  EXPECT_NEAR(first->GetTransform().Position().x, -500, 30);
  Frames(60 * 6 + 5);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform().LocalScale().x, -1);  // mirrored for the way back
  EXPECT_NEAR(first->GetTransform().Position().x, 500, 40);
  Frames(60 * 6 + 5);
  EXPECT_FALSE(first);  // back at the start and removed
  EXPECT_FALSE(group->UFO);

  // No flyer while a battle runs; the timer keeps its value, so one comes at once back in the menu.
  menu->state = GameState::Playing;
  Frames(60 * 60);
  EXPECT_FALSE(group->UFO);
  menu->state = GameState::Ready;
  Frames(2);
  EXPECT_TRUE(group->UFO);
}

TEST_F(BonusFlyerTest, ATapRemovesTheFlyerAndOpensTheBonusThatPaysOnce) {
  group->SpawnUFO();
  dusk::Ref<dusk::SceneObject> flyer = group->UFO;
  ASSERT_TRUE(flyer);
  clicks = 0;
  EventListener heard(+[] { ++clicks; });
  EventDispatcher::AddEventListener(Texts::EventOnClickUFO, heard);
  group->OnClickUFO();
  group->OnClickUFO();  // the same tap delivered twice
  EventDispatcher::RemoveEventListener(Texts::EventOnClickUFO, heard);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(group->UFO);
  EXPECT_TRUE(path->MoveObjects.empty());
  Frames(1);
  EXPECT_FALSE(flyer);

  auto* panel = w.Create("Bonus").AddComponent<UFOBonusPanel>();
  UserData::AdditionalLevel = 0;
  UserData::LastLevelEnemyCount = 40;
  UserData::Coin = 0;
  panel->Init();
  int reward = panel->cacheRewardCoinCount;
  EXPECT_EQ(reward, GameDataManager::GetBaseEnemyDropCoinCount(0) * 10 * 40);
  panel->OnVideoFailed({});
  EXPECT_EQ(UserData::Coin, 0);
  panel->OnVideoReward(nullptr);
  panel->OnVideoReward(nullptr);
  EXPECT_EQ(UserData::Coin, reward);
  EXPECT_EQ(UFOBonusPanel::RewardCoins(12, 40), 4800);
  EXPECT_EQ(UFOBonusPanel::RewardCoins(INT_MAX / 3, 100), INT_MAX);
}

TEST_F(BonusFlyerTest, BurstsOfIconsFlyEvenWhilePausedAndEndQuietlyWithTheirCanvas) {
  dusk::SceneObject& canvas = w.Create("Canvas");
  canvas.SetActive(false);
  dusk::SceneObject& icon = w.Create("Icon", &canvas.GetTransform());
  icon.SetActive(false);
  icon.AddComponent<dusk::Image>();
  auto* spawner = icon.AddComponent<DiamondSpawner>();
  spawner->ImgIcon = icon.GetComponent<dusk::Image>();
  auto* move = canvas.AddComponent<EasyDiamondMove>();
  move->DiamondSpawnerPrefab = &icon;
  canvas.SetActive(true);
  Frames(1);
  auto icons = [&canvas] { return static_cast<int>(canvas.GetTransform().ChildCount()) - 1; };

  EventDispatcher::TriggerEvent(Texts::EventSpawnUIDiamonds,
                                EasyDiamondParameter({0, 0, 0}, {300, 900, 0}, DiamondSpawnerType::Coin, 3, false));
  EventDispatcher::TriggerEvent(Texts::EventSpawnUIDiamonds,
                                EasyDiamondParameter({0, 0, 0}, {300, 900, 0}, DiamondSpawnerType::Diamond, 0, false));
  Frames(1);
  EXPECT_EQ(icons(), 2);  // the two bursts side by side
  w.SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(icons(), 2);  // the next icons wait for time to run again
  Frames(60 * 2);
  EXPECT_EQ(icons(), 0);  // but those in flight arrive
  w.SetTimeScale(1);
  Frames(60 * 3);
  EXPECT_EQ(icons(), 0);
  int seen = 0;
  for (int i = 0; i < 200; ++i) {
    int count = EasyDiamondParameter({}, {}, DiamondSpawnerType::Coin, 0, false).Count;
    EXPECT_GE(count, 8);
    EXPECT_LE(count, 11);
    seen |= 1 << (count - 8);
  }
  EXPECT_EQ(seen, 0xF);

  EventDispatcher::TriggerEvent(Texts::EventSpawnUIDiamonds,
                                EasyDiamondParameter({0, 0, 0}, {300, 900, 0}, DiamondSpawnerType::Coin, 5, false));
  Frames(3);
  w.Destroy(canvas);
  Frames(60 * 2);
}

}  // namespace
}  // namespace duskline::test
