// Joints: limit joints as Bullet constraints, drive joints as rows of our own.

#include "engine/physics/DriveConstraint.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace dusk::physics_detail {

void Simulation::AddJoint(Joint& joint) {
  JointRecord& j = *joint.Record();
  j.joint = &joint;
  j.built = false;
  joints_.push_back(&j);
  jointsWaiting_ = true;
}

void Simulation::RemoveJoint(Joint& joint) {
  JointRecord& j = *joint.Record();
  UnbuildJoint(j);
  std::erase(joints_, &j);
}

void Simulation::UnbuildJoint(JointRecord& j) {
  if (j.constraint) {
    world_->removeConstraint(j.constraint.get());
    j.Wake();
    if (j.b && dynamic_cast<LimitJoint*>(j.joint)) --j.a->links, --j.b->links;
  }
  j.constraint.reset();
  j.built = false;
  j.a = j.b = nullptr;
}

void Simulation::BuildJoint(JointRecord& j) {
  Joint& joint = *j.joint;
  // The other body first: a rig's joints wait for a parent bone out of the physics, and it is the cheaper look.
  RigidBody* other = joint.ConnectedBody();
  if (other && !other->Record()->registered) return;
  RigidBody* own = joint.GetComponent<RigidBody>();
  if (!own || !own->Record()->registered) return;
  j.a = own->Record();
  j.b = other ? other->Record() : nullptr;
  j.built = true;
  auto* limit = dynamic_cast<LimitJoint*>(&joint);
  if (!limit) {
    j.constraint = std::make_unique<DriveConstraint>(static_cast<DriveJoint&>(joint), *j.a, j.b);
    world_->addConstraint(j.constraint.get(), true);
    j.Wake();
    return;
  }
  Vec3 axis = Normalize(limit->axis);
  Vec3 secondary = Normalize(limit->secondaryAxis - axis * Dot(limit->secondaryAxis, axis));
  if (LengthSq(axis) == 0.0f) axis = kRight;
  if (LengthSq(secondary) == 0.0f) secondary = std::abs(axis.y) < 0.9f ? kUp : kForward;
  secondary = Normalize(secondary - axis * Dot(secondary, axis));
  Vec3 third = Cross(axis, secondary);
  Mat3 basis(axis, secondary, third);
  j.frameRotationA = glm::quat_cast(basis);
  j.framePositionA = limit->anchor;
  const Transform& ta = own->GetTransform();
  Vec3 worldPosition = ta.Position() + ta.Rotation() * j.framePositionA;
  Quat worldRotation = ta.Rotation() * j.frameRotationA;
  if (other) {
    const Transform& tb = other->GetTransform();
    Quat inverse = Inverse(tb.Rotation());
    j.framePositionB = inverse * (worldPosition - tb.Position());
    j.frameRotationB = inverse * worldRotation;
  } else {
    j.framePositionB = worldPosition;
    j.frameRotationB = worldRotation;
  }
  btRigidBody& rbB = other ? *j.b->rb : btTypedConstraint::getFixedBody();
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*j.a->rb, rbB, btTransform::getIdentity(),
                                                                     btTransform::getIdentity(), RO_XYZ);
  btGeneric6DofSpring2Constraint& c = *constraint;
  j.constraint = std::move(constraint);
  UpdateJointFrames(j);
  c.setLinearLowerLimit(btVector3(0, 0, 0));
  c.setLinearUpperLimit(btVector3(0, 0, 0));
  auto angle = [](float degrees, float cap) { return std::clamp(degrees, -cap, cap) * kDegToRad; };
  btVector3 lower(angle(limit->lowTwist, 180), -angle(limit->swing1, 85), -angle(limit->swing2, 180));
  btVector3 upper(angle(limit->highTwist, 180), angle(limit->swing1, 85), angle(limit->swing2, 180));
  // A limit of 180 frees its axis (a lower limit above the upper one).
  if (limit->lowTwist <= -180 && limit->highTwist >= 180) lower[0] = 1, upper[0] = 0;
  if (limit->swing2 >= 180) lower[2] = 1, upper[2] = 0;
  c.setAngularLowerLimit(lower);
  c.setAngularUpperLimit(upper);
  for (int axisIndex = 0; axisIndex < 6; ++axisIndex) {
    c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axisIndex);
    c.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axisIndex);
  }
  world_->addConstraint(j.constraint.get(), true);
  j.Wake();
  if (j.b) ++j.a->links, ++j.b->links;
}

void JointRecord::Wake() const {
  if (a) a->rb->activate(true);
  if (b) b->rb->activate(true);
}

void Simulation::UpdateJointFrames(JointRecord& j) {
  auto* limit = dynamic_cast<btGeneric6DofSpring2Constraint*>(j.constraint.get());
  if (!limit) return;
  auto inBody = [](const BodyRecord& b, Vec3 position, Quat rotation) { return ToBt(position - b.com, rotation); };
  btTransform frameA = inBody(*j.a, j.framePositionA, j.frameRotationA);
  btTransform frameB =
      j.b ? inBody(*j.b, j.framePositionB, j.frameRotationB) : ToBt(j.framePositionB, j.frameRotationB);
  limit->setFrames(frameA, frameB);
}

}  // namespace dusk::physics_detail
