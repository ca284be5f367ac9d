#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <initializer_list>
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

/// Offers each object whose box meets one of a copy's to the pair cache, whose filter has the last word.
struct CopyPairs final : btDbvt::ICollide {
  btOverlappingPairCache* pairs = nullptr;
  void Process(const btDbvtNode* object, const btDbvtNode* copied) override {
    pairs->addOverlappingPair(static_cast<btBroadphaseProxy*>(object->data),
                              static_cast<btBroadphaseProxy*>(copied->data));
  }
};

bool SameCorners(const btVector3& aMin, const btVector3& aMax, const btVector3& bMin, const btVector3& bMax) {
  return aMin.x() == bMin.x() && aMin.y() == bMin.y() && aMin.z() == bMin.z() && aMax.x() == bMax.x() &&
         aMax.y() == bMax.y() && aMax.z() == bMax.z();
}

bool SameBox(const btDbvtVolume& a, const btDbvtVolume& b) {
  return SameCorners(a.Mins(), a.Maxs(), b.Mins(), b.Maxs());
}

/// Hands each query leaf a ray or box meets to the query's callback.
struct QueryLeaves final : btDbvt::ICollide {
  explicit QueryLeaves(btBroadphaseAabbCallback& to) : callback(to) {}
  btBroadphaseAabbCallback& callback;
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

}  // namespace

btBroadphasePair* Broadphase::PairTracker::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  owner->LeafOf(a).pairs.push_back(b);
  owner->LeafOf(b).pairs.push_back(a);
  return nullptr;
}

void* Broadphase::PairTracker::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) {
  auto drop = [this](const btBroadphaseProxy* from, const btBroadphaseProxy* other) {
    if (SlotOf(from) < 0) return;
    std::vector<btBroadphaseProxy*>& list = owner->LeafOf(from).pairs;
    auto it = std::find(list.begin(), list.end(), other);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  };
  drop(a, b);
  drop(b, a);
  return nullptr;
}

Broadphase::PairCache::PairCache(Broadphase& owner) : owner_(owner) {
  tracker_.owner = &owner;
  m_ghostPairCallback = &tracker_;
}

void Broadphase::PairCache::PairsInOrder(btBroadphaseProxy* proxy, std::vector<btBroadphasePair*>& out) {
  out.clear();
  // An object has its slot from the moment it joins until its pairs have gone as it leaves: without one, it has none.
  if (SlotOf(proxy) < 0) return;
  for (btBroadphaseProxy* other : owner_.LeafOf(proxy).pairs)
    if (btBroadphasePair* pair = findPair(proxy, other)) out.push_back(pair);
  std::sort(out.begin(), out.end());
}

void Broadphase::PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  // A walk takes the pair at the front first, and each removal moves the last pair into the place it leaves: the
  // frontmost of those left is always the next.
  for (;;) {
    PairsInOrder(proxy, found_);
    if (found_.empty()) return;
    const btBroadphasePair& first = *found_.front();
    removeOverlappingPair(first.m_pProxy0, first.m_pProxy1, dispatcher);
  }
}

void Broadphase::PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  PairsInOrder(proxy, found_);
  for (btBroadphasePair* pair : found_) cleanOverlappingPair(*pair, dispatcher);
}

Broadphase::Broadphase(Classifier classify, KeyReader keyOf)
    : classify_(std::move(classify)),
      pairs_(*this),
      main_(&pairs_),
      quiet_(&nullPairs_),
      carried_(&nullPairs_),
      keyOf_(std::move(keyOf)) {
  // Pairs are looked for once a step, over the boxes that moved, rather than at every move: bodies placed by an
  // animation move many times a frame (their character, then each bone), and queries need only the boxes.
  main_.m_deferedcollide = true;
  quiet_.m_deferedcollide = true;
  quiet_.m_gid = kQuietIds;
  carried_.m_deferedcollide = true;
  carried_.m_gid = kCarriedIds;
}

