#pragma once
// AI queries: living actors within a radius, navigation paths with snapped ends, line of sight. Results live in
// shared static buffers (main thread only), valid until the next query of the same kind.

#include <array>

#include "engine/math/Math.h"

namespace dusk {
struct NavPath;
}

namespace duskline {
class Actor;
class Cover;
}  // namespace duskline

namespace duskline::AIUtil {

/// Snap distance of path ends and standable positions, metres.
inline constexpr float StandableDistance = 3;

/// The result of `FindActors`: the first `count` entries.
std::array<Actor*, 128>& Actors();

/// Actors on the character and drone layers within the radius, `ignore`'s own object skipped, dead ones skipped
/// when `ignoreDead`. Stops at 128. Returns the count.
int FindActors(dusk::Vec3 position, float radius, bool ignoreDead, const Actor* ignore);
inline int FindActors(dusk::Vec3 position, float radius, const Actor* ignore) {
  return FindActors(position, radius, true, ignore);
}
/// The nearest point of the current navigation mesh within `StandableDistance` replaces `position`.
bool GetClosestStandablePosition(dusk::Vec3& position);
/// Snaps both ends (an end that cannot be snapped is used as it is) and computes the path. Without a mesh the
/// path is invalid and empty.
void Path(dusk::NavPath& path, dusk::Vec3 source, dusk::Vec3 target);
/// Whether the current mesh has an edge on the straight line from `from` along `vector` (its length is the
/// distance tested). No mesh: blocked.
bool IsNavBlocked(dusk::Vec3 from, dusk::Vec3 vector);
/// Whether the current mesh has a point within `distance` of `point`.
bool IsOnNavMesh(dusk::Vec3 point, float distance);
/// Whether no user of the cover other than the newcomer stands within `threshold` of the position.
bool IsCoverPositionFree(const Cover& cover, dusk::Vec3 position, float threshold, const Actor* newcomer);
/// The scene is in the way, 0.5 or more short of the target.
bool IsObstructed(dusk::Vec3 origin, dusk::Vec3 target);
/// Whether `target` lies within the distance and the field of view (degrees, full opening) of the actor's aim,
/// seen from its standing top; beyond `obstacleObstructionDistance` the scene may block it when `checkObstructed`.
bool IsInSight(const Actor& actor, dusk::Vec3 target, float maxDistance, float fieldOfView,
               float obstacleObstructionDistance, bool checkObstructed);

}  // namespace duskline::AIUtil
