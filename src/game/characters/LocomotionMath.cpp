/*
 * Movement arithmetic for turning, slopes, aim smoothing and the jump leg. Only TurnSteps keeps
 * state, moving its animated angle to the target when a step completes.
 */
#include "game/characters/LocomotionMath.h"

#include <cmath>

namespace duskline::LocomotionMath {

using dusk::Vec3;

void TurnSteps::Advance(float target, float dt) {
  float delta = dusk::DeltaAngle(animatedAngle, target);
  float sign = delta < 0 ? -1.0f : 1.0f;
  float next = cursor + dt / duration;
  float current = step;
  if (sign * current < 0) {
    // A step the other way was running.
    next = 0;
    current = 0;
  }
  if (sign * delta > maxStep) {
    delta = sign * maxStep;
  } else if (sign * delta < minStep) {
    next = current = delta = 0;
  }
  if (sign * current < sign * delta) {
    // Growing a running step rescales its progress to keep the angle already turned: 45 degrees at
    // 0.5 becomes 90 at 0.25.
    next = std::fabs(delta) <= dusk::kEpsilon ? 0 : current / delta * next;
    current = delta;
  }
  step = current;
  if (next >= 1) {
    animatedAngle = target;
    next = 0;
  }
  cursor = next;
}

Vec3 AlongSlope(Vec3 velocity, Vec3 groundNormal, float slope, float minSlope, float maxSlope) {
  Vec3 axis = dusk::Cross(groundNormal, dusk::kUp);
  axis.y = 0;
  axis = dusk::Normalize(axis);
  Vec3 along = dusk::AngleAxis(-slope, axis) * velocity;
  float length = dusk::Length(along);
  if (length <= dusk::kEpsilon) return Vec3(0.0f);
  float climb = dusk::AsinDeg(along.y / length);
  if (climb < minSlope) return along;
  // Past minSlope the tilt is held there and the speed fades to zero at maxSlope: limits 20 and 60
  // halve it at 40.
  return (dusk::AngleAxis(-minSlope, axis) * velocity) *
         (1 - dusk::Clamp01((climb - minSlope) / (maxSlope - minSlope)));
}

float SmoothAimRotation(float last, float aim, float t) {
  float target = aim < 0 ? aim + 360 : aim;
  // Takes the short way round: halfway from 350 to 10 is 0, not 180.
  return dusk::Repeat(dusk::LerpAngle(last, target, t), 360);
}

float JumpLeg(float normalizedTime, float movementX, float movementZ) {
  float t = normalizedTime - std::floor(normalizedTime);
  bool right = movementZ > 0.1f || (movementZ > -0.1f && movementX > 0);
  // The leg swaps at 0.1 and 0.6 of the cycle; moving forward, 0.3 gives 1 and 0.7 gives -1.
  bool early = t < 0.1f || t >= 0.6f;
  return early ? (right ? -1.0f : 1.0f) : (right ? 1.0f : -1.0f);
}

}  // namespace duskline::LocomotionMath
