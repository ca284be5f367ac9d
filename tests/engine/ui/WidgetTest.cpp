/*
 * Drives sliders, buttons, tabs, images and templates through simulated pointer input and direct
 * calls, then checks their state and whom they notify. Controls report in two ways: listeners
 * added in code, and actions that name a target object, a component and a method. A small
 * recording component receives the actions, so the order and arguments of its calls can be
 * compared as strings. Pressed and disabled looks are read only after the world has stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TabGroup.h"

namespace dusk::testing {
namespace {

/// A component with messages that controls bind to by data.
class Menu final : public Component {
 public:
  std::vector<std::string> calls;
  static void Describe(Schema<Menu>& s) {
    // Actions find methods by these names. Close is not among them, which the button test relies
    // on for its failing check.
    s.Message("Open", &Menu::Open).Message("ShowPage", &Menu::ShowPage).Message("Volume", &Menu::Volume);
  }
  void Open() { calls.push_back("Open"); }
  void ShowPage(int page) { calls.push_back("ShowPage " + std::to_string(page)); }
  // Cut to four characters, as to_string writes six decimals: 2.5 becomes "2.50" and 10 becomes
  // "10.0".
  void Volume(float v) { calls.push_back("Volume " + std::to_string(v).substr(0, 4)); }
};

class WidgetTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Gives the type the name by which actions and template JSON refer to it.
    ComponentTypes::Add<Menu>("Menu");
    menu = World::Get().Create("Menu").AddComponent<Menu>();
  }
  Slider& MakeSlider() {
    RectTransform& bar = Node("Bar", canvas, {0, 0}, {400, 40});
    bar.Owner().AddComponent<Image>();
    // Anchored from corner to corner with no extra size, the fill spans the bar; the slider then
    // shows its value by moving the right anchor.
    RectTransform& fill = Node("Fill", bar, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    auto* slider = bar.Owner().AddComponent<Slider>();
    slider->FillRect = &fill;
    return *slider;
  }
  // Made while the fixture is constructed, so before SetUp runs.
  Canvas& canvas = MakeCanvas();
  Menu* menu = nullptr;
};

TEST_F(WidgetTest, SliderReportsChangesFromCodeAndFromThePointer) {
  Slider& slider = MakeSlider();
  slider.MaxValue = 10;
  std::vector<float> seen;
  slider.OnValueChanged.AddListener(*menu, [&](float v) { seen.push_back(v); });
  // No argument is stored with this action, so Volume receives the slider's new value.
  slider.OnValueChanged.Actions.push_back({&menu->Owner(), "Menu", "Volume", {}, {}});
  slider.SetValue(2.5f);
  slider.SetValue(2.5f);  // no change, no call
  slider.SetValue(99);    // clamped
  // Moves the value and the fill (1 of 10 puts the anchor at 0.1) but tells nobody, so both lists
  // below keep two entries.
  slider.SetValueWithoutNotify(1);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 10}));
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"Volume 2.50", "Volume 10.0"}));
  EXPECT_FLOAT_EQ(slider.FillRect->AnchorMax().x, 0.1f);

  slider.WholeNumbers = true;
  // The bar is 400 wide and centred, so its left edge is at -200 and this point, x = 56, lies 0.64
  // of the way along.
  Press(Screen({-200 + 400 * 0.64f, 0}));  // 6.4 rounds to 6
  Release(Screen({-200 + 400 * 0.64f, 0}));
  EXPECT_EQ(slider.Value(), 6);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.6f);
  EXPECT_EQ(seen.back(), 6);
  // NaN compares false with everything, so a clamp made of comparisons alone could let it through.
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(WidgetTest, ButtonRunsDataBoundActionsAndListenersOnlyWhileUsable) {
  Button& button = *Box("Play", canvas, {0, 0}, {300, 120}).Owner().AddComponent<Button>();
  // The 3 stored here is passed to ShowPage, as the click has no value of its own to send.
  button.OnClick.Actions.push_back({&menu->Owner(), "Menu", "ShowPage", 3, {}});
  button.OnClick.Actions.push_back({&menu->Owner(), "", "Open", {}, {}});
  int clicks = 0;
  // A separate object owns the listener, so it can be destroyed while the button and the menu live
  // on.
  Component& owner = *World::Get().Create("Owner").AddComponent<Image>();
  button.OnClick.AddListener(owner, [&] { ++clicks; });
  Tap(Screen({0, 0}));
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"ShowPage 3", "Open"}));
  EXPECT_EQ(clicks, 1);

  button.Interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  // A listener whose owner is gone never runs.
  button.Interactable = true;
  World::Get().Destroy(owner.Owner());
  World::Get().Step(0.016f);
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  // Two calls from the first tap and two from the last; the tap on the disabled button added none.
  EXPECT_EQ(menu->calls.size(), 4u);

  std::string why;
  const UiAction close{&menu->Owner(), "Menu", "Close", {}, {}};
  EXPECT_FALSE(close.Check(&why));
  EXPECT_EQ(why, "Menu has no Menu with a method Close");
}

TEST_F(WidgetTest, ButtonSquashesWhilePressedAndLooksDisabledWhenNotUsable) {
  Image& image = Box("Play", canvas, {0, 0}, {300, 120});
  image.GetTransform().SetLocalScale({-1, 1, 1});  // a mirrored button squashes mirrored
  Button& button = *image.Owner().AddComponent<Button>();
  Press(Screen({0, 0}));
  // Twenty frames are a third of a second, time enough for the squash to settle within the
  // tolerance below.
  for (int i = 0; i < 20; ++i) World::Get().Step(1.0f / 60);
  EXPECT_NEAR(image.GetTransform().LocalScale().x, -button.PressedScale, 1e-3f);
  EXPECT_EQ(image.StateTint(), button.PressedTint);
  Release(Screen({0, 0}));
  for (int i = 0; i < 20; ++i) World::Get().Step(1.0f / 60);
  // Compared exactly: after the release the scale must be back at its resting value, mirror
  // included, not merely near it.
  EXPECT_EQ(image.GetTransform().LocalScale(), Vec3(-1, 1, 1));
  button.Interactable = false;
  World::Get().Step(1.0f / 60);
  EXPECT_EQ(image.StateTint(), button.DisabledTint);
}

TEST_F(WidgetTest, TabsShowWhatIsSelected) {
  // Tabs made inactive, wired, then shown: the created hook binds the tab buttons.
  SceneObject& bar = World::Get().Create("Tabs", &canvas.GetTransform());
  bar.SetActive(false);
  auto* tabs = bar.AddComponent<TabGroup>();
  SceneObject& pages = World::Get().Create("Pages", &canvas.GetTransform());
  tabs->Pages = &pages;
  std::vector<Image*> tabImages;
  std::vector<SceneObject*> page;
  for (int i = 0; i < 3; ++i) {
    // The centres are 300 apart and each tab is 280 wide, so a tap at x = 0 can only hit the
    // middle one.
    Image& tab = Box("Tab" + std::to_string(i), bar.GetTransform(), {-300.0f + 300 * i, -500}, {280, 110});
    tab.Owner().AddComponent<Button>();
    tabImages.push_back(&tab);
    page.push_back(&World::Get().Create("Page" + std::to_string(i), &pages.GetTransform()));
  }
  // Has no button, so the group must count three tabs among four children.
  World::Get().Create("NotATab", &bar.GetTransform());
  tabs->OnSelect.Actions.push_back({&menu->Owner(), "Menu", "ShowPage", {}, {}});
  bar.SetActive(true);
  ASSERT_EQ(tabs->Tabs().size(), 3u);
  // The first page is shown from the start without a report: the calls checked at the end hold no
  // "ShowPage 0".
  EXPECT_TRUE(page[0]->ActiveSelf());
  EXPECT_FALSE(page[1]->ActiveSelf());
  Tap(Screen({0, -500}));
  EXPECT_EQ(tabs->Selected(), 1);
  EXPECT_TRUE(page[1]->ActiveSelf());
  EXPECT_FALSE(page[0]->ActiveSelf());
  EXPECT_EQ(tabImages[1]->GetColor(), tabs->SelectedColor);
  EXPECT_EQ(tabImages[0]->GetColor(), tabs->NormalColor);
  tabs->Select(2);
  tabs->Select(7);  // ignored
  EXPECT_EQ(tabs->Selected(), 2);
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"ShowPage 1", "ShowPage 2"}));
}

TEST_F(WidgetTest, ImageFillAndTintStayInRange) {
  Image& image = Box("Bar", canvas, {0, 0}, {100, 10});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Pairs of input and expected result. NaN empties the fill, while infinity clamps to full like
  // any other value too large.
  const std::pair<float, float> fills[] = {{0.25f, 0.25f}, {-1, 0}, {1.5f, 1}, {nan, 0}, {kInfinity, 1}};
  for (auto [in, out] : fills) {
    image.SetFillAmount(in);
    EXPECT_EQ(image.FillAmount(), out) << in;
  }
  image.SetColor({2, -1, 0.5f, 3});
  EXPECT_EQ(image.GetColor(), Color(1, 0, 0.5f, 1));
}

TEST_F(WidgetTest, SpritesByPathNameAndOverride) {
  std::string error;
  auto coin = Sprite::FromSvg("Sprites/UI/Coin", "Coin",
                              R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="80"/>)", error);
  auto panel = Sprite::FromSvg("Sprites/UI/Panel", "Panel",
                               R"(<svg width="120" height="120" data-slice="30 20 30 20"></svg>)", error);
  ASSERT_TRUE(coin && panel) << error;
  // Only the coin is cached, so it can be set by path; the panel sprite is handed over directly as
  // an override.
  AssetCache::Put(typeid(Sprite), "Sprites/UI/Coin", coin);
  EXPECT_EQ(panel->Border(), Vec4(20, 30, 20, 30));
  // Opposite slices of 8 and 8 need 16 units, more than the image's 10, so the sprite is refused.
  EXPECT_FALSE(Sprite::FromSvg("X", "X", R"(<svg width="10" height="10" data-slice="8 0 8 0"/>)", error));

  Image& image = Box("Icon", canvas, {0, 0}, {10, 10});
  EXPECT_TRUE(image.SetSprite("Sprites/UI/Coin"));
  EXPECT_EQ(image.SpriteName(), "Coin");
  image.SetNativeSize();
  EXPECT_EQ(image.Rect().Size(), Vec2(96, 80));
  image.SetOverrideSprite(Asset<Sprite>(panel, "Sprites/UI/Panel"));
  EXPECT_EQ(image.SpriteName(), "Panel");
  // Clearing the override uncovers the coin, which stayed set beneath it.
  image.SetOverrideSprite({});
  EXPECT_EQ(image.SpriteName(), "Coin");
  // A missing path is no sprite and no error.
  const int errors = log::ErrorCount();
  EXPECT_FALSE(image.SetSprite("Sprites/UI/Nothing"));
  EXPECT_EQ(log::ErrorCount(), errors);
  EXPECT_EQ(image.SpriteName(), "");
  // Widths go up to a multiple of 8, so 100 gives 104 and 64 stays, with 2048 as the ceiling.
  EXPECT_EQ(Sprite::RasterWidth(100), 104);
  EXPECT_EQ(Sprite::RasterWidth(64), 64);
  EXPECT_EQ(Sprite::RasterWidth(1e6f), 2048);
}

}  // namespace
}  // namespace dusk::testing

namespace dusk::testing {
namespace {

// The button sits on a child and Menu on the root, so the target "." means the template's root. It
// must resolve within each copy: the tap reaches the copy's Menu and leaves the prototype's list
// empty.
TEST_F(WidgetTest, TemplatesBindActionsToTheirOwnCopies) {
  const char* json = R"({
    "name": "Shop", "components": [{"type": "Menu"}],
    "children": [{"name": "Buy", "components": [
      {"type": "RectTransform", "SizeDelta": [200, 120]}, {"type": "Image"},
      {"type": "Button", "OnClick": [{"Target": ".", "Component": "Menu", "Method": "ShowPage", "Int": 4},
                                     {"Target": ".", "Method": "Open"}]}]}]})";
  Json parsed;
  ASSERT_TRUE(Json::Parse(json, parsed));
  std::vector<std::string> errors;
  auto shop = Template::FromJson("UI/Shop", parsed, errors);
  ASSERT_TRUE(shop) << (errors.empty() ? "" : errors[0]);
  SceneObject& copy = shop->Instantiate(&canvas.GetTransform());
  Tap(Screen({0, 0}));
  EXPECT_EQ(copy.GetComponent<Menu>()->calls, (std::vector<std::string>{"ShowPage 4", "Open"}));
  EXPECT_TRUE(shop->Prototype().GetComponent<Menu>()->calls.empty());
}

}  // namespace
}  // namespace dusk::testing
