// Draws laid-out texts the way the UI renderer will (coverage from the atlas times the quad's colour, blended over
// what is below, in quad order) into a picture, to look at the type: text-sample.png and text-atlas.png.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TextFixture.h"
#include "engine/platform/Window.h"

using namespace dusk;
using dusk::testing::TextTest;

namespace {

// An opaque picture in memory, with colours from 0 to 1, stored row by row from the top: the pixel
// at x, y is rgb[y * width + x].
struct Picture {
  int width, height;
  std::vector<Vec3> rgb;

  Picture(int w, int h, Color background) : width(w), height(h), rgb(static_cast<size_t>(w * h), Vec3(0.0f)) {
    std::fill(rgb.begin(), rgb.end(), Vec3(background.r, background.g, background.b));
  }

  // Overwrites a rectangle without blending, and the colour's alpha is dropped. The bounds are cut
  // to the picture, and max itself is excluded.
  void Fill(Vec2 min, Vec2 max, Color color) {
    for (int y = std::max(0, int(min.y)); y < std::min(height, int(max.y)); ++y) {
      for (int x = std::max(0, int(min.x)); x < std::min(width, int(max.x)); ++x) rgb[y * width + x] = color.ToVec4();
    }
  }

  /// Bilinear coverage of the atlas at a texel position.
  static float Coverage(const GlyphAtlas& atlas, float u, float v) {
    // Texel centres lie at half positions, so half a texel is taken off first: 3.5 becomes 3.0,
    // which reads texel 3 alone, while 4.0 mixes texels 3 and 4 equally.
    u -= 0.5f;
    v -= 0.5f;
    int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    float fx = u - float(x0), fy = v - float(y0);
    auto at = [&](int x, int y) {
      // Outside the atlas the coverage is zero, so glyphs at its border fade out and no index
      // leaves the pixel array.
      if (x < 0 || y < 0 || x >= atlas.Width() || y >= atlas.Height()) return 0.0f;
      return atlas.Pixels()[size_t(y) * size_t(atlas.Width()) + size_t(x)] / 255.0f;
    };
    float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
  }

  // Quads are blended in mesh order, which is what puts shadows below outlines and outlines below
  // fills.
  void Draw(const GlyphAtlas& atlas, const TextMesh& mesh, Vec2 origin) {
    for (const GlyphQuad& q : mesh.quads) {
      Vec2 min = q.min + origin, max = q.max + origin;
      // Converts layout units to texels: a quad 40 units wide with an image of 20 texels gives
      // 0.5.
      Vec2 texelsPerUnit = (q.uvMax - q.uvMin) / (q.max - q.min);
      // Rounded outwards, so pixels that a quad covers only in part are visited too.
      for (int y = std::max(0, int(std::floor(min.y))); y < std::min(height, int(std::ceil(max.y))); ++y) {
        for (int x = std::max(0, int(std::floor(min.x))); x < std::min(width, int(std::ceil(max.x))); ++x) {
          // Samples at the pixel's centre, measured from the quad's corner.
          Vec2 uv = q.uvMin + (Vec2(float(x) + 0.5f, float(y) + 0.5f) - min) * texelsPerUnit;
          // Centres of border pixels can fall just outside the quad. Clamping holds them at the
          // image's edge, so they do not wander into a neighbouring glyph of the atlas.
          uv = glm::clamp(uv, q.uvMin, q.uvMax);
          float alpha = Coverage(atlas, uv.x, uv.y) * q.color.a;
          Vec3& dst = rgb[y * width + x];
          dst = dst * (1 - alpha) + Vec3(q.color.r, q.color.g, q.color.b) * alpha;
        }
      }
    }
  }

  bool Save(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes;
    for (Vec3 c : rgb) {
      // Clamped before the conversion, because a value above 1 would not fit into a byte. 0.5
      // becomes 127.5 and is rounded to 128.
      for (int i = 0; i < 3; ++i) bytes.push_back(uint8_t(std::lround(Clamp01(c[i]) * 255.0f)));
      bytes.push_back(255);
    }
    return platform::SavePng(path, bytes, {width, height}, error);
  }
};

Color Hex(const char* text) {
  Color c;
  ParseHtmlColor(text, c);
  return c;
}

}  // namespace

