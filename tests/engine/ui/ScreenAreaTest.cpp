// The game's area of a window wider than 3:4: side bars, the pointer measured inside it, the UI and cameras drawn
// into it.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/Input.h"
#include "engine/platform/ScreenArea.h"
#include "engine/platform/Window.h"
#include "engine/render/Register.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/ui/Mask.h"

using namespace dusk;

namespace {

TEST(ScreenArea, FitsPortraitWindowsWholeAndCentresWiderOnes) {
  struct Case {
    IVec2 window;
    ScreenArea area;
  };
  const Case cases[] = {
      {{1080, 1920}, {{0, 0}, {1080, 1920}}},  // Taller than 3:4.
      {{1200, 1600}, {{0, 0}, {1200, 1600}}},  // Exactly 3:4.
      {{1000, 1333}, {{0, 0}, {1000, 1333}}},  // Within rounding of 3:4.
      {{1600, 1200}, {{350, 0}, {900, 1200}}},
      {{1601, 1200}, {{350, 0}, {900, 1200}}},  // An odd pixel goes to the right bar.
      {{400, 300}, {{87, 0}, {225, 300}}},
      {{0, 0}, {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    const ScreenArea area = ScreenArea::Fit(c.window);
    EXPECT_EQ(area.origin, c.area.origin) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(area.size, c.area.size) << c.window.x << "x" << c.window.y;
  }
  EXPECT_FALSE(ScreenArea::Fit({1080, 1920}).HasBars());
  EXPECT_TRUE(ScreenArea::Fit({1600, 1200}).HasBars());
}

TEST(ScreenArea, PointerIsMeasuredInTheArea) {
  Input input;
  input.SetScreenArea({1600, 1200}, ScreenArea::Fit({1600, 1200}));
  EXPECT_EQ(input.ScreenSize(), IVec2(900, 1200));
  input.BeginFrame();
  input.PointerDown({0.5f, 0.5f});
  EXPECT_EQ(input.PointerPosition(), Vec2(450, 600));
  input.BeginFrame();
  input.PointerMove({0.1f, 0.0f});
  EXPECT_EQ(input.PointerPosition(), Vec2(-190, 1200)) << "over the left bar, outside the area";
  EXPECT_EQ(input.PointerDelta(), Vec2(-640, 600)) << "moves in window pixels, unshifted";
  EXPECT_EQ(input.PointerUv(), Vec2(0.1f, 0.0f)) << "as fed";
  EXPECT_EQ(input.UvOf({450, 600}), Vec2(0.5f, 0.5f)) << "a point of the area back to where to feed it";
  EXPECT_LT(glm::length(input.UvOf(input.PointerPosition()) - Vec2(0.1f, 0.0f)), 1e-6f);
  input.SetScreenSize({1600, 1200});
  EXPECT_EQ(input.PointerPosition(), Vec2(160, 1200)) << "the whole window";
}

class Clicks final : public Component, public PointerClickHandler {
 public:
  int count = 0;
  static void Describe(Schema<Clicks>&) {}
  void OnPointerClick(PointerEvent&) override { ++count; }
};

class ScreenAreaUiTest : public dusk::testing::UiTest {
 protected:
  static void Tap(Input& input, Vec2 uv) {
    input.BeginFrame();
    input.PointerDown(uv);
    World::Get().Step(0.02f);
    input.BeginFrame();
    input.PointerUp();
    World::Get().Step(0.02f);
  }
};

TEST_F(ScreenAreaUiTest, UiFillsTheAreaAndTapsLandInIt) {
  Input input;
  RegisterUi(&input);
  Canvas& canvas = MakeCanvas();
  Image& strip = Box("Strip", canvas, {0, 0}, {0, 200});
  strip.Rect().SetAnchors({0, 0.5f}, {1, 0.5f});
  Clicks* clicks = strip.Owner().AddComponent<Clicks>();
  const IVec2 window{1600, 1200};
  input.SetScreenArea(window, ScreenArea::Fit(window));

  Tap(input, {0.5f, 0.5f});
  EXPECT_EQ(UiSystem::Get().ScreenSize(), IVec2(900, 1200)) << "the UI's screen is the area";
  EXPECT_EQ(UiSystem::Get().Area().origin, IVec2(350, 0));
  EXPECT_EQ(clicks->count, 1);
  Tap(input, {0.2f, 0.5f});  // Window x 320: the left bar.
  EXPECT_EQ(clicks->count, 1) << "the bars take no taps";
  Tap(input, {0.25f, 0.5f});  // Window x 400: 50 pixels into the area.
  EXPECT_EQ(clicks->count, 2);
  Tap(input, {0.75f, 0.5f});  // Window x 1200: 50 pixels short of the right bar.
  EXPECT_EQ(clicks->count, 3);
  Tap(input, {0.8f, 0.5f});
  EXPECT_EQ(clicks->count, 3);
}

TEST_F(ScreenAreaUiTest, CamerasAndUiDrawInsideDarkBars) {
  std::string error;
  auto window = platform::Window::Create({"bars", {400, 300}, true, false}, &error);
  ASSERT_NE(window, nullptr) << error;
  ASSERT_EQ(window->DrawableSize(), IVec2(400, 300));
  RegisterRender();
  const ScreenArea area = ScreenArea::Fit(window->DrawableSize());  // 225 × 300 from x 87.
  SceneObject& eye = World::Get().Create("Eye");
  Camera* camera = eye.AddComponent<Camera>();
  camera->Clear = ClearFlags::Color;
  camera->Background = {0, 1, 0, 1};
  UiSystem::Get().SetScreenArea(area);
  Canvas& canvas = MakeCanvas();
  // A mask over the canvas's left half, holding a white box that spans the whole width: only its left half shows.
  RectTransform& left = Node("Left", canvas, {0, 0}, {0, 0}, {0, 0}, {0.5f, 1});
  left.Owner().AddComponent<Mask>()->ShowGraphic = false;
  left.Owner().AddComponent<Image>();
  Box("White", left, {540, 0}, {1080, 400}).Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
  for (bool smooth : {true, false}) {
    SCOPED_TRACE(smooth ? "antialiased" : "plain");
    RenderSystem::Get().antialiasing = smooth;
    RenderSystem::Get().SetScreenSize(window->DrawableSize());  // Green all over first: the bars must clear it.
    RenderSystem::Get().Draw();
    RenderSystem::Get().SetScreenArea(area);
    World::Get().Step(0.02f);
    RenderSystem::Get().Draw();
    UiSystem::Get().Draw();
    std::vector<uint8_t> pixels;
    IVec2 size;
    ASSERT_TRUE(WindowTarget::ReadPixels(*window, pixels, size));
    const auto at = [&](int x, int y) {  // Window pixels, y up; rows are read top first.
      const size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
      return Color(pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f);
    };
    for (int x : {2, 80, 315, 397}) EXPECT_EQ(at(x, 150), Color(0, 0, 0)) << "bar at " << x;
    for (int x : {90, 310}) EXPECT_EQ(at(x, 20), Color(0, 1, 0)) << "camera at " << x;
    // A canvas unit is 225 / 1080 pixels: the box is 83 pixels high about the centre line, and the mask ends at the
    // area's middle, x 199.5.
    EXPECT_EQ(at(150, 150), Color(1, 1, 1)) << "box, left of the middle";
    EXPECT_EQ(at(195, 150), Color(1, 1, 1));
    EXPECT_EQ(at(205, 150), Color(0, 1, 0)) << "clipped by the mask, right of the middle";
    EXPECT_EQ(at(150, 250), Color(0, 1, 0)) << "above the box";
  }
  // The GPU's things go before the window takes its context along.
  World::Reset();
  UiSystem::Reset();
  RenderSystem::Get().ReleaseGpu();
}

}  // namespace
