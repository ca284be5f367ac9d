/*
 * Converts between civil dates and a running count of days and seconds. FromCivil relies on
 * DaysFromCivil and Civil on CivilFromDays, its inverse; the text forms are built from Civil. Both
 * directions work in eras of 400 years, or 146097 days, after which the Gregorian calendar
 * repeats.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <cmath>

namespace dusk {
namespace {
// The algorithms count from 0000-03-01 so that the leap day ends a year; this is 0001-01-01 in that count.
constexpr int64_t kYearOneInMarchDays = 306;

// Plain division rounds toward zero, which would put dates before the count's start in the wrong
// era: FloorDiv(-1, 400) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
}  // namespace

int64_t DaysFromCivil(int year, int month, int day) {
  int64_t y = year - (month <= 2);
  int64_t era = FloorDiv(y, 400);
  int64_t yearOfEra = y - era * 400;
  // March is month 0 here, and (153 * m + 2) / 5 gives the days before month m: 31 for April, 61
  // for May.
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - kYearOneInMarchDays;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days + kYearOneInMarchDays;
  int64_t era = FloorDiv(z, 146097);
  int64_t dayOfEra = z - era * 146097;
  // Leap days are taken out before dividing by 365: the era's last day, 146096, gives (146096 -
  // 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

DateTime DateTime::FromEpoch(double epochSeconds, int zoneOffsetSeconds) {
  return DateTime(epochSeconds + kEpochSinceYearOne + zoneOffsetSeconds);
}

DateTime DateTime::FromCivil(const CivilTime& c) {
  double days = static_cast<double>(DaysFromCivil(c.year, c.month, c.day));
  return DateTime(days * kSecondsPerDay + c.hour * 3600.0 + c.minute * 60.0 + c.second);
}

int64_t DateTime::DayNumber() const { return static_cast<int64_t>(std::floor(seconds_ / kSecondsPerDay)); }

CivilTime DateTime::Civil() const {
  CivilTime c;
  int64_t days = DayNumber();
  CivilFromDays(days, c.year, c.month, c.day);
  // DayNumber rounds down, so this is not negative even for moments before year one.
  double inDay = seconds_ - static_cast<double>(days) * kSecondsPerDay;
  int whole = static_cast<int>(inDay);
  c.hour = whole / 3600;
  c.minute = whole / 60 % 60;
  c.second = inDay - (c.hour * 3600 + c.minute * 60);
  return c;
}

DateTime DateTime::Midnight() const { return DateTime(static_cast<double>(DayNumber()) * kSecondsPerDay); }

std::string DateTime::ShortDate() const {
  CivilTime c = Civil();
  return fmt::format("{:04}-{:02}-{:02}", c.year, c.month, c.day);
}

std::string DateTime::Text() const {
  CivilTime c = Civil();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute,
                     static_cast<int>(c.second));
}

}  // namespace dusk
