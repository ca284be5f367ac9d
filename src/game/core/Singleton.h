#pragma once
// One lazily made instance of a plain class, safe to ask for from several threads. It lives until the process ends.

#include <atomic>
#include <mutex>

namespace duskline {

template <typename T>
class Singleton {
 public:
  static T& getInstance() {
    T* made = instance.load(std::memory_order_acquire);
    if (!made) {
      std::lock_guard guard(syslock);
      made = instance.load(std::memory_order_relaxed);
      if (!made) {
        made = new T();
        instance.store(made, std::memory_order_release);
      }
    }
    return *made;
  }

 private:
  static inline std::atomic<T*> instance{nullptr};
  static inline std::mutex syslock;
};

}  // namespace duskline
