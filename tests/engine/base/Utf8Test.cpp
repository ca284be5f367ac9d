/*
 * Checks UTF-8 validation, reading and writing against each other and against fixed byte
 * sequences. Reading moves pos through the text one code point at a time and returns false at the
 * end. Bad input becomes the replacement character in both directions.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

using namespace dusk;

TEST(Utf8, ValidationFollowsTheStandard) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"plain ASCII", true},
      {"\xe7\x94\x9f\xe5\xad\x98", true},  // two CJK characters
      {"\xf0\x9f\x98\x80", true},          // outside the basic plane
      {"\xf4\x8f\xbf\xbf", true},          // U+10FFFF
      {"\xc0\xaf", false},                 // overlong '/'
      {"\xe0\x80\xaf", false},             // overlong in three bytes
      {"\xed\xa0\x80", false},             // a surrogate
      {"\xf4\x90\x80\x80", false},         // above U+10FFFF
      {"\xe7\x94", false},                 // cut short
      {"\x80", false},                     // continuation without a lead
      {"a\xffz", false},                   // never valid
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << text;
}

TEST(Utf8, WalkAndAppendAgree) {
  // The points sit on both sides of each change in length: 0x7F and 0x80 take one and two bytes,
  // 0x7FF and 0x800 two and three, 0xFFFF and 0x10000 three and four.
  const char32_t points[] = {U'A', 0x7F, 0x80, 0x7FF, 0x800, 0x751F, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
  std::string text;
  for (char32_t c : points) AppendUtf8(text, c);
  EXPECT_TRUE(IsValidUtf8(text));
  size_t pos = 0;
  char32_t c;
  for (char32_t expected : points) {
    ASSERT_TRUE(NextCodePoint(text, pos, c));
    EXPECT_EQ(c, expected);
  }
  EXPECT_FALSE(NextCodePoint(text, pos, c));
}

TEST(Utf8, InvalidBytesWalkAsReplacementOneByteAtATime) {
  std::string text = "a\xe7\x94z";  // a sequence cut short by 'z'
  std::u32string seen;
  size_t pos = 0;
  for (char32_t c; NextCodePoint(text, pos, c);) seen += c;
  // The lead byte and its lone continuation give one replacement each, and z is not swallowed.
  EXPECT_EQ(seen, (std::u32string{U'a', kReplacementCharacter, kReplacementCharacter, U'z'}));
  std::string out;
  AppendUtf8(out, 0xD800);
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\xef\xbf\xbd\xef\xbf\xbd");
}
