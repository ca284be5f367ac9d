#include "game/ai/Util.h"

#include <algorithm>
#include <cmath>

#include "game/ai/VisibilityZones.h"
#include "game/core/GameHelper.h"

namespace duskline::Util {

float LerpFactor(float rate) { return dusk::SmoothFactor(rate, GameHelper::deltaTime()); }

float Lerp(float value, float target, float rate) { return value + (target - value) * LerpFactor(rate); }

dusk::Vec3 Lerp(dusk::Vec3 value, dusk::Vec3 target, float rate) { return value + (target - value) * LerpFactor(rate); }

dusk::Quat Lerp(dusk::Quat value, dusk::Quat target, float rate) {
  return dusk::Slerp(value, target, LerpFactor(rate));
}

void Move(float& value, float target, float speed) { value = dusk::MoveTowards(value, target, speed); }

void Move(dusk::Vec3& value, dusk::Vec3 target, float speed) { value = dusk::MoveTowards(value, target, speed); }

float HorizontalAngle(dusk::Vec3 direction) { return dusk::Yaw(direction); }

dusk::Vec3 HorizontalVector(float angle) { return dusk::YawToDirection(angle); }

float VerticalAngle(dusk::Vec3 direction) {
  const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return std::atan2(direction.y, flat) * dusk::kRadToDeg;
}

namespace {

float ZoneDistance(VisibilityType type, float value, float viewDistance) {
  return type == VisibilityType::Constant ? value : value * viewDistance;
}

}  // namespace

float GetViewDistance(float viewDistance, const std::vector<dusk::Ref<DarkZone>>* dark,
                      const std::vector<dusk::Ref<LightZone>>* light, const std::vector<dusk::Ref<GrassZone>>* grass,
                      bool isAlerted) {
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
