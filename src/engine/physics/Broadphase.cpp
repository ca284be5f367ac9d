#include "engine/physics/Broadphase.h"

#include <utility>

namespace dusk::physics_detail {
namespace {

// Trigger boxes are copied a little larger, so that a trigger moving a little keeps its place in the copy.
constexpr btScalar kTriggerMargin = 0.05f;

/// Offers each quiet object whose box meets a trigger's to the pair cache, whose filter has the last word.
struct QuietTriggerPairs final : btDbvt::ICollide {
  btOverlappingPairCache* pairs = nullptr;
  void Process(const btDbvtNode* quiet, const btDbvtNode* trigger) override {
    pairs->addOverlappingPair(static_cast<btBroadphaseProxy*>(quiet->data),
                              static_cast<btBroadphaseProxy*>(trigger->data));
  }
};

}  // namespace

Broadphase::Broadphase(Classifier classify) : classify_(std::move(classify)), quiet_(&nullPairs_) {
  // Pairs are looked for once a step, over the boxes that moved, rather than at every move: bodies placed by an
  // animation move many times a frame (their character, then each bone), and queries need only the boxes.
  main_.m_deferedcollide = true;
  quiet_.m_deferedcollide = true;
  quiet_.m_gid = kQuietIds;
}

Broadphase::~Broadphase() = default;

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
  const Kind kind = classify_(*static_cast<const btCollisionObject*>(userPtr));
  if (kind == Kind::Quiet)
    return quiet_.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask,
                              dispatcher);
  btBroadphaseProxy* proxy =
      main_.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
  if (kind == Kind::Trigger) {
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    box.Expand(btVector3(kTriggerMargin, kTriggerMargin, kTriggerMargin));
    triggerLeaves_[proxy] = triggers_.insert(box, proxy);
  }
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (IsQuiet(proxy)) {
    // Its pairs with triggers are in the shared cache, which the quiet tree does not know.
    main_.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    quiet_.destroyProxy(proxy, dispatcher);
    return;
  }
  if (auto it = triggerLeaves_.find(proxy); it != triggerLeaves_.end()) {
    triggers_.remove(it->second);
    triggerLeaves_.erase(it);
  }
  main_.destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  if (IsQuiet(proxy)) {
    quiet_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
    return;
  }
  main_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
  if (auto it = triggerLeaves_.find(proxy); it != triggerLeaves_.end()) {
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    triggers_.update(it->second, box, kTriggerMargin);
  }
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  if (IsQuiet(proxy))
    quiet_.getAabb(proxy, aabbMin, aabbMax);
  else
    main_.getAabb(proxy, aabbMin, aabbMax);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
  main_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
  if (searchQuiet_) quiet_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  main_.aabbTest(aabbMin, aabbMax, callback);
  if (searchQuiet_) quiet_.aabbTest(aabbMin, aabbMax, callback);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // The main tree's step also drops the pairs of the shared cache, quiet ones included, whose boxes parted.
  main_.calculateOverlappingPairs(dispatcher);
  btDbvt& quiet = quiet_.m_sets[0];
  quiet.optimizeIncremental(1);
  if (!quiet.m_root || !triggers_.m_root) return;
  QuietTriggerPairs pairs;
  pairs.pairs = main_.getOverlappingPairCache();
  quiet.collideTTpersistentStack(quiet.m_root, triggers_.m_root, pairs);
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  main_.getBroadphaseAabb(aabbMin, aabbMax);
  if (QuietCount() == 0) return;
  btVector3 quietMin, quietMax;
  quiet_.getBroadphaseAabb(quietMin, quietMax);
  if (main_.m_sets[0].empty() && main_.m_sets[1].empty()) {
    aabbMin = quietMin;
    aabbMax = quietMax;
    return;
  }
  aabbMin.setMin(quietMin);
  aabbMax.setMax(quietMax);
}

void Broadphase::resetPool(btDispatcher* dispatcher) {
  main_.resetPool(dispatcher);
  quiet_.resetPool(dispatcher);
}

}  // namespace dusk::physics_detail
