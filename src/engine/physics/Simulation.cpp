#include "engine/physics/Simulation.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

#include "engine/physics/DriveConstraint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace dusk::physics_detail {
namespace {

Simulation* g_current = nullptr;

constexpr float kRollingResistance = 0.01f;  // Metres: the lever arm of the resisting torque.
// A body slower than both for a second falls asleep (as does all it touches and is joined to) until something
// moves it: m/s, rad/s, s.
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepSpin = 0.5f;
constexpr float kSleepDelay = 1.0f;

// Only pairs that can ever matter reach the narrow phase; the finer rules (layers, ignored pairs) are applied to
// each contact after it, since they can change while two objects overlap.
struct PairFilter final : btOverlapFilterCallback {
  const Simulation* simulation = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return simulation->Pairable(static_cast<btCollisionObject*>(a->m_clientObject),
                                static_cast<btCollisionObject*>(b->m_clientObject));
  }
};

// Applies per-collider rules to the contacts the narrow phase found, before the solver sees them.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  Simulation* simulation = nullptr;
  void performDiscreteCollisionDetection() override {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    simulation->FilterAndCollectContacts();
  }
};

// Friction and bounciness by collider, and smooth sliding over the inner edges of meshes.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                  const btCollisionObjectWrapper* w1, int, int index1) {
  Simulation& sim = *g_current;
  const ColliderRecord* c0 = sim.ColliderOf(w0->getCollisionObject(), index0);
  const ColliderRecord* c1 = sim.ColliderOf(w1->getCollisionObject(), index1);
  if (c0 && c1) {
    cp.m_combinedFriction = 0.5f * (c0->collider->Friction() + c1->collider->Friction());
    cp.m_combinedRestitution = std::max(c0->collider->Bounciness(), c1->collider->Bounciness());
  }
  // A little resistance to rolling and spinning, so that round parts lying on the ground come to rest.
  cp.m_combinedRollingFriction = kRollingResistance;
  cp.m_combinedSpinningFriction = kRollingResistance;
  if (c1 && c1->edgeInfo) btAdjustInternalEdgeContacts(cp, w1, w0, 0, index1);
  if (c0 && c0->edgeInfo) btAdjustInternalEdgeContacts(cp, w0, w1, 0, index0);
  return true;
}

}  // namespace

Simulation& Sim() { return PhysicsWorld::Get().Internal(); }

ColliderRecord::~ColliderRecord() = default;

int ColliderRecord::Layer() const { return collider->Owner().Layer(); }

void BodyRecord::ObjectPose(Vec3& position, Quat& rotation) const {
  const btTransform& t = rb->getWorldTransform();
  rotation = FromBt(t.getRotation());
  position = FromBt(t.getOrigin()) - rotation * com;
}

btTransform BodyRecord::ComPose(Vec3 position, Quat rotation) const {
  return ToBt(position + rotation * com, rotation);
}

Simulation::Simulation() {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  auto world =
      std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get());
  world->simulation = this;
  world_ = std::move(world);
  auto filter = std::make_unique<PairFilter>();
  filter->simulation = this;
  filter_ = std::move(filter);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(gravity_));
  world_->getSolverInfo().m_numIterations = 10;
  gDeactivationTime = kSleepDelay;
  world_->setForceUpdateAllAabbs(false);
  for (int i = 0; i < kLayerCount; ++i) layerMasks[i] = kAllLayers;
  layerNames[0] = "Default";
  gContactAddedCallback = ContactAdded;
  g_current = this;
  Transform::SetChangeObserver(&Simulation::OnTransformChanged);
}

Simulation::~Simulation() {
  // Components outliving their world cannot happen: the world destroys every object before it goes.
  if (g_current == this) g_current = nullptr;
  for (JointRecord* j : joints_) UnbuildJoint(*j);
}

// ---- Watching transforms ------------------------------------------------------------------------------------------

void Simulation::OnTransformChanged(Transform& t) {
  if (g_current) g_current->TransformChanged(t);
}

void Simulation::TransformChanged(Transform& t) {
  auto it = watch_.find(&t);
  if (it == watch_.end()) return;
  Watch& w = it->second;
  // While simulated poses are written back, moving a dynamic body moves what hangs below it: bodies below are
  // written next, and parts of a body's own shape keep their place in it.
  if (BodyRecord* b = w.body; b && b->registered && !(writingBack_ && b->Dynamic())) {
    b->teleport = true;
    Queue(*b);
  }
  for (ColliderRecord* c : w.colliders) {
    if (writingBack_ && c->inCompound) continue;
    c->poseDirty = true;
    Queue(*c);
  }
}

