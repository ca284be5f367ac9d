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

/// The point of the segment a-b nearest to `p`.
btVector3 NearestOnSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
  const btVector3 ab = b - a;
  const btScalar length2 = ab.length2();
  return length2 > 0 ? a + ab * btClamped((p - a).dot(ab) / length2, btScalar(0), btScalar(1)) : a;
}

/// The first touch found so far along a cast, and whether the sphere set out touching a part it moves toward.
struct FirstTouch {
  btScalar fraction = 2;
  btVector3 normal{0, 0, 0};
  bool touching = false;

  void Offer(btScalar t, const btVector3& towardSphere) {
    if (t < fraction) {
      fraction = t;
      normal = towardSphere;
    }
  }
  /// A part the sphere's centre sets out `offset` from (its nearest point toward the centre) at `reach` or less:
  /// touching if the sphere moves toward it, passed over if it moves away, as the general cast takes it. False
  /// where the part is further off and must be cast against.
  bool SetsOutOn(const btVector3& offset, btScalar reach, const btVector3& along) {
    const btScalar distance2 = offset.length2();
    const btScalar near = reach + kCastTouch;
    if (distance2 > near * near) return false;
    if (distance2 == 0 || offset.dot(along) < -SIMD_EPSILON) touching = true;
    return true;
  }
};

/// Where the segment p + d t (t in 0..1), setting out outside it, enters the ball at `c` of radius `reach`.
void EnterBall(const btVector3& p, const btVector3& d, const btVector3& c, btScalar reach, FirstTouch& touch) {
  const btVector3 m = p - c;
  const btScalar a = d.length2(), b = m.dot(d), k = m.length2() - reach * reach;
  if (b >= 0 || a <= 0) return;
  const btScalar discriminant = b * b - a * k;
  if (discriminant < 0) return;
  const btScalar t = (-b - btSqrt(discriminant)) / a;
  if (t >= 0 && t <= 1) touch.Offer(t, (m + d * t) / reach);
}

/// Where the segment p + d t enters the capsule of radius `reach` around the segment a0-a1: the first entry into its
/// two balls or into the cylinder between them.
void EnterCapsule(const btVector3& p, const btVector3& d, const btVector3& a0, const btVector3& a1, btScalar reach,
                  FirstTouch& touch) {
  EnterBall(p, d, a0, reach, touch);
  EnterBall(p, d, a1, reach, touch);
  const btVector3 axis = a1 - a0, fromA0 = p - a0;
  const btScalar aa = axis.length2(), ad = axis.dot(d), ap = axis.dot(fromA0), dd = d.length2();
  // Squared distance from the axis times aa, as A t^2 + 2 B t + C; nearly along the axis the balls meet it first.
  const btScalar A = aa * dd - ad * ad, B = aa * fromA0.dot(d) - ap * ad;
  if (A <= btScalar(1e-6) * aa * dd || B >= 0) return;
  const btScalar C = aa * fromA0.length2() - ap * ap - reach * reach * aa;
  const btScalar discriminant = B * B - A * C;
  if (discriminant < 0) return;
  const btScalar t = (-B - btSqrt(discriminant)) / A;
  const btScalar y = ap + ad * t;
  if (t < 0 || t > 1 || y < 0 || y > aa) return;
  const btVector3 centre = p + d * t;
  touch.Offer(t, (centre - (a0 + axis * (y / aa))) / reach);
}

/// Where the segment p + d t enters the box from `lowest` to `highest`, setting out outside it.
void EnterBox(const btVector3& p, const btVector3& d, const btVector3& lowest, const btVector3& highest, int faceAxis,
              FirstTouch& touch) {
  btScalar enter = 0, leave = 1;
  int enteredOn = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0) {
      if (p[axis] < lowest[axis] || p[axis] > highest[axis]) return;
      continue;
    }
    btScalar t0 = (lowest[axis] - p[axis]) / d[axis], t1 = (highest[axis] - p[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enteredOn = axis;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return;
  }
  // Only the box's faces on its own axis are the rounded box's surface; its other faces lie inside.
  if (enteredOn != faceAxis) return;
  btVector3 normal(0, 0, 0);
  normal[faceAxis] = d[faceAxis] < 0 ? 1 : -1;
  touch.Offer(enter, normal);
}

