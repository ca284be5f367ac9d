#pragma once
// Where time comes from. Frames read a steady clock; the game's calendar reads local time. Both are injected, so the
// game runs on the system clock and the developers' tool on a virtual one that only moves when told.

#include "engine/platform/DateTime.h"

namespace dusk {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds on a steady clock from an arbitrary start; only differences mean anything.
  virtual double Monotonic() const = 0;
  /// Seconds since 1970-01-01 00:00 UTC.
  virtual double EpochSeconds() const = 0;
  /// Local time minus UTC at that instant, in seconds (daylight saving included).
  virtual int ZoneOffset(double epochSeconds) const = 0;

  /// Local calendar time now.
  DateTime Now() const {
    double epoch = EpochSeconds();
    return DateTime::FromEpoch(epoch, ZoneOffset(epoch));
  }
  /// Today's local midnight.
  DateTime Today() const { return Now().Midnight(); }
};

/// The machine's clocks and time zone.
class SystemClock final : public Clock {
 public:
  double Monotonic() const override;
  double EpochSeconds() const override;
  int ZoneOffset(double epochSeconds) const override;
};

/// Time that passes only through Advance, in a fixed zone.
class VirtualClock final : public Clock {
 public:
  static constexpr double kDefaultStart = 1767225600.0;  ///< 2026-01-01 00:00 UTC.

  explicit VirtualClock(double epochSeconds = kDefaultStart, int zoneOffsetSeconds = 0)
      : epoch_(epochSeconds), zoneOffset_(zoneOffsetSeconds) {}

  /// Lets time pass: both the steady clock and the calendar move.
  void Advance(double seconds) {
    monotonic_ += seconds;
    epoch_ += seconds;
  }
  /// Moves the calendar alone, as a user changing the date would; frame time is untouched.
  void MoveCalendar(double seconds) { epoch_ += seconds; }

  double Monotonic() const override { return monotonic_; }
  double EpochSeconds() const override { return epoch_; }
  int ZoneOffset(double) const override { return zoneOffset_; }

 private:
  double monotonic_ = 0;  ///< Seconds.
  double epoch_;          ///< Seconds since 1970 UTC.
  int zoneOffset_;        ///< Seconds east of UTC.
};

}  // namespace dusk
