#pragma once
// The engine module told when a watched object (one whose pose physics follows) changes its layer.

namespace dusk {

class SceneObject;

using LayerObserver = void (*)(SceneObject&);
void SetLayerObserver(LayerObserver observer);

}  // namespace dusk
