#include "engine/physics/PrimitiveContacts.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dusk::physics_detail {
namespace {

// Metres between the cores below which the two count as overlapping: the way out is worked out from the faces and
// edges then, as the nearest points no longer give a direction.
constexpr btScalar kTouching = btScalar(1e-4);
// An edge's way out must be shorter than a face's by this much to be taken (metres), so that a capsule resting on a
// face keeps the face's normal.
constexpr btScalar kEdgeBias = btScalar(1e-5);
// Below this squared sine, a segment counts as parallel to a face or an edge.
constexpr btScalar kParallel = btScalar(1e-8);

/// The squared distance from the segment's point at `t` to the box of half extents `e` at the origin.
btScalar Distance2At(const btVector3& p0, const btVector3& u, const btVector3& e, btScalar t) {
  btScalar d2 = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar x = p0[i] + u[i] * t;
    const btScalar out = x > e[i] ? x - e[i] : x < -e[i] ? -e[i] - x : 0;
    d2 += out * out;
  }
  return d2;
}

/// Where along the segment p0 + t u (t in 0..1) it comes nearest to the box of half extents `e` at the origin. The
/// squared distance is a sum of one quadratic by axis between the points where the segment crosses a face's plane: the
/// least of each piece's minimum is the answer. Of points equally near, the one furthest along is taken.
btScalar NearestAlong(const btVector3& p0, const btVector3& u, const btVector3& e, btScalar& distance2) {
  btScalar cuts[8];
  int n = 0;
  cuts[n++] = 0;
  for (int i = 0; i < 3; ++i) {
    if (u[i] == 0) continue;
    for (const btScalar side : {-e[i], e[i]}) {
      const btScalar t = (side - p0[i]) / u[i];
      if (!(t > 0 && t < 1)) continue;
      int at = n++;  // Kept in order as they come: there are six at most.
      for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  cuts[n++] = 1;
  btScalar best = 1;
  distance2 = std::numeric_limits<btScalar>::infinity();
  for (int k = n - 2; k >= 0; --k) {
    const btScalar from = cuts[k], to = cuts[k + 1];
    const btScalar mid = (from + to) / 2;
    btScalar a = 0, b = 0;  // The piece is a t^2 + 2 b t + const.
    for (int i = 0; i < 3; ++i) {
      const btScalar x = p0[i] + u[i] * mid;
      const btScalar face = x > e[i] ? e[i] : x < -e[i] ? -e[i] : 0;
      if (face == 0) continue;
      a += u[i] * u[i];
      b += u[i] * (p0[i] - face);
    }
    const btScalar t = a > 0 ? btClamped(-b / a, from, to) : to;
    const btScalar d2 = Distance2At(p0, u, e, t);
    if (d2 < distance2) {
      distance2 = d2;
      best = t;
    }
  }
  return best;
}

/// Where along the segment p0 + t u it comes nearest to the segment q0 + s v (both t and s in 0..1).
btScalar NearestToSegment(const btVector3& p0, const btVector3& u, const btVector3& q0, const btVector3& v) {
  const btVector3 r = p0 - q0;
  const btScalar a = u.length2(), e = v.length2(), f = v.dot(r);
  if (a <= kParallel) return 0;
  const btScalar c = u.dot(r);
  if (e <= kParallel) return btClamped(-c / a, btScalar(0), btScalar(1));
  const btScalar b = u.dot(v), denominator = a * e - b * b;
  btScalar t = denominator > kParallel * a * e ? btClamped((b * f - c * e) / denominator, btScalar(0), btScalar(1))
                                               : btClamped(-c / a, btScalar(0), btScalar(1));
  const btScalar s = (b * t + f) / e;
  if (s < 0) t = btClamped(-c / a, btScalar(0), btScalar(1));
  if (s > 1) t = btClamped((b - c) / a, btScalar(0), btScalar(1));
  return t;
}

/// The shortest way the segment p0 + t u gets out of the box of half extents `e` at the origin (the segment overlaps
/// it): the face or the edge of the solid the box sweeps along the segment nearest to the origin. Gives the direction
/// out, how far, and the point of the segment deepest in along it.
void WayOut(const btVector3& p0, const btVector3& u, const btVector3& e, btVector3& direction, btScalar& overlap,
            btVector3& deepest) {
  const btVector3 half = u / 2, centre = p0 + half;
  const btScalar length2 = u.length2();
  overlap = std::numeric_limits<btScalar>::infinity();
  int edge = -1;  // The box axis along the edge, or -1 for a face.
  auto tryAxis = [&](const btVector3& n, int along, btScalar bias) {
    const btScalar s = centre.dot(n);
    const btScalar depth = e.x() * std::fabs(n.x()) + e.y() * std::fabs(n.y()) + e.z() * std::fabs(n.z()) +
                           std::fabs(half.dot(n)) - std::fabs(s);
    if (depth + bias >= overlap) return;
    overlap = depth;
    direction = s >= 0 ? n : -n;
    edge = along;
  };
  for (int i = 0; i < 3; ++i) {
    btVector3 n(0, 0, 0);
    n[i] = 1;
    tryAxis(n, -1, 0);
  }
  for (int i = 0; i < 3; ++i) {
    btVector3 axis(0, 0, 0);
    axis[i] = 1;
    const btVector3 n = half.cross(axis);
    const btScalar n2 = n.length2();
    if (n2 <= kParallel * half.length2()) continue;
    tryAxis(n / btSqrt(n2), i, kEdgeBias);
  }
  btScalar t;
  if (edge >= 0) {
    // The box's edge along that axis on the side the segment leaves by.
    btVector3 corner;
    for (int j = 0; j < 3; ++j) corner[j] = direction[j] >= 0 ? e[j] : -e[j];
    corner[edge] = -e[edge];
    btVector3 along(0, 0, 0);
    along[edge] = 2 * e[edge];
    t = NearestToSegment(p0, u, corner, along);
  } else {
    const btScalar slope = u.dot(direction);
    if (slope * slope <= kParallel * length2)
      t = length2 > 0 ? btClamped(-p0.dot(u) / length2, btScalar(0), btScalar(1)) : 0;
    else
      t = slope > 0 ? 0 : 1;
  }
  deepest = p0 + u * t;
}

/// Spheres or capsules and boxes, either way round: the manifold and the contacts are the ones Bullet's general convex
/// test would give the pair, which this replaces.
class RoundBoxAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                    const btCollisionObjectWrapper* b, bool boxFirst)
      : btActivatingCollisionAlgorithm(info, a, b), boxFirst_(boxFirst) {}

  ~RoundBoxAlgorithm() override {
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
      ownManifold_ = true;
    }
    result->setPersistentManifold(manifold_);
    const btCollisionObjectWrapper* round = boxFirst_ ? b : a;
    const btCollisionObjectWrapper* box = boxFirst_ ? a : b;
    const PrimitiveContact c =
        RoundBoxContact(*static_cast<const btConvexShape*>(round->getCollisionShape()), round->getWorldTransform(),
                        *static_cast<const btBoxShape*>(box->getCollisionShape()), box->getWorldTransform());
    const btScalar threshold = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    if (c.distance < threshold) {
      if (boxFirst_)
        result->addContactPoint(-c.normalOnB, c.pointOnB + c.normalOnB * c.distance, c.distance);
      else
        result->addContactPoint(c.normalOnB, c.pointOnB, c.distance);
    }
    if (ownManifold_) result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
      void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxAlgorithm));
      return new (memory) RoundBoxAlgorithm(info, a, b, m_swapped);
    }
  };

 private:
  btPersistentManifold* manifold_ = nullptr;
  bool ownManifold_ = false;
  bool boxFirst_ = false;
};

