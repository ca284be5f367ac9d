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
};

/// How far the sphere's surface is from a part's, and the way from the part toward the sphere; `known` is false with
/// the sphere's centre on the part's core, where no way out is given.
struct Gap {
  btScalar distance = 0;
  btVector3 normal{0, 0, 0};
  bool known = false;
};

/// To a segment (a sphere's core where a0 == a1) with `reach` around it: the sphere's and the part's radii.
Gap SegmentGap(const btVector3& a0, const btVector3& a1, btScalar reach, const btVector3& centre) {
  const btVector3 out = centre - NearestOnSegment(centre, a0, a1);
  const btScalar length = out.length();
  if (length <= 0) return {};
  return {length - reach, out / length, true};
}

/// To a box's core of half extents `e` at the origin with `reach` around it; from inside the core, by its nearest
/// face.
Gap BoxGap(const btVector3& e, btScalar reach, const btVector3& centre) {
  btVector3 nearest = centre;
  nearest.setMax(-e);
  nearest.setMin(e);
  const btVector3 out = centre - nearest;
  const btScalar length = out.length();
  if (length > 0) return {length - reach, out / length, true};
  int face = 0;
  btScalar depth = e[0] - btFabs(centre[0]);
  for (int axis = 1; axis < 3; ++axis)
    if (e[axis] - btFabs(centre[axis]) < depth) {
      depth = e[axis] - btFabs(centre[axis]);
      face = axis;
    }
  btVector3 normal(0, 0, 0);
  normal[face] = centre[face] < 0 ? -1 : 1;
  return {-depth - reach, normal, true};
}

/// Bullet's conservative advance, on gaps found in closed form where it searches for each: from `p`, along `d` (the
/// part's frame), the sphere moves on by its gap over the speed it closes it at until it is within `kCastTouch`. It
/// finds nothing where the sphere moves away from the part, or would pass the end of the way; one setting out within
/// `kCastTouch` and closing is touching.
template <class GapAt>
void Advance(const btVector3& p, const btVector3& d, const GapAt& gapAt, FirstTouch& touch) {
  constexpr int kMostSteps = 64;  // As Bullet's advance: it gives up after as many.
  Gap gap = gapAt(p);
  if (!gap.known) {
    touch.touching = true;
    return;
  }
  if (-d.dot(gap.normal) <= SIMD_EPSILON) return;
  btScalar lambda = 0;
  for (int step = 1; gap.distance > kCastTouch; ++step) {
    const btScalar closing = -d.dot(gap.normal);
    if (closing <= SIMD_EPSILON) return;
    const btScalar next = lambda + gap.distance / closing;
    if (next > 1 || next <= lambda) return;
    lambda = next;
    gap = gapAt(p + d * lambda);
    if (!gap.known || step > kMostSteps) return;
  }
  if (lambda == 0) {
    touch.touching = true;
  } else if (lambda < touch.fraction) {
    touch.fraction = lambda;
    touch.normal = gap.normal;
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
      if (child.fraction < touch.fraction) {
        touch.fraction = child.fraction;
        touch.normal = childPose.getBasis() * child.normal;
      }
    }
    // The compound's normal is in world space already: its caller takes the pose's basis off.
    touch.normal = pose.getBasis().transpose() * touch.normal;
    return;
  }
  const btVector3 p = pose.invXform(from), d = pose.invXform(to) - p;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
      const btVector3 centre(0, 0, 0);
      Advance(
          p, d, [&](const btVector3& at) { return SegmentGap(centre, centre, reach, at); }, touch);
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = capsule.getHalfHeight();
      const btScalar reach = radius + capsule.getRadius();
      Advance(
          p, d, [&](const btVector3& at) { return SegmentGap(-axis, axis, reach, at); }, touch);
      break;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      const btVector3 e = box.getHalfExtentsWithoutMargin();
      const btScalar reach = radius + box.getMargin();
      Advance(
          p, d, [&](const btVector3& at) { return BoxGap(e, reach, at); }, touch);
      break;
    }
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
