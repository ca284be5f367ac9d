#pragma once
// The launcher's reminders: when the player leaves the game it schedules one notification for the moment the idle
// earnings are full and the daily ones at fixed times of day; when the player comes back it cancels them. It also
// reports once per launch whether the game was opened from a notification. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/services/NotificationCenter.h"

namespace duskline {

/// The constants and profile values the reminders read, asked for each time they are needed.
struct NotificationRules {
  bool IsLocalPush = true;
  std::vector<std::string> PushTips;  ///< Texts of the earnings reminder (keys to localise).
  /// Minutes after local midnight → texts of that daily reminder, in this order.
  std::vector<std::pair<int, std::vector<std::string>>> PushTipsDaily;
  float EarningCycleDuration = 20;  ///< Seconds of one earnings cycle.
  int EarningMaxCycle = 4320;       ///< Cycles until the idle earnings stop growing.
  double LastEarningCycleTime = 0;  ///< Seconds since year one, local: when the idle earnings started.
};

class LocalNotifications {
 public:
  static constexpr std::string_view EarningId = "earning_channel0";
  static constexpr std::string_view ReminderId = "reminder_channel1";

  using Rules = std::function<NotificationRules()>;
  using Localise = std::function<std::string(std::string_view key)>;
  using Now = std::function<dusk::DateTime()>;

  /// `now` defaults to the game's local calendar time.
  LocalNotifications(NotificationCenter& center, Rules rules, Localise localise, Now now = {});

  /// Registers the two channels, once per process and only with notifications on.
  void PreregisterNotificaton();
  /// Focus gained cancels every reminder; focus lost schedules them anew.
  void OnApplicationFocus(bool focused);
  void cancelAllLocalNotifications();
  void scheduleNotification(int minutes, const std::string& message, dusk::DateTime begin, bool repeat,
                            std::string_view channel);

  bool preregisterNotificaton = false;

 private:
  void Registered();
  /// One of `texts` at random, localised.
  std::string Pick(const std::vector<std::string>& texts) const;

  NotificationCenter& center_;
  Rules rules_;
  Localise localise_;
  Now now_;
};

}  // namespace duskline
