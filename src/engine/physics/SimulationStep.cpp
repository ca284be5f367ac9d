// The physics step: drag and drives, the solver, writing poses back, contacts and interpolation.

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/SpeculativeContacts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dusk::physics_detail {
namespace {

// Contacts closer than this count as touching for collisions, metres; triggers need an actual overlap.
constexpr float kTouchDistance = 0.01f;

/// How many transforms the body's object hangs below.
int Depth(const BodyRecord& b) {
  int d = 0;
  // A root object gives 0, one hanging two transforms down gives 2. Sorting by this number puts a
  // parent before what hangs below it.
  for (const Transform* p = b.component->GetTransform().Parent(); p; p = p->Parent()) ++d;
  return d;
}

// Writes a body's world pose as Transform::SetPose does. The bodies of a rig hang from one another and are written
// parents first, each after reading only its parent's pose, written already: one writer for them all tells each
// watched transform below once, at the first write above it, rather than once for every body over it.
void WritePose(LocalPoseWriter& writer, Transform& t, Vec3 position, Quat rotation) {
  // The local pose is worked out from the parent's present world pose, so a parent body written
  // after its child would carry the child off its simulated place.
  if (const Transform* parent = t.Parent())
    writer.Write(t, Vec3(parent->WorldToLocal() * Vec4(position, 1.0f)), Inverse(parent->Rotation()) * rotation);
  else
    writer.Write(t, position, rotation);
}

}  // namespace

// The smaller slot goes to the high half, so both orders of a pair give one key: slots 7 and 3
// give (3 << 32) | 7 either way.
uint64_t Simulation::PairKey(const Collider& a, const Collider& b) {
  uint64_t x = a.HandleSlot(), y = b.HandleSlot();
  if (x > y) std::swap(x, y);
  return (x << 32) | y;
}

bool Simulation::Ignored(const ColliderRecord& a, const ColliderRecord& b) const {
  // A rig's part ignores a score of others: the shorter list is read through faster than the set is looked in.
  constexpr size_t kReadThrough = 32;
  // Each ignored pair stands in both lists, so either one answers alone. With 5 and 200 entries
  // the 5 are read through; with 40 and 200 the set is asked.
  const ColliderRecord& fewer = a.ignoring.size() <= b.ignoring.size() ? a : b;
  const ColliderRecord& other = &fewer == &a ? b : a;
  if (fewer.ignoring.size() <= kReadThrough)
    return std::find(fewer.ignoring.begin(), fewer.ignoring.end(), &other) != fewer.ignoring.end();
  return ignored.count(PairKey(*a.collider, *b.collider)) > 0;
}

// Keeps the set of keys and the two colliders' lists in step. A pair already ignored stops at the
// failed insert, so no list holds an entry twice, and a collider paired with itself is listed
// once.
void Simulation::Ignore(const Collider& a, const Collider& b, bool ignore) {
  ColliderRecord& x = *a.Record();
  ColliderRecord& y = *b.Record();
  if (ignore) {
    if (!ignored.insert(PairKey(a, b)).second) return;
    x.ignoring.push_back(&y);
    if (&x != &y) y.ignoring.push_back(&x);
  } else if (ignored.erase(PairKey(a, b))) {
    std::erase(x.ignoring, &y);
    std::erase(y.ignoring, &x);
  }
}

// Clears both sides of each pair: the other colliders' lists hold plain pointers to this record,
// which would dangle once it is gone. The keys come from the collider's handle slot, so it must
// still have that slot here.
void Simulation::ForgetIgnored(const Collider& c) {
  ColliderRecord& r = *c.Record();
  for (ColliderRecord* other : r.ignoring) {
    ignored.erase(PairKey(c, *other->collider));
    // Erasing from the collider's own list here would change the list the loop is walking.
    if (other != &r) std::erase(other->ignoring, &r);
  }
  r.ignoring.clear();
}

// Finds the collider behind a Bullet object: directly for a collider's own object, through the
// child index for a body. Null means there is no single answer, and callers must allow for it.
ColliderRecord* Simulation::ColliderOf(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
  if (b->children.empty()) return nullptr;
  // With parts present, a shape other than the compound is the lone centred part that
  // RefreshBodyShape put in its place, so the child index says nothing.
  if (b->rb->getCollisionShape() != b->compound.get()) return b->children[0];
  if (childIndex >= 0 && childIndex < b->compound->getNumChildShapes())
    return static_cast<ColliderRecord*>(b->compound->getChildShape(childIndex)->getUserPointer());
  // With several parts and no usable index (callers pass -1 for the whole object) the part can't
  // be told.
  return b->children.size() == 1 ? b->children[0] : nullptr;
}

// Decides by the kind of the two sides alone, whichever comes first; layers and ignored pairs are
// asked separately. The answer rests on state such as pushes and DetectCollisions, so a change of
// those has to have the pairs filtered again, as Readd does.
bool Simulation::Pairable(const btCollisionObject* a, const btCollisionObject* b) const {
  struct Side {
    const BodyRecord* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
  };
  auto side = [](const btCollisionObject* o, Side& s) {
    if (o->getUserIndex() == kBodyObject) {
      s.body = static_cast<const BodyRecord*>(o->getUserPointer());
      s.dynamic = s.body->Dynamic();
      return !s.body->children.empty() && s.body->component->DetectCollisions();
    }
    if (o->getUserIndex() != kColliderObject) return false;
    const auto* c = static_cast<const ColliderRecord*>(o->getUserPointer());
    s.body = c->body;
    s.trigger = c->Trigger();
    return !c->body || c->body->component->DetectCollisions();
  };
  Side sa, sb;
  if (!side(a, sa) || !side(b, sb)) return false;
  if (sa.body && sa.body == sb.body) return false;
  // A trigger needs a body on at least one side, which may be kinematic: two colliders without
  // bodies are not paired.
  if (sa.trigger || sb.trigger) return sa.body || sb.body;
  // A simulated body meets statics, other simulated bodies and the kinematic bodies that push.
  auto meets = [](const Side& mover, const Side& other) {
    return mover.dynamic && (!other.body || other.dynamic || other.body->pushes);
  };
  return meets(sa, sb) || meets(sb, sa);
}

// Answers only where each side comes down to one collider. A body of several parts gives false
// here, and its ignored parts are sorted out point by point in FilterAndCollectContacts.
bool Simulation::IgnoredPair(const btCollisionObject* a, const btCollisionObject* b) const {
  if (ignored.empty()) return false;
  const ColliderRecord* ca = ColliderOf(a, -1);
  const ColliderRecord* cb = ColliderOf(b, -1);
  return ca && cb && Ignored(*ca, *cb);
}

bool Simulation::LayersMeet(const btCollisionObject* a, const btCollisionObject* b) const {
  auto layers = [](const btCollisionObject* o) -> uint32_t {
    if (o->getUserIndex() == kColliderObject)
      return 1u << static_cast<const ColliderRecord*>(o->getUserPointer())->Layer();
    if (o->getUserIndex() == kBodyObject) return BodyLayers(*static_cast<const BodyRecord*>(o->getUserPointer()));
    return 0;
  };
  uint32_t reach = 0;
  // Each round takes the lowest set bit and clears it: layers 0b101 visit masks 0 and 2. For a
  // body of several layers one meeting layer is enough, so single contact points still need their
  // own layer check.
  for (uint32_t bits = layers(a); bits; bits &= bits - 1) reach |= layerMasks[std::countr_zero(bits)];
  return (reach & layers(b)) != 0;
}

// Adds contacts ahead of touch for bodies held by limit joints to other bodies, the ones
// BuildJoint counts in links. Only such a side is swept, and a pair without one is left to the
// plain contacts.
void Simulation::Speculate(const btCollisionObject& a, const btCollisionObject& b, btScalar dt) {
  auto jointed = [](const btCollisionObject& o) {
    return o.getUserIndex() == kBodyObject && static_cast<const BodyRecord*>(o.getUserPointer())->links > 0;
  };
  const bool sweepA = jointed(a), sweepB = jointed(b);
  if ((!sweepA && !sweepB) || !dispatcher_->needsCollision(&a, &b) || !dispatcher_->needsResponse(&a, &b)) return;
  // Marks where this pair's manifolds begin, so that the friction below is set on them and not on
  // those of earlier pairs.
  const size_t first = speculative_.size();
  AddSpeculativeContacts(*dispatcher_, a, sweepA, b, sweepB, dt, speculative_);
  if (speculative_.size() == first) return;
  // Friction by the colliders, as the plain contacts take it; a body of several parts keeps Bullet's.
  const ColliderRecord* ca = ColliderOf(&a, -1);
  const ColliderRecord* cb = ColliderOf(&b, -1);
  if (!ca || !cb) return;
  const Collider& x = *ca->collider;
  const Collider& y = *cb->collider;
  const float friction = Collider::Combined(x.Friction(), x.FrictionCombine(), y.Friction(), y.FrictionCombine());
  for (size_t i = first; i < speculative_.size(); ++i)
    speculative_[i]->getContactPoint(0).m_combinedFriction = friction;
}

// These manifolds serve one step only. Clearing the list with them keeps the next step from
// releasing them a second time.
void Simulation::ReleaseSpeculative() {
  for (btPersistentManifold* m : speculative_) dispatcher_->releaseManifold(m);
  speculative_.clear();
}

bool Simulation::Visible(const ColliderRecord& c, uint32_t mask, bool triggers) const {
  if (!c.registered || !(mask & (1u << c.Layer()))) return false;
  if (!triggers && c.Trigger()) return false;
  return !c.body || c.body->component->DetectCollisions();
}

void Simulation::FilterAndCollectContacts() {
  touchingNow_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    // Walks backwards because removing a point moves the last one into its slot; going forwards
    // would skip that one.
    for (int p = m->getNumContacts() - 1; p >= 0; --p) {
      btManifoldPoint& pt = m->getContactPoint(p);
      ColliderRecord* a = ColliderOf(m->getBody0(), pt.m_index0);
      ColliderRecord* b = ColliderOf(m->getBody1(), pt.m_index1);
      if (!a || !b || !(layerMasks[a->Layer()] & (1u << b->Layer())) || Ignored(*a, *b)) {
        m->removeContactPoint(p);
        continue;
      }
      const bool trigger = a->Trigger() || b->Trigger();
      // A solid pair 0.005 m apart counts as touching, a trigger pair at that distance does not.
      // The point stays in the manifold for the solver either way.
      if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
      Touch touch{a->collider, b->collider, trigger, FromBt(pt.getPositionWorldOnB()), FromBt(pt.m_normalWorldOnB)};
      // The first point found stands for the whole pair, so two colliders touching at four points
      // still make one event.
      touchingNow_.try_emplace(PairKey(*a->collider, *b->collider), touch);
    }
  }
}

