// The rate panel: its two steps, the reward paid once per showing with the store page opened, the counted analytics
// names, and the menu opening it once for each listed level, only when there is a store page.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameLauncher.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/CommentPanel.h"
#include "game/meta/GuideManager.h"
#include "game/meta/rewards/EasyDiamondParameter.h"

namespace duskline::test {
namespace {

// Stands in for the machine: it keeps each address it is asked to open and reports success, so a
// test can check what was opened without leaving the process. The other calls do nothing or give a
// fixed answer.
class AddressHost final : public dusk::Host {
 public:
  bool Restart(const std::function<void()>&, std::string*) override { return false; }
  bool OpenAddress(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  void KeepAwake(bool) override {}
  void Vibrate(dusk::Haptic) override {}
  dusk::Language DeviceLanguage() const override { return {}; }
  bool NetworkReachable() const override { return true; }
  std::vector<std::string> opened;
};

class CommentPanelTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    settings.storePage = "https://store.example/duskline";
    Services().settings = &settings;
    // The launcher and the services now point at members of this fixture. TearDown has to clear
    // both pointers before those members are destroyed.
    GameLauncher::UseMachine(&host);
    StaticDatas::RateCoin = 2000;
    StaticDatas::OpenCommentGuidePassedLevel = {5, 9};
    MakeMenu();
    dusk::SceneObject& root = w.Create("CommentPanel");
    // Kept inactive while its references are filled in; Show or the menu makes it visible.
    root.SetActive(false);
    panel = root.AddComponent<CommentPanel>();
    panel->GroupOne = &w.Create("One", &root.GetTransform());
    panel->GroupTwo = &w.Create("Two", &root.GetTransform());
    panel->TextDiamondCount = w.Create("Count", &root.GetTransform()).AddComponent<dusk::Text>();
    panel->ImgDiamond = w.Create("Icon", &root.GetTransform()).AddComponent<dusk::Image>();
    menu->CommentPanel = panel;
    menu->ImgCoin = w.Create("Coin").AddComponent<dusk::Image>();
    // Static, because the listener is a plain function without access to the fixture, and so it
    // must be set back to zero for each test.
    coinFlights = 0;
    EventDispatcher::AddEventListener(Texts::EventSpawnUIDiamonds, EventListener(&OnFlight));
    UserData::Coin = 100;
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventSpawnUIDiamonds, EventListener(&OnFlight));
    GameLauncher::UseMachine(nullptr);
    Services().settings = nullptr;
    MenuFixture::TearDown();
  }
  // One showing is activation followed by Init. Init returns the panel to its first step and
  // raises the number that ends the analytics names.
  void Show() {
    panel->Owner().SetActive(true);
    panel->Init();
  }
  bool Shown() const { return panel->Owner().ActiveSelf(); }
  // Other kinds of flight share this event, so only those of type Coin are counted.
  static void OnFlight(const EasyDiamondParameter& p) { coinFlights += p.Type == DiamondSpawnerType::Coin; }

  static inline int coinFlights = 0;

  dusk::Settings settings;
  AddressHost host;
  CommentPanel* panel = nullptr;
};

TEST_F(CommentPanelTest, ClosingAtTheSecondStepPaysOnceAndOpensTheStore) {
  Show();
  EXPECT_EQ(panel->TextDiamondCount->GetText(), "金币 x2000");
  EXPECT_EQ(recorded.Count("ShowRatePanel1"), 1);
  panel->OnClickToTwo();
  EXPECT_FALSE(panel->GroupOne->ActiveSelf());
  EXPECT_TRUE(panel->GroupTwo->ActiveSelf());
  EXPECT_EQ(recorded.Count("RateYesStepOne1"), 1);
  // Show goes straight to the panel and bypasses the menu, so the flag the menu would have raised
  // is set by hand to see it cleared.
  menu->IsShowingRate = true;
  // At the second step closing counts as a yes: the coins go from 100 to 2100 and the store opens.
  // At the first step the same button is a no.
  panel->OnClickClose();
  EXPECT_EQ(UserData::Coin, 2100);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(menu->IsShowingRate);
  EXPECT_EQ(recorded.Count("RateYesStepTwo1"), 1);
  EXPECT_EQ(host.opened, std::vector<std::string>{settings.storePage});
  EXPECT_EQ(coinFlights, 1) << "the coins fly from the reward's icon to the counter";
  // A second answer of the same showing pays nothing.
  panel->OnClickToComment();
  EXPECT_EQ(UserData::Coin, 2100);
  EXPECT_EQ(coinFlights, 1);
}

