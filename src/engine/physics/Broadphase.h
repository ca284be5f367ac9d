#pragma once
// The broad phase: three bounding-volume trees for pairing. Objects that can pair with triggers alone (bodies placed by
// their pose that push nothing, such as the bones of a standing ragdoll) sit in a quiet tree of their own, which is
// never searched against itself: only against the triggers. Carried bodies (placed by their pose, pushing simulated
// bodies: the bones of a walking character) can never touch each other or the scenery: they sit in a carried tree,
// searched only against the simulated bodies and the triggers, and only where one of the two boxes moved since the
// last step. Everything else pairs as usual in the main tree.
//
// Queries search trees of their own: one for each set of layers an object can be found on (and whether it is quiet),
// so that a ray at the scene never walks a crowd of characters, nor a search for characters the scene. Each object's
// box there is the one its pairing tree has for it, grown as it moves and tight at rest alike, so that a query finds
// just what a search of the pairing trees would: a ray that ends on the face of scenery that never moved is where a
// box a little larger would show. Private to the module.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dusk::physics_detail {

class Broadphase final : public btBroadphaseInterface {
 public:
  enum class Kind { Paired, Trigger, Simulated, Quiet, Carried };
  /// What an object (a broad phase proxy's client) is, asked once as it joins.
  using Classifier = std::function<Kind(const btCollisionObject&)>;

  /// Where queries find an object: the layers it is on (bit n for layer n; none when no query can find it) and
  /// whether it is a trigger. Asked as it joins and on `Rekey`.
  struct QueryKey {
    uint32_t layers = 0;
    bool trigger = false;
  };
  using KeyReader = std::function<QueryKey(const btCollisionObject&)>;

  Broadphase(Classifier classify, KeyReader keyOf);
  ~Broadphase() override;
  Broadphase(const Broadphase&) = delete;
  Broadphase& operator=(const Broadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  /// The main tree's pairs, then the quiet objects against the triggers and the carried ones that moved against the
  /// simulated bodies and the triggers, and those that moved against the carried ones, into the one pair cache.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return main_.getOverlappingPairCache(); }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return main_.getOverlappingPairCache(); }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void resetPool(btDispatcher* dispatcher) override;
  void printStats() override {}
  /// An object's pairs in the shared pair cache, in no order (for tests).
  size_t PairCount(const btBroadphaseProxy* proxy) const { return LeafOf(proxy).pairs.size(); }

  /// While a query runs: rays and box tests search only the objects on one of the `layers`, triggers only when
  /// `triggers` and quiet objects only when `quiet`. Outside one they search everything, as Bullet expects. With
  /// `pairingTrees` the query searches the pairing trees instead, as a check of its own (the quiet tree only when
  /// `quiet`); it finds the same.
  void BeginQuery(uint32_t layers, bool triggers, bool quiet, bool pairingTrees);
  void EndQuery() { querying_ = false; }
  /// The object's key may have changed (its layers, or a body's parts): it is searched by its key of now.
  void Rekey(btBroadphaseProxy* proxy);
  /// Whether the object pairs with a carried body may have changed while neither box moved (its body joined again):
  /// they are looked for again at the next step.
  void Refresh(btBroadphaseProxy* proxy);
  /// Whether the object is in the quiet tree.
  static bool IsQuiet(const btBroadphaseProxy* proxy) {
    return proxy->m_uniqueId >= kQuietIds && proxy->m_uniqueId < kCarriedIds;
  }
  /// Whether the object is in the carried tree.
  static bool IsCarried(const btBroadphaseProxy* proxy) { return proxy->m_uniqueId >= kCarriedIds; }

  /// Objects in the quiet tree and in the carried tree (for tests and measurements).
  int QuietCount() const { return quiet_.m_sets[0].m_leaves + quiet_.m_sets[1].m_leaves; }
  int CarriedCount() const { return carried_.m_sets[0].m_leaves + carried_.m_sets[1].m_leaves; }

 private:
  /// The query tree of the objects of one key, quiet or not.
  struct QueryGroup {
    QueryKey key;
    bool quiet = false;
    btDbvt tree;
  };
  /// An object's place in the query trees, and a trigger's in the copy of the triggers' boxes; the object's third
  /// user index is its slot in `queryLeaves_`.
  struct QueryLeaf {
    QueryGroup* group = nullptr;  ///< None: no query finds it.
    btDbvtNode* node = nullptr;
    btDbvtNode* trigger = nullptr;  ///< In `triggers_`, for a trigger.
    btDbvtNode* partner = nullptr;  ///< In `partners_`, for a simulated body or a trigger.
    btBroadphaseProxy* proxy = nullptr;
    bool moved = false;  ///< Its box in the carried tree or in `partners_` moved since the last step.
    std::vector<btBroadphaseProxy*> pairs;  ///< The objects it has a pair with in the shared pair cache.
  };
  static int SlotOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex3();
  }
  QueryLeaf& LeafOf(const btBroadphaseProxy* proxy) { return queryLeaves_[static_cast<size_t>(SlotOf(proxy))]; }
  const QueryLeaf& LeafOf(const btBroadphaseProxy* proxy) const {
    return queryLeaves_[static_cast<size_t>(SlotOf(proxy))];
  }

