/*
 * Turns focus changes into a fresh set of reminders. Preregistration asks the center for the
 * channels; its callback reports how the game was opened and then clears pending reminders. After
 * that each loss of focus cancels, computes delivery times from one reading of the clock,
 * schedules and flushes once, while a gain just cancels. The preregistration flag and
 * StaticDatas::IsLocalPush gate this work, and cancelling and scheduling also need an initialised
 * center. Exceptions from reporting, cancelling or scheduling a reminder are logged and do not
 * reach the caller.
 */
#include "game/services/LocalNotifications.h"

#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "game/core/GameRandom.h"
#include "game/core/MathUtils.h"
#include "game/data/StaticDatas.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

constexpr double kDay = 24 * 60 * 60;  ///< Seconds.

}  // namespace

LocalNotifications::LocalNotifications(NotificationCenter& center, EarningsStart earningsStart, Localise localise,
                                       Now now)
    : center_(center), earningsStart_(std::move(earningsStart)), localise_(std::move(localise)), now_(std::move(now)) {
  // Calling an empty std::function throws, so a clock is put in place here and now_ can be called
  // without a check.
  if (!now_) now_ = [] { return dusk::DateTime::FromSecondsSinceYearOne(MathUtils::GetCurrentTimeSecond()); };
}

void LocalNotifications::PreregisterNotificaton() {
  if (preregisterNotificaton || !StaticDatas::IsLocalPush) return;
  // Set before Initialize, which may run Registered at once: the cancel at the end of Registered
  // returns early while this flag is false. With notifications off the flag stays false, so a
  // later call can still register.
  preregisterNotificaton = true;
  std::string earning = localise_("收益通知"), reminder = localise_("提醒通知");
  // The callback holds a bare this and may run in a later frame, so this object must still be
  // alive then.
  center_.Initialize({{std::string(EarningId), earning, earning}, {std::string(ReminderId), reminder, reminder}},
                     [this] { Registered(); });
}

void LocalNotifications::Registered() {
  if (center_.Initialized()) {
    try {
      if (std::optional<LocalNotification> opened = center_.OpenedFrom())
        GameHelper::LogEventWithHeader(
            "vq_notify", {{"source", "notify"}, {"id", opened->id}, {"time", opened->deliveryTime.Text()}});
      else
        GameHelper::LogEventWithHeader("vq_notify", {{"source", "other"}});
    } catch (const std::exception& e) {
      dusk::log::Exception("Notifications: {}", e.what());
    }
  }
  // Comes after the report, so the opening notification is read before reminders are cancelled and
  // dismissed. It also runs when the report threw.
  cancelAllLocalNotifications();
}

void LocalNotifications::OnApplicationFocus(bool focused) {
  if (focused) {
    cancelAllLocalNotifications();
    return;
  }
  if (!preregisterNotificaton || !StaticDatas::IsLocalPush) return;
  // Without this, losing focus twice in a row would add a second copy of each reminder.
  cancelAllLocalNotifications();

  dusk::DateTime now = now_();
  double elapsed = now.SecondsSinceYearOne() - earningsStart_();
  // The cast comes before the multiplication, so the product is formed in double and cannot
  // overflow an integer.
  double full = static_cast<double>(StaticDatas::EarningCycleDuration) * StaticDatas::EarningMaxCycle;
  if (elapsed <= full && !StaticDatas::PushTips.empty()) {
    // Halves to even. An earnings start far ahead of the clock (a stored value from another clock) saturates
    // rather than wrapping round to a reminder in the past.
    int remaining = dusk::SaturateToInt(std::nearbyint(full - elapsed));
    // Division drops the odd seconds, so the reminder may come up to 59 seconds early: 3599
    // seconds left give 59 minutes, which is 3540 seconds from now.
    scheduleNotification(remaining / 60, Pick(StaticDatas::PushTips), now, false, EarningId);
  }
  for (const auto& [minutes, texts] : StaticDatas::PushTipsDaily) {
    // The remote configuration may give an entry no texts; there is nothing to remind of then.
    if (texts.empty()) continue;
    // Daily entries count minutes from midnight: 1200 means 20:00.
    scheduleNotification(minutes, Pick(texts), now.Midnight(), true, ReminderId);
  }
  // Schedule may merely queue, so one flush at the end hands over the whole batch.
  center_.Flush();
}

void LocalNotifications::cancelAllLocalNotifications() {
  if (!preregisterNotificaton || !StaticDatas::IsLocalPush || !center_.Initialized()) return;
  try {
    center_.CancelAll();
    center_.DismissAll();
  } catch (const std::exception& e) {
    dusk::log::Exception("Notifications: {}", e.what());
  }
}

void LocalNotifications::scheduleNotification(int minutes, const std::string& message, dusk::DateTime begin,
                                              bool repeat, std::string_view channel) {
  if (!center_.Initialized()) {
    dusk::log::Warning("Notification Must call Initialize() first.");
    return;
  }
  try {
    LocalNotification n;
    n.title = localise_("去看看");
    n.body = message;
    n.group = std::string(channel);
    n.deliveryTime = begin.AddSeconds(minutes * 60.0);
    n.smallIcon = "status_icon";
    n.largeIcon = "status_icon_l";
    n.badgeNumber = 1;
    if (repeat) {
      n.repeatInterval = kDay;
      // A time already reached today moves to tomorrow: at 21:00 an entry of 1200 minutes is set
      // for 20:00 the next day. One day is enough because entries count from today's midnight. The
      // one-time earnings reminder is not moved.
      if (n.deliveryTime <= now_()) n.deliveryTime = n.deliveryTime.AddSeconds(kDay);
    }
    center_.Schedule(std::move(n));
  } catch (const std::exception& e) {
    dusk::log::Exception("Notifications: {}", e.what());
  }
}

// The list must not be empty; both callers check that first. The chosen entry is a key for
// localise_, not the final text.
std::string LocalNotifications::Pick(const std::vector<std::string>& texts) const {
  return localise_(texts[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(texts.size())))]);
}

}  // namespace duskline