TEST_F(CommentPanelTest, ClosingAtTheFirstStepIsANoAndEveryShowingCounts) {
  Show();
  panel->OnClickClose();
  EXPECT_EQ(recorded.Count("RateNo1"), 1);
  EXPECT_EQ(UserData::Coin, 100);
  EXPECT_TRUE(host.opened.empty());
  Show();
  EXPECT_TRUE(panel->GroupOne->ActiveSelf());
  // The second showing is numbered 2 in both of its events, so the number counts showings and not
  // answers.
  EXPECT_EQ(panel->currentState, CommentPanelState::One);
  EXPECT_EQ(recorded.Count("ShowRatePanel2"), 1);
  panel->OnClickNo();
  EXPECT_EQ(recorded.Count("RateNo2"), 1);
}

TEST_F(CommentPanelTest, TheMenuOpensItOnceForEachListedLevel) {
  struct Step {
    int level;
    bool opens;
  };
  // The order matters, since the profile remembers what has been shown: 9 opens the first time and
  // not the second. 4, 6 and 30 are not in the list of 5 and 9; passing a listed level is not
  // enough, it has to be that level.
  const Step steps[] = {{4, false}, {5, true}, {6, false}, {9, true}, {9, false}, {30, false}};
  for (const Step& s : steps) {
    UserData::AdditionalLevel = s.level;
    // Hides the panel and lowers the flag by hand, so that a panel left open by the previous step
    // cannot be taken for a new opening.
    panel->Owner().SetActive(false);
    menu->IsShowingRate = false;
    menu->CheckRateShown();
    EXPECT_EQ(Shown(), s.opens) << s.level;
    EXPECT_EQ(menu->IsShowingRate, s.opens) << s.level;
  }
  EXPECT_EQ(UserData::NewRatePanelShowTimes, 2);
}

TEST_F(CommentPanelTest, WithoutAStorePageItNeverOpens) {
  settings.storePage.clear();
  // Level 5 is listed and would open the panel, which leaves the empty store page as the only
  // reason it stays closed.
  UserData::AdditionalLevel = 5;
  menu->CheckRateShown();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(UserData::NewRatePanelShowTimes, 0);
}

TEST_F(CommentPanelTest, ItWaitsForATutorialStepAndTheLoginPanel) {
  UserData::AdditionalLevel = 5;
  bool& guiding = GuideManager::Instance().IsGuiding;
  guiding = true;
  // The menu is asked only this once. The panel still appears further down, after plain frames, so
  // the menu keeps the request and tries again each frame until nothing is in the way.
  menu->CheckRateShown();
  Frames(2);
  EXPECT_FALSE(Shown()) << "not under a tutorial overlay";
  guiding = false;
  // Raised before the next frame runs, so there is no moment at which both obstacles are gone and
  // each is tested alone.
  menu->IsShowingLoginRewardPanel = true;
  Frames(2);
  EXPECT_FALSE(Shown()) << "not beside the login panel";
  EXPECT_EQ(UserData::NewRatePanelShowTimes, 0);
  menu->IsShowingLoginRewardPanel = false;
  Frames(1);
  EXPECT_TRUE(Shown()) << "once both are gone";
  EXPECT_TRUE(menu->IsShowingRate);
  // The request is used up by the opening: more frames must not count another showing.
  Frames(2);
  EXPECT_EQ(UserData::NewRatePanelShowTimes, 1) << "opened once";
}

TEST_F(CommentPanelTest, EveryWayOutFreesThePromptsItHoldsBack) {
  struct Way {
    const char* name;
    bool secondStep;
    std::function<void(CommentPanel&)> tap;
  };
  const Way ways[] = {{"no", false, [](CommentPanel& p) { p.OnClickNo(); }},
                      {"close at the first step", false, [](CommentPanel& p) { p.OnClickClose(); }},
                      {"review", true, [](CommentPanel& p) { p.OnClickToComment(); }},
                      {"close at the second step", true, [](CommentPanel& p) { p.OnClickClose(); }}};
  for (const Way& way : ways) {
    Show();
    // The flag is raised anew for each way out. If one of them left it up, the menu would go on
    // believing the panel is open and hold back its other prompts.
    menu->IsShowingRate = true;
    if (way.secondStep) panel->OnClickToTwo();
    way.tap(*panel);
    EXPECT_FALSE(Shown()) << way.name;
    EXPECT_FALSE(menu->IsShowingRate) << way.name;
  }
}

}  // namespace
}  // namespace duskline::test
