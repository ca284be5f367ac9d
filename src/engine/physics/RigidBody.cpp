/*
 * Keeps a body's settings and passes changes on to the simulation and its Bullet body. A setter
 * stores its field first and notifies the simulation only while the body is registered, so
 * settings can be changed at any time. Velocity and force calls go through `Moving`, which makes
 * them do nothing on an unregistered or kinematic body. Pose readers call `Sync` before reading
 * the Bullet body, and fall back to the object's transform when there is none.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace dusk {

using physics_detail::FromBt;
using physics_detail::Sim;
using physics_detail::ToBt;

// The record exists as long as the component, registered or not, so `Live` and `CentreOfMass` read
// it without a null check.
RigidBody::RigidBody() : record_(std::make_unique<physics_detail::BodyRecord>()) {}
// Defined here because the header only declares `BodyRecord`, and the `unique_ptr` needs the full
// type to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Schema<RigidBody>& s) {
  s.Field("Mass", &RigidBody::mass_)
      .Field("Drag", &RigidBody::drag_)
      .Field("AngularDrag", &RigidBody::angularDrag_)
      .Field("UseGravity", &RigidBody::useGravity_)
      .Field("Kinematic", &RigidBody::kinematic_)
      .Field("DetectCollisions", &RigidBody::detectCollisions_)
      .Field("FreezeRotation", &RigidBody::freezeRotation_)
      .Field("MaxAngularVelocity", &RigidBody::maxAngularVelocity_)
      .Field("Interpolate", &RigidBody::interpolate_)
      .Field("CanSleep", &RigidBody::canSleep_);
}

void RigidBody::OnEnabled() { Sim().AddBody(*this); }
void RigidBody::OnDisabled() { Sim().RemoveBody(*this); }

namespace {
// Null while the body is not registered, even if the record still holds a Bullet body.
btRigidBody* Live(const RigidBody& b) {
  auto* r = b.Record();
  return r->registered ? r->rb.get() : nullptr;
}
/// The live, simulated body, woken for a change of its motion.
btRigidBody* Moving(const RigidBody& b) {
  btRigidBody* rb = Live(b);
  if (!rb || b.IsKinematic()) return nullptr;
  // A sleeping body is not moved by the solver, so a new velocity would have no effect until
  // something else woke it.
  rb->activate(true);
  return rb;
}
}  // namespace

void RigidBody::ApplyFlags() {
  if (Live(*this)) Sim().BodyFlagsChanged(*this);
}

void RigidBody::SetMass(float kilograms) {
  mass_ = kilograms;
  if (Live(*this)) Sim().BodyMassChanged(*this);
}
void RigidBody::SetUseGravity(bool on) {
  useGravity_ = on;
  ApplyFlags();
}
void RigidBody::SetKinematic(bool on) {
  // Setting the same value again costs no sync and no flag update.
  if (on == kinematic_) return;
  // The solver takes over from the pose the transform shows now.
  if (Live(*this)) Sim().Sync();
  kinematic_ = on;
  ApplyFlags();
}
void RigidBody::SetDetectCollisions(bool on) {
  detectCollisions_ = on;
  ApplyFlags();
}
void RigidBody::SetCanSleep(bool on) {
  canSleep_ = on;
  ApplyFlags();
}
bool RigidBody::IsSleeping() const {
  btRigidBody* rb = Live(*this);
  return rb && rb->getActivationState() == ISLAND_SLEEPING;
}
void RigidBody::SetFreezeRotation(bool on) {
  freezeRotation_ = on;
  ApplyFlags();
}

// A centre that was set wins over the one in the record, and later changes to the record do not
// replace it.
Vec3 RigidBody::CentreOfMass() const { return comSet_ ? com_ : record_->com; }
void RigidBody::SetCentreOfMass(Vec3 local) {
  comSet_ = true;
  com_ = local;
  if (Live(*this)) Sim().BodyMassChanged(*this);
}
Vec3 RigidBody::WorldCentreOfMass() const {
  if (btRigidBody* rb = Live(*this)) {
    Sim().Sync();
    return FromBt(rb->getCenterOfMassPosition());
  }
  return GetTransform().TransformPoint(CentreOfMass());
}

Vec3 RigidBody::Velocity() const {
  btRigidBody* rb = Live(*this);
  // A kinematic body reports zero whatever velocity Bullet holds for it.
  return rb && !kinematic_ ? FromBt(rb->getLinearVelocity()) : Vec3(0.0f);
}
void RigidBody::SetVelocity(Vec3 v) {
  if (btRigidBody* rb = Moving(*this)) rb->setLinearVelocity(ToBt(v));
}
Vec3 RigidBody::AngularVelocity() const {
  btRigidBody* rb = Live(*this);
  return rb && !kinematic_ ? FromBt(rb->getAngularVelocity()) : Vec3(0.0f);
}
void RigidBody::SetAngularVelocity(Vec3 w) {
  if (btRigidBody* rb = Moving(*this)) rb->setAngularVelocity(ToBt(w));
}
Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  btRigidBody* rb = Live(*this);
  if (!rb || kinematic_) return Vec3(0.0f);
  // Bullet wants the offset from the centre of mass in world axes and returns v + w × r. Turning
  // at (0,2,0) without linear velocity, a point 3 m along x moves at (0,0,-6).
  return FromBt(rb->getVelocityInLocalPoint(ToBt(worldPoint) - rb->getCenterOfMassPosition()));
}

namespace {
/// The impulse a force of this mode is worth now.
Vec3 AsImpulse(Vec3 v, ForceMode mode, float mass) {
  const Time& time = GameTime();
  // Outside a physics step `deltaTime` is not the solver's step, so the fixed `kForceStep` stands
  // in. With a step of 0.02 and a mass of 2, a Force of 10 becomes an impulse of 0.2, or 0.1 m/s,
  // and an Acceleration of 10 becomes 0.4, or 0.2 m/s: the mass cancels when Bullet divides by it.
  float step = time.inPhysicsStep ? time.deltaTime : kForceStep;
  switch (mode) {
    case ForceMode::Force: return v * step;
    case ForceMode::Acceleration: return v * step * mass;
    case ForceMode::Impulse: return v;
    case ForceMode::VelocityChange: return v * mass;
  }
  return v;
}
}  // namespace

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  btRigidBody* rb = Moving(*this);
  if (!rb) return;
  rb->applyCentralImpulse(ToBt(AsImpulse(force, mode, mass_)));
}

// The force is given in the body's axes and turned by the simulated rotation, not the interpolated
// one the transform may show.
void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  btRigidBody* rb = Moving(*this);
  if (!rb) return;
  const Time& time = GameTime();
  float step = time.inPhysicsStep ? time.deltaTime : kForceStep;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: rb->applyTorqueImpulse(t * step); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
    // Angular acceleration and velocity change ignore the inertia, as the linear ones ignore the mass.
    case ForceMode::Acceleration:
      // `applyTorqueImpulse` applies the angular factor itself, but `setAngularVelocity` writes
      // the value as given, so the factor is multiplied in here to keep locked axes from turning.
      rb->setAngularVelocity(rb->getAngularVelocity() + t * step * rb->getAngularFactor());
      break;
    case ForceMode::VelocityChange:
      rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
      break;
  }
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
  if (!Live(*this) || kinematic_) return;
  Vec3 com = WorldCentreOfMass();
  float distance = Distance(com, centre);
  if (radius > 0 && distance > radius) return;
  // Falls off with the distance to the true centre: force 100, radius 10 and distance 4 give 60.
  // Only the direction uses the lowered centre, so `upwardsModifier` tilts the push without
  // changing its strength. It acts through `AddForce` at the centre of mass and adds no spin.
  float scale = radius > 0 ? 1.0f - distance / radius : 1.0f;
  Vec3 direction = Normalize(com - (centre - kUp * upwardsModifier));
  AddForce(direction * (force * scale), mode);
}

Vec3 RigidBody::Position() const {
  if (!Live(*this)) return GetTransform().Position();
  Sim().Sync();
  Vec3 p;
  Quat q;
  // Bullet's body sits at the centre of mass, so the object's position has to be worked out by the
  // record. `Rotation` needs no such step, as that offset does not affect orientation.
  record_->ObjectPose(p, q);
  return p;
}

Quat RigidBody::Rotation() const {
  if (!Live(*this)) return GetTransform().Rotation();
  Sim().Sync();
  return physics_detail::FromBt(record_->rb->getWorldTransform().getRotation());
}

}  // namespace dusk
