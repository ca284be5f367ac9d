/*
 * Checks how glyphs are packed into the atlas, how it grows and restarts, and what it reports for
 * upload. Get places a glyph on the first request and returns the same rectangle for later ones.
 * Growing keeps the rectangles handed out so far valid; at the size limit the atlas restarts and
 * raises Generation, and layouts from an earlier generation have to be redone. The helpers read
 * texels back, so the tests compare content as well as positions.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"

using namespace dusk;
using dusk::testing::TextTest;

namespace {

// Glyphs that merely share an edge do not overlap: with x 0 to 10 and x 10 to 20, the test 10 < 10
// fails.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
  return a.texel.x < b.texel.x + b.size.x && b.texel.x < a.texel.x + a.size.x && a.texel.y < b.texel.y + b.size.y &&
         b.texel.y < a.texel.y + a.size.y;
}

// Rows are addressed through the atlas width at the time of the call, so copies taken before and
// after growth can be compared.
std::vector<uint8_t> Texels(const GlyphAtlas& atlas, const AtlasGlyph& g) {
  std::vector<uint8_t> out;
  for (int y = 0; y < g.size.y; ++y) {
    for (int x = 0; x < g.size.x; ++x) out.push_back(atlas.Pixels()[(g.texel.y + y) * atlas.Width() + g.texel.x + x]);
  }
  return out;
}

int Sum(const std::vector<uint8_t>& texels) {
  int sum = 0;
  for (uint8_t t : texels) sum += t;
  return sum;
}

}  // namespace

TEST(GlyphAtlas, RasterSizesStayCloseToTheWantedSize) {
  EXPECT_EQ(GlyphAtlas::RasterSize(13.0f), 13);
  EXPECT_EQ(GlyphAtlas::RasterSize(13.2f), 14) << "rounded up: drawn smaller, never blown up";
  EXPECT_EQ(GlyphAtlas::RasterSize(0.2f), 1);
  for (float pixels = 1; pixels <= 256; pixels += 0.7f) {
    int size = GlyphAtlas::RasterSize(pixels);
    EXPECT_GE(static_cast<float>(size) + 0.01f, pixels);
    // Rounding up may add 8 percent plus one pixel, so 100 allows up to 109.
    EXPECT_LE(static_cast<float>(size), pixels * 1.08f + 1.0f) << pixels;
  }
  EXPECT_EQ(GlyphAtlas::RasterSize(1000.0f), 256);
}

TEST_F(TextTest, AtlasGrowsWithoutMovingWhatItHolds) {
  GlyphAtlas atlas(*fonts_, 64, 2048);
  AtlasGlyph first = atlas.Get(fonts_->Find(U'A'), 40);
  std::vector<uint8_t> firstTexels = Texels(atlas, first);
  ASSERT_GT(Sum(firstTexels), 0);
  std::vector<AtlasGlyph> placed{first};
  for (char32_t c : std::u32string(U"BCDEFGHIJKLMNOPQRSTUVWXYZ中文開始遊戲")) {
    for (int size : {24, 40, 72}) placed.push_back(atlas.Get(fonts_->Find(c), size, size / 12.0f));
  }
  EXPECT_GT(atlas.Width() * atlas.Height(), 64 * 64);
  EXPECT_TRUE(atlas.Resized());
  // Growth is not a restart: the generation stays at 0, so the rectangles collected in placed all
  // belong together.
  EXPECT_EQ(atlas.Generation(), 0);
  EXPECT_EQ(Texels(atlas, first), firstTexels);
  EXPECT_EQ(atlas.Get(fonts_->Find(U'A'), 40).texel, first.texel) << "cached";
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_LE(placed[i].texel.x + placed[i].size.x, atlas.Width());
    EXPECT_LE(placed[i].texel.y + placed[i].size.y, atlas.Height());
    for (size_t j = i + 1; j < placed.size(); ++j) ASSERT_FALSE(Overlap(placed[i], placed[j])) << i << " " << j;
  }
}

TEST_F(TextTest, AFullAtlasStartsAgainAndLayoutsFollow) {
  GlyphAtlas atlas(*fonts_, 64, 256);
  TextStyle style;
  style.size = 60;
  style.outlineWidth = 4;
  TextMesh before = LayoutText(atlas, "ABCD", style, {2000, 200});
  EXPECT_EQ(before.atlasGeneration, 0);
  // Each size adds glyphs, until the atlas is full and starts again in the middle of a layout.
  TextMesh after;
  // The loop ends with the layout that raised the generation, so after holds that mesh. The bound
  // of 80 ends it even if the atlas never fills.
  for (float size = 30; size < 80 && atlas.Generation() == 0; ++size) {
    style.size = size;
    after = LayoutText(atlas, "开始遊戲", style, {2000, 200});
  }
  ASSERT_EQ(atlas.Generation(), 1);
  EXPECT_EQ(after.atlasGeneration, 1) << "the layout that filled the atlas placed its glyphs again";
  EXPECT_NE(before.atlasGeneration, atlas.Generation()) << "the ones before must be laid out again";
  // Four characters with an outline make eight quads, an outline and a fill for each.
  ASSERT_EQ(after.quads.size(), 8u);
  for (const GlyphQuad& q : after.quads) {
    AtlasGlyph g;
    // The quad's uv values are in texels, not 0 to 1, so they convert straight into a rectangle.
    g.texel = IVec2(q.uvMin);
    g.size = IVec2(q.uvMax - q.uvMin);
    EXPECT_GT(Sum(Texels(atlas, g)), 0) << "each quad points at its glyph";
  }
}

TEST_F(TextTest, UploadHookReportsWhatChanged) {
  GlyphAtlas atlas(*fonts_, 256, 256);
  EXPECT_TRUE(atlas.Dirty()) << "a new atlas must be made on the GPU";
  atlas.MarkUploaded();
  EXPECT_FALSE(atlas.Dirty());
  AtlasGlyph g = atlas.Get(fonts_->Find(U'W'), 32);
  ASSERT_TRUE(atlas.Dirty());
  EXPECT_FALSE(atlas.Resized());
  // MarkUploaded emptied the dirty area, so after one new glyph it is exactly that glyph's
  // rectangle.
  TexelRect rect = atlas.DirtyRect();
  EXPECT_EQ(rect.x, g.texel.x);
  EXPECT_EQ(rect.y, g.texel.y);
  EXPECT_EQ(rect.width, g.size.x);
  EXPECT_EQ(rect.height, g.size.y);
  atlas.MarkUploaded();
  atlas.Get(fonts_->Find(U'W'), 32);
  atlas.Get(fonts_->Find(U' '), 32);
  EXPECT_FALSE(atlas.Dirty()) << "a glyph already held, and a blank one, change nothing";
}