Broadphase::~Broadphase() = default;

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
  const Kind kind = classify_(*static_cast<const btCollisionObject*>(userPtr));
  btDbvtBroadphase& tree = kind == Kind::Quiet ? quiet_ : kind == Kind::Carried ? carried_ : main_;
  btBroadphaseProxy* proxy =
      tree.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
  PlaceQueryLeaf(proxy);
  if (kind == Kind::Trigger) {
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    box.Expand(btVector3(kTriggerMargin, kTriggerMargin, kTriggerMargin));
    LeafOf(proxy).trigger = triggers_.insert(box, proxy);
  }
  QueryLeaf& leaf = LeafOf(proxy);
  if (kind == Kind::Simulated || kind == Kind::Trigger) leaf.partner = partners_.insert(PairingBox(proxy), proxy);
  if (leaf.partner || kind == Kind::Carried) Moved(leaf);
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  btDbvtNode* trigger = nullptr;
  btDbvtNode* partner = nullptr;
  // Its pairs go while its list is there to find them by.
  pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
  if (object->getUserIndex3() >= 0) {
    QueryLeaf& leaf = LeafOf(proxy);
    trigger = std::exchange(leaf.trigger, nullptr);
    partner = std::exchange(leaf.partner, nullptr);
    leaf.proxy = nullptr;
    leaf.moved = false;
    RemoveQueryLeaf(leaf);
    freeQueryLeaves_.push_back(object->getUserIndex3());
    object->setUserIndex3(-1);
  }
  if (IsQuiet(proxy) || IsCarried(proxy)) {
    TreeOf(proxy).destroyProxy(proxy, dispatcher);
    return;
  }
  if (trigger) triggers_.remove(trigger);
  if (partner) partners_.remove(partner);
  main_.destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  // A box that did not change leaves the quiet and the carried trees as they are, which are searched whole or where a
  // box moved. In the main tree a refresh, moved or not, keeps the object among the moving ones, which are searched
  // again: an object whose pairs were dropped (its layer, its shape changed) finds them so.
  const bool ownTree = IsQuiet(proxy) || IsCarried(proxy);
  if (ownTree && SameCorners(proxy->m_aabbMin, proxy->m_aabbMax, aabbMin, aabbMax)) return;
  if (IsQuiet(proxy)) {
    quiet_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
    MatchQueryLeaf(LeafOf(proxy), proxy);
    // Pairs it had may have parted: the main tree's next step looks over the shared cache's pairs.
    main_.m_needcleanup = true;
    return;
  }
  QueryLeaf& leaf = LeafOf(proxy);
  if (IsCarried(proxy)) {
    // The tree keeps a box a little larger than the body's, grown the way it moves, and moves it only as the body
    // leaves it: a box that stayed can meet no partner it did not meet before.
    const btDbvtVolume was = PairingBox(proxy);
    carried_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
    if (SameBox(was, PairingBox(proxy))) return;
    MatchQueryLeaf(leaf, proxy);
    Moved(leaf);
    main_.m_needcleanup = true;
    return;
  }
  main_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
  MatchQueryLeaf(leaf, proxy);
  if (MatchPartner(leaf, proxy)) Moved(leaf);
  if (leaf.trigger) {
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    triggers_.update(leaf.trigger, box, kTriggerMargin);
  }
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  TreeOf(proxy).getAabb(proxy, aabbMin, aabbMax);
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
  leaf.proxy = proxy;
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

bool Broadphase::MatchPartner(QueryLeaf& leaf, const btBroadphaseProxy* proxy) {
  if (!leaf.partner || SameBox(leaf.partner->volume, PairingBox(proxy))) return false;
  btDbvtVolume box = PairingBox(proxy);
  partners_.update(leaf.partner, box);
  return true;
}

void Broadphase::Refresh(btBroadphaseProxy* proxy) {
  QueryLeaf& leaf = LeafOf(proxy);
  if (leaf.partner || IsCarried(proxy)) Moved(leaf);
}

