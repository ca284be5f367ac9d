#pragma once
// The navigation mesh's state, shared by its source files and private to this folder. The libraries' types are
// only declared here; their headers stay in the source files.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace dusk {

struct DetourDelete {
  void operator()(dtNavMesh* p) const;
  void operator()(dtNavMeshQuery* p) const;
  void operator()(dtTileCache* p) const;
  void operator()(dtTileCacheAlloc* p) const;
  void operator()(dtTileCacheCompressor* p) const;
  void operator()(dtTileCacheMeshProcess* p) const;
};

/// Answers of the searches that depend on the mesh alone. A crowd making for one target asks the same ones many
/// times a frame (its snapped point, the rim round a carved player); they are given again from here, exactly as the
/// search gave them, until carving changes the mesh. Keys compare bit for bit.
struct NavMemo {
  struct Snap {
    Vec3 point{0.0f};
    float across = 0, upDown = 0;
    uint64_t ref = 0;
    Vec3 found{0.0f};
  };
  /// The polygons round a target within a reach, in the order the search gave them, each with its point nearest
  /// the target; those farther than the reach are left out.
  struct Rim {
    Vec3 target{0.0f};
    float reach = 0;
    std::vector<std::pair<uint64_t, Vec3>> polys;
  };
  /// The polygon of a region nearest the target and its point nearest it; none where two are equally near.
  struct Nearest {
    uint64_t ref = 0;
    Vec3 point{0.0f};
  };
  static constexpr size_t kSnaps = 8, kRims = 2;
  /// Each polygon's point nearest one target (none where the search failed), for the paths that cannot reach it.
  struct Closest {
    Vec3 target{0.0f};
    bool valid = false;
    std::unordered_map<uint64_t, std::optional<Vec3>> points;
    std::unordered_map<uint32_t, Nearest> inRegion;
  };
  /// The polygons a search can walk between, each group in the order it was walked, and the most nodes a search
  /// through it can make: a polygon entered across a tile's edge is a node of its own for each side it is entered
  /// from.
  struct Region {
    std::vector<uint64_t> polys;
    size_t nodes = 0;
  };
  struct RegionOf {
    uint32_t region = 0;
    uint8_t entries = 0;  ///< One bit for each way in: 1 from within the tile, 2 << n across its edge n.
  };
  std::array<Snap, kSnaps> snaps;
  size_t snapCount = 0, nextSnap = 0;
  std::array<Rim, kRims> rims;
  size_t rimCount = 0, nextRim = 0;
  Closest closest;
  std::unordered_map<uint64_t, RegionOf> regionOf;
  std::vector<Region> regions;

  const Snap* FindSnap(Vec3 point, float across, float upDown) const;
  void KeepSnap(const Snap& snap);
  const Rim* FindRim(Vec3 target, float reach) const;
  /// The slot for a new rim, its polygons cleared.
  Rim& NewRim(Vec3 target, float reach);
  /// The points nearest `target`, started afresh for a new target.
  Closest& ClosestTo(Vec3 target);
  void Forget() {
    snapCount = nextSnap = rimCount = nextRim = 0;
    closest.valid = false;
    regionOf.clear();
    regions.clear();
  }
};

template <typename T>
using DetourPtr = std::unique_ptr<T, DetourDelete>;

struct NavMesh::Impl {
  struct Obstacle {
    NavObstacleShape shape;
    bool carving = true;
    bool dirty = true;     ///< Differs from what the tile cache holds.
    bool removed = false;  ///< Leaves the table once the tile cache has dropped it.
    uint32_t ref = 0;      ///< The tile cache's handle while it carves, else 0.
  };

  NavMeshSettings settings;
  // Declared in the order they are needed, so they are destroyed users first.
  DetourPtr<dtTileCacheAlloc> alloc;
  DetourPtr<dtTileCacheCompressor> compressor;
  DetourPtr<dtTileCacheMeshProcess> meshProcess;
  DetourPtr<dtNavMesh> mesh;
  DetourPtr<dtTileCache> tileCache;
  DetourPtr<dtNavMeshQuery> query;
  std::map<NavObstacleId, Obstacle> obstacles;  ///< By id, so changes apply in the order obstacles were added.
  NavObstacleId nextObstacle = 1;
  NavMemo memo;
};

}  // namespace dusk
