// Bodies: their shape, mass, flags and teleports.

#include <cmath>

#include "engine/physics/Broadphase.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace dusk::physics_detail {
namespace {

// How near a written pose part must be to the shown one to count as left alone (squared metres; 1 - |cos| of half
// the angle for rotations).
constexpr float kShownPoseTolerance = 1e-10f;

bool SamePosition(Vec3 a, Vec3 b) { return LengthSq(a - b) <= kShownPoseTolerance; }

bool SameRotation(Quat a, Quat b) {
  return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) >= 1 - kShownPoseTolerance;
}

}  // namespace

void Simulation::RefreshBodyShape(BodyRecord& b) {
  b.compound->recalculateLocalAabb();
  btCollisionShape* wanted = b.compound.get();
  if (b.children.empty()) {
    wanted = b.placeholder.get();
  } else if (b.children.size() == 1) {
    // A lone part centred on the centre of mass needs no compound around it, which spares the compound's
    // collision algorithms.
    const btTransform& t = b.compound->getChildTransform(0);
    if (t.getOrigin().length2() < 1e-10f && std::abs(std::abs(t.getRotation().w()) - 1) < 1e-6f)
      wanted = b.compound->getChildShape(0);
  }
  if (b.rb->getCollisionShape() != wanted) {
    b.rb->setCollisionShape(wanted);
    Readd(b);
  } else {
    world_->updateSingleAabb(b.rb.get());
    b.boxPosed = true;
  }
  b.rb->activate(true);
}

void Simulation::Readd(BodyRecord& b) {
  // Pairs were filtered on the body's old state; joining again filters them anew.
  world_->removeRigidBody(b.rb.get());
  world_->addRigidBody(b.rb.get());
  b.boxPosed = false;
  // Its triggers stay, and are asked of anew where they meet carried bodies, which only moves would bring about.
  for (ColliderRecord* c : b.followers)
    if (c->object && c->object->getBroadphaseHandle())
      static_cast<Broadphase&>(*broadphase_).Refresh(c->object->getBroadphaseHandle());
}

void Simulation::SetPushes(BodyRecord& b, bool pushes) {
  if (b.pushes == pushes) return;
  b.pushes = pushes;
  WaitingChanged(b);
  if (b.registered) Readd(b);
}

void Simulation::UpdateMass(BodyRecord& b) {
  RigidBody& body = *b.component;
  const float mass = std::max(body.Mass(), 1e-7f);
  // Centre of mass and inertia from the solid parts, each weighted by its volume.
  Vec3 objectPosition = body.GetTransform().Position();
  Quat inverse = Inverse(body.GetTransform().Rotation());
  struct Part {
    Vec3 centre;
    Quat rotation;
    float volume;
    btCollisionShape* shape;
  };
  std::vector<Part> parts;
  float total = 0;
  for (ColliderRecord* c : b.children) {
    const Transform& ct = c->collider->GetTransform();
    const ScaledShape& s = c->built;
    float volume = 0;
    if (s.kind == ShapeKind::Box) volume = 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    if (s.kind == ShapeKind::Sphere) volume = 4.18879f * s.radius * s.radius * s.radius;
    if (s.kind == ShapeKind::Capsule)
      volume = 4.18879f * s.radius * s.radius * s.radius + kPi * s.radius * s.radius * 2 * s.halfHeight;
    volume = std::max(volume, 1e-9f);
    parts.push_back({inverse * (ct.Position() + ct.Rotation() * s.centre - objectPosition), inverse * ct.Rotation(),
                     volume, c->shape.get()});
    total += volume;
  }
  Vec3 com{0.0f};
  for (const Part& p : parts) com += p.centre * (p.volume / total);
  Vec3 oldCom = b.com;
  b.com = body.comSet_ ? body.com_ : (parts.empty() ? Vec3(0.0f) : com);
  if (!parts.empty()) {
    Mat3 inertia(0.0f);
    for (const Part& p : parts) {
      float m = mass * p.volume / total;
      btVector3 local;
      p.shape->calculateLocalInertia(m, local);
      Mat3 r = glm::mat3_cast(p.rotation);
      Mat3 i = r * Mat3(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z()) * glm::transpose(r);
      Vec3 d = p.centre - b.com;
      i += m * (Dot(d, d) * Mat3(1.0f) - glm::outerProduct(d, d));
      inertia += i;
    }
    b.inertia = btVector3(inertia[0][0], inertia[1][1], inertia[2][2]);
  }
  // The solver's frame sits at the centre of mass: move it and the parts with it.
  if (b.com != oldCom) {
    Vec3 position;
    Quat rotation;
    Vec3 keep = b.com;
    b.com = oldCom;
    b.ObjectPose(position, rotation);
    b.com = keep;
    btTransform pose = b.ComPose(position, rotation);
    b.rb->setWorldTransform(pose);
    b.rb->setInterpolationWorldTransform(pose);
    b.target.pose = pose;
    for (JointRecord* j : joints_)
      if (j->built && (j->a == &b || j->b == &b)) UpdateJointFrames(*j);
  }
  for (ColliderRecord* c : b.children)
    for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
      if (b.compound->getChildShape(i) == c->shape.get())
        b.compound->updateChildTransform(i, ChildTransform(*c), false);
  b.massDirty = false;
  ApplyBodyFlags(b);
  RefreshBodyShape(b);
}

