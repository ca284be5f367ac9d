#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/Clock.h"

using namespace dusk;

TEST(Calendar, CivilDaysMatchKnownDates) {
  struct Case {
    int year, month, day;
    int64_t days;
  };
  const Case cases[] = {
      {1, 1, 1, 0},         {1, 12, 31, 364},        {4, 3, 1, 1155},  // year 4 is a leap year
      {1970, 1, 1, 719162}, {2000, 2, 29, 730178},   {2026, 12, 29, 739978},
      {1900, 3, 1, 693654}, {9999, 12, 31, 3652058},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month << "-" << c.day;
    int y, m, d;
    CivilFromDays(c.days, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.year * 10000 + c.month * 100 + c.day);
  }
}

TEST(Calendar, EveryDayFollowsTheOneBefore) {
  static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int y = 1, m = 1, d = 1;
  for (int64_t days = 0; days < DaysFromCivil(2401, 1, 1); ++days) {
    int cy, cm, cd;
    CivilFromDays(days, cy, cm, cd);
    ASSERT_EQ(cy * 10000 + cm * 100 + cd, y * 10000 + m * 100 + d) << "day " << days;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int length = kMonthDays[m - 1] + (m == 2 && leap);
    if (++d > length) d = 1, m = m % 12 + 1, y += m == 1;
  }
}

TEST(Calendar, LocalSecondsSinceYearOneAddTheEpochAndTheZone) {
  EXPECT_EQ(DateTime::FromEpoch(0, 0).SecondsSinceYearOne(), kEpochSinceYearOne);
  // 2026-12-28 18:50:36 UTC is 02:50:36 the next day at UTC+8.
  DateTime t = DateTime::FromEpoch(1798483836.0, 8 * 3600);
  EXPECT_EQ(t.SecondsSinceYearOne(), 63934109436.0);
  EXPECT_EQ(t.Text(), "2026-12-29 02:50:36");
  EXPECT_EQ(t.ShortDate(), "2026-12-29");

  CivilTime c = t.AddSeconds(0.25).Civil();
  EXPECT_EQ(c.hour, 2);
  EXPECT_EQ(c.minute, 50);
  EXPECT_DOUBLE_EQ(c.second, 36.25);
}

TEST(Calendar, MidnightAndDaysCrossMonthsAndLeapYears) {
  DateTime late = DateTime::FromCivil({2024, 2, 28, 23, 59, 59.5});
  EXPECT_EQ(late.Midnight(), DateTime::FromCivil({2024, 2, 28}));
  EXPECT_EQ(late.AddDays(1).ShortDate(), "2024-02-29");
  EXPECT_EQ(late.AddDays(2).ShortDate(), "2024-03-01");
  EXPECT_EQ(DateTime::FromCivil({1900, 2, 28}).AddDays(1).ShortDate(), "1900-03-01");
  EXPECT_EQ(DateTime::FromCivil({2025, 12, 31, 12}).AddDays(1).Text(), "2026-01-01 12:00:00");
  EXPECT_EQ(late.Midnight().AddDays(-1).DayNumber(), late.DayNumber() - 1);
  EXPECT_EQ(late.AddSeconds(0.5).DayNumber(), late.DayNumber() + 1);
  EXPECT_EQ(DateTime::FromCivil({2024, 2, 29}) - late, 0.5);
  EXPECT_EQ(DateTime::FromCivil({2024, 1, 1, 25}).ShortDate(), "2024-01-02") << "hours overflow into the next day";
}

TEST(Clock, SystemZoneOffsetFollowsTheZoneAndDaylightSaving) {
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  SystemClock clock;
  EXPECT_EQ(clock.ZoneOffset(1767225600.0), 3600) << "January";
  EXPECT_EQ(clock.ZoneOffset(1782864000.0), 7200) << "July";
  setenv("TZ", "XYZ+5", 1);
  tzset();
  EXPECT_EQ(clock.ZoneOffset(1767225600.0), -5 * 3600);
  double before = clock.EpochSeconds();
  EXPECT_NEAR(clock.Now().SecondsSinceYearOne(), before + kEpochSinceYearOne - 5 * 3600, 5.0);
  old ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
  tzset();
  double start = clock.Monotonic();
  EXPECT_GE(clock.Monotonic(), start);
}

TEST(Clock, VirtualTimeMovesOnlyWhenTold) {
  VirtualClock clock(VirtualClock::kDefaultStart, 3600);
  EXPECT_EQ(clock.Now().Text(), "2026-01-01 01:00:00");
  EXPECT_EQ(clock.Today().Text(), "2026-01-01 00:00:00");
  clock.Advance(0.5);
  EXPECT_EQ(clock.Monotonic(), 0.5);
  clock.MoveCalendar(2 * kSecondsPerDay);
  EXPECT_EQ(clock.Monotonic(), 0.5) << "a calendar move is not frame time";
  EXPECT_EQ(clock.Today().ShortDate(), "2026-01-03");
  EXPECT_EQ(clock.Now() - clock.Today(), 3600.5);
}
