#include "engine/physics/Simulation.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

#include "engine/physics/Broadphase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveContacts.h"
#include "engine/physics/SpeculativeContacts.h"
#include "engine/scene/LayerObserver.h"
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

// Only pairs that can ever matter reach the narrow phase; the finer rules (layers, ignored pairs of a body's parts)
// are applied to each contact after it, since they can change while two objects overlap.
struct PairFilter final : btOverlapFilterCallback {
  const Simulation* simulation = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return simulation->Pairable(static_cast<btCollisionObject*>(a->m_clientObject),
                                static_cast<btCollisionObject*>(b->m_clientObject));
  }
};

// An ignored pair, or one whose layers never meet, stays in the broad phase, as its rule may change while the two
// overlap, but its contacts are not worked out: a body's own claws swing through its limbs all the time, and a
// living body walks through the dead. Such a pair keeps no contact record either, as an empty one would still keep
// a moving kinematic body's neighbours awake. A pair that touches gets its contacts ahead, too, where a jointed part
// moves fast.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!g_current) return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  if (!g_current->LayersMeet(a, b) || g_current->IgnoredPair(a, b)) {
    if (pair.m_algorithm) {
      pair.m_algorithm->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  g_current->Speculate(*a, *b, info.m_timeStep);
}

// Applies per-collider rules to the contacts the narrow phase found, before the solver sees them.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  Simulation* simulation = nullptr;
  void performDiscreteCollisionDetection() override {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    simulation->FilterAndCollectContacts();
  }
  // A body placed by its pose (in the quiet or the carried tree) that got its box as its pose, shape or mass was
  // last written keeps it: the step moves it nowhere, and working the boxes of a crowd's limbs out again at every
  // step would find them all as they are. So does a trigger of no body (a zone, a pickup) placed since it joined:
  // it never sleeps, and refreshed at every step it would stay among the main tree's moving objects, searched again at
  // each against everything. A body's triggers move with it, and stopping and starting they would only be taken out of
  // the moving set and put back. The rest, and a body just joined, have theirs worked out as Bullet would.
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
      const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
      if (o->getUserIndex() == kColliderObject && proxy) {
        auto* c = static_cast<ColliderRecord*>(o->getUserPointer());
        if (c->Trigger() && !c->body) {
          if (c->boxPlaced) continue;
          c->boxPlaced = true;
        }
      }
      if (o->getUserIndex() == kBodyObject && o->isKinematicObject() && proxy &&
          (Broadphase::IsQuiet(proxy) || Broadphase::IsCarried(proxy))) {
        auto* b = static_cast<BodyRecord*>(o->getUserPointer());
        if (b->boxPosed) continue;
        b->boxPosed = true;
      }
      updateSingleAabb(o);
    }
  }
};

// Friction and bounciness by collider, and smooth sliding over the inner edges of meshes.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                  const btCollisionObjectWrapper* w1, int, int index1) {
  Simulation& sim = *g_current;
  const ColliderRecord* c0 = sim.ColliderOf(w0->getCollisionObject(), index0);
  const ColliderRecord* c1 = sim.ColliderOf(w1->getCollisionObject(), index1);
  if (c0 && c1) {
    const Collider& a = *c0->collider;
    const Collider& b = *c1->collider;
    cp.m_combinedFriction = Collider::Combined(a.Friction(), a.FrictionCombine(), b.Friction(), b.FrictionCombine());
    cp.m_combinedRestitution = Collider::Combined(a.Bounciness(), a.BounceCombine(), b.Bounciness(), b.BounceCombine());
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

RigidBody* ColliderRecord::Body() const { return body ? body->component : nullptr; }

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
  dispatcher_->setNearCallback(NearCallback);
  RegisterPrimitiveContacts(*dispatcher_);
  broadphase_ = std::make_unique<Broadphase>([this](const btCollisionObject& o) { return BroadphaseKind(o); },
                                             [](const btCollisionObject& o) { return QueryKey(o); });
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
  // A waiting pose may now be on a layer that a query sees.
  SetLayerObserver([](SceneObject& object) {
    if (g_current) g_current->LayerChanged(object);
  });
}