void Simulation::ApplyBodyFlags(BodyRecord& b) {
  // A body that turns simulated must not keep waiting; its pose is read here.
  WaitingChanged(b);
  RigidBody& body = *b.component;
  btRigidBody& rb = *b.rb;
  const bool wasKinematic = rb.isKinematicObject();
  int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.IsKinematic()) {
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    b.target.pose = rb.getWorldTransform();
  } else {
    rb.setCollisionFlags(flags);
    rb.setMassProps(std::max(body.Mass(), 1e-7f), b.inertia);
  }
  rb.updateInertiaTensor();
  if (body.UseGravity()) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(ToBt(gravity_));
  } else {
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
  rb.setAngularFactor(body.FreezeRotation() ? 0.0f : 1.0f);
  rb.forceActivationState(body.IsKinematic() || !body.CanSleep() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  rb.activate(true);
  if (wasKinematic != rb.isKinematicObject() || b.detecting != body.DetectCollisions()) {
    b.detecting = body.DetectCollisions();
    Readd(b);
  }
}

void Simulation::Teleport(BodyRecord& b) {
  const Transform& t = b.component->GetTransform();
  // A transform showing an interpolated pose lags the simulated one: the part of the pose the write left as shown
  // keeps its simulated value and its interpolation, so that turning a moving body does not set it back a step.
  const bool shown = b.showing && b.Dynamic() && b.component->Interpolate();
  const bool keepPosition = shown && SamePosition(t.Position(), b.shownPosition);
  const bool keepRotation = shown && SameRotation(t.Rotation(), b.shownRotation);
  if (!keepPosition) b.previousPosition = b.currentPosition = t.Position();
  if (!keepRotation) b.previousRotation = b.currentRotation = t.Rotation();
  // Until the next step or showing, the transform holds what was written, which is what a later write is told from.
  b.shownPosition = t.Position();
  b.shownRotation = t.Rotation();
  btTransform pose = b.ComPose(b.currentPosition, b.currentRotation);
  b.target.pose = pose;
  b.rb->setWorldTransform(pose);
  if (b.Dynamic()) b.rb->setInterpolationWorldTransform(pose);
  world_->updateSingleAabb(b.rb.get());
  b.boxPosed = true;
  b.rb->activate(true);
  b.teleport = false;
}

void Simulation::SetGravity(Vec3 g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (BodyRecord* b : bodies_)
    if (!b->component->UseGravity()) b->rb->setGravity(btVector3(0, 0, 0));
}

}  // namespace dusk::physics_detail
