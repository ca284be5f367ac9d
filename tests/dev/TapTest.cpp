#include <gtest/gtest.h>

#include "DriveFixture.h"
#include "dev/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"

using namespace dusk;
using namespace dusk::test;

namespace {

int g_clicks = 0;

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
    return true;
  };
  r.AddCommand("menu", menu);
  r.AddStateKey("clicks", [](dev::Driver&) -> std::optional<Json> { return Json(g_clicks); });
  return true;
}();

}  // namespace

TEST(TapTest, TapsWhatCanBeSeenAndNamesWhatCannot) {
  g_clicks = 0;
  DriveResult r = Drive("menu\nwait 0.1\ncontrols\ntap Go\ntap Go\nexpect clicks == 2\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "[\"Go\"]\n");
  EXPECT_EQ(Drive("menu\nwait 0.1\ntap Covered").err, "t.drive:3: tap Covered: Covered is hidden or covered\n");
  EXPECT_EQ(Drive("menu\nwait 0.1\ntap Gone").err, "t.drive:3: tap Gone: Gone is hidden or covered\n");
  EXPECT_EQ(Drive("menu\nwait 0.1\ntap Nobody").err, "t.drive:3: tap Nobody: no object Nobody\n");
}
