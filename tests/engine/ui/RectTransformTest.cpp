/*
 * Checks where rectangles end up on the screen as its shape, their anchors or their transforms
 * change. Most tests build nodes on a canvas, set a screen size and compare world corners, which
 * for these canvases are screen pixels, with positions worked out by hand. Canvas units become
 * pixels through the canvas's scale factor, so expected offsets are multiplied by it. The last
 * test instead views a canvas standing in the world through a camera.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "UiFixture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderSystem.h"

namespace dusk::testing {
namespace {

using RectTransformTest = UiTest;

// Compares the axes separately, so a failure shows which one is off.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// One row of the scaler table: the screen in pixels, the match value, and the expected pixels per
// canvas unit and canvas size, where size is screen divided by scale.
struct ScalerCase {
  IVec2 screen;
  float match;
  float scale;
  Vec2 canvas;
};

TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrBothAtEveryShape) {
  // Match 0 scales by width / 1080, match 1 by height / 1920, and 0.5 takes the geometric mean:
  // sqrt(1.1111 × 0.8333) = 0.9623, so 1200 pixels are 1247.08 units.
  const ScalerCase cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{900, 2100}, 0, 900.0f / 1080, {1080, 2520}},       // 9:21
      {{900, 2100}, 1, 2100.0f / 1920, {822.857f, 1920}},  // 9:21 by height: narrower than the reference
      {{1200, 1600}, 0, 1200.0f / 1080, {1080, 1440}},     // 3:4
      {{1200, 1600}, 1, 1600.0f / 1920, {1440, 1920}},     // 3:4 by height
      {{1200, 1600}, 0.5f, std::sqrt(1200.0f / 1080 * 1600.0f / 1920), {1247.08f, 1662.77f}},
  };
  Canvas& canvas = MakeCanvas();
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    // One canvas serves all cases, so a value left over from the previous screen or match would
    // show up as a failure.
    canvas.MatchWidthOrHeight = c.match;
    UiSystem::Get().SetScreenSize(c.screen);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    ExpectNear(canvas.Size(), c.canvas, 0.05f);
    // The canvas covers the screen exactly.
    Vec3 corners[4];
    canvas.Rect().WorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right, so the two together fix an unrotated
    // rectangle.
    ExpectNear(Vec2(corners[0]), {0, 0}, 0.05f);
    ExpectNear(Vec2(corners[2]), Vec2(c.screen), 0.05f);
  }
}

TEST_F(RectTransformTest, AnchoredCornersAndStretchFollowTheScreenShape) {
  Canvas& canvas = MakeCanvas();
  // Anchor and pivot are both the top right corner: the near corner is 20 units from the canvas
  // corner, the far one 20 + 120 = 140.
  RectTransform& close = Node("Close", canvas, {-20, -20}, {120, 120}, {1, 1}, {1, 1});
  close.SetPivot({1, 1});
  // Between stretched anchors the size is added to the parent's: -40 and -200 leave margins of 20
  // at the sides and 100 above and below.
  RectTransform& panel = Node("Panel", canvas, {0, 0}, {-40, -200}, {0, 0}, {1, 1});
  RectTransform& bar = Node("Bar", canvas, {0, 40}, {-80, 160}, {0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  for (IVec2 screen : {IVec2(900, 2100), IVec2(1200, 1600), IVec2(1080, 1920)}) {
    SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
    UiSystem::Get().SetScreenSize(screen);
    const float s = canvas.ScaleFactor();
    const Vec2 px(screen);
    Vec3 corners[4];
    close.WorldCorners(corners);
    ExpectNear(Vec2(corners[2]), px - Vec2(20 * s));
    ExpectNear(Vec2(corners[0]), px - Vec2(140 * s));
    ExpectNear(panel.Size(), canvas.Size() - Vec2(40, 200));
    panel.WorldCorners(corners);
    ExpectNear(Vec2(corners[0]), Vec2(20, 100) * s);
    bar.WorldCorners(corners);
    ExpectNear(Vec2(corners[0]), Vec2(40, 40) * s);
    // The bar starts at y 40 and is 160 high, so it ends at 200. Being 80 short of the full width
    // leaves 40 on each side.
    ExpectNear(Vec2(corners[2]), Vec2(px.x - 40 * s, 200 * s));
  }
}

TEST_F(RectTransformTest, RotatedAndMirroredRectanglesKeepTheirCornersAndHits) {
  Canvas& canvas = MakeCanvas();
  RectTransform& r = Node("Flyer", canvas, {100, 0}, {200, 100});
  const CameraView& camera = UiSystem::Get().UiCamera();
  r.GetTransform().SetLocalEulerAngles({0, 0, 90});
  Vec3 corners[4];
  r.WorldCorners(corners);
  // Turned a quarter about Z: the bottom-left corner (-100, -50) goes to (50, -100).
  ExpectNear(Vec2(corners[0]), Screen({100 + 50, -100}));
  // After the turn the rectangle covers x 50 to 150 and y -100 to 100. The first point was outside
  // before the turn and the second inside, so a test against the unrotated shape would fail both.
  EXPECT_TRUE(r.ContainsScreenPoint(Screen({100, 90}), camera));
  EXPECT_FALSE(r.ContainsScreenPoint(Screen({190, 0}), camera));

  r.GetTransform().SetLocalEulerAngles({0, 0, 0});
  r.GetTransform().SetLocalScale({-1, 1, 1});
  r.WorldCorners(corners);
  // Corners keep their local order: mirrored, the local bottom left lands on the right, at 100 +
  // 100 = 200.
  ExpectNear(Vec2(corners[0]), Screen({200, -50}));
  EXPECT_TRUE(r.ContainsScreenPoint(Screen({190, 40}), camera));
  Vec2 local;
  // The point is (50, 20) from the pivot at (100, 0), and undoing the mirroring gives (-50, 20).
  ASSERT_TRUE(r.ScreenToLocal(Screen({150, 20}), camera, local));
  ExpectNear(local, {-50, 20});
  ExpectNear(r.WorldToLocal(Vec3(Screen({150, 20}), 0)), {-50, 20});
  Vec3 world;
  ASSERT_TRUE(r.ScreenToWorldPoint(Screen({150, 20}), camera, world));
  EXPECT_NEAR(Distance(world, Vec3(Screen({150, 20}), 0)), 0, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformIsReadBackAsAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& r = Node("Coin", canvas, {0, 0}, {50, 50}, {1, 1}, {1, 1});
  r.GetTransform().SetLocalPosition({540 - 30, 960 - 40, 0});  // a tween's local move
  // The top right anchor is at (540, 960) from the canvas centre, so the local position less the
  // anchor is (-30, -40).
  ExpectNear(r.AnchoredPosition(), {-30, -40});
  // A new screen shape keeps it at that distance from its anchor.
  UiSystem::Get().SetScreenSize({1200, 1600});
  ExpectNear(r.AnchoredPosition(), {-30, -40});
  ExpectNear(Vec2(r.GetTransform().LocalPosition()), canvas.Size() * 0.5f - Vec2(30, 40));
}

// What is hidden is left out of the layout, which runs every frame over the shown rectangles: shown again, a panel
// and what hangs below it (a part hidden on its own, shown later) stand where a twin that was never hidden stands,
// although the screen changed shape meanwhile.
TEST_F(RectTransformTest, AHiddenRectangleTakesItsPlaceWhenShown) {
  Canvas& canvas = MakeCanvas();
  const auto make = [&canvas](const std::string& name) {
    RectTransform& panel = Node(name, canvas, {0, 0}, {-40, -200}, {0, 0}, {1, 1});
    RectTransform& close = Node("Close", panel, {-20, -20}, {120, 120}, {1, 1}, {1, 1});
    RectTransform& tick = Node("Tick", close, {10, 0}, {20, 20}, {0, 0}, {0, 0});
    // Parents come before their children, so a range of indices can stop short of the tick.
    return std::array<RectTransform*, 3>{&panel, &close, &tick};
  };
  const std::array<RectTransform*, 3> shown = make("Shown"), hidden = make("Hidden");
  const auto expectAlike = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      Vec3 a[4], b[4];
      shown[i]->WorldCorners(a);
      hidden[i]->WorldCorners(b);
      for (int k = 0; k < 4; ++k) ExpectNear(Vec2(b[k]), Vec2(a[k]));
    }
  };
  hidden[0]->Owner().SetActive(false);
  hidden[2]->Owner().SetActive(false);
  UiSystem::Get().SetScreenSize({900, 2100});
  UiSystem::Get().Layout();
  hidden[0]->Owner().SetActive(true);
  // The tick is still hidden and is left out. The corners are read without another Layout, so
  // showing the panel must itself bring it and its child up to date.
  expectAlike(0, 2);
  UiSystem::Get().SetScreenSize({1200, 1600});
  UiSystem::Get().Layout();
  // Hidden through both screen changes, the tick has to catch up with the second one.
  hidden[2]->Owner().SetActive(true);
  expectAlike(0, 3);
}

}  // namespace
}  // namespace dusk::testing

namespace dusk::testing {
namespace {

TEST_F(RectTransformTest, WorldSpaceCanvasIsHitThroughItsOwnCamera) {
  RenderSystem::Get().SetScreenSize({1080, 1920});
  Camera& lens = *World::Get().Create("Camera").AddComponent<Camera>();
  const CameraView& camera = lens.View();
  Canvas& canvas = MakeCanvas();
  canvas.Mode = CanvasMode::WorldSpace;
  canvas.GetTransform().SetLocalPosition({0, 0, 10});
  canvas.GetTransform().SetLocalScale(Vec3(0.01f));  // a canvas unit is a centimetre
  canvas.Rect().SetSizeDelta({400, 200});
  Image& sign = Box("Sign", canvas, {100, 0}, {100, 100});
  EXPECT_EQ(canvas.View(), nullptr);
  // The point comes from the camera's own projection, so the hit test must agree with what the
  // camera shows.
  const Vec2 at = Vec2(camera.WorldToScreen(sign.Rect().WorldCenter()));
  EXPECT_EQ(UiSystem::Get().TopmostAt(at), nullptr) << "no camera, not shown";
  canvas.WorldCamera = &lens;
  EXPECT_EQ(UiSystem::Get().TopmostAt(at), &sign.Owner());
  // The sign is 100 × 0.01 = 1 world unit wide, about 166 pixels at this distance, so 200 pixels
  // sideways is well past its edge.
  EXPECT_EQ(UiSystem::Get().TopmostAt(at + Vec2(200, 0)), nullptr);
  // 1920 pixels see 2 tan(30°) × 10 m.
  EXPECT_NEAR(canvas.PixelsPerWorldUnit(), 1920 / (2 * std::tan(30 * kDegToRad) * 10), 0.01f);
}

}  // namespace
}  // namespace dusk::testing