// The picture is meant for the eye. What can fail are a heading that overflows its panel, a
// character the fonts do not have, and a file that cannot be saved.
TEST_F(TextTest, SampleSheet) {
  const Color slate = Hex("#252C38"), panel = Hex("#323B4A"), amber = Hex("#FFB020"), ink = Hex("#151A22");
  Picture picture(1080, 1500, slate);

  TextStyle title;
  title.size = 180;
  title.color = amber;
  title.outlineWidth = 12;
  title.outlineColor = ink;
  title.shadowOffset = Vec2(0, 10);
  title.shadowColor = Color(0, 0, 0, 0.45f);
  title.horizontal = HorizontalAlign::Center;
  title.vertical = VerticalAlign::Middle;

  // A button of the main action, and the same words in both Chinese scripts.
  struct Row {
    const char* text;
    float size, top, height;
  };
  // Each panel runs from 140 to 940, which centres its 800 units in the picture of 1080.
  const Row rows[] = {{"Play", 180, 40, 240}, {"开始游戏", 130, 320, 200}, {"開始遊戲", 130, 560, 200}};
  int missing = 0;
  for (const Row& row : rows) {
    picture.Fill({140, row.top}, {940, row.top + row.height}, panel);
    TextStyle style = title;
    style.size = row.size;
    // Keeps the outline in proportion to the type: 180 / 15 is the title's 12, and 130 gives about
    // 8.7.
    style.outlineWidth = row.size / 15;
    TextMesh mesh = LayoutText(*atlas_, row.text, style, {800, row.height});
    EXPECT_FALSE(mesh.overflow) << row.text;
    picture.Draw(*atlas_, mesh, {140, row.top});
    // Asks the fonts directly, since a missing character would otherwise be noticed only by
    // looking at the picture.
    for (char32_t c : PlainText(row.text)) missing += fonts_->Has(c) ? 0 : 1;
  }
  EXPECT_EQ(missing, 0);

  // Rich text, small sizes, and a wrapped paragraph in two scripts.
  TextStyle body;
  body.size = 56;
  body.outlineWidth = 4;
  body.outlineColor = ink;
  TextMesh rich = LayoutText(*atlas_,
                             "<color=#7CFC00>+250</color> Coins <size=36><color=#FFB020>x2</color></size>  "
                             "Ammo <size=72>∞</size>\n<color=#FF5A5A80>Half-seen</color> <COLOR=#9AD0FF>Lv.{0}</color>",
                             body, {1000, 200});
  picture.Draw(*atlas_, rich, {40, 800});
  float y = 960;
  for (float size : {40.0f, 28.0f, 20.0f, 14.0f}) {
    TextStyle small;
    small.size = size;
    small.outlineWidth = size / 14;
    small.outlineColor = ink;
    TextMesh mesh = LayoutText(*atlas_, "Wave 3/21 · 开始游戏 · 開始遊戲 · 0.1 · 1234567", small, {1000, 100});
    picture.Draw(*atlas_, mesh, {40, y});
    // Moves down by the measured height plus a gap of 14, so the rows do not overlap and the
    // panels below follow the last one.
    y += mesh.size.y + 14;
  }
  TextStyle paragraph;
  paragraph.size = 34;
  paragraph.color = Hex("#E8E8E8");
  // The panels are 480 wide and the text boxes 440, so each text starts 20 in from its panel's
  // left edge: 60 from 40, and 580 from 560.
  picture.Fill({40, y + 10}, {520, y + 330}, panel);
  picture.Fill({560, y + 10}, {1040, y + 330}, panel);
  picture.Draw(*atlas_,
               LayoutText(*atlas_, "Rescue survivors to raise the training bonus of every talent, then spend it well.",
                          paragraph, {440, 300}),
               {60, y + 25});
  picture.Draw(
      *atlas_,
      LayoutText(*atlas_, "救出更多幸存者，训练加成随之提升。「無盡模式」已解鎖，祝你好運！", paragraph, {440, 300}),
      {580, y + 25});

  std::string sample = std::filesystem::absolute("text-sample.png").string();
  std::string error;
  ASSERT_TRUE(picture.Save(sample, &error)) << error;
  // Comes after the last layout, so that the glyphs used for the sheet are in the atlas by the
  // time it is copied.
  Picture atlas(atlas_->Width(), atlas_->Height(), Color(0, 0, 0, 1));
  // Atlas and picture have the same size and row order, so one index serves both; coverage becomes
  // a shade of grey.
  for (size_t i = 0; i < atlas.rgb.size(); ++i) atlas.rgb[i] = Vec3(atlas_->Pixels()[i] / 255.0f);
  ASSERT_TRUE(atlas.Save("text-atlas.png", &error)) << error;
  std::printf("sample: %s, atlas %dx%d with %d glyphs\n", sample.c_str(), atlas_->Width(), atlas_->Height(),
              atlas_->GlyphCount());
}
