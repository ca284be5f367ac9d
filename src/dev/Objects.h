#pragma once
// Walks over the world's live objects, for state keys and commands that look things up by name.

#include <functional>

namespace dusk {
class SceneObject;
}

namespace dusk::dev {

/// Every object of every scene, prototypes left out, roots in creation order and children depth first.
void ForEachLiveObject(const std::function<void(const SceneObject&)>& visit);

}  // namespace dusk::dev