Broadphase::Kind Simulation::BroadphaseKind(const btCollisionObject& o) const {
  if (o.getUserIndex() == kColliderObject)
    return static_cast<const ColliderRecord*>(o.getUserPointer())->Trigger() ? Broadphase::Kind::Trigger
                                                                             : Broadphase::Kind::Paired;
  if (o.getUserIndex() != kBodyObject) return Broadphase::Kind::Paired;
  // A body placed by its pose that pushes nothing, or that detects nothing, meets triggers alone; one that pushes
  // meets simulated bodies and triggers (see Pairable). A change of any of these joins the broad phase again.
  const auto* b = static_cast<const BodyRecord*>(o.getUserPointer());
  if (b->Dynamic()) return Broadphase::Kind::Simulated;
  return b->Quiet() ? Broadphase::Kind::Quiet : Broadphase::Kind::Carried;
}

Broadphase::QueryKey Simulation::QueryKey(const btCollisionObject& o) {
  if (o.getUserIndex() == kColliderObject) {
    const auto* c = static_cast<const ColliderRecord*>(o.getUserPointer());
    return {1u << c->Layer(), c->Trigger()};
  }
  if (o.getUserIndex() != kBodyObject) return {};
  const auto* b = static_cast<const BodyRecord*>(o.getUserPointer());
  return {b->component->DetectCollisions() ? BodyLayers(*b) : 0, false};
}

void Simulation::LayerChanged(SceneObject& object) {
  flushWaiting_ = true;
  Watch* w = FindWatch(object.GetTransform());
  if (!w) return;
  for (ColliderRecord* c : w->colliders) {
    c->layer = object.Layer();
    Changed(*c);
    if (c->object) Rekey(*c->object);
    if (c->inCompound && c->body) {
      RecountLayers(*c->body);
      Changed(*c->body);
      Rekey(*c->body->rb);
    }
  }
}

void Simulation::Rekey(btCollisionObject& o) {
  if (o.getBroadphaseHandle()) static_cast<Broadphase&>(*broadphase_).Rekey(o.getBroadphaseHandle());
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
  Watch* found = FindWatch(t);
  if (!found) return;
  Watch& w = *found;
  // While simulated poses are written back, moving a dynamic body moves what hangs below it: bodies below are
  // written next, and parts of a body's own shape keep their place in it.
  if (BodyRecord* b = w.body; b && b->registered && !(writingBack_ && b->Dynamic())) {
    b->teleport = true;
    QueuePose(*b);
  }
  for (ColliderRecord* c : w.colliders) {
    if (writingBack_ && c->inCompound) continue;
    c->poseDirty = true;
    QueuePose(*c);
  }
}

Simulation::Watch& Simulation::WatchOf(Transform& t) {
  t.SetWatched(true);
  const uint32_t slot = t.HandleSlot();
  if (slot >= watch_.size()) watch_.resize(slot + 1);
  Watch& w = watch_[slot];
  if (w.transform != &t) w = Watch{&t, nullptr, {}};
  return w;
}

void Simulation::Unwatch(Transform& t) {
  Watch* w = FindWatch(t);
  if (!w || w->body || !w->colliders.empty()) return;
  *w = Watch();
  t.SetWatched(false);
}

void Simulation::QueuePose(ColliderRecord& c) {
  if (c.queued) return;
  c.queued = true;
  dirtyColliders_.emplace_back(c.collider);
}

void Simulation::Queue(ColliderRecord& c) {
  Changed(c);
  QueuePose(c);
}

void Simulation::MassChanged(BodyRecord& b) {
  b.massDirty = true;
  if (b.registered && !b.massQueued) {
    b.massQueued = true;
    massDirtyBodies_.push_back(&b);
  }
  // Weighing a body reads its solver pose, which must not be one that waits.
  WaitingChanged(b);
}

void Simulation::QueuePose(BodyRecord& b) {
  if (b.queued) return;
  b.queued = true;
  dirtyBodies_.emplace_back(b.component);
}

void Simulation::Queue(BodyRecord& b) {
  waitingBodies_.Change(b.wait);
  QueuePose(b);
}

void Simulation::Changed(BodyRecord& b) {
  waitingBodies_.Change(b.wait);
  for (ColliderRecord* c : b.children) Changed(*c);
}

void Simulation::WaitingChanged(BodyRecord& b) {
  flushWaiting_ = true;
  Changed(b);
}

// ---- Registration -------------------------------------------------------------------------------------------------