void Broadphase::Moved(QueryLeaf& leaf) {
  if (leaf.moved) return;
  leaf.moved = true;
  moved_.push_back(static_cast<const btCollisionObject*>(leaf.proxy->m_clientObject)->getUserIndex3());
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
    carried_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    if (!querying_ || queryQuiet_) quiet_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    return;
  }
  // Bullet's own walk, node for node, except that a callback refusing a leaf (it has found what it searched for)
  // ends the search: a query asking whether anything fits stops at the first that does.
  for (const auto& g : groups_) {
    if (!Searches(*g)) continue;
    rayStack_.resize(0);
    rayStack_.push_back(g->tree.m_root);
    while (rayStack_.size() > 0) {
      const btDbvtNode* node = rayStack_[rayStack_.size() - 1];
      rayStack_.pop_back();
      const btVector3 bounds[2] = {node->volume.Mins() - aabbMax, node->volume.Maxs() - aabbMin};
      btScalar tmin = 1;
      if (!btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, tmin, 0,
                      rayCallback.m_lambda_max))
        continue;
      if (node->isinternal()) {
        rayStack_.push_back(node->childs[0]);
        rayStack_.push_back(node->childs[1]);
      } else if (!rayCallback.process(static_cast<btBroadphaseProxy*>(node->data))) {
        return;
      }
    }
  }
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  if (!querying_ || pairingTrees_) {
    main_.aabbTest(aabbMin, aabbMax, callback);
    carried_.aabbTest(aabbMin, aabbMax, callback);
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
  // It also drops the pairs of the shared cache, those of the quiet and the carried trees included, whose boxes
  // parted.
  main_.calculateOverlappingPairs(dispatcher);
  for (btBroadphaseProxy* p : resting_) {
    QueryLeaf& leaf = LeafOf(p);
    MatchQueryLeaf(leaf, p);
    // Coming to rest, its box only shrinks: it meets nothing new.
    MatchPartner(leaf, p);
  }
  // The quiet and the carried trees never leave their moving set: they are never stepped.
  quiet_.m_sets[0].optimizeIncremental(1);
  carried_.m_sets[0].optimizeIncremental(1);
  partners_.optimizeIncremental(1);
  for (const auto& g : groups_) g->tree.optimizeIncremental(1);
  PairCarried();
  btDbvt& quiet = quiet_.m_sets[0];
  if (!quiet.m_root || !triggers_.m_root) return;
  CopyPairs pairs;
  pairs.pairs = main_.getOverlappingPairCache();
  quiet.collideTTpersistentStack(quiet.m_root, triggers_.m_root, pairs);
}

void Broadphase::PairCarried() {
  btOverlappingPairCache& pairs = *main_.getOverlappingPairCache();
  const btDbvtNode* carried = carried_.m_sets[0].m_root;
  // A slot may have been given to another object since it moved: that one moved too, as it joined.
  for (const int slot : moved_) {
    QueryLeaf& leaf = queryLeaves_[static_cast<size_t>(slot)];
    if (!leaf.moved) continue;
    leaf.moved = false;
    const btDbvtNode* root = IsCarried(leaf.proxy) ? partners_.m_root : carried;
    if (!root) continue;
    const btDbvtVolume& box = PairingBox(leaf.proxy);
    searchStack_.clear();
    searchStack_.push_back(root);
    while (!searchStack_.empty()) {
      const btDbvtNode* node = searchStack_.back();
      searchStack_.pop_back();
      if (!Intersect(node->volume, box)) continue;
      if (node->isleaf()) {
        pairs.addOverlappingPair(leaf.proxy, static_cast<btBroadphaseProxy*>(node->data));
        continue;
      }
      searchStack_.push_back(node->childs[0]);
      searchStack_.push_back(node->childs[1]);
    }
  }
  moved_.clear();
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  main_.getBroadphaseAabb(aabbMin, aabbMax);
  bool any = !main_.m_sets[0].empty() || !main_.m_sets[1].empty();
  for (const btDbvtBroadphase* tree : {&quiet_, &carried_}) {
    if (tree->m_sets[0].empty() && tree->m_sets[1].empty()) continue;
    btVector3 treeMin, treeMax;
    tree->getBroadphaseAabb(treeMin, treeMax);
    if (!any) {
      aabbMin = treeMin;
      aabbMax = treeMax;
      any = true;
      continue;
    }
    aabbMin.setMin(treeMin);
    aabbMax.setMax(treeMax);
  }
}

void Broadphase::resetPool(btDispatcher* dispatcher) {
  main_.resetPool(dispatcher);
  quiet_.resetPool(dispatcher);
  carried_.resetPool(dispatcher);
}

}  // namespace dusk::physics_detail
