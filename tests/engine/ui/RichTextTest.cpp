/*
 * Checks that marked-up text becomes a list of visible characters, each carrying its colour, size
 * and link. Codes reduces such a list to its text, so what is shown and how it is styled are
 * checked separately. Characters outside any tag take the colour and size passed to the parser.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/RichText.h"

using namespace dusk;

namespace {

const Color kWhite(1, 1, 1, 1);
const Color kRed(1, 0, 0, 1);
const Color kGreenHalf(0, 1, 0, 128 / 255.0f);

std::string Codes(const std::vector<StyledChar>& chars) {
  std::u32string text;
  for (const StyledChar& c : chars) text += c.code;
  return std::string(text.begin(), text.end());  // the tests use ASCII only
}

}  // namespace

TEST(RichText, NestedAndAdjacentTags) {
  auto chars = ParseRichText(
                   "a<color=#FF0000>b<size=20>c<COLOR=#00ff0080>d</color>e</size>f</color>"
                   "<size=50>g</size><color=#ff0000>h</color>",
                   kWhite, 36)
                   .chars;
  ASSERT_EQ(Codes(chars), "abcdefgh");
  struct Expected {
    Color color;
    float size;
  };
  // Colour and size nest independently, and a closing tag brings back the value around it: e is
  // red again but still 20, f is red at 36.
  const Expected expected[] = {{kWhite, 36}, {kRed, 36}, {kRed, 20},   {kGreenHalf, 20},
                               {kRed, 20},   {kRed, 36}, {kWhite, 50}, {kRed, 36}};
  for (size_t i = 0; i < chars.size(); ++i) {
    EXPECT_EQ(chars[i].color, expected[i].color) << i;
    EXPECT_EQ(chars[i].size, expected[i].size) << i;
  }
}

TEST(RichText, WhatIsNotATagIsText) {
  // A closing tag with nothing open, a colour of five digits and a size of 0 all come through
  // unchanged.
  const char* texts[] = {"<b>x</b>",    "</color>x", "</size>", "<color=#12345>x", "<color=red>x",   "<size=0>x",
                         "<size=abc>x", "<link=>x",  "</link>", "a < b > c",       "<color=#ff0000", "1<2"};
  for (const char* text : texts) EXPECT_EQ(Codes(ParseRichText(text, kWhite, 36).chars), text) << text;
  EXPECT_EQ(Codes(ParseRichText("<color=#ff0000>x</color>", kWhite, 36, false).chars), "<color=#ff0000>x</color>");
}

TEST(RichText, NewlinesAndUnicode) {
  // The three escaped bytes are the UTF-8 form of ∞ and make one character.
  auto chars = ParseRichText("a\r\nb\rc\n<size=10>\xE2\x88\x9E</size>", kWhite, 36).chars;
  std::u32string text;
  for (const StyledChar& c : chars) text += c.code;
  EXPECT_EQ(text, U"a\nb\nc\n∞");
  EXPECT_EQ(chars.back().size, 10);
  EXPECT_EQ(PlainText("<color=#FFFFFF>开始</color>遊戲"), U"开始遊戲");
}

TEST(RichText, Links) {
  RichText parsed = ParseRichText(
      "Read <link=UA>the terms</link> and <link=\"PP\"><color=#FF0000>policy</color></link>.", kWhite, 36);
  ASSERT_EQ(parsed.links, (std::vector<std::string>{"UA", "PP"}));
  EXPECT_EQ(Codes(parsed.chars), "Read the terms and policy.");
  // link is an index into links, or -1 outside a link. Tags take no positions: "Read " fills 0 to
  // 4, so 5 starts the first link and 19 is the p of "policy".
  EXPECT_EQ(parsed.chars[0].link, -1);
  EXPECT_EQ(parsed.chars[5].link, 0);
  EXPECT_EQ(parsed.chars[19].link, 1);
  EXPECT_EQ(parsed.chars[19].color, kRed);
  EXPECT_EQ(parsed.chars.back().link, -1);
}
