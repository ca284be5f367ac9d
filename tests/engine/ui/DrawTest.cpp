/*
 * Builds small UI scenes and checks what is drawn from them. Most tests place boxes and texts on
 * canvases, let UiSystem turn them into a UiDrawList, then inspect its vertices, indices and
 * batches. The fill regrouping test skips the scene and feeds GroupByFill lists made by hand. The
 * window tests go further: UiRenderer draws the list and the pixels are read back. Screen size and
 * both atlases belong to the shared UiSystem, so a size must be set before the layout and draw
 * list that depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TabGroup.h"

namespace dusk::testing {
namespace {

using DrawListTest = UiTest;

// Unpacks a vertex colour with red in the lowest byte and alpha in the highest: 0x800000ff gives
// red 1, green and blue 0, alpha 128/255, about 0.5. Whole bytes of 0 and 255 come back as exactly
// 0 and 1, which lets tests compare such colours with EXPECT_EQ.
Color ColorOf(const UiVertex& v) {
  return {static_cast<float>(v.color & 0xff) / 255, static_cast<float>(v.color >> 8 & 0xff) / 255,
          static_cast<float>(v.color >> 16 & 0xff) / 255, static_cast<float>(v.color >> 24) / 255};
}

/// Axis-aligned quads straight in clip space, each one fill, in one batch of the list.
struct Quads {
  UiDrawList list;
  void Add(UiFill fill, Vec2 min, Vec2 max) {
    // Taken before the four corners are appended, so it is the index of this quad's first vertex:
    // 0, 4, 8 and so on.
    const auto base = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2& p : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
      UiVertex& v = list.vertices.emplace_back();
      v.position = Vec3(p, 0.0f);
      v.fill = static_cast<float>(fill);
    }
    // Two triangles share the diagonal from min to max. Six indices and four vertices per quad are
    // what QuadsOf counts on.
    for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    if (list.batches.empty()) list.batches.emplace_back();
    // The one batch has to grow with each quad, since GroupByFill is handed that batch and not
    // just the list.
    list.batches[0].indexCount = static_cast<uint32_t>(list.indices.size());
  }
  /// The quads a run draws, by the order they were added in.
  std::vector<uint32_t> QuadsOf(const std::vector<uint32_t>& indices, const UiFillRun& run) const {
    std::vector<uint32_t> quads;
    // Any index divided by 4 names its quad, so one of every six is enough: index 9 belongs to
    // quad 2. This holds only while regrouping keeps a quad's six indices together.
    for (uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 6) quads.push_back(indices[i] / 4);
    return quads;
  }
};

// Expected groups come in the order sprites, glyphs, solids. In the first case sprite 2 may move
// ahead of glyph 1, and solid 3 behind glyph 4, because neither pair overlaps. Where a move would
// change what covers what, the whole batch is refused.
TEST(GroupByFillTest, RegroupsOnlyWhereNoTriangleMovesPastOneItOverlaps) {
  constexpr UiFill S = UiFill::Sprite, G = UiFill::Glyph, F = UiFill::Solid;
  struct Quad {
    UiFill fill;
    Vec2 min, max;
  };
  struct Case {
    const char* name;
    std::vector<Quad> quads;
    bool grouped;
    std::vector<std::vector<uint32_t>> runs;  // Quads of each group, sprites first.
  };
  const Case cases[] = {
      {"labels on buttons, then more buttons apart",
       {{S, {-1, -1}, {0, 0}},
        {G, {-0.8f, -0.8f}, {-0.2f, -0.2f}},
        {S, {0.1f, 0.1f}, {1, 1}},
        {F, {-1, 0.5f}, {0, 1}},
        {G, {0.2f, 0.2f}, {0.8f, 0.8f}}},
       true,
       {{0, 2}, {1, 4}, {3}}},
      {"a sprite over a label",
       {{S, {-1, -1}, {0, 0}}, {G, {-0.8f, -0.8f}, {-0.2f, -0.2f}}, {S, {-0.5f, -0.5f}, {1, 1}}},
       false,
       {}},
      // Its whole run's box covers the label; none of its triangles do.
      {"a later run around the label, none of it on it",
       {{G, {-0.2f, -0.2f}, {0.2f, 0.2f}}, {S, {-1, -1}, {-0.5f, 1}}, {S, {0.5f, -1}, {1, 1}}},
       true,
       {{1, 2}, {0}}},
      {"a later sprite that only touches the label", {{G, {-1, -1}, {0, 0}}, {S, {0, -1}, {1, 0}}}, true, {{1}, {0}}},
      {"a solid fill under a later label stays under it",
       {{F, {-1, -1}, {1, 1}}, {G, {-0.5f, -0.5f}, {0.5f, 0.5f}}},
       false,
       {}},
      {"glyphs alone", {{G, {-1, -1}, {0, 0}}, {G, {-0.5f, -0.5f}, {1, 1}}}, true, {{0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Quads q;
    for (const Quad& quad : c.quads) q.Add(quad.fill, quad.min, quad.max);
    // GroupByFill reorders this copy, so the list keeps the original order to compare with after a
    // refusal.
    std::vector<uint32_t> indices = q.list.indices;
    std::vector<UiFillRun> runs;
    ASSERT_EQ(GroupByFill(q.list, q.list.batches[0], indices, runs), c.grouped);
    if (!c.grouped) {
      // A refusal must leave no trace: no runs, and the indices just as they were passed in.
      EXPECT_TRUE(runs.empty());
      EXPECT_EQ(indices, q.list.indices);
      continue;
    }
    // Fatal on purpose, because the loop below indexes c.runs with positions from runs.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
      EXPECT_EQ(q.QuadsOf(indices, runs[r]), c.runs[r]) << r;
      for (const uint32_t quad : c.runs[r]) EXPECT_EQ(runs[r].fill, c.quads[quad].fill) << r;
    }
  }
}

TEST_F(DrawListTest, CanvasesDrawBySortingOrderThenHierarchyInOneBatchEach) {
  // Top is created first but has the higher sorting order, so creation order alone would give the
  // wrong result.
  Canvas& top = MakeCanvas(10, "Top");
  Canvas& bottom = MakeCanvas(0, "Bottom");
  Box("Back", bottom, {0, 0}, {100, 100}).SetColor({1, 0, 0, 1});
  Image& front = Box("Front", bottom, {0, 0}, {50, 50});
  front.SetColor({0, 1, 0, 1});
  Box("Hidden", bottom, {0, 0}, {50, 50}).Owner().SetActive(false);
  Box("Clear", bottom, {0, 0}, {50, 50}).SetColor({1, 1, 1, 0});
  // As a child of Front, the label is drawn straight after its parent. Back takes vertices 0 to 3
  // and Front 4 to 7, so the first glyph starts at vertex 8.
  auto* label = World::Get().Create("Label", &front.GetTransform()).AddComponent<Text>();
  label->SetText("Hi");
  Box("Over", top, {0, 0}, {10, 10}).SetColor({0, 0, 1, 1});

  UiDrawList list;
  UiSystem::Get().BuildDrawList(list);
  ASSERT_EQ(list.batches.size(), 2u);  // flat shapes and glyphs share a canvas's batch
  EXPECT_EQ(list.batches[0].canvas, &bottom);
  EXPECT_EQ(list.batches[1].canvas, &top);
  // Vertices in drawing order: Back, Front, the label's glyphs, then the other canvas.
  EXPECT_EQ(ColorOf(list.vertices[0]), Color(1, 0, 0, 1));
  EXPECT_EQ(ColorOf(list.vertices[4]), Color(0, 1, 0, 1));
  EXPECT_EQ(list.vertices[8].fill, static_cast<float>(UiFill::Glyph));
  EXPECT_EQ(ColorOf(list.vertices.back()), Color(0, 0, 1, 1));
  // Together the two batches must account for the whole index list, with no index left over or
  // counted twice.
  EXPECT_EQ(list.batches[0].indexCount + list.batches[1].indexCount, list.indices.size());
}

TEST_F(DrawListTest, SmallSpritesShareAnAtlasPageAndLargeOnesDrawAlone) {
  std::string error;
  // Makes a sprite from an SVG of one flat orange rectangle, 100 high and as wide as asked, so any
  // texel's colour is known in advance.
  const auto make = [&](const std::string& name, int width) {
    auto sprite = Sprite::FromSvg("Sprites/Test/" + name, name,
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                                      "\" height=\"100\"><rect width=\"" + std::to_string(width) +
                                      "\" height=\"100\" fill=\"#ff8000\"/></svg>",
                                  error);
    EXPECT_TRUE(sprite) << error;
    return Asset<Sprite>(sprite, sprite->Path());
  };
  Canvas& canvas = MakeCanvas();
  Box("A", canvas, {0, 0}, {100, 100}).SetSprite(make("A", 100));
  Box("B", canvas, {0, 0}, {100, 100}).SetSprite(make("B", 100));
  Box("Back", canvas, {0, 0}, {1000, 100}).SetSprite(make("Back", 1000));
  UiDrawList list;
  UiSystem::Get().BuildDrawList(list);
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[0].page, 0);
  // Page -1 marks a batch that draws from its sprite's own texture and not from an atlas page.
  EXPECT_EQ(list.batches[1].page, -1);
  EXPECT_EQ(list.batches[1].sprite->Name(), "Back");
  // The second sprite sits beside the first on the page; each waits for the renderer as a block of its own, the
  // gap around it repeating its edges.
  SpriteAtlas& atlas = UiSystem::Get().Sprites();
  const SpriteAtlas::Entry& a = atlas.Get(*make("A", 100), 100);
  const SpriteAtlas::Entry& b = atlas.Get(*make("B", 100), 100);
  constexpr float kPage = SpriteAtlas::kPageSize;
  EXPECT_NEAR(a.uvMax.x - a.uvMin.x, 100.0f / kPage, 1e-6f);
  // Four texels separate neighbours on the page.
  EXPECT_NEAR(b.uvMin.x - a.uvMax.x, 4.0f / kPage, 1e-6f);
  // Turns UVs back into the texel corner of the upload block. V runs upwards while block rows run
  // downwards, hence 1 - uvMax.y. The extra -1 steps out to the one-texel border around the
  // sprite, which also makes the block 100 + 2 = 102 on a side.
  const IVec2 corner{static_cast<int>(std::lround(a.uvMin.x * kPage)) - 1,
                     static_cast<int>(std::lround((1.0f - a.uvMax.y) * kPage)) - 1};
  const auto block = std::find_if(atlas.Uploads().begin(), atlas.Uploads().end(),
                                  [&](const SpriteAtlas::Upload& u) { return u.page == 0 && u.at == corner; });
  ASSERT_NE(block, atlas.Uploads().end());
  EXPECT_EQ(block->size, IVec2(102, 102));
  EXPECT_EQ(block->rgba[0], 255) << "gap texel repeats the edge";
  // The fill #ff8000 has 0x80 = 128 as its green.
  EXPECT_EQ(block->rgba[1], 128);
  atlas.MarkUploaded();
  EXPECT_TRUE(atlas.Uploads().empty());
}

TEST_F(DrawListTest, MasksClipTheirChildrenAndGroupsFadeThem) {
  Canvas& canvas = MakeCanvas();
  Image& view = Box("View", canvas, {0, 0}, {200, 100});
  view.Owner().AddComponent<Mask>()->ShowGraphic = false;
  Box("Row", view, {0, 0}, {300, 300});
  view.Owner().AddComponent<CanvasGroup>()->Alpha = 0.5f;
  UiDrawList list;
  UiSystem::Get().BuildDrawList(list);
  ASSERT_EQ(list.vertices.size(), 4u) << "the mask's own graphic is hidden";
  // The clip rectangle travels with the vertices as min x, min y, max x, max y. A 200 by 100 view
  // centred on (540, 960) gives 440, 910, 640, 1010, although the row itself is 300 by 300.
  const Vec4 clip = list.vertices[0].clip;
  EXPECT_NEAR(Distance(Vec3(clip), Vec3(440, 910, 640)) + std::fabs(clip.w - 1010), 0, 1e-3f);
  // The group sits on the mask's object, yet its alpha reaches the child. The tolerance allows for
  // alpha being stored in one byte.
  EXPECT_NEAR(ColorOf(list.vertices[0]).a, 0.5f, 0.01f);
}

TEST_F(DrawListTest, RadialFillCoversItsShareOfTheRectangle) {
  Canvas& canvas = MakeCanvas();
  Image& image = Box("Timer", canvas, {0, 0}, {100, 100});
  image.Type = ImageType::Filled;
  image.Fill = FillMethod::Radial;
  // Measures the drawn area by summing half the cross product of each triangle's edges. The
  // absolute value makes winding irrelevant, but overlapping triangles would count twice. The full
  // 100 by 100 box gives 10000.
  auto area = [&](float amount) {
    image.SetFillAmount(amount);
    UiDrawList list;
    UiSystem::Get().BuildDrawList(list);
    float sum = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
      const Vec3 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                 c = list.vertices[list.indices[i + 2]].position;
      sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
  };
  EXPECT_NEAR(area(0.25f), 2500, 1);
  EXPECT_NEAR(area(0.625f), 6250, 1);  // an angle of 225 degrees from the bottom: a share of the area only at
                                       // multiples of 45
  EXPECT_NEAR(area(1), 10000, 1);
  // NaN fails every ordered comparison, so a simple range check can let it through. If it reached
  // the vertices, the sum would be NaN and not equal 0.
  EXPECT_EQ(area(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(DrawListTest, LinksInTextsAreFoundUnderThePointer) {
  Canvas& canvas = MakeCanvas();
  RectTransform& box = Node("Terms", canvas, {0, 0}, {800, 100});
  auto* text = box.Owner().AddComponent<Text>();
  // Left alignment starts the line at the box's left edge, which the pointer positions below rely
  // on.
  text->Horizontal = HorizontalAlign::Left;
  text->SetText("Read <link=terms>the terms</link> first");
  UiDrawList list;
  UiSystem::Get().BuildDrawList(list);
  const TextMesh& mesh = text->Layout(UiSystem::Get().Atlas(), 1);
  ASSERT_EQ(mesh.links.size(), 1u);
  const TextLink::Area& area = mesh.links[0].areas[0];
  const Vec2 middle = (area.min + area.max) * 0.5f;
  const CameraView& camera = UiSystem::Get().UiCamera();
  // Link areas are measured from the box's top left with y down, while Screen takes points from
  // the canvas centre with y up. The 800 by 100 box has its top left at (-400, 50), so x is added
  // and y subtracted.
  EXPECT_EQ(text->LinkAt(Screen({-400 + middle.x, 50 - middle.y}), camera), "terms");
  EXPECT_EQ(text->LinkAt(Screen({-400 + area.min.x - 30, 50 - middle.y}), camera), "");
}

/// The demo screen drawn for real in a hidden window, at the reference shape and at both ends of the range.
class DemoShotTest : public UiTest {
 protected:
  // The base SetUp must be called by hand because this override replaces it. The asset root and
  // template loader are then in place before a test loads a template.
  void SetUp() override {
    UiTest::SetUp();
    SetAssetRoot(dusk::source_tree::AssetsDir());
    Template::RegisterLoader();
  }
};

TEST_F(DemoShotTest, DemoScreenDrawsWholeAtEveryShape) {
  std::string error;
  auto window = platform::Window::Create({"ui", {1080, 1920}, true, false}, &error);
  ASSERT_NE(window, nullptr) << error;
  // The count is compared with this baseline at the end, so errors logged by earlier tests don't
  // fail this one.
  const int errorsBefore = log::ErrorCount();
  Asset<Template> demo = Template::Load("UI/Demo");
  ASSERT_TRUE(demo);
  SceneObject& screen = demo->Instantiate();
  auto* tabs = screen.FindDeep("Tabs")->GetComponent<TabGroup>();
  ASSERT_EQ(tabs->Tabs().size(), 3u);
  EXPECT_EQ(screen.FindDeep("Rewards")->GetComponent<Image>()->GetColor(), tabs->SelectedColor);
  EXPECT_EQ(screen.FindDeep("Traditional")->GetComponent<Image>()->GetColor(), tabs->NormalColor);
  UiRenderer renderer;
  // Width to height is 0.5625, 0.75 and about 0.43: the reference shape, then the widest and the
  // narrowest.
  for (IVec2 size : {IVec2(1080, 1920), IVec2(1200, 1600), IVec2(900, 2100)}) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
    // Each step feeds the next: the window's real drawable size sets the screen size, layout uses
    // that, and the draw list uses the layout. Building the list earlier would draw the previous
    // shape.
    window->Resize(size);
    UiSystem::Get().SetScreenSize(window->DrawableSize());
    UiSystem::Get().Layout();
    UiDrawList list;
    UiSystem::Get().BuildDrawList(list);
    renderer.Draw(list, UiSystem::Get().Atlas(), UiSystem::Get().Sprites(), window->DrawableSize());
    std::vector<uint8_t> pixels;
    IVec2 read;
    ASSERT_TRUE(WindowTarget::ReadPixels(*window, pixels, read));
    ASSERT_TRUE(platform::SavePng(
        ::testing::TempDir() + "ui-demo-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png", pixels,
        read));
    EXPECT_LE(renderer.DrawCalls(), 30);
    RecordProperty("draw_calls_" + std::to_string(size.x) + "x" + std::to_string(size.y), renderer.DrawCalls());
    // Every control can be tapped where it stands, and the play button shows amber there.
    SceneObject* play = screen.FindDeep("Play");
    ASSERT_NE(play, nullptr);
    const std::optional<Vec2> at = UiSystem::Get().TapPoint(*play);
    ASSERT_TRUE(at);
    // Samples 200 pixels left of the tap point and 30 above it. Tap points count y from the bottom
    // and pixel rows from the top, so y is flipped. For a tap at (540, 400) on 1080 by 1920, row
    // 1489 and column 340 give byte 6433840. The sampled point must stay inside the image.
    const size_t i =
        (static_cast<size_t>(read.y - 1 - static_cast<int>(at->y + 30)) * read.x + static_cast<size_t>(at->x - 200)) *
        4;
    EXPECT_GT(pixels[i], 200);
    // Bytes are in RGBA order, so i is red and i + 2 is blue. White would pass the red check
    // alone; the gap to blue rules it out.
    EXPECT_GT(pixels[i], pixels[i + 2] + 100) << "amber";
    std::vector<Text*> texts;
    screen.GetComponentsInChildren(texts);
    // Checked inside the loop because LastLayout reflects the current shape, and a text may fit
    // one shape but not another.
    for (const Text* text : texts)
      EXPECT_FALSE(text->LastLayout().overflow) << text->Owner().Name() << " does not fit: " << text->GetText();
    for (const char* name : {"Settings", "Close", "Watch", "Claim", "Rewards", "Traditional"})
      EXPECT_TRUE(UiSystem::Get().TapPoint(*screen.FindDeep(name))) << name;
  }
  EXPECT_EQ(log::ErrorCount(), errorsBefore);
  // The CPU's share of a frame of the menu, reported and not asserted.
  const auto start = std::chrono::steady_clock::now();
  constexpr int kFrames = 200;
  UiDrawList list;
  for (int i = 0; i < kFrames; ++i) {
    // Only pointer handling, layout and list building are timed, at the last shape of the loop
    // above. Nothing is passed to the renderer, so drawing stays out of the figure.
    UiSystem::Get().ProcessPointer({{540, 700}, false, false, false});
    UiSystem::Get().Layout();
    UiSystem::Get().BuildDrawList(list);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The total is averaged over the frames: 100 ms for 200 frames is reported as 0.5.
  RecordProperty("cpu_ms_per_frame", std::to_string(ms / kFrames));
  RecordProperty("vertices", static_cast<int>(list.vertices.size()));
}

TEST_F(DemoShotTest, SpotlightDarkensAllButItsHole) {
  std::string error;
  auto window = platform::Window::Create({"ui", {270, 480}, true, false}, &error);
  ASSERT_NE(window, nullptr) << error;
  UiSystem::Get().SetScreenSize(window->DrawableSize());
  Canvas& canvas = MakeCanvas();
  Image& white = Box("White", canvas, {0, 0}, {0, 0});
  // Anchors at opposite corners with a size of zero stretch the box over the whole canvas.
  white.Rect().SetAnchors({0, 0}, {1, 1});
  Image& dark = Box("Dark", canvas, {0, 0}, {0, 0});
  dark.Rect().SetAnchors({0, 0}, {1, 1});
  // Black at 0.8 over white leaves 0.2 * 255 = 51, below the limit of 70 for the dark point.
  // Inside the hole the white shows through, above 240.
  dark.SetColor({0, 0, 0, 0.8f});
  dark.SetMaterial({"Spotlight", {}, {}});
  dark.SetMaterialVector("_Center", {200, 300, 0, 0});  // canvas units from the canvas's centre
  dark.SetMaterialFloat("_Silder", 150);
  UiRenderer renderer;
  UiDrawList list;
  UiSystem::Get().BuildDrawList(list);
  EXPECT_EQ(list.batches.size(), 2u) << "a custom material draws on its own";
  renderer.Draw(list, UiSystem::Get().Atlas(), UiSystem::Get().Sprites(), window->DrawableSize());
  std::vector<uint8_t> pixels;
  IVec2 size;
  ASSERT_TRUE(WindowTarget::ReadPixels(*window, pixels, size));
  // Reads only the red byte, which is enough because the picture has nothing but greys.
  const auto luma = [&](Vec2 canvasPoint) {
    // A quarter-size screen: a canvas unit is a quarter pixel.
    const Vec2 p = canvasPoint * 0.25f + Vec2(135, 240);
    // Row 479 is the bottom of the 480-pixel image, so subtracting flips y. The point (200, 300)
    // becomes pixel (185, 315), which is row 164, column 185.
    return pixels[(static_cast<size_t>(479 - static_cast<int>(p.y)) * 270 + static_cast<size_t>(p.x)) * 4];
  };
  EXPECT_GT(luma({200, 300}), 240);
  // This point is about 1030 units from the spotlight's centre, far outside the hole.
  EXPECT_LT(luma({-300, -600}), 70);
}

}  // namespace
}  // namespace dusk::testing