void Simulation::PreStep(float dt) {
  for (BodyRecord* b : bodies_) {
    if (!b->Dynamic()) continue;
    RigidBody& body = *b->component;
    btRigidBody& rb = *b->rb;
    // The clamp keeps strong drag from turning the motion round: drag 2 at dt 0.02 keeps 0.96 of
    // the speed, while drag 60 would give -0.2 and stops the body instead.
    if (body.Drag() > 0) rb.setLinearVelocity(rb.getLinearVelocity() * Clamp01(1 - body.Drag() * dt));
    btVector3 w = rb.getAngularVelocity();
    if (body.AngularDrag() > 0) w *= Clamp01(1 - body.AngularDrag() * dt);
    float limit = body.MaxAngularVelocity();
    // Shortens the spin to the limit and keeps its axis; a spin of 14 under a limit of 7 is
    // halved.
    if (w.length2() > limit * limit) w *= limit / w.length();
    rb.setAngularVelocity(w);
  }
}

void Simulation::Step(float dt) {
  // Set before the solver runs, since the limit constraints hold a reference to this value and
  // predict their spin with it.
  stepSeconds_ = dt;
  Sync();
  PreStep(dt);
  // Zero substeps makes Bullet advance by the whole dt in one go, with no time kept over for a
  // later call.
  world_->stepSimulation(dt, 0, dt);
  ReleaseSpeculative();
  WriteBack();
  // A pair that turned from trigger to solid (or back) leaves as the one and enters as the other.
  auto same = [](const std::unordered_map<uint64_t, Touch>& pairs, uint64_t key, const Touch& touch) {
    auto it = pairs.find(key);
    return it != pairs.end() && it->second.trigger == touch.trigger;
  };
  // Exits are found by comparing last step's pairs with this step's and are queued before all
  // enters and stays. The events wait in events_ until SendContacts.
  for (auto& [key, touch] : touching_)
    if (!same(touchingNow_, key, touch)) events_.push_back({touch, Event::Exit});
  for (auto& [key, touch] : touchingNow_)
    events_.push_back({touch, same(touching_, key, touch) ? Event::Stay : Event::Enter});
  // This step's pairs become the ones the next step compares with; doing so before the loops above
  // would lose the exits.
  std::swap(touching_, touchingNow_);
  touchingNow_.clear();
}

