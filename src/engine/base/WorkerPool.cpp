#include "engine/base/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace dusk {

namespace {
WorkerPool* g_current = nullptr;
/// Set while this thread runs a range: a ParallelFor inside one runs in place.
thread_local bool t_inRange = false;

// As the pool's threads do: every range runs, and the first error is thrown at the end.
void RunInPlace(size_t count, size_t grain, const WorkerPool::RangeWork& work) {
  std::exception_ptr error;
  for (size_t begin = 0; begin < count; begin += grain) {
    try {
      work(begin, std::min(count, begin + grain));
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  if (error) std::rethrow_exception(error);
}
}  // namespace

int WorkerPool::DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(cores), 1, kMaxThreads);
}

WorkerPool::WorkerPool(int threads) {
  const int workers = std::clamp(threads, 1, kMaxThreads) - 1;
  workers_.reserve(static_cast<size_t>(workers));
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
  if (g_current == this) g_current = nullptr;
}

WorkerPool* WorkerPool::Current() { return g_current; }
void WorkerPool::SetCurrent(WorkerPool* pool) { g_current = pool; }

void WorkerPool::WorkerLoop() {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // A worker that wakes after a call closed stays out of it: the caller waits only for those that joined.
      wake_.wait(lock, [&] { return stopping_ || (open_ && job_ != seen); });
      if (stopping_) return;
      seen = job_;
      ++working_;
    }
    RunRanges();
    bool last = false;
    {
      std::lock_guard lock(mutex_);
      last = --working_ == 0 && !open_;
    }
    if (last) done_.notify_one();
  }
}

void WorkerPool::RunRanges() {
  t_inRange = true;
  for (;;) {
    const size_t begin = next_.fetch_add(grain_, std::memory_order_relaxed);
    if (begin >= count_) break;
    try {
      (*work_)(begin, std::min(count_, begin + grain_));
    } catch (...) {
      std::lock_guard lock(mutex_);
      if (!error_) error_ = std::current_exception();
    }
  }
  t_inRange = false;
}

void WorkerPool::ParallelFor(size_t count, size_t grain, const RangeWork& work) {
  grain = std::max<size_t>(grain, 1);
  if (count == 0) return;
  if (workers_.empty() || t_inRange || count <= grain) {
    RunInPlace(count, grain, work);
    return;
  }
  bool taken = false;
  {
    std::lock_guard lock(mutex_);
    taken = !busy_;
    if (taken) {
      busy_ = true;
      work_ = &work;
      count_ = count;
      grain_ = grain;
      next_.store(0, std::memory_order_relaxed);
      error_ = nullptr;
      open_ = true;
      ++job_;
    }
  }
  if (!taken) {
    // Another thread's call holds the workers; this one does not wait for them.
    RunInPlace(count, grain, work);
    return;
  }
  // Only as many workers as there are ranges beyond the caller's own are woken.
  const size_t ranges = (count + grain - 1) / grain;
  const size_t helpers = std::min(workers_.size(), ranges - 1);
  // Waking them all is one call where a wake each would be one each: a crowd's batch has work for every worker.
  if (helpers == workers_.size())
    wake_.notify_all();
  else
    for (size_t i = 0; i < helpers; ++i) wake_.notify_one();
  RunRanges();
  std::exception_ptr error;
  {
    std::unique_lock lock(mutex_);
    open_ = false;  // Every range is taken: the workers still at one are all that is left to wait for.
    done_.wait(lock, [&] { return working_ == 0; });
    busy_ = false;
    work_ = nullptr;
    error = std::exchange(error_, nullptr);
  }
  if (error) std::rethrow_exception(error);
}

void ParallelFor(size_t count, size_t grain, const WorkerPool::RangeWork& work) {
  if (WorkerPool* pool = WorkerPool::Current())
    pool->ParallelFor(count, grain, work);
  else
    RunInPlace(count, std::max<size_t>(grain, 1), work);
}

}  // namespace dusk
