#pragma once
// A map's navigation mesh, on the map's root object. Whoever loads the map builds it from the map's static colliders
// turned into triangles; after that, every frame, once the after-frame hooks have moved everything, the surface
// hands the enabled obstacles to its mesh and rebuilds the tiles they changed.

#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Component.h"

namespace dusk {

class NavMeshSurface final : public Component {
 public:
  float AgentRadius = 0.4f;  ///< Metres.
  float AgentHeight = 1.8f;  ///< Metres.
  float MaxClimb = 0.4f;     ///< Metres.
  float MaxSlope = 45.0f;    ///< Degrees.

  static void Describe(Schema<NavMeshSurface>& s) {
    s.Field("AgentRadius", &NavMeshSurface::AgentRadius)
        .Field("AgentHeight", &NavMeshSurface::AgentHeight)
        .Field("MaxClimb", &NavMeshSurface::MaxClimb)
        .Field("MaxSlope", &NavMeshSurface::MaxSlope);
  }

  /// Builds the mesh for the agent fields above, replacing any earlier one; throws as NavMesh::Build does.
  void Build(const NavMeshInput& input);
  /// The mesh; nullptr before Build.
  NavMesh* Mesh() const { return mesh_.get(); }
  /// The surface of the map being played: the most recently enabled one still enabled; nullptr when none.
  static NavMeshSurface* Current();
  /// Hands the obstacles' changes to the mesh and rebuilds it. The frame calls it after the after-frame hooks; a
  /// caller that moved obstacles and must query at once may call it too.
  void SyncObstacles();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  struct Carve {
    Ref<NavMeshObstacle> obstacle;
    NavObstacleId id = kNoNavObstacle;
  };
  std::unique_ptr<NavMesh> mesh_;
  std::vector<Carve> carves_;  ///< The mesh's obstacles, by the component they stand for.
  int stage_ = 0;
};

}  // namespace dusk
