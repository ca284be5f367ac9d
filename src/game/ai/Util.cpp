/*
 * Small maths helpers for the AI: smoothing that follows frame time, conversions between
 * directions and angles in degrees, nearest points on segments, and the view distance left after
 * visibility zones. The functions keep no state of their own; the smoothing ones read the current
 * frame time through LerpFactor.
 */
#include "game/ai/Util.h"

#include <algorithm>
#include <cmath>

#include "game/ai/VisibilityZones.h"
#include "game/core/GameHelper.h"

namespace duskline::Util {

// Exponential decay makes the result independent of frame rate: two half-length frames leave the
// same remainder as one full frame. An exponent of -0.5 closes about 39% of the gap.
float LerpFactor(float rate) { return dusk::Clamp01(1.0f - std::exp(-Multiplier * rate * GameHelper::deltaTime())); }

float Lerp(float value, float target, float rate) { return value + (target - value) * LerpFactor(rate); }

dusk::Vec3 Lerp(dusk::Vec3 value, dusk::Vec3 target, float rate) { return value + (target - value) * LerpFactor(rate); }

dusk::Quat Lerp(dusk::Quat value, dusk::Quat target, float rate) {
  return dusk::Slerp(value, target, LerpFactor(rate));
}

void LerpAngle(float& value, float target, float rate) { value = dusk::LerpAngle(value, target, LerpFactor(rate)); }

void Move(float& value, float target, float speed) {
  // The speed is the largest step per call, with no frame time applied here; zero or less leaves
  // the value alone.
  if (speed > 0) value = dusk::MoveTowards(value, target, speed);
}

void Move(dusk::Vec3& value, dusk::Vec3 target, float speed) {
  if (speed > 0) value = dusk::MoveTowards(value, target, speed);
}

float HorizontalAngle(dusk::Vec3 direction) {
  // The unsigned angle from +Z, negative toward -X; a vector with no horizontal part has heading 0.
  float length = std::sqrt(direction.z * direction.z + direction.x * direction.x);
  if (!(length > dusk::kEpsilon)) return 0.0f;
  float angle = dusk::AcosDeg(direction.z / length);
  // +X gives 90, -X gives -90 and -Z gives 180.
  return direction.x < 0 ? -angle : angle;
}

dusk::Vec3 HorizontalVector(float angle) { return dusk::YawToDirection(angle); }

float VerticalAngle(dusk::Vec3 direction) {
  // Negative upward, as the pitch that Vector() takes.
  const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return -std::atan2(direction.y, flat) * dusk::kRadToDeg;
}

dusk::Vec3 Vector(float horizontal, float vertical) {
  // The horizontal part keeps length 1 at any pitch, so this is not a unit vector: pitch -45 gives
  // y = 0.71 and a length of about 1.22.
  return {std::sin(horizontal * dusk::kDegToRad), -std::sin(vertical * dusk::kDegToRad),
          std::cos(horizontal * dusk::kDegToRad)};
}

dusk::Vec3 SafeNormalize(dusk::Vec3 v) {
  float length = dusk::Length(v);
  return length > dusk::kEpsilon && std::isfinite(length) ? v / length : dusk::Vec3(0.0f);
}

dusk::Vec3 FindClosestToPath(dusk::Vec3 a, dusk::Vec3 b, dusk::Vec3 point) {
  dusk::Vec3 d = b - a;
  float flat = d.x * d.x + d.z * d.z;
  if (dusk::Approximately(flat, 0.0f)) return a;
  dusk::Vec3 p = point - a;
  // The share along the path is measured on the ground plane, while the height follows the path:
  // from (0,0,0) to (10,2,0), the point (5,9,3) gives (5,1,0).
  return a + d * dusk::Clamp01((p.x * d.x + p.z * d.z) / flat);
}

dusk::Vec3 VectorToSegment(dusk::Vec3 point, dusk::Vec3 p0, dusk::Vec3 p1) {
  dusk::Vec3 d = p1 - p0;
  float lengthSq = dusk::LengthSq(d);
  // Both ends practically coincide, so dividing by the length is avoided and p0 serves as the
  // nearest point.
  if (lengthSq <= dusk::kEpsilon) return p0 - point;
  return p0 + d * dusk::Clamp01(dusk::Dot(point - p0, d) / lengthSq) - point;
}

float DistanceToSegment(dusk::Vec3 point, dusk::Vec3 p0, dusk::Vec3 p1) {
  return dusk::Length(VectorToSegment(point, p0, p1));
}

namespace {

float ZoneDistance(VisibilityType type, float value, float viewDistance) {
  // A non-constant value is a share of the view distance: 0.5 of 20 gives 10.
  return type == VisibilityType::Constant ? value : value * viewDistance;
}

}  // namespace

float GetViewDistance(float viewDistance, const std::vector<dusk::Ref<DarkZone>>* dark,
                      const std::vector<dusk::Ref<LightZone>>* light, const std::vector<dusk::Ref<GrassZone>>* grass,
                      bool isAlerted) {
  // The order matters: dark lowers, light can raise that again, and grass caps the outcome even in
  // light. With a base of 20, dark 5, light 12 and grass 4 the result goes 5, 12, 4. Shares are
  // taken from the base, not the running result.
  float result = viewDistance;
  if (dark)
    for (const auto& ref : *dark)
      if (DarkZone* z = ref.Get())
        result = std::min(result, ZoneDistance(z->Type, isAlerted ? z->AlertValue : z->DefaultValue, viewDistance));
  if (light)
    for (const auto& ref : *light)
      if (LightZone* z = ref.Get()) result = std::max(result, ZoneDistance(z->Type, z->Value, viewDistance));
  if (grass)
    for (const auto& ref : *grass)
      if (GrassZone* z = ref.Get())
        result = std::min(result, ZoneDistance(z->Type, isAlerted ? z->AlertValue : z->DefaultValue, viewDistance));
  return result;
}

}  // namespace duskline::Util
