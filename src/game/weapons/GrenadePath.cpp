#include "game/weapons/GrenadePath.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "game/core/Layers.h"

namespace duskline::GrenadePath {

using dusk::Vec3;

namespace {

constexpr float kBounceGap = 0.05f;    ///< m kept between a bouncing grenade and the surface.
constexpr float kRestingSpeed = 0.1f;  ///< m/s below which a predicted path ends.
constexpr float kFlatAngle = 45.0f;    ///< Degrees, the throw used when the high arc is steeper or missing.
/// m the step's ray starts behind the point: a ray starting within a centimetre or so of a surface does not see it,
/// so a step that ended just above the ground would otherwise fall through it on the next.
constexpr float kRayBackOff = 0.05f;

Vec3 Launch(Vec3 horizontal, float angleDeg, float speed) {
  float radians = angleDeg * dusk::kDegToRad;
  return (horizontal * std::cos(radians) + dusk::kUp * std::sin(radians)) * speed;
}

int Trace(Vec3 position, Vec3 velocity, const GrenadeDescription& description, std::span<Vec3> buffer, float step) {
  if (buffer.empty()) return 0;
  int count = 0;
  buffer[count++] = position;
  float time = 0;
  while (dusk::Length(velocity) > kRestingSpeed && count < static_cast<int>(buffer.size()) &&
         time < description.Duration) {
    Step(position, velocity, step, description.Gravity, description.Bounciness);
    buffer[count++] = position;
    time += step;
  }
  return count;
}

}  // namespace

void Step(Vec3& position, Vec3& velocity, float step, float gravity, float bounciness) {
  float speed = dusk::Length(velocity);
  Vec3 direction = dusk::Normalize(velocity);
  dusk::RaycastHit hit;
  if (dusk::PhysicsWorld::Get().Raycast({position - direction * kRayBackOff, direction}, speed * step + kRayBackOff,
                                        &hit, Layers::SceneLayerMasks, dusk::QueryTriggers::Ignore)) {
    position += direction * std::max(hit.distance - kRayBackOff - kBounceGap, 0.0f);
    velocity = dusk::Reflect(velocity, hit.normal) * bounciness;
  } else {
    position += velocity * step;
  }
  velocity.y -= gravity * step;
}

Vec3 GetVelocity(Vec3 start, Vec3 target, float maxVelocity, float gravity) {
  Vec3 flat = dusk::Flat(target - start);
  float d = dusk::Length(flat);
  float h = target.y - start.y;
  // Straight overhead there is no horizontal direction to throw along.
  if (d <= 0) return dusk::kUp * maxVelocity;
  Vec3 horizontal = flat / d;
  float g = -gravity;
  float v = maxVelocity;
  float v2 = v * v;
  float discriminant = v2 * v2 - g * (g * d * d - 2 * h * v2);
  if (discriminant <= 0) return Launch(horizontal, kFlatAngle, v);
  float theta = std::atan((v2 + std::sqrt(discriminant)) / (-g * d)) * dusk::kRadToDeg;
  if (theta <= kFlatAngle) return Launch(horizontal, theta, v);
  // The flat throw's exact speed needs h < d; a target at least as high as it is far keeps the high arc.
  if (h >= d) return Launch(horizontal, theta, v);
  float tan45 = std::tan(kFlatAngle * dusk::kDegToRad);
  float speed =
      std::sqrt(d) * std::sqrt(std::fabs(g)) * std::sqrt(1 + tan45 * tan45) / std::sqrt(2 * tan45 - 2 * h / d);
  return Launch(horizontal, kFlatAngle, speed);
}

int Calculate(Vec3 start, Vec3 target, float maxVelocity, const GrenadeDescription& description, std::span<Vec3> buffer,
              float step) {
  return Trace(start, GetVelocity(start, target, maxVelocity, description.Gravity), description, buffer, step);
}

int Calculate(Vec3 start, float horizontalAngle, float verticalAngle, float velocity,
              const GrenadeDescription& description, std::span<Vec3> buffer, float step) {
  return Trace(start, Launch(dusk::YawToDirection(horizontalAngle), verticalAngle, velocity), description, buffer,
               step);
}

}  // namespace duskline::GrenadePath
