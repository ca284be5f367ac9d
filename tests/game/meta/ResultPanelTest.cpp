// The result panels: the level caption, the reel's spin, the count-up and its buttons (taps repeated included), and
// when a revival is offered.

#include <gtest/gtest.h>

#include <climits>

#include "MenuFixture.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/LosePanel.h"
#include "game/meta/PositionController.h"
#include "game/meta/WinPanel.h"

namespace duskline::test {
namespace {

class ResultPanelTest : public MenuFixture {
 protected:
  dusk::SceneObject* Object(const char* name, dusk::SceneObject& parent) {
    return &w.Create(name, &parent.GetTransform());
  }
  dusk::Text* Label(const char* name, dusk::SceneObject& parent) {
    return Object(name, parent)->AddComponent<dusk::Text>();
  }
  /// A win panel with its texts and buttons and no reel.
  WinPanel& MakeWinPanel() {
    dusk::SceneObject& root = w.Create("WinPanel");
    WinPanel* panel = root.AddComponent<WinPanel>();
    panel->TextCurrentLevel = Label("Level", root);
    panel->TextHeadKillCoin = Label("Head", root);
    panel->TextNormalKillCoin = Label("Normal", root);
    panel->TextTotalCoin = Label("Total", root);
    panel->TextRatio = Label("Ratio", root);
    panel->BtnMutiple = Object("Multiple", root);
    panel->BtnGet = Object("Get", root);
    panel->BtnNext = Object("Next", root);
    return *panel;
  }
};

TEST_F(ResultPanelTest, TheCaptionNamesTheEndlessMapOnlyOnTheLastMap) {
  // Maps of 5, 8, 4 and 8 waves before the endless one of 8.
  struct Case {
    int level;
    const char* caption;
  };
  const std::string endless = "<size=60>" + Texts::String_Infinite() + "</size>";
  for (Case c : {Case{3, "1 - <size=60>3</size>"}, Case{5, "1 - <size=60>5</size>"}, Case{6, "2 - <size=60>1</size>"},
                 Case{25, "4 - <size=60>8</size>"}}) {
    EXPECT_EQ(WinPanel::LevelCaption(c.level), c.caption) << c.level;
  }
  EXPECT_EQ(WinPanel::LevelCaption(26), endless + " - <size=60>1</size>");
  EXPECT_EQ(WinPanel::LevelCaption(25 + 8), endless + " - <size=60>8</size>");
  EXPECT_EQ(WinPanel::LevelCaption(25 + 11), endless + " - <size=60>3</size>");
}

TEST_F(ResultPanelTest, TheCountUpWaitsThenCountsToTheMultipleAndSaturates) {
  EXPECT_EQ(WinPanel::CountedCoins(0.3f, 0.5f, 1, 5, 40), 40);
  EXPECT_EQ(WinPanel::CountedCoins(1.0f, 0.5f, 1, 5, 40), 100);
  EXPECT_EQ(WinPanel::CountedCoins(1.6f, 0.5f, 1, 5, 40), 200);
  EXPECT_EQ(WinPanel::CountedCoins(2.0f, 0.5f, 1, 10, INT_MAX / 2), INT_MAX);
}

TEST_F(ResultPanelTest, AWaveResultWithoutAVideoClosesOnNextAndLetsTheSpawnerGoOn) {
  GameMenu& m = MakeMenu();
  m.LevelCacheHeadKillCoin = 30;
  m.LevelCacheNormalKillCoin = 12;
  WinPanel& panel = MakeWinPanel();
  UserData::Coin = 100;
  panel.Init(false);
  EXPECT_TRUE(m.IsShowingWaveResult);
  EXPECT_EQ(panel.TextTotalCoin->GetText(), "42");
  EXPECT_EQ(panel.TextRatio->GetText(), StaticDatas::WaveCoinMultipleText);
  EXPECT_TRUE(panel.BtnNext->ActiveSelf());
  EXPECT_FALSE(panel.BtnGet->ActiveSelf());
  Frames(120);  // with multiple 1 and no reel result the count-up never runs
  EXPECT_FALSE(panel.BtnGet->ActiveSelf());
  panel.OnClickGet();  // hidden, and would pay nothing anyway
  EXPECT_EQ(UserData::Coin, 100);
  // Won often enough for an interstitial, but a run without the advertisement services has none to show.
  GameDataManager::LevelSucceedTimes = StaticDatas::InsterstitialResultCount;
  panel.OnClickNext();
  panel.OnClickNext();
  EXPECT_FALSE(panel.Owner().ActiveSelf());
  EXPECT_FALSE(m.IsShowingWaveResult);
}

// The wave result brings the menu's weapon-slot buttons up along the bottom edge, where the battle's slot rows and
// reload button stand: those hide while it is open, so that no row shows through the other, and on Next exactly the
// ones that were shown come back.
TEST_F(ResultPanelTest, AWaveResultShowsTheMenuSlotsInPlaceOfTheBattleRows) {
  GameMenu& m = MakeMenu();
  m.SlotButtons = &w.Create("SlotButtons");
  m.SlotButtons->SetActive(false);
  dusk::SceneObject& hudRoot = w.Create("BattleHUD");
  BattleHUDPanel* hud = hudRoot.AddComponent<BattleHUDPanel>();
  dusk::SceneObject* normal = Object("NormalSlots", hudRoot);
  dusk::SceneObject* temp = Object("TempSlots", hudRoot);
  dusk::SceneObject* reload = Object("Reload", hudRoot);
  hud->NormalSlotAnim = normal->AddComponent<dusk::ClipAnimation>();
  hud->TempWeaponSlotAnim = temp->AddComponent<dusk::ClipAnimation>();
  hud->ImgReloadWeaponBg = reload->AddComponent<dusk::Image>();
  temp->SetActive(false);
  m.BattleHUD = hud;
  WinPanel& panel = MakeWinPanel();

  panel.Init(false);
  EXPECT_TRUE(m.SlotButtons->ActiveSelf());
  EXPECT_FALSE(normal->ActiveSelf());
  EXPECT_FALSE(reload->ActiveSelf());
  panel.OnClickNext();
  EXPECT_FALSE(m.SlotButtons->ActiveSelf());
  EXPECT_TRUE(normal->ActiveSelf());
  EXPECT_TRUE(reload->ActiveSelf());
  EXPECT_FALSE(temp->ActiveSelf()) << "hidden before the result opened";

  // The map result never brings the menu's buttons up, so the battle's rows stay.
  panel.Owner().SetActive(true);
  panel.Init(true);
  EXPECT_FALSE(m.SlotButtons->ActiveSelf());
  EXPECT_TRUE(normal->ActiveSelf());
}

TEST_F(ResultPanelTest, AReelResultBelowTwoStillLeadsToGetWhichPaysOnce) {
  GameMenu& m = MakeMenu();
  m.LevelCacheHeadKillCoin = 10;
  m.LevelCacheNormalKillCoin = 20;
  WinPanel& panel = MakeWinPanel();
  UserData::Coin = 0;
  panel.Init(false);
  panel.OnMultipleRollEnd(0);  // a remote list may hold entries below 2
  EXPECT_EQ(panel.multiple, 1);
  Frames(100);
  ASSERT_TRUE(panel.coinChangeOver);
  EXPECT_TRUE(panel.BtnGet->ActiveSelf());
  EXPECT_FALSE(panel.BtnMutiple->ActiveSelf());
  panel.OnClickGet();
  panel.OnClickGet();
  EXPECT_EQ(UserData::Coin, 30);
  EXPECT_TRUE(panel.BtnNext->ActiveSelf());

  panel.Init(false);
  panel.OnMultipleRollEnd(5);
  Frames(100);
  EXPECT_EQ(panel.TextTotalCoin->GetText(), "150");
  panel.OnClickGet();
  EXPECT_EQ(UserData::Coin, 180);
}

TEST_F(ResultPanelTest, TheReelAlwaysMovesAtLeastOneItemAndStopsOnTheDraw) {
  dusk::SceneObject& root = w.Create("Reel");
  PositionController* reel = root.AddComponent<PositionController>();
  dusk::SceneObject& item = w.Create("Item");
  item.AddComponent<dusk::Text>();
  item.SetActive(false);
  reel->TextMultiplePrefab = &item;
  reel->multipleList = {10, 9, 8, 5};
  reel->itemDistance = 100;
  reel->MaxSpeed = 1;
  reel->MinDuration = 1;
  reel->MaxDuration = 2;
  reel->animationCurve = dusk::Curve::Linear(0, 0, 1, 1);
  reel->Init();
  ASSERT_EQ(reel->sprites.size(), 4u);
  EXPECT_FLOAT_EQ(reel->sprites[2]->LocalPosition().y, -200);
  reel->SelectedIndex = 0;
  EXPECT_FLOAT_EQ(reel->SpinDistance(1), 100 * 4 + 100 * 1 * 4 * 1);
  reel->SelectedIndex = 2;
  EXPECT_FLOAT_EQ(reel->SpinDistance(1), 100 * 2 + 400);

  int result = 0;
  reel->StartMave([&result](int mul) { result = mul; });
  reel->StartMave([](int) { FAIL() << "a second spin while moving"; });
  for (int i = 0; i < 200 && reel->isMoving; ++i) Frames(1);
  EXPECT_FALSE(reel->isMoving);
  EXPECT_EQ(result, reel->multipleList[reel->SelectedIndex]);
}

TEST_F(ResultPanelTest, ARevivalIsOfferedWhileTheBattleHasRevivalsLeft) {
  EXPECT_TRUE(LosePanel::CanRelive(0, 1));
  EXPECT_FALSE(LosePanel::CanRelive(1, 1));
  EXPECT_TRUE(LosePanel::CanRelive(7, -1));
  EXPECT_FALSE(LosePanel::CanRelive(0, 0));
}

}  // namespace
}  // namespace duskline::test
