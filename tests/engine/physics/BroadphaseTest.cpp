#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/Broadphase.h"

namespace dusk::physics_detail {
namespace {

// A broad phase of plain objects, each in the tree its kind says, beside a plain hashed pair cache given the same
// pairs: whatever leaves the one must leave the other with its pairs in the very same order, since the narrow phase
// and so the solver take the pairs in the cache's order.
struct Objects {
  static constexpr int kCount = 12;
  std::array<btCollisionObject, kCount> objects;
  std::array<Broadphase::Kind, kCount> kinds{};
  std::array<btBroadphaseProxy*, kCount> proxies{};
  std::unique_ptr<Broadphase> broadphase;
  btHashedOverlappingPairCache reference;

  Objects() {
    broadphase = std::make_unique<Broadphase>(
        [this](const btCollisionObject& o) { return kinds[static_cast<size_t>(&o - objects.data())]; },
        [](const btCollisionObject&) {
          return Broadphase::QueryKey{1, false};
        });
    const Broadphase::Kind cycle[] = {Broadphase::Kind::Paired, Broadphase::Kind::Trigger, Broadphase::Kind::Quiet,
                                      Broadphase::Kind::Carried, Broadphase::Kind::Simulated};
    for (int i = 0; i < kCount; ++i) {
      objects[i].setUserIndex3(-1);
      kinds[i] = cycle[i % 5];
      const btVector3 at(static_cast<float>(i), 0, 0);
      proxies[i] =
          broadphase->createProxy(at, at + btVector3(1, 1, 1), BOX_SHAPE_PROXYTYPE, &objects[i], 1, -1, nullptr);
    }
  }
  btOverlappingPairCache& Pairs() { return *broadphase->getOverlappingPairCache(); }
  void Pair(int a, int b) {
    Pairs().addOverlappingPair(proxies[a], proxies[b]);
    reference.addOverlappingPair(proxies[a], proxies[b]);
  }
  static std::vector<std::pair<int, int>> Order(btOverlappingPairCache& cache) {
    std::vector<std::pair<int, int>> order;
    const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
      order.emplace_back(pairs[i].m_pProxy0->getUid(), pairs[i].m_pProxy1->getUid());
    return order;
  }
};

TEST(BroadphaseTest, AnObjectLeavingTakesExactlyItsPairsAndLeavesTheRestInTheOrderAWalkWould) {
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    Objects o;
    std::uniform_int_distribution<int> pick(0, Objects::kCount - 1);
    for (int n = 0; n < 40; ++n) {
      const int a = pick(random), b = pick(random);
      if (a != b) o.Pair(a, b);
    }
    // A pair dropped on its own leaves both lists.
    const int a = pick(random), b = (a + 1) % Objects::kCount;
    o.Pair(a, b);
    o.Pairs().removeOverlappingPair(o.proxies[a], o.proxies[b], nullptr);
    o.reference.removeOverlappingPair(o.proxies[a], o.proxies[b], nullptr);
    ASSERT_EQ(Objects::Order(o.Pairs()), Objects::Order(o.reference));

    // Objects of every kind leave one after another: their own pairs go, through the cache or with the object.
    for (int i : {3, 0, 7, 1, 2, 9}) {
      const int leaving = (i + round) % Objects::kCount;
      if (!o.proxies[leaving]) continue;
      o.Pairs().cleanProxyFromPairs(o.proxies[leaving], nullptr);
      o.reference.removeOverlappingPairsContainingProxy(o.proxies[leaving], nullptr);
      if (i % 2)
        o.broadphase->destroyProxy(o.proxies[leaving], nullptr);
      else
        o.Pairs().removeOverlappingPairsContainingProxy(o.proxies[leaving], nullptr);
      ASSERT_EQ(Objects::Order(o.Pairs()), Objects::Order(o.reference)) << "round " << round << ", object " << leaving;
      if (i % 2) o.proxies[leaving] = nullptr;
    }
    // What is left knows its pairs: each of them is counted on both sides.
    size_t counted = 0;
    for (btBroadphaseProxy* p : o.proxies)
      if (p) counted += o.broadphase->PairCount(p);
    EXPECT_EQ(counted, 2u * static_cast<size_t>(o.Pairs().getNumOverlappingPairs()));
    for (btBroadphaseProxy* p : o.proxies)
      if (p) o.broadphase->destroyProxy(p, nullptr);
    EXPECT_EQ(o.Pairs().getNumOverlappingPairs(), 0);
  }
}

}  // namespace
}  // namespace dusk::physics_detail
