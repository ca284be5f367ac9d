/*
 * Checks where lines break, how they are aligned, how a text shrinks to its box, and which quads
 * and link areas come out. A test passes a text, a style and a box to LayoutText and compares the
 * returned mesh with the plain text, with a measured width or with a second layout. The fixture
 * turns line ranges back into characters, so text that is lost or doubled shows up once the lines
 * are joined again. Where a break has to fall at a known place, the box is derived from measured
 * widths, so those tests follow the fonts' own metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TextFixture.h"

using namespace dusk;
using dusk::testing::TextTest;

namespace {

// The separator goes before each line except the first, so no lines give an empty string and one
// line comes back unchanged.
std::u32string Join(const std::vector<std::u32string>& lines, std::u32string_view separator) {
  std::u32string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? std::u32string(separator) : U"") + lines[i];
  return out;
}

// Removes plain spaces only; a string of nothing but spaces becomes empty.
std::u32string TrimEnd(std::u32string s) {
  while (!s.empty() && s.back() == U' ') s.pop_back();
  return s;
}

}  // namespace

// Wraps one sentence into a box 260 wide and checks both directions: no line is too wide, and no
// line was broken earlier than necessary.
TEST_F(TextTest, EnglishWrapsBetweenWords) {
  std::string text = "The quick brown fox jumps over the lazy dog";
  TextStyle style;
  style.size = 40;
  TextMesh mesh = LayoutText(*atlas_, text, style, {260, 1000});
  ASSERT_GE(mesh.lines.size(), 3u);
  EXPECT_FALSE(mesh.overflow);
  std::vector<std::u32string> lines = LineTexts(text, mesh);
  for (std::u32string& line : lines) {
    EXPECT_NE(line.front(), U' ');
    // A line's range may end with the space it was broken at. It is trimmed here so that joining
    // with one space restores the sentence without doubling it.
    line = TrimEnd(line);
  }
  EXPECT_EQ(Join(lines, U" "), PlainText(text)) << "lines break at spaces only, and no word is split";
  for (const TextLine& line : mesh.lines) EXPECT_LE(line.width, 260.0f);
  // Greedy filling: the first word of each line would not have fitted on the line before.
  for (size_t i = 1; i < mesh.lines.size(); ++i) {
    // Rebuilds the line before with one more word. When the line holds a single word, find returns
    // npos and substr takes the whole line.
    std::u32string longer = lines[i - 1] + U" " + lines[i].substr(0, lines[i].find(U' '));
    EXPECT_GT(MeasureText(*fonts_, EncodeUtf8(longer), style).x, 260.0f) << i;
  }
  // Compared exactly, not within a tolerance: measuring with a wrap width of 260 has to break the
  // lines as the layout does.
  EXPECT_EQ(mesh.size, MeasureText(*fonts_, text, style, 260));
}

// Runs both texts through eight box widths. A line may break between any two characters unless
// that would strand closing punctuation at a start or opening punctuation at an end.
TEST_F(TextTest, ChineseWrapsPerCharacterButNeverStartsALineWithClosingPunctuation) {
  const std::string texts[] = {"今天天气很好，我们一起去公园散步吧。你觉得怎么样？好！",
                               "開始遊戲，準備戰鬥！「無盡模式」已解鎖。恭喜你……"};
  TextStyle style;
  style.size = 40;
  // The advance is a share of the font size, so multiplying by the size gives the width of one
  // full Chinese character in layout units.
  float em = fonts_->Advance(fonts_->Find(U'中')) * style.size;
  for (const std::string& text : texts) {
    // Every width from two to nine characters, so that punctuation lands at each place in a line.
    for (int columns = 2; columns <= 9; ++columns) {
      // The extra half unit keeps rounding from pushing out the last character: with two columns
      // the box is two characters and 0.5 wide, so exactly two fit.
      float width = em * static_cast<float>(columns) + 0.5f;
      TextMesh mesh = LayoutText(*atlas_, text, style, {width, 2000});
      std::vector<std::u32string> lines = LineTexts(text, mesh);
      // Joined without a separator, since these texts contain no spaces to break at; each
      // character must turn up once and in order.
      EXPECT_EQ(Join(lines, U""), PlainText(text));
      ASSERT_GT(lines.size(), 1u);
      for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_FALSE(lines[i].empty());
        EXPECT_FALSE(IsClosingPunctuation(lines[i].front())) << columns << " columns, line " << i;
        EXPECT_FALSE(IsOpeningPunctuation(lines[i].back())) << columns << " columns, line " << i;
        // Closing punctuation that would otherwise start the next line may stay on a full line,
        // which then becomes wider than the box. Any other character there is an error.
        if (mesh.lines[i].width > width) {
          EXPECT_TRUE(IsClosingPunctuation(lines[i].back())) << "only punctuation may hang past the box";
        }
      }
    }
  }
}

// Lays out each text twice, greedily and balanced, and compares the two. Balancing may move breaks
// but may not add or remove lines.
TEST_F(TextTest, BalancedLinesKeepTheirCountButLeaveNoShortLastLine) {
  TextStyle style;
  style.size = 40;
  style.horizontal = HorizontalAlign::Center;
  // Here the em sizes the Chinese case: its box holds fourteen characters, while the text has
  // seventeen, so greedy filling leaves a short second line.
  float em = fonts_->Advance(fonts_->Find(U'中')) * style.size;
  struct Case {
    std::string text;
    float width;
  };
  // Greedy filling leaves one word, or a few characters and a full stop, alone on the last line.
  const Case cases[] = {
      {"Rescue survivors to raise it", MeasureText(*fonts_, "Rescue survivors to raise", style).x + 2},
      {"瞄准头部：爆头伤害更高，金币更多。", em * 14 + 0.5f},
      {"Head shots hit harder and pay more coins, so aim high",
       MeasureText(*fonts_, "Head shots hit harder and", style).x + 2}};
  for (const Case& c : cases) {
    TextMesh greedy = LayoutText(*atlas_, c.text, style, {c.width, 1000});
    // Both layouts share one style, so the flag has to be cleared again before the next case makes
    // its greedy layout.
    style.balance = true;
    TextMesh even = LayoutText(*atlas_, c.text, style, {c.width, 1000});
    style.balance = false;
    ASSERT_GE(greedy.lines.size(), 2u) << c.text;
    ASSERT_EQ(even.lines.size(), greedy.lines.size()) << c.text;
    EXPECT_FALSE(even.overflow) << c.text;
    // Joined with nothing between, unlike the trimmed lines of the English test, so the line
    // ranges must include the spaces they were broken at.
    EXPECT_EQ(Join(LineTexts(c.text, even), U""), PlainText(c.text));
    float shortest = even.lines[0].width, widest = 0;
    for (const TextLine& line : even.lines) {
      shortest = std::min(shortest, line.width);
      widest = std::max(widest, line.width);
      EXPECT_NEAR(line.left, (c.width - line.width) * 0.5f, 1e-3f) << "each line is centred in the whole box";
    }
    EXPECT_LT(widest, greedy.size.x) << c.text;
    EXPECT_GT(even.lines.back().width, greedy.lines.back().width) << c.text;
    EXPECT_GT(shortest, widest * 0.5f) << c.text;
    // The alignment is left out of this style on purpose of the comparison: the measured size
    // depends on the breaks, not on where the lines are placed.
    EXPECT_EQ(MeasureText(*fonts_, c.text, {.size = 40, .balance = true}, c.width), even.size) << c.text;
  }
  // Each paragraph is evened on its own: a short first line does not hold the next one wide.
  style.balance = true;
  // The first paragraph fits on one line and the second needs two, hence three lines. The second
  // has to split as it would without "HP +55" above it.
  std::string bonus = "HP +55\nRescue survivors to raise it";
  TextMesh both = LayoutText(*atlas_, bonus, style, {cases[0].width, 1000});
  std::vector<std::u32string> lines = LineTexts(bonus, both);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(TrimEnd(lines[1]), U"Rescue survivors");
  EXPECT_EQ(TrimEnd(lines[2]), U"to raise it");
  // A word split or hanging past the box stays as greedy filling put it.
  TextMesh split = LayoutText(*atlas_, "Unbreakable", style, {60, 1000});
  // Balance is still on here, and the box is narrower than the word, so the layout must report
  // overflow and still split the word.
  EXPECT_TRUE(split.overflow);
  EXPECT_GT(split.lines.size(), 1u);
}

// Covers forced breaks, a word that cannot fit, and a text that may not wrap at all.
TEST_F(TextTest, NewlinesAndAWordWiderThanTheBox) {
  TextStyle style;
  style.size = 40;
  TextMesh mesh = LayoutText(*atlas_, "One\n\nTwo\n", style, {1000, 1000});
  // Three newlines make four lines: "One", an empty one, "Two", and another empty one after the
  // final newline.
  ASSERT_EQ(mesh.lines.size(), 4u);
  EXPECT_EQ(mesh.lines[1].width, 0.0f);
  EXPECT_GT(mesh.lines[1].baseline, mesh.lines[0].baseline) << "an empty line still takes its height";
  EXPECT_FALSE(mesh.overflow);

  TextMesh split = LayoutText(*atlas_, "Unbreakable", style, {60, 1000});
  EXPECT_GT(split.lines.size(), 1u) << "a word wider than the box is split rather than lost";
  EXPECT_TRUE(split.overflow);

  // With wrapping off, the same narrow box leaves one line, and the excess is only reported
  // through overflow.
  style.wrap = false;
  TextMesh single = LayoutText(*atlas_, "The quick brown fox", style, {60, 1000});
  EXPECT_EQ(single.lines.size(), 1u);
  EXPECT_TRUE(single.overflow);
}

TEST_F(TextTest, Alignment) {
  TextStyle style;
  style.size = 40;
  Vec2 box(600, 300);
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    // How much of the free space lies to the left of a line and above the text: 0 puts it at the
    // start, 0.5 in the middle, 1 at the end.
    float leftShare, topShare;  // of the free space
  };
  const Case cases[] = {{HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
                        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
                        {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1}};
  for (const Case& c : cases) {
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    TextMesh mesh = LayoutText(*atlas_, "Wide line\nShort", style, box);
    ASSERT_EQ(mesh.lines.size(), 2u);
    // Lines are aligned one by one by their own width, while vertically the text moves as one
    // block.
    for (const TextLine& line : mesh.lines) EXPECT_NEAR(line.left, (box.x - line.width) * c.leftShare, 1e-3f);
    EXPECT_NEAR(mesh.lines[0].top, (box.y - mesh.size.y) * c.topShare, 1e-3f);
    EXPECT_NEAR(mesh.lines[1].bottom, mesh.lines[0].top + mesh.size.y, 1e-3f);
    for (const GlyphQuad& quad : mesh.quads) {
      // A glyph's image can reach a little past its advance, hence the two units of slack on
      // either side.
      EXPECT_GE(quad.min.x, -2.0f);
      EXPECT_LE(quad.max.x, box.x + 2.0f);
    }
  }
}

TEST_F(TextTest, LineSpacingScalesTheDistanceBetweenBaselines) {
  TextStyle style;
  style.size = 40;
  TextMesh normal = LayoutText(*atlas_, "A\nB", style, {500, 500});
  style.lineSpacing = 1.5f;
  TextMesh spaced = LayoutText(*atlas_, "A\nB", style, {500, 500});
  float pitch = normal.lines[1].baseline - normal.lines[0].baseline;
  // The face gives its line height per unit of font size, so it is multiplied by the 40 of the
  // style.
  EXPECT_NEAR(pitch, fonts_->Metrics(0).lineHeight * 40.0f, 1e-3f) << "the face's own distance";
  EXPECT_NEAR(spaced.lines[1].baseline - spaced.lines[0].baseline, pitch * 1.5f, 1e-3f);
}

// Best fit looks for the largest whole size between minSize and size whose layout stays inside the
// box. The three layouts cover a size in between, a text that needs no shrinking, and one that is
// too long even at the minimum.
TEST_F(TextTest, BestFitShrinksToTheBoxAndNoFurtherThanTheMinimum) {
  std::string text = "Rescue survivors to raise the training bonus of every talent";
  TextStyle style;
  style.size = 60;
  style.bestFit = true;
  style.minSize = 12;
  Vec2 box(400, 150);
  TextMesh fitted = LayoutText(*atlas_, text, style, box);
  EXPECT_LT(fitted.fontSize, 60.0f);
  EXPECT_GE(fitted.fontSize, 12.0f);
  EXPECT_EQ(fitted.fontSize, std::floor(fitted.fontSize)) << "whole sizes";
  EXPECT_FALSE(fitted.overflow);
  EXPECT_LE(fitted.size.y, box.y);
  // One size larger no longer fits.
  TextStyle larger = style;
  larger.bestFit = false;
  // Sizes are whole, so one more is the very next candidate; its overflow proves that the fitted
  // size is the largest that works.
  larger.size = fitted.fontSize + 1;
  EXPECT_TRUE(LayoutText(*atlas_, text, larger, box).overflow);

  EXPECT_EQ(LayoutText(*atlas_, "Play", style, box).fontSize, 60.0f) << "a text that fits keeps its size";
  // At the minimum of 12 the text still does not fit this box, so shrinking stops there and
  // overflow is set.
  TextMesh tiny = LayoutText(*atlas_, text, style, {40, 20});
  EXPECT_EQ(tiny.fontSize, 12.0f);
  EXPECT_TRUE(tiny.overflow);
}

// The tag asks for 40 in a style of 80, half the size. When best fit lowers the 80, the tag has to
// shrink by the same factor, so the second x stays half as tall as the first.
TEST_F(TextTest, BestFitScalesSizeTagsAlong) {
  TextStyle style;
  style.size = 80;
  style.bestFit = true;
  style.wrap = false;
  TextMesh mesh = LayoutText(*atlas_, "x<size=40>x</size>", style, {60, 200});
  ASSERT_LT(mesh.fontSize, 80.0f);
  std::vector<float> heights;
  for (const GlyphQuad& q : mesh.quads) heights.push_back(q.max.y - q.min.y);
  ASSERT_EQ(heights.size(), 2u);
  // Glyph images come in whole pixels, so the ratio is only near 0.5.
  EXPECT_NEAR(heights[1] / heights[0], 0.5f, 0.08f);
}

TEST_F(TextTest, QuadsCarryTagColoursOutlinesAndShadows) {
  TextStyle style;
  style.size = 48;
  style.color = Color(1, 1, 1, 1);
  style.outlineWidth = 4;
  style.outlineColor = Color(0, 0, 0, 1);
  style.shadowOffset = Vec2(3, 3);
  style.shadowColor = Color(0, 0, 0, 0.5f);
  TextMesh mesh = LayoutText(*atlas_, "A<color=#FF000080>B</color> 中", style, {1000, 200});
  // Quads are grouped by layer, then by glyph, so an index is layer times three plus glyph. B is
  // glyph 1, which puts its shadow at 1, its outline at 4 and its fill at 7.
  ASSERT_EQ(mesh.quads.size(), 9u) << "three glyphs, three layers; the space has none";
  for (size_t i = 0; i < mesh.quads.size(); ++i) {
    EXPECT_EQ(mesh.quads[i].layer, static_cast<GlyphLayer>(i / 3)) << "shadows, then outlines, then fills";
  }
  const GlyphQuad& outlineB = mesh.quads[4];
  const GlyphQuad& fillB = mesh.quads[7];
  // The last two digits of the tag's colour are its alpha: hexadecimal 80 is 128 of 255.
  EXPECT_EQ(fillB.color, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_NEAR(outlineB.color.a, 128 / 255.0f, 1e-6f) << "the outline fades with its glyph";
  // The shadow's own alpha is multiplied by the glyph's: 0.5 times 128/255 is about 0.25.
  EXPECT_NEAR(mesh.quads[1].color.a, 0.5f * 128 / 255.0f, 1e-6f);
  // An outline of 4 starts about four units further left than the fill; the tolerance allows for
  // whole texels.
  EXPECT_NEAR(fillB.min.x - outlineB.min.x, 4.0f, 1.01f);
  // The shadow is measured against the outline's quad, not the fill's: it has the outlined shape
  // and is moved by the offset of 3.
  EXPECT_NEAR(mesh.quads[1].min.x - outlineB.min.x, 3.0f, 1e-4f);
  // Texels inside the atlas, and each fill quad as large as its image at 1 unit a pixel.
  for (const GlyphQuad& q : mesh.quads) {
    EXPECT_GE(q.uvMin.x, 0.0f);
    EXPECT_LE(q.uvMax.x, static_cast<float>(atlas_->Width()));
    EXPECT_LE(q.uvMax.y, static_cast<float>(atlas_->Height()));
    EXPECT_NEAR(q.max.x - q.min.x, q.uvMax.x - q.uvMin.x, 1e-4f);
  }
}

// A missing character could still draw a placeholder, so a wide quad alone proves nothing. Glyph
// index 0 is the font's missing glyph, and the sign must resolve to another.
TEST_F(TextTest, InfinitySignRenders) {
  TextStyle style;
  style.size = 48;
  TextMesh mesh = LayoutText(*atlas_, "<size=60>∞</size>", style, {500, 200});
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_GT(mesh.quads[0].max.x - mesh.quads[0].min.x, 20.0f);
  EXPECT_NE(fonts_->Find(U'∞').index, 0u);
}

TEST_F(TextTest, LinksAreTappableAreasOnEachOfTheirLines) {
  TextStyle style;
  style.size = 40;
  std::string text = "I agree to the <link=UA>User Agreement</link> and the <link=PP>Privacy Policy</link>";
  TextMesh mesh = LayoutText(*atlas_, text, style, {420, 1000});
  ASSERT_EQ(mesh.links.size(), 2u);
  for (const TextLink& link : mesh.links) {
    ASSERT_FALSE(link.areas.empty()) << link.id;
    for (const TextLink::Area& area : link.areas) {
      // The middle of an area has to lead back to its own link, on whichever line that area lies.
      EXPECT_EQ(mesh.LinkAt((area.min + area.max) * 0.5f), link.id);
    }
  }
  const TextLink::Area& first = mesh.links[0].areas.front();
  // Five units left of the link but at the same height, so only the horizontal bound can reject
  // the point.
  EXPECT_EQ(mesh.LinkAt(Vec2(first.min.x - 5, (first.min.y + first.max.y) / 2)), "") << "the text before the link";
  EXPECT_EQ(mesh.LinkAt(Vec2(-10, -10)), "");
  // A link broken over lines has an area on each; together they are as wide as its words.
  size_t lines = 0;
  for (const TextLink& link : mesh.links) lines += link.areas.size();
  // Two links have at least two areas, so a third proves that one of them runs over a line end.
  EXPECT_GT(lines, 2u) << "the box is narrow enough to break a link";
}

// The last argument is the number of screen pixels per layout unit. At 0.5 a glyph 46 units tall
// takes about 23 texels, yet its quad still spans about 46 units.
TEST_F(TextTest, GlyphsAreRasterisedAtScreenPixels) {
  TextStyle style;
  style.size = 64;
  TextMesh full = LayoutText(*atlas_, "H", style, {500, 200}, 1.0f);
  TextMesh half = LayoutText(*atlas_, "H", style, {500, 200}, 0.5f);
  ASSERT_EQ(full.quads.size(), 1u);
  ASSERT_EQ(half.quads.size(), 1u);
  const GlyphQuad &a = full.quads[0], &b = half.quads[0];
  EXPECT_NEAR(b.uvMax.y - b.uvMin.y, (a.uvMax.y - a.uvMin.y) / 2, 1.5f) << "half the texels on a half-size screen";
  EXPECT_NEAR(b.max.y - b.min.y, a.max.y - a.min.y, 2.5f) << "the same size in layout units";
  EXPECT_NEAR(b.max.y - b.min.y, (b.uvMax.y - b.uvMin.y) * 2, 1e-3f) << "a texel a screen pixel";
  // Compared exactly: line breaks and sizes must be the same on every screen, and only the images
  // change.
  EXPECT_EQ(LayoutText(*atlas_, "H", style, {500, 200}, 0.5f).size, full.size) << "layout does not depend on it";
}
