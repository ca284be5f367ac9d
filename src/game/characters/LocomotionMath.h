#pragma once
// The formulas of walking, turning and the animator values, kept apart from the motor's state so that each can be
// checked on its own. Angles are degrees.

#include "engine/math/Math.h"

namespace duskline::LocomotionMath {

/// The steps of the turning animation: the body turns in whole steps of 20 to 90 degrees, each taking `duration`.
struct TurnSteps {
  float animatedAngle = 0;  ///< Yaw reached by the last completed step.
  float cursor = 0;         ///< Progress of the running step, 0..1.
  float step = 0;           ///< Degrees of the running step; 0 while none runs.
  float minStep = 20;
  float maxStep = 90;
  float duration = 0.15f;  ///< Seconds a step takes.

  /// Moves on by `dt` toward `target`, the yaw the body is to face.
  void Advance(float target, float dt);
};

/// A horizontal velocity bent along sloped ground: uphill motion steeper than `minSlope` slows down until it stops
/// at `maxSlope`; downhill motion keeps its speed.
dusk::Vec3 AlongSlope(dusk::Vec3 velocity, dusk::Vec3 groundNormal, float slope, float minSlope, float maxSlope);

/// The next value of the smoothed aim heading behind "AimRotation", in 0..360, moved toward `aim` (degrees,
/// -180..180) across the shorter arc by the interpolation factor `t`.
float SmoothAimRotation(float last, float aim, float t);
/// The "AimRotation" value of a smoothed heading: -180..180.
inline float AimRotationParameter(float smoothed) { return smoothed > 180 ? smoothed - 360 : smoothed; }

/// The crouch blend near a low cover, from the distance to its point.
inline float CrouchBlend(float distance, float minDistance, float maxDistance) {
  return dusk::Clamp01(distance / (maxDistance - minDistance) - minDistance);
}

/// The leading leg for a jump at this point of the walk cycle: -1 or +1.
float JumpLeg(float normalizedTime, float movementX, float movementZ);

}  // namespace duskline::LocomotionMath