Simulation::Watch& Simulation::WatchOf(Transform& t) {
  t.SetWatched(true);
  return watch_[&t];
}

void Simulation::Unwatch(Transform& t) {
  auto it = watch_.find(&t);
  if (it == watch_.end() || it->second.body || !it->second.colliders.empty()) return;
  watch_.erase(it);
  t.SetWatched(false);
}

void Simulation::Queue(ColliderRecord& c) {
  if (c.queued) return;
  c.queued = true;
  dirtyColliders_.emplace_back(c.collider);
}

void Simulation::Queue(BodyRecord& b) {
  if (b.queued) return;
  b.queued = true;
  dirtyBodies_.emplace_back(b.component);
}

// ---- Registration -------------------------------------------------------------------------------------------------

void Simulation::AddCollider(Collider& c) {
  ColliderRecord& r = *c.Record();
  r.collider = &c;
  r.registered = true;
  r.serial = nextSerial_++;
  r.shapeDirty = r.poseDirty = r.attachDirty = true;
  WatchOf(c.GetTransform()).colliders.push_back(&r);
  Queue(r);
}

void Simulation::RemoveCollider(Collider& c) {
  ColliderRecord& r = *c.Record();
  if (!r.registered) return;
  Detach(r);
  r.registered = false;
  r.queued = false;
  std::erase(dirtyColliders_, Ref<Collider>(&c));
  auto& list = watch_[&c.GetTransform()].colliders;
  std::erase(list, &r);
  Unwatch(c.GetTransform());
  const uint32_t slot = c.HandleSlot();
  auto involves = [slot](const auto& entry) {
    return static_cast<uint32_t>(entry.first >> 32) == slot || static_cast<uint32_t>(entry.first) == slot;
  };
  std::erase_if(touching_, involves);
  std::erase_if(touchingNow_, involves);
}

void Simulation::ColliderChanged(Collider& c) {
  ColliderRecord& r = *c.Record();
  if (!r.registered) return;
  r.shapeDirty = true;
  Queue(r);
}

void Simulation::AddBody(RigidBody& component) {
  BodyRecord& b = *component.Record();
  b.component = &component;
  b.compound = std::make_unique<btCompoundShape>(true, 0);
  b.compound->setUserPointer(nullptr);
  b.placeholder = std::make_unique<btSphereShape>(0.01f);
  Transform& t = component.GetTransform();
  b.target.pose = ToBt(t.Position(), t.Rotation());
  btRigidBody::btRigidBodyConstructionInfo info(component.Mass(), &b.target, b.placeholder.get(), b.inertia);
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserIndex(kBodyObject);
  b.rb->setUserPointer(&b);
  b.rb->setSleepingThresholds(kSleepSpeed, kSleepSpin);
  b.rb->setCollisionFlags(b.rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  b.rb->setDamping(0, 0);
  b.registered = true;
  b.massDirty = b.flagsDirty = b.teleport = true;
  b.currentPosition = b.previousPosition = t.Position();
  b.currentRotation = b.previousRotation = t.Rotation();
  world_->addRigidBody(b.rb.get());
  bodies_.push_back(&b);
  WatchOf(t).body = &b;
  Queue(b);
  // Colliders at and below it may now belong to it.
  std::vector<Collider*> below;
  component.Owner().GetComponentsInChildren(below);
  for (Collider* c : below)
    if (c->Record()->registered) {
      c->Record()->attachDirty = true;
      Queue(*c->Record());
    }
}

void Simulation::RemoveBody(RigidBody& component) {
  BodyRecord& b = *component.Record();
  if (!b.registered) return;
  for (JointRecord* j : joints_)
    if (j->a == &b || j->b == &b) UnbuildJoint(*j);
  for (ColliderRecord* c : std::vector<ColliderRecord*>(b.children)) {
    Detach(*c);
    c->attachDirty = true;
    Queue(*c);
  }
  // Triggers that followed it look for another body.
  for (auto& [t, w] : watch_)
    for (ColliderRecord* c : w.colliders)
      if (c->body == &b) {
        Detach(*c);
        c->attachDirty = true;
        Queue(*c);
      }
  world_->removeRigidBody(b.rb.get());
  b.registered = false;
  b.queued = false;
  std::erase(bodies_, &b);
  std::erase(dirtyBodies_, Ref<RigidBody>(&component));
  watch_[&component.GetTransform()].body = nullptr;
  Unwatch(component.GetTransform());
  b = BodyRecord();
}

void Simulation::BodyFlagsChanged(RigidBody& component) {
  BodyRecord& b = *component.Record();
  if (!b.registered) return;
  ApplyBodyFlags(b);
}

void Simulation::BodyMassChanged(RigidBody& component) {
  BodyRecord& b = *component.Record();
  if (!b.registered) return;
  UpdateMass(b);
}

// ---- Colliders ----------------------------------------------------------------------------------------------------

BodyRecord* Simulation::NearestBody(const Collider& c) const {
  if (dynamic_cast<const MeshCollider*>(&c)) return nullptr;
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
    auto it = watch_.find(t);
    if (it != watch_.end() && it->second.body && it->second.body->registered) return it->second.body;
  }
  return nullptr;
}

