#pragma once
// A fixed set of worker threads for work that splits into independent items (one body's pose, say). The caller of
// ParallelFor takes part and returns only when every item is done, so nothing of a call outlives it and no work
// runs between frames. Items must touch only their own data: results then do not depend on the thread count.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dusk {

class WorkerPool {
 public:
  /// The body of a ParallelFor: items [begin, end).
  using RangeWork = std::function<void(size_t begin, size_t end)>;

  /// The threads of a pool: the core count, at most kMaxThreads, counting the caller.
  static int DefaultThreads();
  static constexpr int kMaxThreads = 8;

  /// `threads` counts the caller: 1 (or less) starts no thread and runs everything on the caller.
  explicit WorkerPool(int threads);
  /// Joins the threads; none is left running.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// The caller's thread and the workers.
  int Threads() const { return static_cast<int>(workers_.size()) + 1; }

  /// Calls `work` over [0, count) in ranges of at most `grain` items on the workers and the caller, and returns when
  /// all are done. What a range throws is thrown here once every range has finished; the ranges after it still run.
  /// Called from inside a range, or while another thread's call runs, it runs on the caller alone.
  void ParallelFor(size_t count, size_t grain, const RangeWork& work);

  /// The pool that ParallelFor below uses, or nullptr (the engine sets its own while it lives).
  static WorkerPool* Current();
  static void SetCurrent(WorkerPool* pool);

 private:
  void WorkerLoop();
  /// Takes ranges of the running job until none is left.
  void RunRanges();

  std::vector<std::thread> workers_;
  std::mutex mutex_;  // Guards everything below but `next_`.
  std::condition_variable wake_, done_;
  bool stopping_ = false;
  bool busy_ = false;  // A call is running.
  bool open_ = false;  // The running call still takes workers.
  unsigned job_ = 0;   // Counts calls: a worker joins each at most once.
  int working_ = 0;    // Workers inside the running call.
  const RangeWork* work_ = nullptr;
  size_t count_ = 0, grain_ = 1;
  std::atomic<size_t> next_{0};  // First item not yet taken.
  std::exception_ptr error_;
};

/// ParallelFor on the current pool, or on the caller when there is none.
void ParallelFor(size_t count, size_t grain, const WorkerPool::RangeWork& work);

}  // namespace dusk
