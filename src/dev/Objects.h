#pragma once
// Walks over the world's live objects, for state keys and commands that look things up by name, and lists the
// controls a finger can use, for `controls`, `tap` and the bot.

#include <functional>
#include <vector>

namespace dusk {
class SceneObject;
}

namespace dusk::dev {

/// Every object of every scene, prototypes left out, roots in creation order and children depth first.
void ForEachLiveObject(const std::function<void(const SceneObject&)>& visit);

/// The controls a finger can use now, in drawing order: each takes a press or a click (buttons and toggles as well
/// as the game's own pads and press buttons), is not a switched-off selectable, and is what the pointer reaches from
/// the topmost graphic in its middle.
std::vector<const SceneObject*> PressableControls();

}  // namespace dusk::dev
