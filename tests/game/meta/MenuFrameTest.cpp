// The main menu's own frame: the start's module event on the first frame and the next, the online-time event once a
// minute of game time, the calendar check that notices a new day within ten seconds, once, and a save with a quit
// event at every loss of focus (none when focus comes back).

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"

namespace duskline::test {
namespace {

class MenuFrameTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    newDays = 0;
    EventDispatcher::AddEventListener(Texts::EventOnlineNewDay, EventListener(&OnNewDay));
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventOnlineNewDay, EventListener(&OnNewDay));
    MenuFixture::TearDown();
  }
  /// `tenths` tenths of a second of game time, one frame each.
  void Run(int tenths) {
    for (int i = 0; i < tenths; ++i) w.Step(0.1f);
  }
  int QuitEvents() const { return recorded.Count("QuitGameNewUser") + recorded.Count("QuitGameOldUser"); }
  static void OnNewDay() { ++newDays; }
  static inline int newDays = 0;
};

TEST_F(MenuFrameTest, TimedEventsComeAtTheirPaceAndEveryLossOfFocusSaves) {
  MakeMenu();
  w.Step(0.1f);
  EXPECT_EQ(recorded.Count("vq_module_conversion"), 1) << "the first frame";
  w.Step(0.1f);
  EXPECT_EQ(recorded.Count("vq_module_conversion"), 2) << "and the start's completion one frame later";

  Run(1250);
  EXPECT_EQ(recorded.Count("OnlineTime"), 2) << "at 60 s and 120 s of game time";
  EXPECT_EQ(newDays, 0);

  clock.Advance(86400);
  Run(105);
  EXPECT_EQ(newDays, 1) << "the new day is noticed within ten seconds";
  Run(400);
  EXPECT_EQ(newDays, 1) << "and only once";

  UserData::Coin = 4321;
  w.SendApplicationFocus(false);
  EXPECT_EQ(store->GetInt("CoinCount"), 4321) << "saved";
  UserData::Coin = 4322;
  w.SendApplicationFocus(false);
  EXPECT_EQ(store->GetInt("CoinCount"), 4322) << "saved again";
  EXPECT_EQ(QuitEvents(), 2);
  EXPECT_EQ(recorded.Last(UserData::IsNewUser ? "QuitGameNewUser" : "QuitGameOldUser")["state"], "Ready");
  w.SendApplicationFocus(true);
  EXPECT_EQ(QuitEvents(), 2) << "regaining focus sends nothing";
}

}  // namespace
}  // namespace duskline::test
