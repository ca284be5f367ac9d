/*
 * Checks that text survives a round trip through UTF-8, that malformed bytes decode to U+FFFD, and
 * where a line may break between two characters.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/Unicode.h"

using namespace dusk;

TEST(Unicode, Utf8RoundTripAndRepair) {
  std::u32string text = U"Play 开始 遊戲 ∞ \U0001F600";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  // The literal is split because a hex escape takes in every hex digit after it, b included.
  EXPECT_EQ(DecodeUtf8("a\xFF"
                       "b"),
            U"a\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xE4\xB8"), U"\uFFFD\uFFFD") << "truncated sequence";
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong encoding";
}

TEST(Unicode, BreakOpportunities) {
  struct Case {
    char32_t before, after;
    bool canBreak;
  };
  // Order matters: a break may follow 。 but not precede it.
  const Case cases[] = {
      {U' ', U'w', true},    {U'a', U'b', false},   {U'a', U' ', false},   {U'中', U'文', true},  {U'體', U'育', true},
      {U'中', U'，', false}, {U'中', U'。', false}, {U'中', U'」', false}, {U'「', U'中', false}, {U'。', U'中', true},
      {U'a', U'中', true},   {U'中', U'1', true},   {U'中', U'!', false},  {U'(', U'a', false},   {U'中', U'…', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanBreakBetween(c.before, c.after), c.canBreak)
        << static_cast<uint32_t>(c.before) << " " << static_cast<uint32_t>(c.after);
  }
}
