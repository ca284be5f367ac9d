#pragma once
// Values shared by the physics components and queries.

#include <cstdint>

#include "engine/math/Math.h"

namespace dusk {

class Collider;
class RigidBody;

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// Whether a query reports the colliders of bodies placed by their pose that push nothing (the bones of a standing
/// rig, which follow its animation inside the character's own collider). A search for whole characters leaves them
/// out, and with them the cost of bringing their poses up to date.
enum class QueryPosed { Collide, Ignore };

/// How RigidBody::AddForce reads its vector. Every mode changes the velocity at once; Force and Acceleration
/// count as one step's worth (the running step inside a physics step, kForceStep outside one).
enum class ForceMode {
  Force,           ///< Newtons: velocity += force × step ÷ mass.
  Acceleration,    ///< m/s²: velocity += value × step.
  Impulse,         ///< N·s: velocity += impulse ÷ mass.
  VelocityChange,  ///< m/s: velocity += value.
};

/// The step a force is worth when it is added outside a physics step, seconds.
inline constexpr float kForceStep = 0.02f;

struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* body = nullptr;  ///< The collider's attached body; nullptr for a static collider.
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0;  ///< Along the ray or sweep, metres.
};

/// What a collision handler is told about the other side.
struct Collision {
  Collider* collider = nullptr;  ///< The other collider.
  RigidBody* body = nullptr;     ///< Its attached body, if any.
  Vec3 point{0.0f};              ///< A contact point in the world (zero on exit).
  Vec3 normal{0.0f};             ///< From the other collider toward this one.
  Vec3 relativeVelocity{0.0f};   ///< The other's velocity minus this one's, m/s.
};

}  // namespace dusk