void Simulation::Detach(ColliderRecord& c) {
  if (c.inCompound && c.body) {
    BodyRecord& b = *c.body;
    if (c.shape) b.compound->removeChildShape(c.shape.get());
    std::erase(b.children, &c);
    RefreshBodyShape(b);
    b.massDirty = true;
    Queue(b);
  }
  if (c.object) {
    world_->removeCollisionObject(c.object.get());
    c.object.reset();
  }
  c.inCompound = false;
  c.body = nullptr;
}

void Simulation::Attach(ColliderRecord& c) {
  Detach(c);
  c.body = NearestBody(*c.collider);
  c.inCompound = c.body && !c.Trigger();
  if (c.inCompound) {
    c.body->children.push_back(&c);
    c.body->compound->addChildShape(ChildTransform(c), c.shape.get());
    RefreshBodyShape(*c.body);
    c.body->massDirty = true;
    Queue(*c.body);
  } else {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setUserIndex(kColliderObject);
    c.object->setUserPointer(&c);
    c.object->setCollisionShape(c.shape.get());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= c.Trigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT
                         : btCollisionObject::CF_STATIC_OBJECT;
    c.object->setCollisionFlags(flags);
    // Triggers keep looking; static solids wait for bodies to come to them.
    c.object->setActivationState(c.Trigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.object->setFriction(c.collider->Friction());
    PlaceCollider(c);
    world_->addCollisionObject(c.object.get());
  }
  c.attachDirty = false;
}

btTransform Simulation::ChildTransform(const ColliderRecord& c) const {
  const Transform& ct = c.collider->GetTransform();
  const Transform& bt = c.body->component->GetTransform();
  Quat bodyRotation = bt.Rotation();
  Quat inverse = Inverse(bodyRotation);
  Vec3 centre = ct.Position() + ct.Rotation() * c.built.centre;
  Vec3 comWorld = bt.Position() + bodyRotation * c.body->com;
  return ToBt(inverse * (centre - comWorld), inverse * ct.Rotation());
}

void Simulation::PlaceCollider(ColliderRecord& c) {
  const Transform& t = c.collider->GetTransform();
  if (c.inCompound) {
    BodyRecord& b = *c.body;
    for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
      if (b.compound->getChildShape(i) == c.shape.get()) b.compound->updateChildTransform(i, ChildTransform(c), false);
    RefreshBodyShape(b);
  } else if (c.object) {
    c.object->setWorldTransform(ToBt(t.Position() + t.Rotation() * c.built.centre, t.Rotation()));
    if (c.object->getBroadphaseHandle()) world_->updateSingleAabb(c.object.get());
  }
  c.poseDirty = false;
}

void Simulation::BuildShape(ColliderRecord& c) {
  Vec3 scale = c.collider->GetTransform().LossyScale();
  ScaledShape s = c.collider->Scaled(scale);
  std::unique_ptr<btCollisionShape> shape;
  switch (s.kind) {
    case ShapeKind::Box: shape = std::make_unique<btBoxShape>(ToBt(s.halfExtents)); break;
    case ShapeKind::Sphere: shape = std::make_unique<btSphereShape>(s.radius); break;
    case ShapeKind::Capsule:
      if (s.axis == 0)
        shape = std::make_unique<btCapsuleShapeX>(s.radius, 2 * s.halfHeight);
      else if (s.axis == 2)
        shape = std::make_unique<btCapsuleShapeZ>(s.radius, 2 * s.halfHeight);
      else
        shape = std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfHeight);
      break;
    case ShapeKind::Mesh: {
      const auto& mesh = static_cast<MeshCollider*>(c.collider)->Mesh();
      c.edgeInfo.reset();
      c.meshArray.reset();
      c.meshVertices.clear();
      c.meshIndices.clear();
      if (mesh && mesh->indices.size() >= 3) {
        for (const MeshVertex& v : mesh->vertices)
          for (int i = 0; i < 3; ++i) c.meshVertices.push_back(v.position[i] * s.meshScale[i]);
        c.meshIndices.assign(mesh->indices.begin(), mesh->indices.end() - mesh->indices.size() % 3);
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(c.meshIndices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.meshIndices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(mesh->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(c.meshVertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        c.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        c.meshArray->addIndexedMesh(part, PHY_INTEGER);
        auto bvh = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
        c.edgeInfo = std::make_unique<btTriangleInfoMap>();
        btGenerateInternalEdgeInfo(bvh.get(), c.edgeInfo.get());
        shape = std::move(bvh);
      } else {
        shape = std::make_unique<btEmptyShape>();
      }
      break;
    }
  }
  shape->setUserPointer(&c);
  c.built = s;
  c.builtScale = scale;
  if (c.inCompound && c.body) {
    BodyRecord& b = *c.body;
    if (b.rb->getCollisionShape() == c.shape.get()) b.rb->setCollisionShape(b.compound.get());
    b.compound->removeChildShape(c.shape.get());
    c.shape = std::move(shape);
    b.compound->addChildShape(ChildTransform(c), c.shape.get());
    b.massDirty = true;
    RefreshBodyShape(b);
    Queue(b);
  } else {
    c.shape = std::move(shape);
    if (c.object) {
      c.object->setCollisionShape(c.shape.get());
      if (c.object->getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(c.object->getBroadphaseHandle(), dispatcher_.get());
      PlaceCollider(c);
    }
  }
  c.shapeDirty = false;
}

// ---- Bodies -------------------------------------------------------------------------------------------------------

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
  }
  b.rb->activate(true);
}

void Simulation::Readd(BodyRecord& b) {
  // Pairs were filtered on the body's old state; joining again filters them anew.
  world_->removeRigidBody(b.rb.get());
  world_->addRigidBody(b.rb.get());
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
  b.flagsDirty = false;
  if (wasKinematic != rb.isKinematicObject() || b.detecting != body.DetectCollisions()) {
    b.detecting = body.DetectCollisions();
    Readd(b);
  }
}

void Simulation::Teleport(BodyRecord& b) {
  const Transform& t = b.component->GetTransform();
  btTransform pose = b.ComPose(t.Position(), t.Rotation());
  b.target.pose = pose;
  b.rb->setWorldTransform(pose);
  if (b.Dynamic()) b.rb->setInterpolationWorldTransform(pose);
  b.previousPosition = b.currentPosition = t.Position();
  b.previousRotation = b.currentRotation = t.Rotation();
  world_->updateSingleAabb(b.rb.get());
  b.rb->activate(true);
  b.teleport = false;
}

void Simulation::SetGravity(Vec3 g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (BodyRecord* b : bodies_)
    if (!b->component->UseGravity()) b->rb->setGravity(btVector3(0, 0, 0));
}

// ---- Bringing the solver up to date
// ----------------------------------------------------------------------------------

void Simulation::Sync() {
  // Bodies first, so that colliders attach to bodies in their current place.
  while (!dirtyBodies_.empty() || !dirtyColliders_.empty()) {
    auto bodies = std::move(dirtyBodies_);
    dirtyBodies_.clear();
    for (auto& ref : bodies) {
      RigidBody* body = ref.Get();
      if (!body || !body->Record()->registered) continue;
      BodyRecord& b = *body->Record();
      b.queued = false;
      if (b.teleport) Teleport(b);
    }
    auto colliders = std::move(dirtyColliders_);
    dirtyColliders_.clear();
    for (auto& ref : colliders) {
      Collider* collider = ref.Get();
      if (!collider || !collider->Record()->registered) continue;
      ColliderRecord& c = *collider->Record();
      c.queued = false;
      if (c.poseDirty && c.builtScale != collider->GetTransform().LossyScale()) c.shapeDirty = true;
      if (c.shapeDirty || !c.shape) BuildShape(c);
      if (c.attachDirty || NearestBody(*collider) != c.body) Attach(c);
      if (c.poseDirty) PlaceCollider(c);
    }
    for (BodyRecord* b : bodies_)
      if (b->massDirty) UpdateMass(*b);
  }
  for (JointRecord* j : joints_)
    if (!j->built) BuildJoint(*j);
}

// ---- Joints -------------------------------------------------------------------------------------------------------

void Simulation::AddJoint(Joint& joint) {
  JointRecord& j = *joint.Record();
  j.joint = &joint;
  j.built = false;
  joints_.push_back(&j);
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
  }
  j.constraint.reset();
  j.built = false;
  j.a = j.b = nullptr;
}

void Simulation::BuildJoint(JointRecord& j) {
  Joint& joint = *j.joint;
  RigidBody* own = joint.GetComponent<RigidBody>();
  if (!own || !own->Record()->registered) return;
  RigidBody* other = joint.ConnectedBody();
  if (other && !other->Record()->registered) return;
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
