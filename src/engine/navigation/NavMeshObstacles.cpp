// Obstacles. Their changes are queued and handed to the tile cache together at Update, which then rebuilds every
// touched tile before it returns, so queries never see a half-carved mesh.

#include <DetourNavMesh.h>
#include <DetourTileCache.h>

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshImpl.h"

namespace dusk {
namespace {

// The tile cache queues at most 64 tile rebuilds, and one change (removing the old carving, adding the new) touches
// at most 16 tiles; changes are handed over in groups that fit.
constexpr int kChangesPerBatch = 4;

void Flush(dtTileCache& cache, dtNavMesh& mesh) {
  bool upToDate = false;
  while (!upToDate) {
    if (dtStatusFailed(cache.update(0.0f, &mesh, &upToDate))) {
      log::Error("navigation mesh: rebuilding a tile around an obstacle failed");
      return;
    }
  }
}

// Carves the shape widened by the agent radius, so agents stay clear of it as they do of walls, and reaching down
// by the climb height to the floor it stands on.
dtObstacleRef Carve(dtTileCache& cache, const NavObstacleShape& shape, const NavMeshSettings& s) {
  dtObstacleRef ref = 0;
  dtStatus status = DT_FAILURE;
  if (shape.kind == NavObstacleShape::Kind::Cylinder) {
    const float bottom[3] = {shape.center.x, shape.center.y - shape.height * 0.5f - s.maxClimb, shape.center.z};
    status = cache.addObstacle(bottom, shape.radius + s.agentRadius, shape.height + s.maxClimb, &ref);
  } else {
    const float center[3] = {shape.center.x, shape.center.y - s.maxClimb * 0.5f, shape.center.z};
    const float half[3] = {shape.halfExtents.x + s.agentRadius, shape.halfExtents.y + s.maxClimb * 0.5f,
                           shape.halfExtents.z + s.agentRadius};
    status = cache.addBoxObstacle(center, half, shape.yaw * kDegToRad, &ref);
  }
  if (dtStatusFailed(status)) {
    log::Error("navigation mesh: an obstacle could not carve; more than {} at once?", s.maxObstacles);
    return 0;
  }
  return ref;
}

}  // namespace

NavObstacleId NavMesh::AddObstacle(const NavObstacleShape& shape, bool carving) {
  const NavObstacleId id = impl_->nextObstacle++;
  impl_->obstacles.emplace(id, Impl::Obstacle{.shape = shape, .carving = carving});
  return id;
}

void NavMesh::SetObstacleShape(NavObstacleId id, const NavObstacleShape& shape) {
  auto it = impl_->obstacles.find(id);
  if (it == impl_->obstacles.end() || it->second.removed || it->second.shape == shape) return;
  it->second.shape = shape;
  it->second.dirty = true;
}

void NavMesh::SetObstacleCarving(NavObstacleId id, bool carving) {
  auto it = impl_->obstacles.find(id);
  if (it == impl_->obstacles.end() || it->second.removed || it->second.carving == carving) return;
  it->second.carving = carving;
  it->second.dirty = true;
}

void NavMesh::RemoveObstacle(NavObstacleId id) {
  auto it = impl_->obstacles.find(id);
  if (it == impl_->obstacles.end()) return;
  it->second.removed = true;
  it->second.dirty = true;
}

void NavMesh::Update() {
  dtTileCache& cache = *impl_->tileCache;
  int pending = 0;
  bool changed = false;
  for (auto it = impl_->obstacles.begin(); it != impl_->obstacles.end();) {
    Impl::Obstacle& o = it->second;
    if (!o.dirty) {
      ++it;
      continue;
    }
    const bool carve = o.carving && !o.removed;
    if (o.ref != 0 || carve) {
      changed = true;
      if (pending == kChangesPerBatch) {
        Flush(cache, *impl_->mesh);
        pending = 0;
      }
      if (o.ref != 0) cache.removeObstacle(o.ref);
      o.ref = carve ? Carve(cache, o.shape, impl_->settings) : 0;
      ++pending;
    }
    o.dirty = false;
    it = o.removed ? impl_->obstacles.erase(it) : std::next(it);
  }
  if (pending > 0) Flush(cache, *impl_->mesh);
  // The mesh changed under the remembered answers.
  if (changed) impl_->memo.Forget();
}

}  // namespace dusk
