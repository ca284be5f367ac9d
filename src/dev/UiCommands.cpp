// The commands that work the interface: `tap NAME` presses and lets go in the middle of a visible control, through
// the same pointer path as a finger, and `controls` lists what can be tapped now. A control is any object that takes
// a press or a click, whatever its class: buttons and toggles as well as the game's own pads and press buttons.

#include <algorithm>
#include <optional>
#include <vector>

#include "dev/Driver.h"
#include "dev/Objects.h"
#include "dev/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Selectable.h"

namespace dusk::dev {
namespace {

/// Where to tap the first object of that name that can be tapped, in 0..1 from the top left; nothing with the
/// reason when there is none or each is hidden or covered.
std::optional<Vec2> TapUv(Driver& d, const std::string& name, std::string& error) {
  bool found = false;
  std::optional<Vec2> point;
  ForEachLiveObject([&](const SceneObject& o) {
    if (point || o.Name() != name) return;
    found = true;
    point = UiSystem::Get().TapPoint(o);
  });
  if (!point) {
    error = found ? name + " is hidden or covered" : "no object " + name;
    return std::nullopt;
  }
  return d.GetEngine().GetInput().UvOf(*point);
}

/// The object at or above `object` that a press or a click there reaches; nullptr when neither does.
SceneObject* PressTarget(SceneObject* object) {
  if (SceneObject* down = FindPointerHandler(object, PointerEventKind::Down)) return down;
  return FindPointerHandler(object, PointerEventKind::Click);
}

}  // namespace

std::vector<const SceneObject*> PressableControls() {
  const UiSystem& ui = UiSystem::Get();
  std::vector<const SceneObject*> controls;
  for (Canvas* canvas : ui.SortedCanvases())
    ui.Walk(*canvas, [&](Graphic& g, const UiNodeState&) {
      SceneObject* control = PressTarget(&g.Owner());
      if (!control || std::find(controls.begin(), controls.end(), control) != controls.end()) return;
      if (const auto* selectable = control->GetComponent<Selectable>(); selectable && !selectable->IsInteractable())
        return;
      const std::optional<Vec2> point = ui.TapPoint(*control);
      if (point && PressTarget(ui.TopmostAt(*point)) == control) controls.push_back(control);
    });
  return controls;
}

namespace {

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  Command tap;
  tap.usage = "tap NAME";
  tap.stepsFrames = true;
  tap.check = [](const Args& args) { return args.size() == 1 ? std::string() : std::string("takes 1 argument"); };
  tap.run = [](Driver& d, const Args& args, std::string& error) {
    std::optional<Vec2> uv = TapUv(d, args[0], error);
    if (!uv) return false;
    d.Frames({{FrameInput::Pointer::Down, *uv, {}, {}, {}}, {FrameInput::Pointer::Up, *uv, {}, {}, {}}});
    return true;
  };
  r.AddCommand("tap", std::move(tap));

  Command controls;
  controls.usage = "controls";
  controls.check = NoArguments;
  controls.run = [](Driver& d, const Args&, std::string&) {
    Json names = Json::MakeArray();
    for (const SceneObject* control : PressableControls()) names.Push(control->Name());
    d.Print(names.Dump());
    return true;
  };
  r.AddCommand("controls", std::move(controls));
  return true;
}();

}  // namespace
}  // namespace dusk::dev
