/*
 * Checks which face a character comes from and how its glyph is rasterized. Some tests share the
 * fixture's fonts_, while others build a library from their own source list so that a font file
 * can be missing. Find gives a GlyphId that names the face, and Advance and Rasterize take that
 * id.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"

using namespace dusk;
using dusk::testing::TextTest;

TEST_F(TextTest, ChineseCharactersFallBackGlyphByGlyph) {
  EXPECT_EQ(fonts_->FaceName(0), "League Spartan Bold");
  EXPECT_EQ(fonts_->Find(U'P').face, 0);
  EXPECT_EQ(fonts_->Find(U'中').face, 1) << "simplified";
  EXPECT_EQ(fonts_->Find(U'體').face, 1) << "traditional";
  EXPECT_EQ(fonts_->Find(U'戲').face, 1);
  for (char32_t c : std::u32string(U"Play 开始游戏 開始遊戲 ∞ ，。！？「」0123456789%+-:/")) {
    EXPECT_TRUE(fonts_->Has(c)) << static_cast<uint32_t>(c);
  }
  EXPECT_FALSE(fonts_->Has(U'\U0001F600')) << "no colour emoji among the faces";
  EXPECT_GT(fonts_->Advance(fonts_->Find(U'中')), 0.9f);
}

TEST(FontLibrary, NoFontAtAllIsOneClearLine) {
  std::vector<FontSource> sources = {{"Missing-Bold.otf", 0, "Missing Sans", "fonts-missing"}};
  try {
    FontLibrary fonts(sources, {"/nonexistent-font-folder"});
    FAIL() << "expected FontMissing";
  } catch (const FontMissing& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("Missing Sans"), std::string::npos) << message;
    EXPECT_NE(message.find("Missing-Bold.otf"), std::string::npos) << message;
    EXPECT_NE(message.find("fonts-missing"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST(FontLibrary, AMissingFallbackLeavesTheOthers) {
  // The first source cannot be loaded and is skipped, so the remaining face gets index 0: face
  // numbers count loaded faces, not entries of the source list.
  std::vector<FontSource> sources = {{"Missing-Bold.otf", 0, "Missing Sans", ""}, FontLibrary::DefaultSources().back()};
  FontLibrary fonts(sources);
  ASSERT_EQ(fonts.FaceCount(), 1);
  EXPECT_EQ(fonts.Find(U'中').face, 0);
  EXPECT_TRUE(fonts.Has(U'A'));
}

TEST_F(TextTest, OutlineGrowsTheShapeByItsWidth) {
  GlyphId o = fonts_->Find(U'O');
  GlyphBitmap fill = fonts_->Rasterize(o, 64, 0);
  GlyphBitmap outline = fonts_->Rasterize(o, 64, 4);
  ASSERT_GT(fill.width, 20);
  // The outline is added on both sides: 4 pixels left and 4 right make the bitmap about 8 wider,
  // while its left edge moves by 4.
  EXPECT_NEAR(outline.width - fill.width, 8, 2);
  EXPECT_NEAR(outline.height - fill.height, 8, 2);
  EXPECT_NEAR(fill.left - outline.left, 4, 1);
  // Drawn under the fill, the grown shape must cover it everywhere; the counter of the O stays open.
  int dx = fill.left - outline.left, dy = outline.top - fill.top;
  int uncovered = 0;
  for (int y = 0; y < fill.height; ++y) {
    for (int x = 0; x < fill.width; ++x) {
      // Adding dx and dy turns a fill texel into the same spot of the larger bitmap. The limit of
      // 128 leaves the soft edge of the fill out of the check.
      if (fill.pixels[y * fill.width + x] > 128 && outline.pixels[(y + dy) * outline.width + x + dx] < 250) ++uncovered;
    }
  }
  EXPECT_EQ(uncovered, 0);
  EXPECT_EQ(outline.pixels[(outline.height / 2) * outline.width + outline.width / 2], 0);
}
