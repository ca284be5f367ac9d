#include "engine/physics/PrimitiveContacts.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <limits>

namespace dusk::physics_detail {
namespace {

// Metres between the cores below which the two count as overlapping, where the nearest points no longer give a
// direction.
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
    const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
    const btCollisionObjectWrapper* round = boxFirst_ ? b : a;
    const btCollisionObjectWrapper* box = boxFirst_ ? a : b;
    const btScalar threshold = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    PrimitiveContact c;
    if (RoundBoxContact(*static_cast<const btConvexShape*>(round->getCollisionShape()), round->getWorldTransform(),
                        *static_cast<const btBoxShape*>(box->getCollisionShape()), box->getWorldTransform(), c)) {
      if (c.distance < threshold) {
        if (boxFirst_)
          result->addContactPoint(-c.normalOnB, c.pointOnB + c.normalOnB * c.distance, c.distance);
        else
          result->addContactPoint(c.normalOnB, c.pointOnB, c.distance);
      }
    } else {
      // The cores overlap: the general test finds the way out, as it did for every pair before.
      btVoronoiSimplexSolver simplex;
      btGjkEpaPenetrationDepthSolver depth;
      btGjkPairDetector gjk(shapeA, shapeB, &simplex, &depth);
      btGjkPairDetector::ClosestPointInput input;
      const btScalar reach = shapeA->getMargin() + shapeB->getMargin() + threshold;
      input.m_maximumDistanceSquared = reach * reach;
      input.m_transformA = a->getWorldTransform();
      input.m_transformB = b->getWorldTransform();
      gjk.getClosestPoints(input, *result, nullptr);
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

bool RoundBoxContact(const btConvexShape& round, const btTransform& roundPose, const btBoxShape& box,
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
  if (distance2 <= kTouching * kTouching) return false;
  const btVector3 onSegment = p0 + u * t;
  btVector3 onBox = onSegment;
  onBox.setMax(-e);
  onBox.setMin(e);
  const btScalar distance = btSqrt(distance2);
  const btVector3 normal = (onSegment - onBox) / distance;
  out = {boxPose.getBasis() * normal, boxPose(onBox + normal * box.getMargin()), distance - box.getMargin() - radius};
  return true;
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
