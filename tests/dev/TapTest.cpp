#include <gtest/gtest.h>

#include "DriveFixture.h"
#include "dev/Registry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"

using namespace dusk;
using namespace dusk::test;

namespace {

int g_clicks = 0;
int g_presses = 0;

/// A control that is no button: it only takes the press, as the game's slot buttons and pads do.
class PressCounter : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(PointerEvent&) override { ++g_presses; }
  static void Describe(Schema<PressCounter>&) {}
};

/// A screen over the game's own, with a button that counts its clicks, one under a lid and one switched off.
const bool kMenu = [] {
  dev::Registry& r = dev::Registry::Get();
  dev::Command menu;
  menu.usage = "menu";
  menu.run = [](dev::Driver&, const dev::Args&, std::string&) {
    SceneObject& screen = World::Get().Create("Menu");
    screen.AddComponent<Canvas>()->SortingOrder = 40000;  // above the game's message box and video card
    auto control = [&](const std::string& name, Vec2 at, bool button) -> SceneObject& {
      SceneObject& o = World::Get().Create(name, &screen.GetTransform());
      auto* rect = o.AddComponent<RectTransform>();
      rect->SetSizeDelta({300, 150});
      rect->SetAnchoredPosition(at);
      o.AddComponent<Image>();
      if (button) o.AddComponent<Button>()->OnClick.AddListener(*rect, [] { ++g_clicks; });
      return o;
    };
    // A backdrop as large as the screen hides the game's screens below.
    control("Backdrop", {0, 0}, false).GetComponent<RectTransform>()->SetSizeDelta({4000, 4000});
    control("Go", {0, 300}, true);
    control("Covered", {0, -300}, true);
    control("Lid", {0, -300}, false);
    control("Gone", {0, 0}, true).SetActive(false);
    // Pressed through its frame or its icon: the icon on top takes nothing and passes the press down.
    SceneObject& press = control("Press", {0, 600}, false);
    press.AddComponent<PressCounter>();
    SceneObject& icon = World::Get().Create("PressIcon", &press.GetTransform());
    icon.AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    icon.AddComponent<Image>();
    control("Off", {0, -600}, true).GetComponent<Button>()->Interactable = false;
    return true;
  };
  r.AddCommand("menu", menu);
  ComponentTypes::Add<PressCounter>("PressCounter");
  r.AddStateKey("clicks", [](dev::Driver&) -> std::optional<Json> { return Json(g_clicks); });
  r.AddStateKey("presses", [](dev::Driver&) -> std::optional<Json> { return Json(g_presses); });
  return true;
}();

}  // namespace

TEST(TapTest, TapsWhatCanBeSeenAndNamesWhatCannot) {
  g_clicks = g_presses = 0;
  DriveResult r =
      Drive("menu\nwait 0.1\ncontrols\ntap Go\ntap Go\ntap Press\nexpect clicks == 2\nexpect presses == 1\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "[\"Go\",\"Press\"]\n");
  EXPECT_EQ(Drive("menu\nwait 0.1\ntap Covered").err, "t.drive:3: tap Covered: Covered is hidden or covered\n");
  EXPECT_EQ(Drive("menu\nwait 0.1\ntap Gone").err, "t.drive:3: tap Gone: Gone is hidden or covered\n");
  EXPECT_EQ(Drive("menu\nwait 0.1\ntap Nobody").err, "t.drive:3: tap Nobody: no object Nobody\n");
}
