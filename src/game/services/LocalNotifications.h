#pragma once
// The launcher's reminders: when the player leaves the game it schedules one notification for the moment the idle
// earnings are full and the daily ones at fixed times of day; when the player comes back it cancels them. It also
// reports once per launch whether the game was opened from a notification. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/services/NotificationCenter.h"

namespace duskline {

class LocalNotifications {
 public:
  static constexpr std::string_view EarningId = "earning_channel0";
  static constexpr std::string_view ReminderId = "reminder_channel1";

  /// Seconds since year one, local: when the idle earnings started accumulating (from the profile).
  using EarningsStart = std::function<double()>;
  using Localise = std::function<std::string(std::string_view key)>;
  using Now = std::function<dusk::DateTime()>;

  /// The switch, the texts and the earnings cycle come from StaticDatas; `now` defaults to the game's local calendar
  /// time.
  LocalNotifications(NotificationCenter& center, EarningsStart earningsStart, Localise localise, Now now = {});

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
  EarningsStart earningsStart_;
  Localise localise_;
  Now now_;
};

}  // namespace duskline
