/*
 * Checks the text that Format makes from patterns with numbered placeholders. Arguments of
 * different kinds are tried in the general form and with number specs after a colon. Placeholders
 * that cannot be filled stay in the text, and the C locale must have no effect on the result.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "engine/base/Format.h"

namespace demo {
enum class Grade { Common, Epic };
// Declared beside Grade so that argument-dependent lookup finds it from dusk, which knows nothing
// of this namespace.
inline std::string_view EnumName(Grade g) { return g == Grade::Common ? "Common" : "Epic"; }
}  // namespace demo

using namespace dusk;

TEST(Format, FloatsInTheGeneralForm) {
  struct Case {
    float value;
    const char* text;
  };
  // A float shows at most seven significant digits: 1234567 fits, while 12345678 is rounded and
  // takes an exponent. Negative zero loses its sign.
  const Case cases[] = {
      {0.1f, "0.1"},
      {1.0f, "1"},
      {-2.5f, "-2.5"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.0f / 3.0f, "0.3333333"},
      {100.0f, "100"},
      {-0.0f, "0"},
      {3.4028235e38f, "3.402823E+38"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format("{0}", c.value), c.text) << c.text;
  EXPECT_EQ(DoubleToText(0.1), "0.1");
  EXPECT_EQ(DoubleToText(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(Format("{0}", 0.1), "0.1");
}

TEST(Format, PlaceholdersAndKinds) {
  EXPECT_EQ(Format("{0} and {1}", 3, "text"), "3 and text");
  EXPECT_EQ(Format("{1}{0}{1}", 'a', std::string("b")), "bab");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  // 4000000000 is beyond a signed 32-bit integer and would turn negative if passed through one.
  EXPECT_EQ(Format("{0} {1}", -7LL, 4000000000u), "-7 4000000000");
  EXPECT_EQ(Format("{0} dmg", 0.1f), "0.1 dmg");
  EXPECT_EQ(Format("{0}", demo::Grade::Epic), "Epic");
  EXPECT_EQ(Format("{{0}} {0}", 5), "{0} 5");
}

TEST(Format, UnmatchedPlaceholdersStayAsWritten) {
  EXPECT_EQ(Format("{0} of {1}", 2), "2 of {1}");
  EXPECT_EQ(Format("{2:0.0}"), "{2:0.0}");
  EXPECT_EQ(Format("{x} {} {0", 1), "{x} {} {0");
}

TEST(Format, NumberSpecs) {
  struct Case {
    const char* pattern;
    double value;
    bool isFloat;
    const char* text;
  };
  // Rounding works on the decimal digits, not the binary value: the double nearest 1.005 lies just
  // below it, yet F2 gives 1.01. A value that rounds to zero drops its minus sign, as -0.04 does.
  const Case cases[] = {
      {"{0:0.0}", 2.0, true, "2.0"},   {"{0:0.0}", 0.15, true, "0.2"},  // half away from zero on the float's own digits
      {"{0:0.0}", 1.25, true, "1.3"},  {"{0:0.0}", -0.04, true, "0.0"},  {"{0:0.0}", 99.96, true, "100.0"},
      {"{0:0.}", 2.5, true, "3"},      {"{0:0.}", 12.4, true, "12"},     {"{0:0.##}", 3.14159, true, "3.14"},
      {"{0:0.##}", 3.1, true, "3.1"},  {"{0:00}", 7.0, true, "07"},      {"{0:#,##0}", 1234567.0, true, "1,234,567"},
      {"{0:0%}", 0.256, true, "26%"},  {"{0:F2}", 1.005, false, "1.01"}, {"{0:N0}", 9876.5, false, "9,877"},
      {"{0:x0.0}", 1.0, true, "x1.0"},
  };
  for (const Case& c : cases) {
    // The table stores doubles; the cast picks the float form of Format, which sees fewer digits.
    std::string text = c.isFloat ? Format(c.pattern, static_cast<float>(c.value)) : Format(c.pattern, c.value);
    EXPECT_EQ(text, c.text) << c.pattern << " " << c.value;
  }
  EXPECT_EQ(Format("{0:0.0}", 5), "5.0");
  EXPECT_EQ(Format("{0:D3}", 42), "042");
  EXPECT_EQ(Format("{0:N0}", -1234), "-1,234");
  EXPECT_EQ(Format("{0:0.0}", "text"), "text");
}

TEST(Format, IgnoresTheRegionalSettings) {
  // setlocale returns null for a locale that is not installed. Without a decimal comma in force
  // the check would prove nothing.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  EXPECT_EQ(Format("{0} {1:0.0}", 1.5f, 2.25f), "1.5 2.3");
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}
