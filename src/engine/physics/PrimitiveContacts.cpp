#include "engine/physics/PrimitiveContacts.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <cmath>
#include <limits>

namespace dusk::physics_detail {
namespace {

// Metres between the cores below which the two count as overlapping, where the nearest points no longer give a
// direction: the way out does.
constexpr btScalar kTouching = btScalar(1e-4);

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

/// The way out of the box of half extents `e` at the origin for the segment p0 + t u (t in 0..1) that reaches into it:
/// the direction to push the segment (`normal`), how far it reaches in along it (`depth`) and the point of the box's
/// surface it presses on (`onBox`). Every point of the segment less every point of the box makes the box swept along
/// the segment, whose faces lie across the box's axes and across each axis crossed with the segment; the origin is in
/// it, and its nearest face gives the least push that parts the two. The push's depth across a face of normal n is how
/// far the box reaches along n beyond the segment's lowest point along it.
void WayOut(const btVector3& p0, const btVector3& u, const btVector3& e, btVector3& normal, btScalar& depth,
            btVector3& onBox) {
  const btVector3 p1 = p0 + u;
  auto reach = [&e](const btVector3& n) {
    return e.x() * std::fabs(n.x()) + e.y() * std::fabs(n.y()) + e.z() * std::fabs(n.z());
  };
  depth = std::numeric_limits<btScalar>::infinity();
  int across = -1;  // The axis the segment is crossed with for the nearest face; -1 for a face of the box.
  auto consider = [&](const btVector3& n, int axis) {
    for (const btScalar side : {btScalar(1), btScalar(-1)}) {
      const btVector3 m = n * side;
      const btScalar d = reach(m) - btMin(p0.dot(m), p1.dot(m));
      if (d < depth) {
        depth = d;
        normal = m;
        across = axis;
      }
    }
  };
  for (int i = 0; i < 3; ++i) {
    btVector3 axis(0, 0, 0);
    axis[i] = 1;
    consider(axis, -1);
  }
  const btScalar length2 = u.length2();
  for (int i = 0; i < 3 && length2 > 0; ++i) {
    btVector3 axis(0, 0, 0);
    axis[i] = 1;
    const btVector3 n = u.cross(axis);
    // A segment along the axis makes no face across it.
    if (n.length2() > btScalar(1e-8) * length2) consider(n.normalized(), i);
  }
  btScalar t;
  if (across >= 0) {
    // Across an edge of the box, along the axis, and the segment: where the segment passes nearest to that edge.
    btVector3 corner;
    for (int j = 0; j < 3; ++j) corner[j] = j == across ? 0 : normal[j] > 0 ? e[j] : -e[j];
    const btVector3 w = p0 - corner;
    const btScalar denominator = length2 - u[across] * u[across];
    t = btClamped((u[across] * w[across] - u.dot(w)) / denominator, btScalar(0), btScalar(1));
  } else {
    // On a face: the segment's lowest point over it; of a segment lying level with it, the furthest along over it.
    btScalar from = 0, to = 1;
    for (int j = 0; j < 3; ++j) {
      if (normal[j] != 0 || u[j] == 0) continue;
      const btScalar x = (-e[j] - p0[j]) / u[j], y = (e[j] - p0[j]) / u[j];
      from = btMax(from, btMin(x, y));
      to = btMin(to, btMax(x, y));
    }
    const btScalar rise = u.dot(normal);
    constexpr btScalar kLevel = btScalar(1e-5);  // m: ends this near along the normal lie level.
    t = btFabs(rise) <= kLevel ? to : rise > 0 ? from : to;
    t = btClamped(t, btScalar(0), btScalar(1));
  }
  const btVector3 onSegment = p0 + u * t;
  onBox = onSegment + normal * (reach(normal) - onSegment.dot(normal));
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
    const btScalar threshold = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    PrimitiveContact c;
    RoundBoxContact(*static_cast<const btConvexShape*>(round->getCollisionShape()), round->getWorldTransform(),
                    *static_cast<const btBoxShape*>(box->getCollisionShape()), box->getWorldTransform(), c);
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

void RoundBoxContact(const btConvexShape& round, const btTransform& roundPose, const btBoxShape& box,
                     const btTransform& boxPose, PrimitiveContact& out) {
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
  const btTransform toBox = boxPose.inverseTimes(roundPose);
  const btVector3 p0 = toBox(-axis);
  const btVector3 u = toBox(axis) - p0;
  btScalar distance2;
  const btScalar t = NearestAlong(p0, u, e, distance2);
  if (distance2 <= kTouching * kTouching) {
    btVector3 normal, onBox;
    btScalar depth;
    WayOut(p0, u, e, normal, depth, onBox);
    out = {boxPose.getBasis() * normal, boxPose(onBox + normal * box.getMargin()), -depth - box.getMargin() - radius};
    return;
  }
  const btVector3 onSegment = p0 + u * t;
  btVector3 onBox = onSegment;
  onBox.setMax(-e);
  onBox.setMin(e);
  const btScalar distance = btSqrt(distance2);
  const btVector3 normal = (onSegment - onBox) / distance;
  out = {boxPose.getBasis() * normal, boxPose(onBox + normal * box.getMargin()), distance - box.getMargin() - radius};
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
