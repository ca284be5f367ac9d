// Joints: limit joints as Bullet constraints, drive joints as rows of our own.

#include "engine/physics/DriveConstraint.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace dusk::physics_detail {
namespace {

// A limit row keeps a turn from passing its end and asks of the step only to close four fifths of what is left of the
// way there (the stop's error reduction): a turn well inside its range, turning too slowly to come near either end
// within the step, takes nothing from either row, and the solver clamps both to nothing at every pass. A loose body's
// limbs lie mid-range most of the time and those rows were most of a heap's work, so they are left out; only with a
// wide margin, since a contact or the joints beside it may spin a limb faster within the step. With this one, of
// 1700 rows left out while Main Street's grenade knocks a crowd down, 2 would have ended their step with an impulse.
constexpr btScalar kLimitMargin = 0.15f;  // radians always left between a turn and the end its rows are left out for
constexpr btScalar kLimitReachSteps = 3;  // steps of the joint's present spin added to that margin
// Of what is left of the way back to an end, the share a limit row asks the step to close.
constexpr btScalar kStopErp = 0.8f;

class LimitConstraint final : public btGeneric6DofSpring2Constraint {
 public:
  LimitConstraint(btRigidBody& a, btRigidBody& b, const float& stepSeconds)
      : btGeneric6DofSpring2Constraint(a, b, btTransform::getIdentity(), btTransform::getIdentity(), RO_XYZ),
        stepSeconds_(stepSeconds) {}

  void getInfo1(btConstraintInfo1* info) override {
    btGeneric6DofSpring2Constraint::getInfo1(info);
    // The twist and the second swing are read from the turn after the first swing has been taken out of it, and as
    // that swing nears a right angle their axes come to lie along one another: a small turn of the limb is then a
    // large change of both angles, of opposite signs, and an error read on either is that many times the limb's real
    // one. A forearm lying almost still at the end of its first swing (85 degrees) read 35 degrees past its twist's
    // end and later 54 past its second swing's; rows closing four fifths of that a step spun the 1.5 kg limb up to
    // 33 rad/s and turned it 9 cm into the ground. These two rows close the error at the pace of the limb's real
    // turn: scaled by the cosine of the first swing.
    const btScalar conditioning = btFabs(btCos(getAngle(1)));
    getRotationalLimitMotor(0)->m_stopERP = kStopErp * conditioning;
    getRotationalLimitMotor(2)->m_stopERP = kStopErp * conditioning;
    // Spins as the solver starts from: with this step's torques already applied.
    const btScalar h = stepSeconds_;
    auto spinOf = [h](const btRigidBody& body) {
      return body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * h;
    };
    const btVector3 spin = spinOf(getRigidBodyB()) - spinOf(getRigidBodyA());
    const btScalar reach = kLimitMargin + kLimitReachSteps * h * spin.length();
    for (int i = 0; i < 3; ++i) {
      btRotationalLimitMotor2& limit = *getRotationalLimitMotor(i);
      // A limited axis has two rows, one for each end: the error to the low end is positive inside the range, the
      // one to the high end negative. The rows are written only for axes with a limit state (getInfo2).
      if (limit.m_currentLimit != 4 || limit.m_enableMotor || limit.m_enableSpring) continue;
      if (limit.m_currentLimitError > reach && -limit.m_currentLimitErrorHi > reach) {
        limit.m_currentLimit = 0;
        info->m_numConstraintRows -= 2;
      }
    }
  }

 private:
  const float& stepSeconds_;
};

}  // namespace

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
  auto constraint = std::make_unique<LimitConstraint>(*j.a->rb, rbB, stepSeconds_);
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
    c.setParam(BT_CONSTRAINT_STOP_ERP, kStopErp, axisIndex);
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
