#include "engine/physics/Broadphase.h"

#include <utility>

namespace dusk::physics_detail {
namespace {

// Trigger boxes are copied a little larger, so that a trigger moving a little keeps its place in the copy.
constexpr btScalar kTriggerMargin = 0.05f;

/// The box a pairing tree keeps for the object: its own box as it joined or was last placed, grown by the tree's
/// margin as it moves, and tight again once it rests.
const btDbvtVolume& PairingBox(const btBroadphaseProxy* proxy) {
  return static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
}

bool SameBox(const btDbvtVolume& a, const btDbvtVolume& b) {
  const btVector3 &aMin = a.Mins(), &aMax = a.Maxs(), &bMin = b.Mins(), &bMax = b.Maxs();
  return aMin.x() == bMin.x() && aMin.y() == bMin.y() && aMin.z() == bMin.z() && aMax.x() == bMax.x() &&
         aMax.y() == bMax.y() && aMax.z() == bMax.z();
}

/// Offers each quiet object whose box meets a trigger's to the pair cache, whose filter has the last word.
struct QuietTriggerPairs final : btDbvt::ICollide {
  btOverlappingPairCache* pairs = nullptr;
  void Process(const btDbvtNode* quiet, const btDbvtNode* trigger) override {
    pairs->addOverlappingPair(static_cast<btBroadphaseProxy*>(quiet->data),
                              static_cast<btBroadphaseProxy*>(trigger->data));
  }
};

/// Hands each query leaf a ray or box meets to the query's callback.
struct QueryLeaves final : btDbvt::ICollide {
  explicit QueryLeaves(btBroadphaseAabbCallback& to) : callback(to) {}
  btBroadphaseAabbCallback& callback;
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

}  // namespace

Broadphase::Broadphase(Classifier classify, KeyReader keyOf)
    : classify_(std::move(classify)), quiet_(&nullPairs_), keyOf_(std::move(keyOf)) {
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
  btBroadphaseProxy* proxy = kind == Kind::Quiet
                                 ? quiet_.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                      collisionFilterMask, dispatcher)
                                 : main_.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                     collisionFilterMask, dispatcher);
  PlaceQueryLeaf(proxy);
  if (kind == Kind::Trigger) {
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    box.Expand(btVector3(kTriggerMargin, kTriggerMargin, kTriggerMargin));
    LeafOf(proxy).trigger = triggers_.insert(box, proxy);
  }
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  btDbvtNode* trigger = nullptr;
  if (object->getUserIndex3() >= 0) {
    QueryLeaf& leaf = LeafOf(proxy);
    trigger = leaf.trigger;
    RemoveQueryLeaf(leaf);
    leaf.trigger = nullptr;
    freeQueryLeaves_.push_back(object->getUserIndex3());
    object->setUserIndex3(-1);
  }
  if (IsQuiet(proxy)) {
    // Its pairs with triggers are in the shared cache, which the quiet tree does not know.
    main_.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    quiet_.destroyProxy(proxy, dispatcher);
    return;
  }
  if (trigger) triggers_.remove(trigger);
  main_.destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  if (IsQuiet(proxy)) {
    quiet_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
    MatchQueryLeaf(LeafOf(proxy), proxy);
    return;
  }
  main_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
  QueryLeaf& leaf = LeafOf(proxy);
  MatchQueryLeaf(leaf, proxy);
  if (leaf.trigger) {
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    triggers_.update(leaf.trigger, box, kTriggerMargin);
  }
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  if (IsQuiet(proxy))
    quiet_.getAabb(proxy, aabbMin, aabbMax);
  else
    main_.getAabb(proxy, aabbMin, aabbMax);
}

void Broadphase::BeginQuery(uint32_t layers, bool triggers, bool quiet, bool pairingTrees) {
  querying_ = true;
  pairingTrees_ = pairingTrees;
  queryLayers_ = layers;
  queryTriggers_ = triggers;
  queryQuiet_ = quiet;
}

void Broadphase::Rekey(btBroadphaseProxy* proxy) { PlaceQueryLeaf(proxy); }

void Broadphase::PlaceQueryLeaf(btBroadphaseProxy* proxy) {
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  const QueryKey key = keyOf_(*object);
  const bool quiet = IsQuiet(proxy);
  if (object->getUserIndex3() < 0) {
    if (freeQueryLeaves_.empty()) {
      object->setUserIndex3(static_cast<int>(queryLeaves_.size()));
      queryLeaves_.emplace_back();
    } else {
      object->setUserIndex3(freeQueryLeaves_.back());
      freeQueryLeaves_.pop_back();
    }
  }
  QueryLeaf& leaf = LeafOf(proxy);
  const QueryGroup* now = leaf.group;
  if (now && now->key.layers == key.layers && now->key.trigger == key.trigger && now->quiet == quiet) return;
  RemoveQueryLeaf(leaf);
  if (key.layers == 0) return;
  for (const auto& g : groups_)
    if (g->key.layers == key.layers && g->key.trigger == key.trigger && g->quiet == quiet) leaf.group = g.get();
  if (!leaf.group) {
    groups_.push_back(std::make_unique<QueryGroup>());
    leaf.group = groups_.back().get();
    leaf.group->key = key;
    leaf.group->quiet = quiet;
  }
  // The pairing tree's box, as it stands: a query finds through its own tree exactly what it would through that one.
  leaf.node = leaf.group->tree.insert(PairingBox(proxy), proxy);
}

void Broadphase::MatchQueryLeaf(QueryLeaf& leaf, const btBroadphaseProxy* proxy) {
  if (!leaf.node || SameBox(leaf.node->volume, PairingBox(proxy))) return;
  btDbvtVolume box = PairingBox(proxy);
  leaf.group->tree.update(leaf.node, box);
}

void Broadphase::RemoveQueryLeaf(QueryLeaf& leaf) {
  if (leaf.group) leaf.group->tree.remove(leaf.node);
  leaf.group = nullptr;
  leaf.node = nullptr;
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
  if (!querying_ || pairingTrees_) {
    main_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    if (!querying_ || queryQuiet_) quiet_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    return;
  }
  QueryLeaves leaves(rayCallback);
  for (const auto& g : groups_)
    if (Searches(*g))
      g->tree.rayTestInternal(g->tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                              rayCallback.m_lambda_max, aabbMin, aabbMax, rayStack_, leaves);
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  if (!querying_ || pairingTrees_) {
    main_.aabbTest(aabbMin, aabbMax, callback);
    if (!querying_ || queryQuiet_) quiet_.aabbTest(aabbMin, aabbMax, callback);
    return;
  }
  QueryLeaves leaves(callback);
  const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  for (const auto& g : groups_)
    if (Searches(*g)) g->tree.collideTV(g->tree.m_root, box, leaves);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // The main tree's step moves the objects that came to rest into its set of resting ones, with tight boxes again;
  // they are the ones of the stage it turns to.
  resting_.clear();
  const int next = (main_.m_stageCurrent + 1) % btDbvtBroadphase::STAGECOUNT;
  for (btDbvtProxy* p = main_.m_stageRoots[next]; p; p = p->links[1]) resting_.push_back(p);
  // It also drops the pairs of the shared cache, quiet ones included, whose boxes parted.
  main_.calculateOverlappingPairs(dispatcher);
  for (btBroadphaseProxy* p : resting_) MatchQueryLeaf(LeafOf(p), p);
  btDbvt& quiet = quiet_.m_sets[0];
  quiet.optimizeIncremental(1);
  for (const auto& g : groups_) g->tree.optimizeIncremental(1);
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
