#pragma once
// A local calendar moment as seconds since 0001-01-01 00:00 in the proleptic Gregorian calendar. The count is a
// double (about 6.4e10 today, far beyond a float) and keeps whole seconds exact for any date in range.

#include <compare>
#include <cstdint>
#include <string>

namespace dusk {

/// Seconds from 0001-01-01 to 1970-01-01.
constexpr double kEpochSinceYearOne = 62135596800.0;
constexpr double kSecondsPerDay = 86400.0;

struct CivilTime {
  int year = 1;
  int month = 1;  ///< 1..12
  int day = 1;    ///< 1..31
  int hour = 0;
  int minute = 0;
  double second = 0;  ///< 0 up to but not including 60, with its fraction.
};

class DateTime {
 public:
  constexpr DateTime() = default;
  static constexpr DateTime FromSecondsSinceYearOne(double seconds) { return DateTime(seconds); }
  /// Local time at an instant: seconds since 1970 UTC plus the zone's offset east of UTC.
  static DateTime FromEpoch(double epochSeconds, int zoneOffsetSeconds);
  /// Month and day must be valid for the year; the time parts may overflow into the next day.
  static DateTime FromCivil(const CivilTime& civil);

  constexpr double SecondsSinceYearOne() const { return seconds_; }
  CivilTime Civil() const;
  /// Whole days since 0001-01-01; two moments share a date when these are equal.
  int64_t DayNumber() const;

  /// The start of this moment's day.
  DateTime Midnight() const;
  DateTime AddSeconds(double seconds) const { return DateTime(seconds_ + seconds); }
  DateTime AddDays(int days) const { return DateTime(seconds_ + days * kSecondsPerDay); }
  /// Seconds from `other` to this moment.
  double operator-(const DateTime& other) const { return seconds_ - other.seconds_; }
  std::partial_ordering operator<=>(const DateTime& other) const { return seconds_ <=> other.seconds_; }
  bool operator==(const DateTime& other) const { return seconds_ == other.seconds_; }

  /// "2026-12-29".
  std::string ShortDate() const;
  /// "2026-12-29 02:50:36", whole seconds rounded down.
  std::string Text() const;

 private:
  constexpr explicit DateTime(double seconds) : seconds_(seconds) {}
  double seconds_ = 0;
};

/// Days since 0001-01-01 of a civil date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace dusk
