#pragma once
// The navigation mesh's state, shared by its source files and private to this folder. The libraries' types are
// only declared here; their headers stay in the source files.

#include <map>
#include <memory>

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
};

}  // namespace dusk
