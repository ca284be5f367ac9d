// The card on screen: above everything, swallowing touches, counting down, and closable early by its button.

#include <gtest/gtest.h>

#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdCardView.h"
#include "game/services/AdsFixture.h"

namespace duskline::test {
namespace {

class AdCardViewTest : public AdsFixture {
 protected:
  void SetUp() override {
    dusk::RegisterUi();
    dusk::UiSystem::Get().SetScreenSize({1080, 1920});
    AdsFixture::SetUp();
    view = w.Create("AdCardView").AddComponent<AdCardView>();
    view->Build(provider);
  }
  void TearDown() override {
    AdsFixture::TearDown();
    dusk::UiSystem::Reset();
    GameDataManager::texts.clear();  // a test's own rows, which the next test would read its tip by
  }
  static void Tap(dusk::Vec2 screen) {
    dusk::UiSystem::Get().ProcessPointer({screen, true, true, false});
    dusk::UiSystem::Get().ProcessPointer({screen, false, false, true});
  }
  AdCardView* view = nullptr;
};

TEST_F(AdCardViewTest, CardCoversTheScreenCountsDownAndItsCloseButtonForfeitsTheReward) {
  EXPECT_FALSE(view->Panel()->ActiveSelf());
  Request();
  Seconds(0.6f);
  ASSERT_TRUE(view->Panel()->ActiveSelf());
  EXPECT_EQ(view->TipText()->GetText(), "Aim for the head.");
  EXPECT_EQ(view->CountdownText()->GetText(), "3");
  dusk::SceneObject* top = dusk::UiSystem::Get().TopmostAt({540, 960});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Name(), "Backdrop") << "touches stop at the card";
  Seconds(1.2f);
  EXPECT_EQ(view->CountdownText()->GetText(), "2");

  std::optional<dusk::Vec2> close = dusk::UiSystem::Get().TapPoint(view->CloseButton()->Owner());
  ASSERT_TRUE(close);
  Tap(*close);
  Frames(2);
  EXPECT_FALSE(view->Panel()->ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
  EXPECT_FALSE(game.paused);
}

// A tip is a text key, shown in the language the player has at the time of the video.
TEST_F(AdCardViewTest, TheTipShowsInThePlayersLanguage) {
  GameDataManager::texts["Aim for the head."] = {"Aim for the head!", "瞄准头部！", "瞄準頭部！"};
  GameDataManager::GameLanguage = GameLanguage::CT;
  Request();
  Seconds(0.6f);
  ASSERT_TRUE(view->Panel()->ActiveSelf());
  EXPECT_EQ(view->TipText()->GetText(), "瞄準頭部！");
}

}  // namespace
}  // namespace duskline::test