void Simulation::AddCollider(Collider& c) {
  ColliderRecord& r = *c.Record();
  r.collider = &c;
  r.registered = true;
  r.mesh = dynamic_cast<const MeshCollider*>(&c) != nullptr;
  r.serial = nextSerial_++;
  r.layer = c.Owner().Layer();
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
  waitingColliders_.Remove(r.wait);
  if (Watch* w = FindWatch(c.GetTransform())) std::erase(w->colliders, &r);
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
  b.rb->setUserIndex3(-1);  // The broad phase's.
  b.rb->setUserPointer(&b);
  b.rb->setSleepingThresholds(kSleepSpeed, kSleepSpin);
  b.rb->setCollisionFlags(b.rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  b.rb->setDamping(0, 0);
  b.registered = true;
  b.boxPosed = false;
  b.order = nextBodyOrder_++;
  b.teleport = true;
  MassChanged(b);
  b.showing = false;
  b.currentPosition = b.previousPosition = t.Position();
  b.currentRotation = b.previousRotation = t.Rotation();
  world_->addRigidBody(b.rb.get());
  bodies_.push_back(&b);
  jointsWaiting_ = true;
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
  jointsWaiting_ = true;
  for (ColliderRecord* c : std::vector<ColliderRecord*>(b.children)) {
    Detach(*c);
    c->attachDirty = true;
    Queue(*c);
  }
  // Triggers that followed it look for another body, queued in the order they were enabled, whatever order they
  // came to follow it in.
  std::vector<ColliderRecord*> followers = b.followers;
  std::sort(followers.begin(), followers.end(),
            [](const ColliderRecord* x, const ColliderRecord* y) { return x->serial < y->serial; });
  for (ColliderRecord* c : followers) {
    Detach(*c);
    c->attachDirty = true;
    Queue(*c);
  }
  world_->removeRigidBody(b.rb.get());
  b.registered = false;
  b.queued = false;
  std::erase(bodies_, &b);
  if (b.massQueued) std::erase(massDirtyBodies_, &b);
  std::erase(dirtyBodies_, Ref<RigidBody>(&component));
  waitingBodies_.Remove(b.wait);
  if (Watch* w = FindWatch(component.GetTransform())) w->body = nullptr;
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
  if (c.Record()->mesh) return nullptr;
  // Only a watched transform can carry a body.
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
    if (!t->Watched()) continue;
    const Watch* w = FindWatch(*t);
    if (w && w->body && w->body->registered) return w->body;
  }
  return nullptr;
}

void Simulation::Detach(ColliderRecord& c) {
  if (c.inCompound && c.body) {
    BodyRecord& b = *c.body;
    if (c.shape) b.compound->removeChildShape(c.shape.get());
    std::erase(b.children, &c);
    RecountLayers(b);
    RefreshBodyShape(b);
    Rekey(*b.rb);
    MassChanged(b);
    Queue(b);
  }
  if (c.body && !c.inCompound) std::erase(c.body->followers, &c);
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
    RecountLayers(*c.body);
    c.body->compound->addChildShape(ChildTransform(c), c.shape.get());
    RefreshBodyShape(*c.body);
    Rekey(*c.body->rb);
    MassChanged(*c.body);
    Queue(*c.body);
  } else {
    if (c.body) c.body->followers.push_back(&c);
    c.object = std::make_unique<btCollisionObject>();
    c.object->setUserIndex(kColliderObject);
    c.object->setUserIndex3(-1);  // The broad phase's.
    c.object->setUserPointer(&c);
    c.object->setCollisionShape(c.shape.get());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= c.Trigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT
                         : btCollisionObject::CF_STATIC_OBJECT;
    c.object->setCollisionFlags(flags);
    // Triggers keep looking; static solids wait for bodies to come to them.
    c.object->setActivationState(c.Trigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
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
    c.boxPlaced = c.object->getBroadphaseHandle() != nullptr;
    if (c.boxPlaced) world_->updateSingleAabb(c.object.get());
  }
  c.poseDirty = false;
}

// ---- Bringing the solver up to date
// ----------------------------------------------------------------------------------

void Simulation::RecountLayers(BodyRecord& b) {
  b.layers = 0;
  for (const ColliderRecord* c : b.children) b.layers |= 1u << c->Layer();
}

// Quiet bodies touch triggers alone, and only in the step, which sees everything: until then no query that cannot
// see them needs their poses. Simulated bodies, shapes, attachments and masses are brought up to date at once.
bool Simulation::Waits(const BodyRecord& b, uint32_t mask, bool posed) const {
  return b.Quiet() && !b.massDirty && !(posed && (mask & BodyLayers(b)));
}

