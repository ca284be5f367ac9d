/*
 * Ties joint components to the simulation: enabling registers a joint, disabling removes it, and
 * changing the connected body while active does both in turn. A drive joint also captures its rest
 * pose on enabling, before it registers, and afterwards takes new targets without being rebuilt.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

using physics_detail::Sim;

Joint::Joint() : record_(std::make_unique<physics_detail::JointRecord>()) {}
Joint::~Joint() = default;

void Joint::Describe(Schema<Joint>& s) { s.Field("ConnectedBody", &Joint::connected_); }

void Joint::OnEnabled() { Sim().AddJoint(*this); }
void Joint::OnDisabled() { Sim().RemoveJoint(*this); }

void Joint::SetConnectedBody(RigidBody* body) {
  connected_ = body;
  Rebuild();
}

void Joint::Rebuild() {
  // On an inactive joint the new body is only stored, and takes effect at the next enabling.
  if (!IsActiveAndEnabled()) return;
  // As if switched off and on: the frames and the rest pose are taken anew.
  OnDisabled();
  // The call is virtual, so a DriveJoint also resets its target to the current pose. Call
  // SetTarget after SetConnectedBody, not before.
  OnEnabled();
}

void LimitJoint::Describe(Schema<LimitJoint>& s) {
  s.Inherit<Joint>()
      .Field("Anchor", &LimitJoint::anchor)
      .Field("Axis", &LimitJoint::axis)
      .Field("SecondaryAxis", &LimitJoint::secondaryAxis)
      .Field("LowTwist", &LimitJoint::lowTwist)
      .Field("HighTwist", &LimitJoint::highTwist)
      .Field("Swing1", &LimitJoint::swing1)
      .Field("Swing2", &LimitJoint::swing2);
}

void DriveJoint::Describe(Schema<DriveJoint>& s) {
  s.Inherit<Joint>()
      .Field("PositionSpring", &DriveJoint::positionSpring)
      .Field("PositionDamper", &DriveJoint::positionDamper)
      .Field("RotationSpring", &DriveJoint::rotationSpring)
      .Field("RotationDamper", &DriveJoint::rotationDamper)
      .Field("MaxForce", &DriveJoint::maxForce)
      .Field("WorldSpace", &DriveJoint::worldSpace);
}

void DriveJoint::SetTarget(Vec3 position, Quat rotation) {
  // An unchanged target returns early, so setting the same pose every frame does not keep waking
  // the joint.
  if (position == targetPosition_ && rotation == targetRotation_) return;
  targetPosition_ = position;
  targetRotation_ = rotation;
  if (Record()->built) Record()->Wake();
}

void DriveJoint::OnEnabled() {
  // The rest pose is the relative pose now; the target starts there.
  const Transform& own = GetTransform();
  Vec3 position = own.Position();
  Quat rotation = own.Rotation();
  if (RigidBody* other = ConnectedBody(); other && !worldSpace) {
    const Transform& t = other->GetTransform();
    Quat inverse = Inverse(t.Rotation());
    // Expresses the offset in the other body's frame. With that body at (1, 0, 0) turned 90
    // degrees about z, an own position of (1, 2, 0) becomes (2, 0, 0).
    position = inverse * (position - t.Position());
    rotation = inverse * rotation;
  }
  restPosition_ = targetPosition_ = position;
  targetRotation_ = rotation;
  // Comes last so that the rest pose and target are already set when the joint is added.
  Joint::OnEnabled();
}

}  // namespace dusk
