#pragma once
// A walkable surface for one agent size, built from triangles and cut into tiles so that obstacles can carve holes
// in it at run time. Queries are synchronous and cheap enough to run every frame for every actor; they share one
// search state, so one thread at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshInput.h"

namespace dusk {

struct NavMeshSettings {
  float agentRadius = 0.4f;      ///< Metres kept clear of walls and obstacles.
  float agentHeight = 1.8f;      ///< Metres of headroom needed.
  float maxClimb = 0.4f;         ///< Metres of step an agent walks up.
  float maxSlope = 45.0f;        ///< Degrees from level that still count as walkable.
  float cellSize = 0.15f;        ///< Metres across a voxel; finer follows walls closer and builds slower.
  float cellHeight = 0.1f;       ///< Metres up a voxel.
  int tileCells = 48;            ///< Voxels along a tile's side; obstacles rebuild only the tiles they touch.
  int maxObstacles = 256;        ///< Obstacles carving at once.
  float startSnap = 1.0f;        ///< Metres across a path or ray start may lie off the mesh; further is invalid.
  float endSnap = 4.0f;          ///< Metres across a target may lie off the mesh; further is invalid.
  float arriveDistance = 0.25f;  ///< Metres across: a path ending this near its target is complete.
};

enum class NavPathStatus : uint8_t {
  Complete,  ///< Reaches the target.
  Partial,   ///< Ends at the reachable point nearest the target.
  Invalid,   ///< The start or the target is not on the mesh; no corners.
};

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;  ///< Start first, then every turn, then the end.
  /// Metres along the corners.
  float Length() const;
};

struct NavRayHit {
  bool hit = false;       ///< An edge of the mesh lies between the two points.
  Vec3 position{0.0f};    ///< Where the edge was met, on the mesh; the end when nothing was hit.
  Vec3 normal{0.0f};      ///< The edge's normal in the ground plane, toward the start; zero when nothing was hit.
  float distance = 0.0f;  ///< Metres across from the start to position.
};

/// An obstacle's volume. It may touch at most eight tiles (a tile is tileCells x cellSize metres across, 7.2 m by
/// default); a larger one carves only part of itself.
struct NavObstacleShape {
  enum class Kind : uint8_t { Cylinder, Box };
  Kind kind = Kind::Cylinder;
  Vec3 center{0.0f};       ///< World space, the middle of the volume.
  float radius = 0.5f;     ///< Metres, cylinders.
  float height = 2.0f;     ///< Metres, cylinders.
  Vec3 halfExtents{0.5f};  ///< Metres, boxes.
  float yaw = 0.0f;        ///< Degrees about up, boxes.
  bool operator==(const NavObstacleShape&) const = default;
};

using NavObstacleId = uint32_t;
inline constexpr NavObstacleId kNoNavObstacle = 0;

class NavMesh {
 public:
  /// Builds the mesh; throws std::runtime_error when the settings or the input cannot make one. An input with no
  /// walkable triangle gives an empty mesh on which every query fails.
  static std::unique_ptr<NavMesh> Build(const NavMeshInput& input, const NavMeshSettings& settings = {});
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavMeshSettings& Settings() const;
  /// Walkable polygons, counting every tile; carving changes it.
  int PolygonCount() const;

  /// The point on the mesh nearest to point, if one lies within maxDistance metres (in 3D).
  bool FindNearestPoint(Vec3 point, float maxDistance, Vec3& nearest) const;
  /// Walks the mesh in a straight line from `from` toward `to` and reports the first edge in the way. A start off
  /// the mesh (beyond startSnap) is a hit at once, at the start.
  NavRayHit Raycast(Vec3 from, Vec3 to) const;
  /// Fills path with the shortest route from `from` to `to`; reuses the path's storage. A target off the mesh
  /// (within endSnap), such as a carved player, gives a partial path to the nearest point of the rim round it, on
  /// the start's side; an unreachable one, a partial path to the nearest point reachable.
  NavPathStatus CalculatePath(Vec3 from, Vec3 to, NavPath& path) const;

  /// Obstacles carve the mesh around their shape, widened by the agent radius. Changes take effect at Update, and
  /// any change of shape carves anew: callers filter out small movements (see StationaryCarving).
  NavObstacleId AddObstacle(const NavObstacleShape& shape, bool carving = true);
  void SetObstacleShape(NavObstacleId id, const NavObstacleShape& shape);
  void SetObstacleCarving(NavObstacleId id, bool carving);
  /// Unknown or already removed ids are ignored.
  void RemoveObstacle(NavObstacleId id);
  /// Rebuilds the tiles that changed obstacles touch, all of them, before returning. Call once a frame.
  void Update();

 private:
  friend struct NavMeshTestAccess;  // The tests check the searches against the library's own, on this state.
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace dusk