void Simulation::WriteBack() {
  // Sleeping bodies have not moved: their transforms already show their poses.
  for (BodyRecord* b : bodies_)
    if (!b->rb->isActive()) {
      // Otherwise a body just fallen asleep would go on being shown between its last two poses.
      b->previousPosition = b->currentPosition;
      b->previousRotation = b->currentRotation;
    }
  std::vector<BodyRecord*> order;
  for (BodyRecord* b : bodies_)
    if (b->Dynamic() && b->rb->isActive()) {
      b->depth = Depth(*b);
      order.push_back(b);
    }
  std::stable_sort(order.begin(), order.end(), [](auto* x, auto* y) { return x->depth < y->depth; });
  writingBack_ = true;
  LocalPoseWriter writer;
  for (BodyRecord* b : order) {
    Vec3 position;
    Quat rotation;
    b->ObjectPose(position, rotation);
    // The old current pose must be saved before it is overwritten, as interpolation runs between
    // these two.
    b->previousPosition = b->currentPosition;
    b->previousRotation = b->currentRotation;
    b->currentPosition = position;
    b->currentRotation = rotation;
    // The transform now shows the simulated pose itself, so Teleport takes a write after this as a
    // whole new pose.
    b->showing = false;
    WritePose(writer, b->component->GetTransform(), position, rotation);
  }
  writingBack_ = false;
}

