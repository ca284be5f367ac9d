#pragma once
// Geometry and smoothing helpers of the AI and the character system.
//
// Smoothing: value + (target - value) x clamp01(1 - e^(-2 x rate x frame time)), with the game's clamped frame time.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
}

namespace duskline {
class Actor;
class DarkZone;
class GrassZone;
class LightZone;
}  // namespace duskline

namespace duskline::Util {

/// The smoothing factor of one frame at that rate.
float LerpFactor(float rate);
float Lerp(float value, float target, float rate);
dusk::Vec3 Lerp(dusk::Vec3 value, dusk::Vec3 target, float rate);
dusk::Quat Lerp(dusk::Quat value, dusk::Quat target, float rate);
/// Moves `value` toward `target` by at most `speed`, without overshooting.
void Move(float& value, float target, float speed);
void Move(dusk::Vec3& value, dusk::Vec3 target, float speed);
/// Heading in degrees about the up axis, 0 along +Z, 90 along +X.
float HorizontalAngle(dusk::Vec3 direction);
/// The horizontal unit vector of a heading: (sin, 0, cos).
dusk::Vec3 HorizontalVector(float angle);
/// Pitch in degrees, positive upward.
float VerticalAngle(dusk::Vec3 direction);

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
/// Whether the actor may move from `origin` along `direction` over `distance`: no other body, wall or prop is in
/// the way at its middle height. Gates the moves of bodies other than the player.
bool IsFreeActorMove(const Actor& actor, dusk::Vec3 origin, dusk::Vec3 direction, float distance);

}  // namespace duskline::Util
