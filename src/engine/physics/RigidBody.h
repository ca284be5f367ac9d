#pragma once
// A simulated body. Its colliders are the solid ones on its object and below it that have no nearer body; trigger
// colliders below it report it as their body but only follow it. Writing the object's transform teleports the body
// and keeps its velocity; a kinematic body follows its transform (and so its parents) and reports zero velocity.
// Simulated poses are written back to the transforms after each step, parents first; with `Interpolate` set, the
// transform shows the pose interpolated between the last two steps from the Frame stage on (after the frame hooks).
// Angular quantities are in radians, as torques and inertia are.

#include <memory>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace dusk {

namespace physics_detail {
struct BodyRecord;
class Simulation;
}  // namespace physics_detail

class RigidBody final : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float Mass() const { return mass_; }
  void SetMass(float kilograms);
  float Drag() const { return drag_; }
  void SetDrag(float perSecond) { drag_ = perSecond; }
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float perSecond) { angularDrag_ = perSecond; }
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool IsKinematic() const { return kinematic_; }
  /// Takes effect at once: forces added right after turning simulation on act.
  void SetKinematic(bool on);
  bool DetectCollisions() const { return detectCollisions_; }
  /// Off: the body still moves but touches nothing and queries do not see it.
  void SetDetectCollisions(bool on);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool on);
  float MaxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }
  /// A body slower than 0.1 m/s and 0.5 rad/s for a second sleeps until touched, pushed, moved or its joints
  /// change; off keeps it awake.
  bool CanSleep() const { return canSleep_; }
  void SetCanSleep(bool on);
  bool IsSleeping() const;
  bool Interpolate() const { return interpolate_; }
  void SetInterpolate(bool on) { interpolate_ = on; }

  /// Centre of mass in the object's frame: the colliders' volume centre unless set.
  Vec3 CentreOfMass() const;
  void SetCentreOfMass(Vec3 local);
  Vec3 WorldCentreOfMass() const;

  /// m/s; zero for a kinematic body.
  Vec3 Velocity() const;
  /// Ignored on a kinematic body.
  void SetVelocity(Vec3 metresPerSecond);
  /// Radians per second about world axes; zero for a kinematic body.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);
  /// Velocity of the body's material at a world point.
  Vec3 PointVelocity(Vec3 worldPoint) const;

  /// Changes the velocity at once (see ForceMode); ignored on a kinematic body.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Torque about world axes (N·m, or its mode's equivalent).
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Torque about the body's own axes.
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// A push away from `centre` at the centre of mass, `force` at the centre falling off linearly to none at
  /// `radius` (0: no fall-off, any distance). The direction is taken from the centre lowered by `upwardsModifier`.
  void AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// The simulated pose of the object, which the transform shows interpolated.
  Vec3 Position() const;
  Quat Rotation() const;

  static void Describe(Schema<RigidBody>& s);

  physics_detail::BodyRecord* Record() const { return record_.get(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class physics_detail::Simulation;
  void ApplyFlags();

  float mass_ = 1;  ///< Kilograms.
  float drag_ = 0;  ///< Linear damping, per second.
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool detectCollisions_ = true;
  bool freezeRotation_ = false;
  float maxAngularVelocity_ = 7;  ///< Radians per second.
  bool interpolate_ = false;
  bool canSleep_ = true;
  bool comSet_ = false;
  Vec3 com_{0.0f};  ///< Set centre of mass, object frame, metres.
  std::unique_ptr<physics_detail::BodyRecord> record_;
};

}  // namespace dusk
