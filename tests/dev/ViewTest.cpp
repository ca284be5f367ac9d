#include <gtest/gtest.h>

#include "TempAssets.h"
#include "dev/Tool.h"

using namespace dusk;
using namespace dusk::dev;

namespace {

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("Models/Block.json", R"({"parts": [{"shape": "box", "size": [1, 1, 1], "color": "#d02020"}]})");
    assets.Write("Materials/Plain.json", R"({"Shader": "Lit"})");
    // A post and an arm that swings out along x and back.
    assets.Write("Prefabs/Signal.json", R"({"name": "Signal",
      "components": [{"type": "MeshRenderer", "Mesh": "Models/Block", "Materials": ["Materials/Plain"]}],
      "children": [{"name": "Arm", "position": [0, 1, 0],
        "components": [{"type": "MeshRenderer", "Mesh": "Models/Block", "Materials": ["Materials/Plain"]}]}]})");
    assets.Write("Animations/Swing.json", R"({"length": 1, "loop": true, "bones": {"Arm": [
      {"t": 0, "pos": [0, 1, 0]}, {"t": 0.5, "pos": [3, 1, 0]}, {"t": 1, "pos": [0, 1, 0]}]}})");
    assets.Write("Materials/Spark.json", R"({"Shader": "Billboard", "Blend": "Additive"})");
    assets.Write("Prefabs/Sparks.json", R"({"name": "Sparks", "components": [{"type": "ParticleSystem",
      "Materials": ["Materials/Spark"], "Settings": {"Duration": 0.5, "Looping": false, "Rate": 0,
      "Bursts": [{"Time": 0, "Count": 30}], "Lifetime": [0.8, 1.0], "Speed": [2, 3], "Gravity": [0, -1, 0],
      "StartColor": "#ffd040", "EndColor": "#ff402000"}}]})");
    assets.Write(
        "Sprites/Red.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#e01010"/></svg>)");
    assets.Write("UI/Badge.json", R"({"name": "Badge", "components": [
      {"type": "RectTransform", "SizeDelta": [400, 400]}, {"type": "Image", "Sprite": "Sprites/Red"}]})");
    assets.Write("UI/Blank.json", R"({"name": "Blank", "components": [{"type": "RectTransform"}]})");
    assets.Write("Prefabs/Empty.json", R"({"name": "Empty", "children": [{"name": "Nothing"}]})");
    options.assetsDir = assets.path();
    options.size = {96, 128};
  }

  Vec3 At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(picture.size.x) + static_cast<size_t>(x)) * 4;
    return Vec3(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]) / 255.0f;
  }
  bool Draws(const std::string& path) {
    options.path = path;
    error.clear();
    return DrawView(options, picture, error);
  }

  test::TempAssets assets;
  ViewOptions options;
  Picture picture;
  std::string error;
};

}  // namespace

TEST_F(ViewTest, AModelFillsThePictureUnderTheDuskSky) {
  ASSERT_TRUE(Draws("Models/Block")) << error;
  EXPECT_EQ(picture.size, IVec2(96, 128));
  const Vec3 middle = At(48, 64), top = At(48, 2);
  EXPECT_GT(middle.r, middle.g * 1.5f) << "the red box is in the middle";
  EXPECT_LT(top.r, top.g * 1.5f) << "the sky is above it";
  // A file under the assets folder names the same thing.
  ASSERT_TRUE(Draws(assets.path() + "/Models/Block.json")) << error;
}

TEST_F(ViewTest, AClipIsAStripOfFrames) {
  options.clip = "Animations/Swing";
  options.frames = 4;
  ASSERT_TRUE(Draws("Prefabs/Signal")) << error;
  ASSERT_EQ(picture.size, IVec2(96 * 4, 128));
  // Frame 0 has the arm on the post, frame 2 far out: their pictures differ, frames 1 and 3 mirror the swing.
  auto frame = [&](int i) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 96; ++x) {
        const Vec3 c = At(i * 96 + x, y);
        pixels.push_back(static_cast<uint8_t>(c.r * 255.0f));
      }
    return pixels;
  };
  EXPECT_NE(frame(0), frame(2));
  EXPECT_NE(frame(1), frame(2));
}

// A template with its own weapon-style camera, which clears depth alone: each frame of a strip starts from the sky,
// so a block keyed away after the first frame is gone from the second.
TEST_F(ViewTest, ACameraThatClearsOnlyDepthStillStartsEachFrameAfresh) {
  assets.Write("Prefabs/Sight.json", R"({"name": "Sight", "children": [
    {"name": "Eye", "position": [0, 0, -3], "components": [{"type": "Camera", "Clear": 2}]},
    {"name": "Block", "components": [{"type": "MeshRenderer", "Mesh": "Models/Block",
      "Materials": ["Materials/Plain"]}]}]})");
  assets.Write("Animations/Away.json", R"({"length": 1, "bones": {"Block": [
    {"t": 0, "pos": [0, 0, 0], "ease": "step"}, {"t": 0.5, "pos": [50, 0, 0]}]}})");
  options.clip = "Animations/Away";
  options.frames = 2;
  ASSERT_TRUE(Draws("Prefabs/Sight")) << error;
  ASSERT_EQ(picture.size, IVec2(96 * 2, 128));
  const Vec3 shown = At(48, 64), gone = At(96 + 48, 64);
  EXPECT_GT(shown.r, shown.g * 1.5f) << "the block in the first frame";
  EXPECT_LT(gone.r, gone.g * 1.5f) << "the first frame's block is left in the second";
}

