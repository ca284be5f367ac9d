#pragma once
// The battle camera on the main camera's object. This part holds its shake: the three static forms act on the
// battle camera of the main camera and do nothing when the main camera has none.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class CharacterMotor;

class ThirdPersonCamera : public dusk::Component {
 public:
  dusk::Ref<CharacterMotor> Target;            ///< The motor the camera follows.
  float Horizontal = 0, HorizontalTarget = 0;  ///< The camera's yaw and the yaw it turns to, degrees.

  // ---- Shake (combat)
  /// Shakes for `time` seconds with intensity × 100 / (10 × d)², d the camera's distance to `position` (at
  /// least 0.1); an effective intensity of 0.01 or less is ignored.
  static void Shake(dusk::Vec3 position, float intensity, float time);
  /// Only when the camera follows `motor`: unattenuated.
  static void Shake(const CharacterMotor* motor, float intensity, float time);
  static void Shake(float intensity, float time);
  /// The battle camera of the main camera, or none.
  static ThirdPersonCamera* Main();

  float shakeTime = 0;      ///< s left.
  float shakeDuration = 0;  ///< s of the running shake.
  float shakeIntensity = 0;
  dusk::Vec3 shakeTargetOffset{0.0f};

  static void Describe(dusk::Schema<ThirdPersonCamera>&) {}
};

}  // namespace duskline
