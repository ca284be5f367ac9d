#pragma once
// An obstacle that carves the map's navigation mesh while it is enabled: a standing player, a rooted enemy, a
// dropped crate. Where it moves, it can carve only once it rests (see StationaryCarving), which is the default.

#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/StationaryCarving.h"
#include "engine/scene/Component.h"

namespace dusk {

class NavMeshObstacle final : public Component {
 public:
  NavObstacleShape::Kind Shape = NavObstacleShape::Kind::Cylinder;
  Vec3 Center{0, 1, 0};  ///< Object space, the middle of the volume.
  float Radius = 0.5f;   ///< Metres before scale, cylinders.
  float Height = 2.0f;   ///< Metres before scale, cylinders.
  Vec3 Size{1, 2, 1};    ///< Metres before scale, boxes, full size.
  bool CarveOnlyStationary = true;
  float MoveThreshold = 0.1f;  ///< Metres it may drift and still rest; a carving that follows it moves in these steps.
  float TimeToStationary = 0.5f;  ///< Seconds still before it carves again.

  static void Describe(Schema<NavMeshObstacle>& s) {
    s.Field("Shape", &NavMeshObstacle::Shape)
        .Field("Center", &NavMeshObstacle::Center)
        .Field("Radius", &NavMeshObstacle::Radius)
        .Field("Height", &NavMeshObstacle::Height)
        .Field("Size", &NavMeshObstacle::Size)
        .Field("CarveOnlyStationary", &NavMeshObstacle::CarveOnlyStationary)
        .Field("MoveThreshold", &NavMeshObstacle::MoveThreshold)
        .Field("TimeToStationary", &NavMeshObstacle::TimeToStationary);
  }

  /// The volume in the world now: scaled, turned by the object's heading only.
  NavObstacleShape WorldShape() const;
  /// Whether it carves this frame, and the shape to carve. The stationary rule advances on the first call of a
  /// frame; later calls in the same frame repeat its answer.
  bool Carving(NavObstacleShape& shape);

  /// Enabled obstacles, in the order they were enabled.
  static std::vector<NavMeshObstacle*> Live();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  StationaryCarving motion_;
  uint64_t steppedFrame_ = ~uint64_t{0};
  bool carving_ = false;
  NavObstacleShape carved_;
};

}  // namespace dusk
