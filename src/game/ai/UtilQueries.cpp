// Nearest hits, the nearest cover and random free directions.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/Util.h"
#include "game/characters/Actor.h"
#include "game/characters/Cover.h"
#include "game/characters/CoverSearch.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"

namespace duskline::Util {

dusk::RaycastHit GetClosestRaycastHit(dusk::Vec3 origin, dusk::Vec3 target, float minDistance, uint32_t layerMask,
                                      const dusk::SceneObject* ignore) {
  // A segment no longer than epsilon gives no direction to divide by, so it yields the empty hit.
  // The negated comparison also catches a length that is not a number.
  dusk::Vec3 delta = target - origin;
  float distance = dusk::Length(delta);
  dusk::RaycastHit closest;
  if (!(distance > dusk::kEpsilon)) return closest;
  auto& hits = Hits();
  size_t count = dusk::PhysicsWorld::Get().RaycastAll({origin, delta / distance}, distance, hits, layerMask,
                                                      dusk::QueryTriggers::Collide);
  float best = dusk::kInfinity;
  for (size_t i = 0; i < count; ++i) {
    const dusk::RaycastHit& hit = hits[i];
    // The query reports triggers too, so they are dropped here. `ignore` is compared with the
    // collider's own object only; a collider on one of its children still counts.
    if (!hit.collider || hit.collider->IsTrigger() || &hit.collider->Owner() == ignore) continue;
    // The hits need not come sorted. With a `minDistance` of 0.5 and hits at 0.3, 4 and 2, the
    // first is skipped, 4 is taken and 2 replaces it.
    if (hit.distance > minDistance && hit.distance < best) {
      best = hit.distance;
      // Copied out of the shared buffer, which the next cast overwrites.
      closest = hit;
    }
  }
  return closest;
}

dusk::Vec3 GetClosestStaticHit(dusk::Vec3 origin, dusk::Vec3 target, float minDistance,
                               const dusk::SceneObject* ignore) {
  dusk::RaycastHit hit = GetClosestRaycastHit(origin, target, minDistance, Layers::SceneLayerMasks, ignore);
  return hit.collider ? hit.point : target;
}

bool GetClosestCover(dusk::Vec3 position, float radius, Cover*& cover, dusk::Vec3& coverPosition) {
  auto& colliders = Colliders();
  size_t count = dusk::PhysicsWorld::Get().OverlapSphere(position, radius, colliders, Layers::CoverLayerMasks,
                                                         dusk::QueryTriggers::Collide);
  // Cleared before the search, so a failed search returns a null cover while `coverPosition` keeps
  // the caller's value.
  cover = nullptr;
  float best = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!colliders[i]) continue;
    Cover* found = CoverSearch::GetCover(colliders[i]->Owner());
    if (!found) continue;
    dusk::Vec3 point = found->ClosestPointTo(position, 0.3f, 0.3f);
    float distance = dusk::Distance(point, position);
    // The null test lets the first cover in, since `best` starts at 0 and no distance is below
    // that.
    if (!cover || distance < best) {
      cover = found;
      coverPosition = point;
      best = distance;
    }
  }
  return cover != nullptr;
}

float RandomUnobstructedAngle(const dusk::SceneObject& object, dusk::Vec3 position, float current, float angleRange,
                              float maxObstruction, int attempts) {
  // With 5 attempts `half` is 2: draws 5, 4 and 3 stay near the current yaw, and draws 2 and 1 use
  // the full circle. A single attempt stays near it.
  const int half = attempts / 2;
  for (int left = attempts; left > 0; --left) {
    float angle = left > half ? GameRandom().Range(current - angleRange * 0.5f, current + angleRange * 0.5f)
                              : GameRandom().Range(0.0f, 360.0f);
    if (IsFree(object, position, HorizontalVector(angle), maxObstruction, false, true)) return angle;
  }
  // This last yaw is not tested, so a caller can't take the result as proof of a free way.
  return GameRandom().Range(0.0f, 360.0f);
}

float RandomUnobstructedAngle(const dusk::SceneObject& object, dusk::Vec3 position, float maxObstruction,
                              int attempts) {
  return RandomUnobstructedAngle(object, position, 0, 360, maxObstruction, attempts);
}

bool TryUnobstructedAngle(const Actor& actor, dusk::Vec3 position, float& current, float angleRange,
                          float maxObstruction, int attempts) {
  if (IsSphereFree(actor, position, HorizontalVector(current), maxObstruction)) return true;
  // Keeps the division below from a zero count.
  if (attempts <= 0) return false;
  // A range of 90 with 3 attempts steps by 30 and tries -30, +30, -60, +60, -90, +90 from the
  // current yaw, so the range is reached on both sides. The minus side wins a tie.
  const float step = angleRange / static_cast<float>(attempts);
  for (int i = 1; i <= attempts; ++i)
    for (float angle : {current - step * static_cast<float>(i), current + step * static_cast<float>(i)})
      if (IsSphereFree(actor, position, HorizontalVector(angle), maxObstruction)) {
        // Not wrapped: a yaw of 350 may become 380.
        current = angle;
        return true;
      }
  return false;
}

}  // namespace duskline::Util
