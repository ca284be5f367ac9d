#pragma once
// The ballistic model of thrown grenades: it predicts a throw for the motor, the aim preview and the AI, and moves a
// grenade in flight. Gravity pulls along world down; a path bounces off the scene (`SceneLayerMasks`).

#include <span>

#include "engine/math/Math.h"
#include "engine/scene/Schema.h"

namespace duskline {

class CharacterMotor;

/// What a predicted path needs of the grenade thrown along it.
struct GrenadeDescription {
  float Gravity = 0;     ///< m/s², downward.
  float Duration = 0;    ///< s, the longest predicted flight.
  float Bounciness = 0;  ///< Share of the speed kept by a bounce.

  static void Describe(dusk::Schema<GrenadeDescription>& s) {
    s.Field("Gravity", &GrenadeDescription::Gravity)
        .Field("Duration", &GrenadeDescription::Duration)
        .Field("Bounciness", &GrenadeDescription::Bounciness);
  }
};

namespace GrenadePath {

/// Advances one step of `step` seconds: a ray along the velocity finds the scene; a hit moves the point to just
/// short of it and reflects the velocity scaled by `bounciness`. Gravity then slows the vertical part.
void Step(dusk::Vec3& position, dusk::Vec3& velocity, float step, float gravity, float bounciness);

/// The release point of a throw by this body toward the yaw `lookAngle` (degrees).
dusk::Vec3 Origin(const CharacterMotor& motor, float lookAngle);

/// The launch velocity toward `target`: the high arc at `maxVelocity` when it is at most 45°, else 45° with just
/// enough speed; 45° at `maxVelocity` beyond reach. A target at least as high as it is far is thrown at on the high
/// arc at `maxVelocity` (straight up when it is right overhead).
dusk::Vec3 GetVelocity(dusk::Vec3 start, dusk::Vec3 target, float maxVelocity, float gravity);

/// The predicted path from `start` toward `target` into `buffer`, `step` seconds apart; the number of points
/// stored, the start first (0 for an empty buffer).
int Calculate(dusk::Vec3 start, dusk::Vec3 target, float maxVelocity, const GrenadeDescription& description,
              std::span<dusk::Vec3> buffer, float step);
/// The same from a launch yaw and pitch (degrees) and a speed.
int Calculate(dusk::Vec3 start, float horizontalAngle, float verticalAngle, float velocity,
              const GrenadeDescription& description, std::span<dusk::Vec3> buffer, float step);

}  // namespace GrenadePath

}  // namespace duskline
