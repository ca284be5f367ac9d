#pragma once
// Joints between this object's body and a connected body (or the world when none). A joint's frames are fixed when
// it is enabled: its rest pose is the bodies' relative pose at that moment.

#include <memory>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

namespace dusk {

namespace physics_detail {
struct JointRecord;
}

class Joint : public Component {
 public:
  ~Joint() override;
  /// None joins the body to the world.
  RigidBody* ConnectedBody() const { return connected_.Get(); }
  void SetConnectedBody(RigidBody* body);
  physics_detail::JointRecord* Record() const { return record_.get(); }

  static void Describe(Schema<Joint>& s);

 protected:
  Joint();
  void OnEnabled() override;
  void OnDisabled() override;
  void Rebuild();

 private:
  Ref<RigidBody> connected_;
  std::unique_ptr<physics_detail::JointRecord> record_;
};

/// Holds the anchor of this body on the connected one and limits their relative rotation: a twist about `Axis`
/// and a swing about each of the two axes across it. Degrees; a limit of 180 leaves that axis free.
class LimitJoint final : public Joint {
 public:
  Vec3 anchor{0.0f};            ///< In this object's frame, metres.
  Vec3 axis{1, 0, 0};           ///< Twist axis in this object's frame.
  Vec3 secondaryAxis{0, 1, 0};  ///< First swing axis; made perpendicular to `axis`.
  float lowTwist = -30;
  float highTwist = 30;
  float swing1 = 30;  ///< About the secondary axis, both ways.
  float swing2 = 30;  ///< About the third axis, both ways.

  static void Describe(Schema<LimitJoint>& s);
};

/// Pulls this body toward a target pose relative to the connected body (or the world): a spring on position and one
/// spherical spring on rotation, integrated implicitly so that stiff, undamped springs on light bodies stay stable.
/// Anchors are the objects' origins. The target starts at the rest pose and is meant to be set every frame.
class DriveJoint final : public Joint {
 public:
  float positionSpring = 0;    ///< N/m.
  float positionDamper = 0;    ///< N·s/m.
  float rotationSpring = 0;    ///< N·m per radian.
  float rotationDamper = 0;    ///< N·m·s per radian.
  float maxForce = kInfinity;  ///< Newtons for position, N·m for rotation.
  /// Targets and the rest pose are world poses even with a connected body, which still takes the reaction.
  bool worldSpace = false;

  /// The pose this object should take in the connected body's object frame (the world frame without one, or in
  /// world space).
  void SetTarget(Vec3 position, Quat rotation);
  Vec3 TargetPosition() const { return targetPosition_; }
  Quat TargetRotation() const { return targetRotation_; }
  /// The relative pose when the joint was enabled.
  Vec3 RestPosition() const { return restPosition_; }

  static void Describe(Schema<DriveJoint>& s);

 protected:
  void OnEnabled() override;

 private:
  Vec3 targetPosition_{0.0f};
  Quat targetRotation_ = kIdentity;
  Vec3 restPosition_{0.0f};
};

}  // namespace dusk
