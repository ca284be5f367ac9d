#pragma once
// Geometry and smoothing helpers of the AI and the character system.
//
// Smoothing: value + (target - value) x clamp01(1 - e^(-2 x rate x frame time)), with the game's clamped frame time.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace duskline {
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

}  // namespace duskline::Util
