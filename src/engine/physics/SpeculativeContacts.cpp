#include "engine/physics/SpeculativeContacts.h"

#include <algorithm>

namespace dusk::physics_detail {
namespace {

// The sweep covers this share of the step's travel beyond it: forces and joints may speed a part up in the step.
constexpr btScalar kLead = 1.5f;
// Largest radius of a box's corner spheres, metres: a corner meeting the ground first may sink by 0.73 of it.
constexpr btScalar kCornerRadius = 0.02f;
// m added to the reach of a sweep before it is passed over for missing the other object: more than the cast's
// rounding.
constexpr btScalar kMeetSlack = 0.01f;

struct Probe {
  btVector3 centre;  ///< World.
  btScalar radius;
};

/// Spheres inside a convex shape that reach its extremes, in world space.
void Probes(const btCollisionShape& shape, const btTransform& pose, std::vector<Probe>& out) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      out.push_back({pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()});
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = capsule.getHalfHeight();
      out.push_back({pose(axis), capsule.getRadius()});
      out.push_back({pose(-axis), capsule.getRadius()});
      break;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      const btScalar r = std::min({kCornerRadius, half.x(), half.y(), half.z()});
      const btVector3 inset = half - btVector3(r, r, r);
      for (int i = 0; i < 8; ++i)
        out.push_back({pose(btVector3(i & 1 ? inset.x() : -inset.x(), i & 2 ? inset.y() : -inset.y(),
                                      i & 4 ? inset.z() : -inset.z())),
                       r});
      break;
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        Probes(*compound.getChildShape(i), pose * compound.getChildTransform(i), out);
      break;
    }
    default: break;
  }
}

