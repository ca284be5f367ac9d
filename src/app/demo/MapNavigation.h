#pragma once
// Stands in for the battle until the game's own code arrives.
// The zone's navigation mesh, built from the map's marked pieces until physics offers its colliders as triangles.

#include "engine/navigation/NavMeshInput.h"
#include "engine/scene/Component.h"

namespace dusk {

/// Marks a map piece for navigation: every mesh on it and below becomes an upright box, its top walked on when the
/// piece is ground (road, pavement) and a solid that walkers go round otherwise (cars, barricades, crates, walls).
class NavPiece final : public Component {
 public:
  bool Walkable = false;  ///< Ground: the top of its boxes is walked on.

  static void Describe(Schema<NavPiece>& s) { s.Field("Walkable", &NavPiece::Walkable); }

  /// Adds the boxes of the meshes on this object and below, turned by their heading only.
  void AddTo(NavMeshInput& input) const;
};

/// Builds the map's NavMeshSurface (on this object) from every NavPiece of its scene once they all exist.
class MapNavigation final : public Component {
 public:
  static void Describe(Schema<MapNavigation>&) {}

 private:
  void OnStart() override;
};

}  // namespace dusk
