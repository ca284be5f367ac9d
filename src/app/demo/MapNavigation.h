#pragma once
// Stands in for the battle until the game's own code arrives.
// The zone's navigation mesh, built from the map's static colliders once they all exist.

#include "engine/scene/Component.h"

namespace dusk {

/// Builds the NavMeshSurface on this object from the solid static colliders of its scene, at the first frame.
class MapNavigation final : public Component {
 public:
  static void Describe(Schema<MapNavigation>&) {}

 private:
  void OnStart() override;
};

}  // namespace dusk