bool Simulation::Waits(const ColliderRecord& c, uint32_t mask, bool posed) const {
  return c.inCompound && c.body && c.shape && !c.shapeDirty && !c.attachDirty && Waits(*c.body, mask, posed) &&
         !(posed && (mask & (1u << c.Layer())));
}

void Simulation::Sync(uint32_t mask, bool posed) {
  const bool whole = mask == kAllLayers && posed;
  // A record waits while nothing since the last flush asked for every waiting one to be looked at again.
  auto ends = [this] { return flushWaiting_; };
  // An unchanged record waits on through a sync that is not for its layers: looking at it again would find so.
  auto staysOn = [&](uint32_t layers) { return !whole && !flushWaiting_ && !(posed && (mask & layers)); };
  auto lookAtBody = [&](const Ref<RigidBody>& ref, uint32_t& layers) {
    RigidBody* body = ref.Get();
    if (!body || !body->Record()->registered) return false;
    BodyRecord& b = *body->Record();
    if (!whole && !flushWaiting_ && Waits(b, mask, posed)) {
      layers = BodyLayers(b);
      return true;
    }
    b.queued = false;
    if (b.teleport) Teleport(b);
    return false;
  };
  auto lookAtCollider = [&](const Ref<Collider>& ref, uint32_t& layers) {
    Collider* collider = ref.Get();
    if (!collider || !collider->Record()->registered) return false;
    ColliderRecord& c = *collider->Record();
    if (!whole && !flushWaiting_ && Waits(c, mask, posed)) {
      layers = BodyLayers(*c.body);
      return true;
    }
    c.queued = false;
    if (c.poseDirty && c.builtScale != collider->GetTransform().LossyScale()) c.shapeDirty = true;
    if (c.shapeDirty || !c.shape) BuildShape(c);
    if (c.attachDirty || NearestBody(*collider) != c.body) Attach(c);
    // A solid part on its body's own object moves with the body and keeps its place in the body's shape: the
    // body's teleport has already placed it.
    if (c.poseDirty && c.inCompound && &c.body->component->GetTransform() == &collider->GetTransform())
      c.poseDirty = false;
    if (c.poseDirty) PlaceCollider(c);
    return false;
  };
  for (;;) {
    // What waits is looked at again, after what is dirty, when the sync wants it all or some of its layers, or
    // after a change to a waiting body: then only the changed ones are looked at while nothing else changes.
    Flush flush = Flush::kNone;
    if (whole || (posed && (mask & waitingLayers_)))
      flush = Flush::kAll;
    else if (flushWaiting_)
      flush = Flush::kChanged;
    flushWaiting_ = false;
    if (dirtyBodies_.empty() && dirtyColliders_.empty() &&
        (flush == Flush::kNone || (!waitingBodies_.Size() && !waitingColliders_.Size()))) {
      if (flush != Flush::kNone) waitingLayers_ = 0;
      break;
    }
    // Bodies first, so that colliders attach to bodies in their current place.
    uint32_t fresh = waitingBodies_.Pass(std::exchange(dirtyBodies_, {}), flush, lookAtBody, ends, staysOn);
    fresh |= waitingColliders_.Pass(std::exchange(dirtyColliders_, {}), flush, lookAtCollider, ends, staysOn);
    if (flush == Flush::kNone)
      waitingLayers_ |= fresh;
    else
      waitingLayers_ = waitingBodies_.Layers() | waitingColliders_.Layers();
    // Only the bodies whose parts or mass changed are weighed again, in the order they joined.
    if (!massDirtyBodies_.empty()) {
      std::vector<BodyRecord*> weigh = std::move(massDirtyBodies_);
      massDirtyBodies_.clear();
      std::sort(weigh.begin(), weigh.end(),
                [](const BodyRecord* x, const BodyRecord* y) { return x->order < y->order; });
      for (BodyRecord* b : weigh) {
        b->massQueued = false;
        if (b->massDirty) UpdateMass(*b);
      }
    }
  }
  BuildWaitingJoints();
}

void Simulation::BuildWaitingJoints() {
  // Joints wait for their bodies; they are tried again only when bodies or joints came or went.
  if (!jointsWaiting_) return;
  jointsWaiting_ = false;
  for (JointRecord* j : joints_)
    if (!j->built) BuildJoint(*j);
}

}  // namespace dusk::physics_detail