// Shows poses between the last two steps without touching the simulated ones: for x going from 1
// to 2, alpha 0.25 shows 1.25. A body with a teleport pending is left out, or the pose written to
// its transform would be lost before it is read.
void Simulation::ShowInterpolated(float alpha) {
  std::vector<BodyRecord*> order;
  for (BodyRecord* b : bodies_)
    if (b->Dynamic() && b->component->Interpolate() && !b->teleport) {
      // A body asleep since the last write back may have been hung elsewhere meanwhile.
      b->depth = Depth(*b);
      order.push_back(b);
    }
  std::stable_sort(order.begin(), order.end(), [](auto* x, auto* y) { return x->depth < y->depth; });
  writingBack_ = true;
  LocalPoseWriter writer;
  for (BodyRecord* b : order) {
    // Kept so that Teleport can tell which part of a later write differs from what was shown.
    b->shownPosition = Lerp(b->previousPosition, b->currentPosition, alpha);
    b->shownRotation = Slerp(b->previousRotation, b->currentRotation, alpha);
    b->showing = true;
    WritePose(writer, b->component->GetTransform(), b->shownPosition, b->shownRotation);
  }
  writingBack_ = false;
}

namespace {

// Tells the handlers on one side of a pair. Kind 0 is enter, 1 stay and 2 exit, which Event's
// kinds must match.
void Deliver(Collider& self, Collider& other, const Touch& touch, int kind, bool selfIsA) {
  Collision info;
  info.collider = &other;
  info.body = other.AttachedBody();
  if (kind != 2) {
    info.point = touch.point;
    // The stored normal points from the second collider towards the first; flipping it for the
    // second makes it point towards self for both.
    info.normal = selfIsA ? touch.normal : -touch.normal;
  }
  RigidBody* own = self.AttachedBody();
  // The other side's velocity less our own at the contact: falling at 3 m/s onto a collider
  // without a body gives 3 m/s upwards.
  if (info.body) info.relativeVelocity += info.body->PointVelocity(info.point);
  if (own) info.relativeVelocity -= own->PointVelocity(info.point);

  std::vector<ContactHandler*> handlers;
  self.Owner().GetComponents(handlers);
  // A collider on a child object also reports to its body's object. When both are one object this
  // is skipped, or its handlers would be called twice.
  if (own && &own->Owner() != &self.Owner()) own->Owner().GetComponents(handlers);
  std::vector<Ref<Component>> refs;
  for (ContactHandler* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
  Ref<Collider> selfRef(&self), otherRef(&other);
  for (size_t i = 0; i < handlers.size(); ++i) {
    Component* c = refs[i].Get();
    // Looked at again before every call, as an earlier handler may have destroyed or disabled this
    // one or either collider.
    if (!c || !c->IsActiveAndEnabled() || !selfRef || !otherRef) continue;
    ContactHandler& h = *handlers[i];
    try {
      if (touch.trigger) {
        if (kind == 0) h.OnTriggerEnter(self, other);
        if (kind == 1) h.OnTriggerStay(self, other);
        if (kind == 2) h.OnTriggerExit(self, other);
      } else {
        if (kind == 0) h.OnCollisionEnter(self, info);
        if (kind == 2) h.OnCollisionExit(self, info);
      }
    } catch (const std::exception& e) {
      // A handler that throws is reported and the loop goes on, so the others still hear of the
      // contact.
      World::Get().ReportException(c->Name() + " contact handler", &e);
    }
  }
}

}  // namespace

void Simulation::SendContacts() {
  // Taken out first, so that events queued while handlers run wait for the next call and do not
  // disturb this loop.
  auto events = std::move(events_);
  events_.clear();
  for (const Event& e : events) {
    Collider* a = e.touch.a.Get();
    Collider* b = e.touch.b.Get();
    if (!e.touch.trigger && e.kind == Event::Stay) continue;
    // A side switched off by an earlier handler stays silent.
    if (!a || !b || !a->Record()->registered || !b->Record()->registered) continue;
    Deliver(*a, *b, e.touch, e.kind, true);
    // Asked again because the first side's handlers may have switched either collider off.
    if (a->Record()->registered && b->Record()->registered) Deliver(*b, *a, e.touch, e.kind, false);
  }
}

}  // namespace dusk::physics_detail