void CastBox(const btBoxShape& box, const btVector3& p, const btVector3& d, btScalar radius, FirstTouch& touch) {
  const btVector3 e = box.getHalfExtentsWithoutMargin();
  const btScalar reach = radius + box.getMargin();
  btVector3 nearest = p;
  nearest.setMax(-e);
  nearest.setMin(e);
  if (touch.SetsOutOn(p - nearest, reach, d)) return;
  // The box rounded by `reach` is three boxes, each grown by it along one axis, and twelve capsules on its edges.
  const btVector3 grown = e + btVector3(reach, reach, reach);
  for (int axis = 0; axis < 3; ++axis) {
    btVector3 half = e;
    half[axis] = grown[axis];
    EnterBox(p, d, -half, half, axis, touch);
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (int corner = 0; corner < 4; ++corner) {
      btVector3 a0, a1;
      a0[axis] = -e[axis];
      a1[axis] = e[axis];
      a0[u] = a1[u] = corner & 1 ? e[u] : -e[u];
      a0[v] = a1[v] = corner & 2 ? e[v] : -e[v];
      EnterCapsule(p, d, a0, a1, reach, touch);
    }
  }
}

bool CanCast(const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE:
    case BOX_SHAPE_PROXYTYPE: return true;
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!CanCast(*compound.getChildShape(i))) return false;
      return true;
    }
    default: return false;
  }
}

/// Casts in the shape's own frame (`p`, `d` in it); the normal found is in it too.
void Cast(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to,
          btScalar radius, FirstTouch& touch) {
  if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes() && !touch.touching; ++i) {
      FirstTouch child;
      const btTransform childPose = pose * compound.getChildTransform(i);
      Cast(*compound.getChildShape(i), childPose, from, to, radius, child);
      touch.touching = child.touching;
      if (child.fraction < touch.fraction) touch.Offer(child.fraction, childPose.getBasis() * child.normal);
    }
    // The compound's normal is in world space already: its caller takes the pose's basis off.
    touch.normal = pose.getBasis().transpose() * touch.normal;
    return;
  }
  const btVector3 p = pose.invXform(from), d = pose.invXform(to) - p;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
      if (!touch.SetsOutOn(p, reach, d)) EnterBall(p, d, btVector3(0, 0, 0), reach, touch);
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = capsule.getHalfHeight();
      const btScalar reach = radius + capsule.getRadius();
      if (!touch.SetsOutOn(p - NearestOnSegment(p, -axis, axis), reach, d))
        EnterCapsule(p, d, -axis, axis, reach, touch);
      break;
    }
    case BOX_SHAPE_PROXYTYPE: CastBox(static_cast<const btBoxShape&>(shape), p, d, radius, touch); break;
    default: break;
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
    btScalar fraction = 0;
    btVector3 normal;  // From b toward the probe.
    const SphereCast cast = CastSphere(*b.getCollisionShape(), b.getWorldTransform(), p.centre - back,
                                       p.centre + travel, p.radius, fraction, normal);
    if (cast == SphereCast::Unsupported) {
      btSphereShape sphere(p.radius);
      btTransform from(btQuaternion::getIdentity(), p.centre - back);
      btTransform to(btQuaternion::getIdentity(), p.centre + travel);
      btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
      btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(&b), b.getCollisionShape(),
                                          b.getWorldTransform(), hit, 0);
      // A probe already in the other object is the plain contacts' to push out.
      if (!hit.hasHit() || hit.m_closestHitFraction <= 0) continue;
      fraction = hit.m_closestHitFraction;
      normal = hit.m_hitNormalWorld;
    } else if (cast != SphereCast::Hit) {
      continue;
    }
    if (normal.dot(travel) >= 0) continue;
    const btVector3 ahead = (travel + back) * fraction - back;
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

SphereCast CastSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                      const btVector3& to, btScalar radius, btScalar& fraction, btVector3& normal) {
  if (!CanCast(shape)) return SphereCast::Unsupported;
  FirstTouch touch;
  Cast(shape, pose, from, to, radius, touch);
  if (touch.touching) return SphereCast::Touching;
  if (touch.fraction > 1) return SphereCast::Miss;
  fraction = touch.fraction;
  normal = (pose.getBasis() * touch.normal).normalized();
  return SphereCast::Hit;
}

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
