#include "game/hud/ThirdPersonCamera.h"

#include <algorithm>

#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

namespace {
constexpr float kMinShakeDistance = 0.1f;    // m
constexpr float kMinShakeIntensity = 0.01f;  // weaker shakes are ignored
}  // namespace

ThirdPersonCamera* ThirdPersonCamera::Main() {
  dusk::Camera* camera = dusk::Camera::Main();
  return camera ? camera->GetComponent<ThirdPersonCamera>() : nullptr;
}

void ThirdPersonCamera::Shake(dusk::Vec3 position, float intensity, float time) {
  ThirdPersonCamera* camera = Main();
  if (!camera) return;
  const float d = std::max(kMinShakeDistance, dusk::Distance(camera->GetTransform().Position(), position));
  const float effective = intensity * 100 / ((10 * d) * (10 * d));
  if (effective <= kMinShakeIntensity) return;
  Shake(effective, time);
}

void ThirdPersonCamera::Shake(const CharacterMotor* motor, float intensity, float time) {
  ThirdPersonCamera* camera = Main();
  if (!camera || !motor || camera->Target.Get() != motor) return;
  Shake(intensity, time);
}

void ThirdPersonCamera::Shake(float intensity, float time) {
  ThirdPersonCamera* camera = Main();
  if (!camera) return;
  camera->shakeTime = time;
  camera->shakeDuration = time;
  camera->shakeIntensity = intensity;
  camera->shakeTargetOffset = dusk::Vec3(0.0f);
}

}  // namespace duskline