TEST_F(ViewTest, AnEffectIsAStripOverItsLife) {
  options.frames = 6;
  ASSERT_TRUE(Draws("Prefabs/Sparks")) << error;
  ASSERT_EQ(picture.size, IVec2(96 * 4, 128 * 2));
  // Burning sparks are brighter than the dusk behind them while they live; the last frames have burnt out.
  auto brightest = [&](int frame) {
    float most = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 96; ++x) most = std::max(most, At(frame % 4 * 96 + x, frame / 4 * 128 + y).r);
    return most;
  };
  EXPECT_GT(brightest(1), 0.95f);

  // In a whole scene the same sparks are one more thing in a still picture.
  assets.Write("Scenes/Yard.json", R"({"objects": [{"name": "Sign", "inherits": "Prefabs/Signal"},
    {"name": "Sparks", "inherits": "Prefabs/Sparks", "position": [0, 1, 0]}]})");
  ASSERT_TRUE(Draws("Scenes/Yard")) << error;
  EXPECT_EQ(picture.size, IVec2(96, 128));
}

// A first-person weapon shows the attachments of the star level asked for, as the game would: the handgun's
// silencer comes at three stars and its scope at four.
TEST_F(ViewTest, AFirstPersonWeaponShowsOneStarLevel) {
  options.assetsDir.clear();
  options.clip = "Animations/Weapons/Pistol/Idle";  // The rest pose holds the weapon out of its camera's sight.
  options.frames = 1;
  std::vector<Picture> levels;
  for (int star : {1, 1, 3, 4}) {
    options.star = star;
    ASSERT_TRUE(Draws("Weapons/FirstPerson/Pistol")) << error;
    levels.push_back(picture);
  }
  EXPECT_EQ(levels[0].rgba, levels[1].rgba) << "the same level draws alike";
  EXPECT_NE(levels[0].rgba, levels[2].rgba);
  EXPECT_NE(levels[2].rgba, levels[3].rgba);
}

TEST_F(ViewTest, AWidgetIsDrawnOnAScreenOfItsOwn) {
  ASSERT_TRUE(Draws("UI/Badge")) << error;
  const Vec3 middle = At(48, 64), corner = At(2, 2);
  EXPECT_GT(middle.r, 0.8f);
  EXPECT_LT(middle.g, 0.2f);
  EXPECT_LT(corner.r, 0.3f) << "the slate around it";
  EXPECT_FALSE(Draws("UI/Blank"));
  EXPECT_NE(error.find("draws nothing over the screen"), std::string::npos) << error;
}

TEST_F(ViewTest, WhatCannotBeDrawnSaysWhy) {
  EXPECT_FALSE(Draws("Models/Nothing"));
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
  EXPECT_FALSE(Draws("Prefabs/Empty"));
  EXPECT_NE(error.find("draws nothing"), std::string::npos) << error;
  EXPECT_FALSE(Draws("/tmp/elsewhere.json"));
  EXPECT_NE(error.find("not under the assets folder"), std::string::npos) << error;
  options.clip = "Animations/Swing";
  EXPECT_FALSE(Draws("Models/Block"));
  EXPECT_NE(error.find("none of its bones"), std::string::npos) << error;
}

TEST_F(ViewTest, ASheetPutsEachViewOverItsNameAndFailsForOneItCannotDraw) {
  assets.Write("sheet.json", R"([{"path": "Models/Block", "caption": "Block"},
    {"path": "Models/Missing", "caption": "A name far too long for so narrow a cell"},
    {"path": "Prefabs/Signal"}])");
  SheetOptions sheet;
  sheet.list = assets.path() + "/sheet.json";
  sheet.cell = {96, 128};
  sheet.columns = 2;
  sheet.assetsDir = assets.path();
  ASSERT_FALSE(DrawSheet(sheet, picture, error));
  EXPECT_NE(error.find("Models/Missing"), std::string::npos) << error;
  // Two a row, two rows; each cell is the view, then a band for its name, with a margin of 6 pixels round both.
  constexpr int kGap = 6, kBand = 34;
  ASSERT_EQ(picture.size, IVec2(2 * (96 + kGap) + kGap, 2 * (128 + kBand + kGap) + kGap));
  const Vec3 slate = At(1, 1);
  const Vec3 block = At(kGap + 48, kGap + 64);
  EXPECT_GT(block.r, block.g * 1.5f) << "the red box is in the first cell";
  EXPECT_EQ(At(96 + 2 * kGap + 48, kGap + 64), slate) << "the view that failed leaves its cell empty";
  // The ink of a name: light pixels in the band under its cell, and none beyond the cell's sides.
  auto ink = [&](int x0, int x1, int y0) {
    int count = 0;
    for (int y = y0; y < y0 + kBand; ++y)
      for (int x = x0; x < x1; ++x) count += At(x, y).r > slate.r + 0.3f ? 1 : 0;
    return count;
  };
  const int band = kGap + 128, secondX = 96 + 2 * kGap;
  EXPECT_GT(ink(kGap, kGap + 96, band), 20);
  EXPECT_GT(ink(secondX, secondX + 96, band), 20) << "a long name is shrunk, not left out";
  EXPECT_EQ(ink(0, kGap, band) + ink(kGap + 96, secondX, band) + ink(secondX + 96, picture.size.x, band), 0);
  EXPECT_GT(ink(kGap, kGap + 96, band + 128 + kBand + kGap), 20) << "an entry without a caption shows its path";
  // A list that is not a list of views says so.
  assets.Write("bad.json", R"({"path": "Models/Block"})");
  sheet.list = assets.path() + "/bad.json";
  error.clear();
  EXPECT_FALSE(DrawSheet(sheet, picture, error));
  EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
}
