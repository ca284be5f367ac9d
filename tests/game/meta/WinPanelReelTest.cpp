// The shipped win panel's reel: the number it stops on in its window is the multiple that is paid.

#include <cmath>

#include "../battle/BattleFixture.h"
#include "engine/assets/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/Register.h"
#include "game/meta/PositionController.h"
#include "game/meta/WinPanel.h"

namespace duskline::test {
namespace {

// Spins one win panel from the shipped template eight times in a row and reads the result off the
// scene. Each round goes through Init, the video reward and the frames until the reel stops, then
// compares the text in the window with the panel's multiple. Reusing the panel lets state left by
// one spin show up in the next.
class WinPanelReelTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    RegisterData();  // the panel's texts follow the language
  }
};

TEST_F(WinPanelReelTest, TheReelStopsWithThePaidMultipleInItsWindow) {
  dusk::Asset<dusk::Template> screen = dusk::Template::Load("UI/Results/WinPanel");
  ASSERT_TRUE(screen);
  WinPanel* panel = screen->Instantiate(dusk::Vec3(0.0f), dusk::kIdentity).GetComponent<WinPanel>();
  ASSERT_NE(panel, nullptr);
  for (int spin = 0; spin < 8; ++spin) {
    panel->Owner().SetActive(true);
    panel->Init(spin % 2 == 0);
    panel->OnVideoReward(nullptr);
    PositionController* reel = panel->Reel.Get();
    ASSERT_NE(reel, nullptr);
    // The limit of 600 frames makes a reel that never stops fail the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 600 && !panel->reelStopped; ++i) Frames(1);
    ASSERT_TRUE(panel->reelStopped);
    const dusk::Transform* shown = nullptr;
    // Picks the item nearest the window's centre, at local y 0; empty references are skipped.
    for (const dusk::Ref<dusk::Transform>& item : reel->sprites)
      if (item && (!shown || std::fabs(item->LocalPosition().y) < std::fabs(shown->LocalPosition().y)))
        shown = item.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->LocalPosition().y, 0, 1) << "spin " << spin;
    const dusk::Text* number = shown->Owner().GetComponentInChildren<dusk::Text>(true);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), std::to_string(panel->multiple)) << "spin " << spin;
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace duskline::test