// The dispatcher's pool holds algorithms of the sizes of Bullet's own, the general convex one the largest.
static_assert(sizeof(RoundBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm));

}  // namespace

PrimitiveContact RoundBoxContact(const btConvexShape& round, const btTransform& roundPose, const btBoxShape& box,
                                 const btTransform& boxPose) {
  // A sphere is a capsule with no length between its caps.
  btVector3 axis(0, 0, 0);
  btScalar radius;
  if (round.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& capsule = static_cast<const btCapsuleShape&>(round);
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    radius = capsule.getRadius();
  } else {
    radius = static_cast<const btSphereShape&>(round).getRadius();
  }
  // In the box's frame, its core centred on the origin.
  const btVector3 e = box.getHalfExtentsWithoutMargin();
  const btScalar margins = box.getMargin() + radius;
  const btTransform toBox = boxPose.inverseTimes(roundPose);
  const btVector3 p0 = toBox(-axis);
  const btVector3 u = toBox(axis) - p0;
  btScalar distance2;
  const btScalar t = NearestAlong(p0, u, e, distance2);
  const btMatrix3x3& basis = boxPose.getBasis();
  if (distance2 > kTouching * kTouching) {
    const btVector3 onSegment = p0 + u * t;
    btVector3 onBox = onSegment;
    onBox.setMax(-e);
    onBox.setMin(e);
    const btScalar distance = btSqrt(distance2);
    const btVector3 normal = (onSegment - onBox) / distance;
    return {basis * normal, boxPose(onBox + normal * box.getMargin()), distance - margins};
  }
  btVector3 direction, deepest;
  btScalar overlap;
  WayOut(p0, u, e, direction, overlap, deepest);
  const btScalar depth = overlap + margins;
  // The deepest point of the round shape, carried out of the box along the way out, is on the box's surface.
  const btVector3 onRound = deepest - direction * radius;
  return {basis * direction, boxPose(onRound + direction * depth), -depth};
}

void RegisterPrimitiveContacts(btCollisionDispatcher& dispatcher) {
  static RoundBoxAlgorithm::CreateFunc roundFirst, boxFirst;
  boxFirst.m_swapped = true;
  for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundFirst);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxFirst);
  }
}

}  // namespace dusk::physics_detail
