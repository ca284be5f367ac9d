#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/WorkerPool.h"

namespace dusk {
namespace {

// Every item is visited exactly once, whatever the count, the grain and the threads; ranges never pass the end.
TEST(WorkerPool, VisitsEveryItemOnce) {
  struct Case {
    int threads;
    size_t count, grain;
  };
  for (const Case& c : {Case{1, 100, 3}, Case{4, 0, 2}, Case{4, 1, 8}, Case{4, 7, 1}, Case{8, 1000, 3}, Case{3, 64, 0},
                        Case{20, 50, 2}}) {
    WorkerPool pool(c.threads);
    std::vector<std::atomic<int>> visits(c.count);
    std::atomic<bool> pastEnd = false;
    for (int repeat = 0; repeat < 3; ++repeat) {
      pool.ParallelFor(c.count, c.grain, [&](size_t begin, size_t end) {
        if (end > c.count || begin >= end) pastEnd = true;
        for (size_t i = begin; i < end && i < c.count; ++i) ++visits[i];
      });
    }
    for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(visits[i].load(), 3) << c.threads << " threads, item " << i;
    EXPECT_FALSE(pastEnd) << c.threads << " threads, " << c.count << " items";
  }
}

TEST(WorkerPool, SizeIsCappedAndCountsTheCaller) {
  EXPECT_EQ(WorkerPool(1).Threads(), 1);
  EXPECT_EQ(WorkerPool(0).Threads(), 1);
  EXPECT_EQ(WorkerPool(5).Threads(), 5);
  EXPECT_EQ(WorkerPool(64).Threads(), WorkerPool::kMaxThreads);
  EXPECT_GE(WorkerPool::DefaultThreads(), 1);
  EXPECT_LE(WorkerPool::DefaultThreads(), WorkerPool::kMaxThreads);
}

// The work really is shared: with four threads, four ranges that wait for each other all finish.
TEST(WorkerPool, RangesRunAtOnce) {
  WorkerPool pool(4);
  std::atomic<int> arrived = 0;
  std::atomic<bool> allMet = true;
  pool.ParallelFor(4, 1, [&](size_t, size_t) {
    ++arrived;
    for (int spin = 0; arrived.load() < 4 && spin < 2'000'000; ++spin) std::this_thread::yield();
    if (arrived.load() < 4) allMet = false;
  });
  EXPECT_TRUE(allMet);
}

// An error reaches the caller after the other ranges ran, and the pool takes work again afterwards; a call from
// inside a range runs in place instead of waiting for the busy workers.
TEST(WorkerPool, ErrorsAndNestedCalls) {
  for (int threads : {1, 4}) {
    WorkerPool pool(threads);
    std::atomic<int> done = 0;
    EXPECT_THROW(pool.ParallelFor(40, 1,
                                  [&](size_t begin, size_t) {
                                    if (begin == 5) throw std::runtime_error("item 5");
                                    ++done;
                                  }),
                 std::runtime_error);
    EXPECT_EQ(done.load(), 39) << threads << " threads";

    std::atomic<int> inner = 0;
    pool.ParallelFor(8, 1, [&](size_t, size_t) {
      pool.ParallelFor(10, 2, [&](size_t begin, size_t end) { inner += static_cast<int>(end - begin); });
    });
    EXPECT_EQ(inner.load(), 80) << threads << " threads";
  }
}

// Without a current pool the free function runs on the caller; with one it uses it, until the pool goes.
TEST(WorkerPool, CurrentPool) {
  EXPECT_EQ(WorkerPool::Current(), nullptr);
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<bool> elsewhere = false;
  ParallelFor(50, 1, [&](size_t, size_t) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
  EXPECT_FALSE(elsewhere);
  {
    WorkerPool pool(2);
    WorkerPool::SetCurrent(&pool);
    EXPECT_EQ(WorkerPool::Current(), &pool);
    std::atomic<int> sum = 0;
    ParallelFor(100, 1, [&](size_t begin, size_t) { sum += static_cast<int>(begin); });
    EXPECT_EQ(sum.load(), 4950);
  }
  EXPECT_EQ(WorkerPool::Current(), nullptr);
}

}  // namespace
}  // namespace dusk
