#pragma once
// Masks that template components can point at, set from Layers when the component is made.

#include "engine/scene/Component.h"
#include "game/core/Layers.h"

namespace duskline {

class LayerManager final : public dusk::Component {
 public:
  int Geometry = Layers::SceneLayerMasks;
  int Cover = Layers::CoverLayerMasks;
  int Scope = Layers::ScopeLayerMask;
  int Character = Layers::CharacterLayerMasks;
  int Zones = Layers::ZonesLayerMask;

  static void Describe(dusk::Schema<LayerManager>& s) {
    s.Field("Geometry", &LayerManager::Geometry)
        .Field("Cover", &LayerManager::Cover)
        .Field("Scope", &LayerManager::Scope)
        .Field("Character", &LayerManager::Character)
        .Field("Zones", &LayerManager::Zones);
  }
};

}  // namespace duskline
