#pragma once
// The broad phase: two bounding-volume trees. Objects that can pair with triggers alone (bodies placed by their pose
// that push nothing, such as the bones of a standing ragdoll) sit in a quiet tree of their own, which is never
// searched against itself: only against the triggers. Everything else pairs as usual in the main tree. Queries see
// both. Private to the module.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <functional>
#include <unordered_map>

namespace dusk::physics_detail {

class Broadphase final : public btBroadphaseInterface {
 public:
  enum class Kind { Paired, Trigger, Quiet };
  /// What an object (a broad phase proxy's client) is, asked once as it joins.
  using Classifier = std::function<Kind(const btCollisionObject&)>;

  explicit Broadphase(Classifier classify);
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
  /// The main tree's pairs, then the quiet objects against the triggers, into the one pair cache.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return main_.getOverlappingPairCache(); }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return main_.getOverlappingPairCache(); }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void resetPool(btDispatcher* dispatcher) override;
  void printStats() override {}

  /// Whether rays and box tests search the quiet tree too (they do unless told otherwise); a query that sees no
  /// posed body leaves it out.
  void SearchQuiet(bool search) { searchQuiet_ = search; }
  /// Whether the object is in the quiet tree.
  static bool IsQuiet(const btBroadphaseProxy* proxy) { return proxy->m_uniqueId >= kQuietIds; }

  /// Objects in the quiet tree (for tests and measurements).
  int QuietCount() const { return quiet_.m_sets[0].m_leaves + quiet_.m_sets[1].m_leaves; }

 private:
  /// Ids of the quiet tree's proxies start here, so that the shared pair cache never sees one id twice.
  static constexpr int kQuietIds = 1 << 30;

  Classifier classify_;
  btDbvtBroadphase main_;
  btNullPairCache nullPairs_;  ///< The quiet tree never pairs on its own.
  btDbvtBroadphase quiet_;
  btDbvt triggers_;  ///< A copy of the triggers' boxes, to search the quiet tree against.
  std::unordered_map<const btBroadphaseProxy*, btDbvtNode*> triggerLeaves_;
  bool searchQuiet_ = true;
};

}  // namespace dusk::physics_detail
