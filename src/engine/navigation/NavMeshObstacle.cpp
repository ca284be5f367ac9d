/*
 * Enabled obstacles register themselves in one shared list, which Live() prunes of dead handles
 * before returning it. Carving() steps the stationary rule on the first call of a frame and keeps
 * the shape and answer for later calls. Enabling restarts that rule at the current centre.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dusk {
namespace {

// Handles, so that an obstacle freed without its hooks (a world torn down) is simply skipped.
std::vector<Ref<NavMeshObstacle>>& Registry() {
  static std::vector<Ref<NavMeshObstacle>> registry;
  return registry;
}

}  // namespace

NavObstacleShape NavMeshObstacle::WorldShape() const {
  const Transform& t = GetTransform();
  const Vec3 scale = glm::abs(t.LossyScale());
  NavObstacleShape shape;
  shape.kind = Shape;
  shape.center = t.TransformPoint(Center);
  if (Shape == NavObstacleShape::Kind::Cylinder) {
    // The wider horizontal scale wins, as a cylinder has one radius: 0.5 at scale (1, 1, 3) gives
    // 1.5.
    shape.radius = Radius * std::max(scale.x, scale.z);
    shape.height = Height * scale.y;
  } else {
    // Full size becomes half extents: (1, 2, 1) at a uniform scale of 2 gives (1, 2, 1).
    shape.halfExtents = Size * scale * 0.5f;
    shape.yaw = Yaw(t.Forward());
  }
  return shape;
}

bool NavMeshObstacle::Carving(NavObstacleShape& shape) {
  const Time& time = GameTime();
  if (steppedFrame_ != time.frameCount) {
    steppedFrame_ = time.frameCount;
    motion_.moveThreshold = MoveThreshold;
    motion_.timeToStationary = TimeToStationary;
    carved_ = WorldShape();
    const bool resting = motion_.Step(carved_.center, time.deltaTime);
    // Carved where it rests, so drifting within the threshold does not rebuild tiles.
    carved_.center = motion_.RestPosition();
    carving_ = resting || !CarveOnlyStationary;
  }
  shape = carved_;
  return carving_;
}

std::vector<NavMeshObstacle*> NavMeshObstacle::Live() {
  std::vector<NavMeshObstacle*> live;
  std::erase_if(Registry(), [](const Ref<NavMeshObstacle>& r) { return !r; });
  for (const Ref<NavMeshObstacle>& r : Registry()) live.push_back(r.Get());
  return live;
}

void NavMeshObstacle::OnEnabled() {
  motion_.Reset(WorldShape().center);
  // Forces the next Carving() to step again, even if it already ran this frame before a disable
  // and enable.
  steppedFrame_ = ~uint64_t{0};
  Registry().emplace_back(this);
}

void NavMeshObstacle::OnDisabled() { std::erase(Registry(), Ref<NavMeshObstacle>(this)); }

}  // namespace dusk
