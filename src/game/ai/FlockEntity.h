#pragma once
// The visible body of a flying actor (a drone) that flies as one of a flock instead of hanging rigidly on its
// actor. The template's child "avatar" is raised on creation and detached by `Init`; from then on it keeps near
// its anchor (its place on the actor), keeps apart from the other avatars while matching their heading, wanders
// when idle, steers past obstacles with nine sensor rays, is pushed out of what it overlaps, jumps home when left
// far behind, and always faces the point the actor aims at. The actor itself is unaffected.
//
// An entity without an avatar, before `Init` or after its avatar is gone does nothing and is no one's neighbour.

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Collider;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;

class FlockEntity final : public dusk::Component {
 public:
  static constexpr float mRadiusDistance = 2.5f;  ///< m within which two avatars are neighbours

  dusk::Ref<dusk::Transform> Avatar;
  float separationWeight = 0.5f;
  float alignmentWeight = 0.4f;
  float cohesionWeight = 0.3f;
  float fellowSpeed = 12;            ///< m/s, the top speed
  float transferRadius = 10;         ///< m from the anchor beyond which the avatar jumps home
  float maxRadius = 3;               ///< m beyond which the avatar steers straight home
  float minRadius = 1;               ///< m, inner radius of the speed tiers
  float fellowRadius = 4;            ///< m, outer radius of the speed tiers
  float bodyRadius = 0.75f;          ///< m, the avatar's radius for obstacle tests
  float RotateSpeed = 6;             ///< Turning rate toward the aim target.
  float velocityFactor = 5;          ///< Rate at which the velocity follows the desired one.
  float obstacleSenserDistance = 2;  ///< m, the least look-ahead of the obstacle rays
  float wanderScope = 90;            ///< degrees of the wander rotation range
  float wanderIntensity = 1;         ///< Time scale of the wander noise.
  bool IsDummy = false;              ///< Keeps its avatar attached and does nothing.
  bool IsAvoiding = false;           ///< An obstacle ray was blocked in the last frame.
  bool IsSteering = false;           ///< The avatar is steering straight to its anchor.

  /// Takes the owner and, unless a dummy, detaches the avatar so that it moves in world space.
  void Init(Actor& actor);

  static void Describe(dusk::Schema<FlockEntity>& s);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  bool IsFlying() const;
  dusk::Vec3 FlockDirection() const;
  dusk::Vec3 Wander() const;
  dusk::Vec3 Avoid(dusk::Vec3 desired, float dt);
  dusk::Vec3 PushOut() const;
  float MoveSpeed(float distance) const;
  bool IsFree(dusk::Vec3 direction, float length) const;

  static inline std::vector<FlockEntity*> entities_;  ///< Every live entity; entries leave when destroyed.
  /// The push-out overlaps of every entity; valid until the next one.
  static inline std::array<dusk::Collider*, 256> overlaps_{};
  static inline int nextId_ = 1;

  dusk::Ref<Actor> owner_;
  int id_ = 0;
  std::array<bool, 9> sensorBlocked_{};
  int sensorIndex_ = 0;
  float lastTransferTime_ = -1000;  ///< s
  dusk::Vec3 velocity_{0.0f};       ///< m/s
  dusk::Vec3 anchorOffset_{0.0f};   ///< The avatar's local position before it was raised.
  dusk::Vec3 anchor_{0.0f};         ///< This frame's anchor in world space.
};

}  // namespace duskline
