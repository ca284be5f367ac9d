// Idle earnings: accrual by the clock with its cap and a clock set back or far ahead, and collecting small and large
// pots once.

#include <gtest/gtest.h>

#include <climits>

#include "../MenuFixture.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/meta/rewards/IdleEarnings.h"
#include "game/services/QuollixTypes.h"

namespace duskline::test {
namespace {

// Checks idle earnings at two levels: AccrueEarning as plain arithmetic over a table of cases,
// then the handler and the multiplied panel on a menu with a test clock. In the fixture tests,
// time passes only through clock.Advance, CalculateEarning turns it into the pot in UserData, and
// a click or a video reward moves the pot into Coin.
constexpr double kNow = 63900000000.0;  // Local seconds since year 1, in 2025.

TEST(AccrueEarning, WholeCyclesUpToTheCapKeepingTheRunningFraction) {
  struct Case {
    const char* what;
    int total;
    double away;  // Seconds since the cycle start.
    int perCycle, cap;
    int expectTotal;
    double expectStartBehind;  // How far the cycle start lies behind now afterwards.
  };
  // Cycles last 20 seconds. In the second case 1750 seconds hold 87 whole cycles, so 87 × 5 = 435
  // is earned and 10 seconds keep running. Three days give 12960 cycles, worth 64800 and cut to
  // the cap, with 7 seconds left over. The last two cases would overflow an int if the sum were
  // formed before the cap.
  const Case cases[] = {
      {"within the first cycle", 0, 19.5, 5, 21600, 0, 19.5},
      {"87 cycles and a half", 0, 87.5 * 20, 5, 21600, 435, 10},
      {"three days away at level 5", 0, 3 * 86400.0 + 7, 5, 21600, 21600, 7},
      {"level 10 pays 10 a cycle", 100, 40, 10, 43200, 120, 0},
      {"already at the cap", 21600, 400, 5, 21600, 21600, 0},
      {"clock set back", 50, -300, 5, 21600, 50, -300},
      {"centuries ahead", 0, 3.0e10, 5, 21600, 21600, 0},
      {"a cap near the top of the range", INT_MAX - 3, 1.0e9, 5, INT_MAX, INT_MAX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EarningAccrual step = AccrueEarning(c.total, kNow - c.away, kNow, 20.0f, c.perCycle, c.cap);
    EXPECT_EQ(step.total, c.expectTotal);
    EXPECT_NEAR(kNow - step.cycleStart, c.expectStartBehind, 0.01);
  }
  // A cycle start 30 seconds ahead of now gives a negative fraction, not one clamped to zero.
  EXPECT_LT(AccrueEarning(0, kNow + 30, kNow, 20.0f, 5, 21600).fraction, 0);
  // A cycle length of zero must leave the total as it was.
  EXPECT_EQ(AccrueEarning(7, kNow - 1000, kNow, 0.0f, 5, 21600).total, 7);
}

class IdleEarningsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MakeMenu();
    UserData::AdditionalLevel = 5;
    UserData::Coin = 0;
    // Starting the cycle at the test clock's now makes every Advance count from zero.
    UserData::LastEarningCycleTime = clock.Now().SecondsSinceYearOne();
    handler = w.Create("Earnings").AddComponent<EarningHandler>();
    panel = w.Create("Panel").AddComponent<MultiplicityEarningPanel>();
    EventDispatcher::AddEventListener(Texts::EventShowCollectDailyEarnings, EventListener(&OnOpened));
    // The counter is static, so it outlives a test and has to be reset here.
    opened = 0;
  }
  void TearDown() override {
    // The very function added: another lambda's would be another listener, and this one would stay subscribed.
    EventDispatcher::RemoveEventListener(Texts::EventShowCollectDailyEarnings, EventListener(&OnOpened));
    MenuFixture::TearDown();
  }
  static void OnOpened() { ++opened; }
  static inline int opened = 0;
  EarningHandler* handler = nullptr;
  MultiplicityEarningPanel* panel = nullptr;
};

TEST_F(IdleEarningsTest, ASmallPotIsPaidAtOnceAndALargeOneOpensTheMultipliedPanel) {
  clock.Advance(87 * 20 + 1);
  handler->CalculateEarning();
  ASSERT_EQ(UserData::GrandTotalEarning, 435);
  handler->OnClickGetEarning();
  EXPECT_EQ(UserData::Coin, 435);
  EXPECT_EQ(UserData::GrandTotalEarning, 0);
  EXPECT_EQ(opened, 0);
  handler->OnClickGetEarning();
  EXPECT_EQ(UserData::Coin, 435);

  // 88 cycles × 5 make 440, one cycle more than the 435 paid directly above, so the two pots sit
  // on either side of the limit for opening the panel.
  clock.Advance(88 * 20);
  handler->CalculateEarning();
  ASSERT_EQ(UserData::GrandTotalEarning, 440);
  handler->OnClickGetEarning();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(UserData::Coin, 435);
  panel->Init();
  EXPECT_EQ(recorded.Count("ShowMultiplicityEarningPanel"), 1);
}

TEST_F(IdleEarningsTest, TheMultipliedPanelPaysThePotOnceAndAFailedVideoNothing) {
  UserData::GrandTotalEarning = 440;
  panel->Init();
  panel->OnVideoFailed({});
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_EQ(UserData::GrandTotalEarning, 440);
  // The panel pays three times the pot: 440 × 3 = 1320.
  panel->OnVideoReward(nullptr);
  EXPECT_EQ(UserData::Coin, 1320);
  EXPECT_EQ(UserData::GrandTotalEarning, 0);
  panel->OnVideoReward(nullptr);  // a late second reward has nothing left to multiply
  EXPECT_EQ(UserData::Coin, 1320);

  // Three times this pot exceeds the int range, so the coins must stop at INT_MAX instead of
  // wrapping.
  UserData::GrandTotalEarning = INT_MAX / 2;
  panel->OnVideoReward(nullptr);
  EXPECT_EQ(UserData::Coin, INT_MAX);
}

}  // namespace
}  // namespace duskline::test