  /// Keeps each object's list of pairs as the shared cache makes and drops them.
  struct PairTracker final : btOverlappingPairCallback {
    Broadphase* owner = nullptr;
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
  };
  /// The shared pair cache. An object leaving it drops and cleans its own pairs, found through its list, in the order
  /// a walk over every pair would meet them: many leave at once (a rig let into the world, or out of it), and a walk
  /// for each would cost as many walks over thousands of pairs.
  class PairCache final : public btHashedOverlappingPairCache {
   public:
    explicit PairCache(Broadphase& owner);
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

   private:
    /// The object's pairs by their place in the cache, front first.
    void PairsInOrder(btBroadphaseProxy* proxy, std::vector<btBroadphasePair*>& out);
    Broadphase& owner_;
    PairTracker tracker_;
    std::vector<btBroadphasePair*> found_;
  };
  /// Puts the object in the query tree of its key (or in none), with the box its pairing tree has for it.
  void PlaceQueryLeaf(btBroadphaseProxy* proxy);
  /// Gives the object's query leaf the box its pairing tree has for it now.
  void MatchQueryLeaf(QueryLeaf& leaf, const btBroadphaseProxy* proxy);
  void RemoveQueryLeaf(QueryLeaf& leaf);
  bool Searches(const QueryGroup& group) const {
    return (group.key.layers & queryLayers_) && (!group.key.trigger || queryTriggers_) &&
           (!group.quiet || queryQuiet_) && group.tree.m_root;
  }

  /// The pairing tree an object is in.
  btDbvtBroadphase& TreeOf(const btBroadphaseProxy* proxy) {
    return IsCarried(proxy) ? carried_ : IsQuiet(proxy) ? quiet_ : main_;
  }
  const btDbvtBroadphase& TreeOf(const btBroadphaseProxy* proxy) const {
    return IsCarried(proxy) ? carried_ : IsQuiet(proxy) ? quiet_ : main_;
  }
  /// Gives a partner's copy the box the main tree has for it now; whether it changed.
  bool MatchPartner(QueryLeaf& leaf, const btBroadphaseProxy* proxy);
  /// Notes that the object's box in the carried tree or in `partners_` moved: it is searched at the next step.
  void Moved(QueryLeaf& leaf);
  /// Offers the pairs of the carried bodies and their partners, one of whose boxes moved, to the shared pair cache.
  void PairCarried();

  /// Ids of the quiet and the carried trees' proxies start here, so that the shared pair cache never sees one id
  /// twice.
  static constexpr int kQuietIds = 1 << 30;
  static constexpr int kCarriedIds = kQuietIds + (1 << 29);

  Classifier classify_;
  PairCache pairs_;  ///< Before the main tree, which uses it: it goes after the tree.
  btDbvtBroadphase main_;
  btNullPairCache nullPairs_;  ///< The quiet tree never pairs on its own.
  btDbvtBroadphase quiet_;
  btDbvtBroadphase carried_;
  btDbvt triggers_;  ///< A copy of the triggers' boxes, to search the quiet and the carried trees against.
  /// A copy of the boxes of the carried bodies' partners (simulated bodies and triggers), each the very box the main
  /// tree has for it, to search the carried tree against: a pair is made and dropped on the same two boxes.
  btDbvt partners_;
  /// The query leaves of the carried bodies and partners whose boxes moved since the last step.
  std::vector<int> moved_;
  std::vector<const btDbvtNode*> searchStack_;
  KeyReader keyOf_;
  std::vector<std::unique_ptr<QueryGroup>> groups_;
  std::vector<QueryLeaf> queryLeaves_;
  std::vector<int> freeQueryLeaves_;
  bool querying_ = false;
  bool pairingTrees_ = false;
  uint32_t queryLayers_ = 0;
  bool queryTriggers_ = false;
  bool queryQuiet_ = false;
  btAlignedObjectArray<const btDbvtNode*> rayStack_;
  std::vector<btBroadphaseProxy*> resting_;  ///< Objects the main tree's step moves to its resting set.
};

}  // namespace dusk::physics_detail
