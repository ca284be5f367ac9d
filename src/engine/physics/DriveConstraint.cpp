#include "engine/physics/DriveConstraint.h"

#include "engine/physics/Simulation.h"

namespace dusk::physics_detail {

DriveConstraint::DriveConstraint(const DriveJoint& drive, BodyRecord& a, BodyRecord* b)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, *a.rb, b ? *b->rb : getFixedBody()), drive_(drive), a_(a), b_(b) {}

bool DriveConstraint::Linear() const { return drive_.positionSpring > 0 || drive_.positionDamper > 0; }
bool DriveConstraint::Angular() const { return drive_.rotationSpring > 0 || drive_.rotationDamper > 0; }

void DriveConstraint::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = (Linear() ? 3 : 0) + (Angular() ? 3 : 0);
  info->nub = 6 - info->m_numConstraintRows;
}

void DriveConstraint::getInfo2(btConstraintInfo2* info) {
  const btScalar h = 1 / info->fps;
  Vec3 pa, pb{0.0f};
  Quat qa, qb = kIdentity;
  a_.ObjectPose(pa, qa);
  if (b_ && !drive_.worldSpace) b_->ObjectPose(pb, qb);
  const Vec3 targetPosition = pb + qb * drive_.TargetPosition();
  const Quat targetRotation = qb * drive_.TargetRotation();
  const btRigidBody& ra = getRigidBodyA();
  const btRigidBody& rb = getRigidBodyB();
  const btMatrix3x3& invIA = ra.getInvInertiaTensorWorld();
  const btMatrix3x3& invIB = rb.getInvInertiaTensorWorld();
  const btScalar limit = drive_.maxForce * h;

  // Velocities as the solver sees them: with this step's gravity and forces already applied.
  const btVector3 va = ra.getLinearVelocity() + ra.getTotalForce() * ra.getInvMass() * h;
  const btVector3 vb = rb.getLinearVelocity() + rb.getTotalForce() * rb.getInvMass() * h;
  const btVector3 wa = ra.getAngularVelocity() + invIA * ra.getTotalTorque() * h;
  const btVector3 wb = rb.getAngularVelocity() + invIB * rb.getTotalTorque() * h;

  // One row of an implicit spring k and damper d on error `c`, the row's velocity `v` and inverse effective mass
  // `w`. Alone, the implicit step would reach v + (vFull - v) / (1 + w γ) with vFull the velocity that removes the
  // error in one step and γ the row's softness; the row asks for that velocity as a hard target, so that it never
  // overshoots however stiff the spring and however the other rows move the bodies.
  auto soft = [&](int row, btScalar c, btScalar v, btScalar k, btScalar d, btScalar w) {
    const btScalar softness = 1 / (h * (d + h * k));
    const btScalar full = -(k / (d + h * k)) * c;
    info->m_constraintError[row * info->rowskip] = v + (full - v) / (1 + softness / std::max(w, btScalar(1e-12)));
    info->cfm[row * info->rowskip] = 0;
    info->m_lowerLimit[row * info->rowskip] = -limit;
    info->m_upperLimit[row * info->rowskip] = limit;
  };

  int row = 0;
  if (Linear()) {
    const btVector3 error = ToBt(pa - targetPosition);
    const btVector3 rA = ToBt(pa) - ra.getCenterOfMassPosition();
    const btVector3 rB = ToBt(targetPosition) - rb.getCenterOfMassPosition();
    for (int i = 0; i < 3; ++i, ++row) {
      btVector3 axis(0, 0, 0);
      axis[i] = 1;
      const btVector3 angularA = rA.cross(axis), angularB = rB.cross(axis);
      for (int j = 0; j < 3; ++j) {
        info->m_J1linearAxis[row * info->rowskip + j] = axis[j];
        info->m_J1angularAxis[row * info->rowskip + j] = angularA[j];
        info->m_J2linearAxis[row * info->rowskip + j] = -axis[j];
        info->m_J2angularAxis[row * info->rowskip + j] = -angularB[j];
      }
      btScalar w = ra.getInvMass() + angularA.dot(invIA * angularA) + rb.getInvMass() + angularB.dot(invIB * angularB);
      btScalar v = (va + wa.cross(rA)).dot(axis) - (vb + wb.cross(rB)).dot(axis);
      soft(row, error[i], v, drive_.positionSpring, drive_.positionDamper, w);
    }
  }
  if (Angular()) {
    Quat q = qa * Inverse(targetRotation);
    if (q.w < 0) q = -q;
    Vec3 v(q.x, q.y, q.z);
    float s = Length(v);
    const btVector3 angle = ToBt(s > 1e-6f ? v * (2.0f * std::atan2(s, q.w) / s) : 2.0f * v);
    for (int i = 0; i < 3; ++i, ++row) {
      btVector3 axis(0, 0, 0);
      axis[i] = 1;
      for (int j = 0; j < 3; ++j) {
        info->m_J1angularAxis[row * info->rowskip + j] = axis[j];
        info->m_J2angularAxis[row * info->rowskip + j] = -axis[j];
      }
      btScalar w = axis.dot(invIA * axis) + axis.dot(invIB * axis);
      soft(row, angle[i], (wa - wb).dot(axis), drive_.rotationSpring, drive_.rotationDamper, w);
    }
  }
}

}  // namespace dusk::physics_detail
