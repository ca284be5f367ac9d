#pragma once
// One event of the advertisement hub: handlers keyed by their subscriber, called in subscription order. Any thread
// may subscribe, unsubscribe or raise; a raise calls a copy of the list taken under the lock, so a handler may
// change the list while it runs. A handler that throws is logged and the next one still runs.

#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace duskline {

template <typename... A>
class HubEvent {
 public:
  using Handler = std::function<void(A...)>;

  explicit HubEvent(std::string_view name, void (*onSubscribe)() = nullptr) : name_(name), onSubscribe_(onSubscribe) {}

  /// Adds the handler of `key`; nothing when that key already has one here.
  void Add(const void* key, Handler handler) {
    {
      std::lock_guard guard(lock_);
      for (const Entry& e : entries_)
        if (e.key == key) return;
      entries_.push_back({key, std::move(handler)});
    }
    if (onSubscribe_) onSubscribe_();
  }
  /// Removes the handler of `key`; nothing when it has none here.
  void Remove(const void* key) {
    std::lock_guard guard(lock_);
    std::erase_if(entries_, [key](const Entry& e) { return e.key == key; });
  }
  void Clear() {
    std::lock_guard guard(lock_);
    entries_.clear();
  }
  bool HasSubscribers() const {
    std::lock_guard guard(lock_);
    return !entries_.empty();
  }
  void Raise(A... args) const {
    std::vector<Entry> copy;
    {
      std::lock_guard guard(lock_);
      copy = entries_;
    }
    for (const Entry& e : copy) {
      try {
        e.handler(args...);
      } catch (const std::exception& error) {
        dusk::log::Exception("QuollixEvents: a handler of {} failed: {}", name_, error.what());
      }
    }
  }

 private:
  struct Entry {
    const void* key;
    Handler handler;
  };
  std::string_view name_;
  void (*onSubscribe_)();
  mutable std::mutex lock_;
  std::vector<Entry> entries_;
};

}  // namespace duskline
