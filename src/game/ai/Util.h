#pragma once
// Geometry and smoothing helpers of the AI and the character system.
//
// Angles are degrees; a yaw is 0 along +Z and grows toward +X. Smoothing: value + (target - value) x
// clamp01(1 - e^(-Multiplier x rate x frame time)), with the game's clamped frame time.
//
// Queries share the static buffers below (main thread only): a result is valid until the next query of its kind.
// A zero vector has no direction: its heading is 0 and it normalises to zero.

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Collider;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {
class Actor;
class Cover;
class DarkZone;
class GrassZone;
class LightZone;
}  // namespace duskline

namespace duskline::Util {

/// Rate factor of the smoothing functions.
inline constexpr float Multiplier = 2;

/// Overlap results of the cover search (also borrowed by the spawn clearing).
std::array<dusk::Collider*, 256>& Colliders();
std::array<dusk::Collider*, 512>& CollidersBigLength();
/// Results of every ray and sphere cast of these helpers.
std::array<dusk::RaycastHit, 256>& Hits();

/// The smoothing factor of one frame at that rate.
float LerpFactor(float rate);
float Lerp(float value, float target, float rate);
dusk::Vec3 Lerp(dusk::Vec3 value, dusk::Vec3 target, float rate);
dusk::Quat Lerp(dusk::Quat value, dusk::Quat target, float rate);
/// Angle smoothing across the shorter arc, written back.
void LerpAngle(float& value, float target, float rate);
/// Moves `value` toward `target` by at most `speed`, without overshooting.
void Move(float& value, float target, float speed);
void Move(dusk::Vec3& value, dusk::Vec3 target, float speed);
/// Heading in degrees about the up axis, 0 along +Z, 90 along +X.
float HorizontalAngle(dusk::Vec3 direction);
/// The horizontal unit vector of a heading: (sin, 0, cos).
dusk::Vec3 HorizontalVector(float angle);
/// Pitch in degrees, negative upward; 0 for a vector with no length.
float VerticalAngle(dusk::Vec3 direction);
/// (sin h, -sin v, cos h), not normalised: a heading and a pitch that is negative upward.
dusk::Vec3 Vector(float horizontal, float vertical);
/// Zero-safe: a vector shorter than the smallest positive float normalises to zero.
dusk::Vec3 SafeNormalize(dusk::Vec3 v);

/// The view distance over the zones an observer stands in: the smallest dark-zone result, then the largest light-zone
/// result, then the smallest grass-zone result; a missing list is skipped.
float GetViewDistance(float viewDistance, const std::vector<dusk::Ref<DarkZone>>* dark,
                      const std::vector<dusk::Ref<LightZone>>* light, const std::vector<dusk::Ref<GrassZone>>* grass,
                      bool isAlerted);

// ---- Free-way tests (locomotion)
/// Whether a ray from `origin` along `direction` over `distance` meets nothing solid outside `object`'s hierarchy.
/// A cover volume is passed when `coverMeansFree`, another actor's collider when `actorMeansFree`; other triggers
/// never block.
bool IsFree(const dusk::SceneObject& object, dusk::Vec3 origin, dusk::Vec3 direction, float distance,
            bool coverMeansFree, bool actorMeansFree);
/// Whether the actor may move from `origin` along `direction` over `distance`: a sphere of its body radius, raised
/// by that radius, meets no other character. Gates the cover-offset moves of bodies other than the player.
bool IsFreeActorMove(const Actor& actor, dusk::Vec3 origin, dusk::Vec3 direction, float distance);
/// A sphere of the actor's body radius, raised by that radius, cast along `direction` against the scene and the
/// characters: free when every hit belongs to the actor's hierarchy.
bool IsSphereFree(const Actor& actor, dusk::Vec3 origin, dusk::Vec3 direction, float distance);
/// The target's root is the parent, or the parent is the target or one of its ancestors.
bool InHiearchyOf(const dusk::Transform& target, const dusk::Transform& parent);

// ---- Nearest hits and covers
/// The nearest non-trigger hit beyond `minDistance` on the segment from origin to target, outside `ignore`; an
/// empty hit (no collider) when none.
dusk::RaycastHit GetClosestRaycastHit(dusk::Vec3 origin, dusk::Vec3 target, float minDistance, uint32_t layerMask,
                                      const dusk::SceneObject* ignore);
/// The point of the nearest such hit on the scene layers, or the target.
dusk::Vec3 GetClosestStaticHit(dusk::Vec3 origin, dusk::Vec3 target, float minDistance,
                               const dusk::SceneObject* ignore);
/// The cover within the radius whose closest point (margins 0.3) lies nearest to the position.
bool GetClosestCover(dusk::Vec3 position, float radius, Cover*& cover, dusk::Vec3& coverPosition);

// ---- Random free directions
/// A yaw whose direction is free over `maxObstruction` (covers block, actors do not): the first half of the
/// attempts draw from current +- range / 2, the rest from the full circle; a random yaw when none is free.
float RandomUnobstructedAngle(const dusk::SceneObject& object, dusk::Vec3 position, float current, float angleRange,
                              float maxObstruction, int attempts);
float RandomUnobstructedAngle(const dusk::SceneObject& object, dusk::Vec3 position, float maxObstruction, int attempts);
/// The current yaw when the sphere is free along it, else the nearest free yaw in steps of range / attempts,
/// alternating sides; false (and `current` unchanged) when none is free.
bool TryUnobstructedAngle(const Actor& actor, dusk::Vec3 position, float& current, float angleRange,
                          float maxObstruction, int attempts);

// ---- Segments
/// The point of segment a-b horizontally nearest to `point`; its height follows the segment.
dusk::Vec3 FindClosestToPath(dusk::Vec3 a, dusk::Vec3 b, dusk::Vec3 point);
/// The vector from `point` to the nearest point of segment p0-p1 (p0 for a zero-length segment).
dusk::Vec3 VectorToSegment(dusk::Vec3 point, dusk::Vec3 p0, dusk::Vec3 p1);
float DistanceToSegment(dusk::Vec3 point, dusk::Vec3 p0, dusk::Vec3 p1);

}  // namespace duskline::Util
