// Reminders scheduled when the player leaves and cancelled when the player comes back, on the file-kept schedule.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "game/data/StaticDatas.h"
#include "game/services/LocalNotifications.h"
#include "game/services/ServicesFixture.h"

namespace duskline::test {
namespace {

// Each test runs the notifier on a FileNotificationCenter that writes to a temporary file. The
// clock and the earnings start are plain members, so a test moves time by assigning to them.
class LocalNotificationsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    StaticDatas::IsLocalPush = true;
    StaticDatas::PushTips = {"earnings full"};
    // The keys are minutes after midnight: 420 is 07:00 and 1020 is 17:00, the times the expected
    // schedules show. Emptying the table first drops entries left by an earlier test.
    StaticDatas::PushTipsDaily = {};
    StaticDatas::PushTipsDaily[420] = {"morning"};
    StaticDatas::PushTipsDaily[1020] = {"evening a", "evening b"};
    earningsStart = At(0, 0).SecondsSinceYearOne();
  }
  void TearDown() override {
    // No configuration sets these: what a test sets here would last into the next tests of the process.
    StaticDatas::EarningCycleDuration = cycleBefore_;
    StaticDatas::EarningMaxCycle = maxCycleBefore_;
    // The file name varies only with the process id, so the tests of one process share it; without
    // the removal one test's schedule would still be on disk for the next.
    std::filesystem::remove(path);
    ServicesFixture::TearDown();
  }
  static dusk::DateTime At(int hour, int minute, int day = 29) {
    return dusk::DateTime::FromCivil({2026, 12, day, hour, minute, 0});
  }
  // The lambdas read the members through `this` at the time of the call, so a test may change
  // `now` or `earningsStart` after Make(). The text lookup wraps its key in brackets, which shows
  // that a string went through it.
  LocalNotifications Make() {
    return LocalNotifications(
        center, [this] { return earningsStart; }, [](std::string_view key) { return "[" + std::string(key) + "]"; },
        [this] { return now; });
  }
  std::vector<std::string> Schedule() const {
    std::vector<std::string> out;
    for (const LocalNotification& n : center.Scheduled())
      out.push_back(n.group + " " + n.deliveryTime.Text() + (n.repeatInterval > 0 ? " daily" : ""));
    return out;
  }

  std::string path =
      (std::filesystem::temp_directory_path() / ("duskline-notify-" + std::to_string(::getpid()))).string();
  // Must stay declared after `path`, since members are initialised in order of declaration.
  FileNotificationCenter center{path};
  double earningsStart = 0;  ///< Seconds since year one.
  dusk::DateTime now = At(18, 0);

 private:
  const float cycleBefore_ = StaticDatas::EarningCycleDuration;
  const int maxCycleBefore_ = StaticDatas::EarningMaxCycle;
};

TEST_F(LocalNotificationsTest, LeavingSchedulesTheEarningsAndTheDailyRemindersAndComingBackCancelsThem) {
  StaticDatas::EarningCycleDuration = 60;
  // 1110 cycles of 60 s make 66600 s, or 18.5 hours after the start at midnight. With the clock at
  // 18:00 that is still half an hour ahead.
  StaticDatas::EarningMaxCycle = 18 * 60 + 30;  // full at 18:30
  LocalNotifications n = Make();
  n.PreregisterNotificaton();
  EXPECT_EQ(sink.Last(ServiceSink::kAnalytics, "vq_notify")->Find("source")->AsString(), "other");
  n.OnApplicationFocus(false);
  // 07:00 and 17:00 have both passed by 18:00 on the 29th, so the daily reminders begin on the
  // 30th.
  EXPECT_EQ(Schedule(), (std::vector<std::string>{"earning_channel0 2026-12-29 18:30:00",
                                                  "reminder_channel1 2026-12-30 07:00:00 daily",
                                                  "reminder_channel1 2026-12-30 17:00:00 daily"}));
  EXPECT_EQ(center.Scheduled()[0].title, "[去看看]");
  EXPECT_EQ(center.Scheduled()[0].body, "[earnings full]");
  auto file = dusk::ReadFile(path);
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("2026-12-30 07:00:00"), std::string::npos) << "the schedule is kept in its file";

  n.OnApplicationFocus(true);
  EXPECT_TRUE(center.Scheduled().empty());
  EXPECT_EQ(dusk::ReadFile(path)->find("07:00"), std::string::npos);
}

TEST_F(LocalNotificationsTest, FullEarningsAndEntriesWithoutTextsScheduleNoReminder) {
  // At 06:00 both daily times are still ahead, so they are expected on the same day, the 29th.
  now = At(6, 0);
  // 600 is 10:00, also still ahead, so only the empty text list can keep this entry out of the
  // schedule.
  StaticDatas::PushTipsDaily[600] = {};
  LocalNotifications n = Make();
  n.PreregisterNotificaton();
  // 20 x 4320 is 86400 s, so the start lies one day and one second back and the earnings are
  // already full.
  earningsStart = now.SecondsSinceYearOne() - 20.0 * 4320 - 1;
  n.OnApplicationFocus(false);
  EXPECT_EQ(Schedule(), (std::vector<std::string>{"reminder_channel1 2026-12-29 07:00:00 daily",
                                                  "reminder_channel1 2026-12-29 17:00:00 daily"}));
}

TEST_F(LocalNotificationsTest, AnEarningsStartFarAheadOfTheClockStillRemindsAhead) {
  // Seconds beyond the range of an int: the wait saturates instead of wrapping to a reminder in the past.
  earningsStart = now.SecondsSinceYearOne() + 1e13;
  // Without daily entries, the earnings reminder is the only one that can be scheduled.
  StaticDatas::PushTipsDaily = {};
  LocalNotifications n = Make();
  n.PreregisterNotificaton();
  n.OnApplicationFocus(false);
  ASSERT_EQ(center.Scheduled().size(), 1u);
  // The largest 32-bit int is 2147483647 s, about 68 years, so a saturated wait clears the 60-year
  // bound, while a wrapped one would fall before the clock.
  EXPECT_GT(center.Scheduled()[0].deliveryTime, now.AddSeconds(60.0 * 365 * 24 * 3600));
}

TEST_F(LocalNotificationsTest, NotificationsSwitchedOffDoNothing) {
  StaticDatas::IsLocalPush = false;
  LocalNotifications n = Make();
  n.PreregisterNotificaton();
  n.OnApplicationFocus(false);
  EXPECT_FALSE(n.preregisterNotificaton);
  EXPECT_FALSE(center.Initialized());
  EXPECT_TRUE(center.Scheduled().empty());
  // Called directly because the focus path does nothing while the switch is off; the centre was
  // not initialised, so the call has to log.
  n.scheduleNotification(5, "x", now, false, LocalNotifications::EarningId);
  EXPECT_TRUE(Logged("Notification Must call Initialize() first."));
}

}  // namespace
}  // namespace duskline::test