btVector3 PointVelocity(const btRigidBody* body, const btVector3& point) {
  return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

/// Whether the segment from `from` to `to` meets the box; a segment wholly inside meets it.
bool SegmentMeetsBox(const btVector3& from, const btVector3& to, const btVector3& lowest, const btVector3& highest) {
  btScalar enter = 0, leave = 1;
  const btVector3 along = to - from;
  for (int axis = 0; axis < 3; ++axis) {
    if (along[axis] == 0) {
      if (from[axis] < lowest[axis] || from[axis] > highest[axis]) return false;
      continue;
    }
    btScalar t0 = (lowest[axis] - from[axis]) / along[axis], t1 = (highest[axis] - from[axis]) / along[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

/// The squared distance between the segments p0-p1 and q0-q1.
btScalar SegmentsDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
  const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  constexpr btScalar kPoint = btScalar(1e-12);
  btScalar s = 0, t = 0;
  if (a <= kPoint && e <= kPoint) return r.length2();
  if (a <= kPoint) {
    t = btClamped(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= kPoint) {
      s = btClamped(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2), denominator = a * e - b * b;
      s = denominator > 0 ? btClamped((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = btClamped(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = btClamped((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

/// Whether a sphere of `radius` carried from `from` to `to` can meet the shape: false only where it plainly cannot,
/// by the shape's own form for the round ones and by its box with margins for the rest, each widened by `slack`
/// (more than the cast's rounding).
bool MayMeet(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to,
             btScalar radius, btScalar slack) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius() + slack;
      const btVector3& centre = pose.getOrigin();
      return SegmentsDistance2(from, to, centre, centre) <= reach * reach;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = capsule.getHalfHeight();
      const btScalar reach = radius + capsule.getRadius() + slack;
      return SegmentsDistance2(from, to, pose(-axis), pose(axis)) <= reach * reach;
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (MayMeet(*compound.getChildShape(i), pose * compound.getChildTransform(i), from, to, radius, slack))
          return true;
      return false;
    }
    default: {
      btVector3 lowest, highest;
      shape.getAabb(pose, lowest, highest);
      const btVector3 reach(radius + slack, radius + slack, radius + slack);
      return SegmentMeetsBox(from, to, lowest - reach, highest + reach);
    }
  }
}

/// Sweeps `a`'s probes, moving as `a` does relative to `b`, against `b` as it stands.
void Sweep(btCollisionDispatcher& dispatcher, const btCollisionObject& a, const btRigidBody* bodyA,
           const btCollisionObject& b, const btRigidBody* bodyB, btScalar dt, std::vector<btPersistentManifold*>& out) {
  thread_local std::vector<Probe> probes;
  probes.clear();
  Probes(*a.getCollisionShape(), a.getWorldTransform(), probes);
  for (const Probe& p : probes) {
    const btVector3 travel = (PointVelocity(bodyA, p.centre) - PointVelocity(bodyB, p.centre)) * (kLead * dt);
    if (travel.length2() < btScalar(kSpeculativeSpeed * dt * kSpeculativeSpeed * dt)) continue;
    // The sweep starts a radius back, so that a probe touching now is met too: the ground must take a part that
    // arrives at its speed on all its corners, not on the one that the plain contacts found first.
    const btVector3 back = travel.normalized() * p.radius;
    // The cast is the costly part of a crowd's step: it is not made for a sphere that cannot reach `b`.
    if (!MayMeet(*b.getCollisionShape(), b.getWorldTransform(), p.centre - back, p.centre + travel, p.radius,
                 kMeetSlack))
      continue;
    btSphereShape sphere(p.radius);
    btTransform from(btQuaternion::getIdentity(), p.centre - back), to(btQuaternion::getIdentity(), p.centre + travel);
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(&b), b.getCollisionShape(),
                                        b.getWorldTransform(), hit, 0);
    // A probe already in the other object is the plain contacts' to push out.
    if (!hit.hasHit() || hit.m_closestHitFraction <= 0) continue;
    const btVector3 normal = hit.m_hitNormalWorld;  // From b toward the probe.
    if (normal.dot(travel) >= 0) continue;
    const btVector3 ahead = (travel + back) * hit.m_closestHitFraction - back;
    const btVector3 onA = p.centre - normal * p.radius;
    btScalar gap = -ahead.dot(normal);
    btVector3 onB = onA + ahead;
    if (gap < 0) {  // Touching already, within the back-off: it may approach no further.
      gap = 0;
      onB = onA;
    }
    btPersistentManifold* m = dispatcher.getNewManifold(&a, &b);
    btManifoldPoint point(a.getWorldTransform().invXform(onA), b.getWorldTransform().invXform(onB), normal, gap);
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = onB;
    point.m_combinedFriction = btSqrt(a.getFriction() * b.getFriction());
    point.m_combinedRestitution = 0;
    m->addManifoldPoint(point, true);
    out.push_back(m);
  }
}

}  // namespace

void AddSpeculativeContacts(btCollisionDispatcher& dispatcher, const btCollisionObject& a, bool sweepA,
                            const btCollisionObject& b, bool sweepB, btScalar dt,
                            std::vector<btPersistentManifold*>& out) {
  const btRigidBody* ra = btRigidBody::upcast(&a);
  const btRigidBody* rb = btRigidBody::upcast(&b);
  const bool movesA = sweepA && ra && !ra->isStaticOrKinematicObject() && ra->isActive();
  const bool movesB = sweepB && rb && !rb->isStaticOrKinematicObject() && rb->isActive();
  const btScalar least = kSpeculativeSpeed * kSpeculativeSpeed;
  auto fast = [&](const btRigidBody* body) {
    const btScalar reach = body->getCollisionShape()->getAngularMotionDisc();
    const btScalar speed = body->getLinearVelocity().length() + body->getAngularVelocity().length() * reach;
    return speed * speed >= least;
  };
  if (movesA && fast(ra)) Sweep(dispatcher, a, ra, b, rb, dt, out);
  if (movesB && fast(rb)) Sweep(dispatcher, b, rb, a, ra, dt, out);
}

}  // namespace dusk::physics_detail
