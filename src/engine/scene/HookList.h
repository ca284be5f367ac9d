#pragma once
// Components that receive one per-frame hook, in hook order: by their type's order, then by creation.
// Removal during a walk leaves a hole that the walk skips; additions wait for the next walk.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace dusk {

class HookList {
 public:
  void Add(Component* c) { pending_.push_back(Key(c)); }

  void Remove(Component* c) {
    Entry key = Key(c);
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->component == c) {
        pending_.erase(it);
        return;
      }
    // A component removed and added again leaves a hole with its own key: look past equal keys.
    for (auto it = std::lower_bound(items_.begin(), items_.end(), key, Less); it != items_.end() && !Less(key, *it);
         ++it)
      if (it->component == c) {
        it->component = nullptr;
        holes_ = true;
        return;
      }
  }

  /// Calls f for each; f returns false to drop the component from this list.
  template <typename F>
  void Run(F&& f) {
    Merge();
    size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = items_[i].component;
      if (!c) continue;
      if (!f(c) && items_[i].component == c) {
        items_[i].component = nullptr;
        holes_ = true;
      }
    }
    if (holes_) {
      std::erase_if(items_, [](const Entry& e) { return e.component == nullptr; });
      holes_ = false;
    }
  }

  size_t Size() const { return items_.size() + pending_.size(); }

 private:
  struct Entry {
    int order;
    uint64_t sequence;
    Component* component;
  };
  static bool Less(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  }
  static Entry Key(Component* c) { return {c->Type().order, SequenceOf(c), c}; }
  static uint64_t SequenceOf(Component* c);

  void Merge() {
    if (pending_.empty()) return;
    std::sort(pending_.begin(), pending_.end(), Less);
    size_t middle = items_.size();
    items_.insert(items_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    std::inplace_merge(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(middle), items_.end(), Less);
  }

  std::vector<Entry> items_;
  std::vector<Entry> pending_;
  bool holes_ = false;
};

}  // namespace dusk
