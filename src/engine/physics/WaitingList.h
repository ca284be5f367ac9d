#pragma once
// The poses a sync for some layers leaves for later. They stay in the order a sync that looked at every one of them
// again would have put them in, while only the records that changed since they began to wait are looked at again.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace dusk::physics_detail {

/// What a record keeps of its entry in a waiting list.
struct WaitPlace {
  int64_t key = 0;       ///< The key of its entry, while it waits.
  bool waiting = false;  ///< Entries of records no longer waiting, or of another key, are stale.
  bool fresh = false;    ///< Begins to wait in this pass: its entry comes at the pass's end.
  bool changed = false;  ///< Changed while it waits: looked at again at the next flush.
};

/// What a pass does with the records that already wait, after those made dirty since the last pass.
enum class Flush {
  kNone,     ///< They wait on; the dirty ones that wait go behind them.
  kChanged,  ///< Each is due a look, and only the changed ones can stop waiting: unless the pass ends waiting.
  kAll,      ///< Each is looked at again.
};

/// `Handle` names a record; `PlaceOf` gives its WaitPlace, or nullptr once the record is gone.
template <typename Handle, typename PlaceOf>
class WaitingList {
 public:
  /// One pass of a sync. Looks at `dirty` in order and then, on a flush, at the waiting records in theirs, as if they
  /// had been appended to `dirty`; after a flush the dirty records that wait come first, then those that wait on.
  /// `look(handle, layers)` returns true and the record's layers if it waits, else brings it up to date and returns
  /// false. While `ends()` is false, an unchanged record is taken to wait on at a kChanged flush; once it is true,
  /// every record after is looked at. At a kAll flush, an unchanged record for whose layers `staysOn(layers)` says a
  /// look would find it waiting as before is taken to wait on. Returns the layers of the dirty records that began
  /// to wait.
  template <typename Look, typename Ends, typename StaysOn>
  uint32_t Pass(std::vector<Handle> dirty, Flush flush, Look&& look, Ends&& ends, StaysOn&& staysOn) {
    std::vector<Entry> fresh;
    uint32_t freshLayers = 0;
    for (Handle& h : dirty) {
      uint32_t layers = 0;
      if (!look(std::as_const(h), layers)) continue;
      WaitPlace& p = *PlaceOf()(h);
      p.fresh = true;
      p.changed = false;
      fresh.push_back({std::move(h), layers});
      freshLayers |= layers;
    }
    if (flush == Flush::kAll) {
      changed_ = {};
      // The records changed meanwhile, and those on the layers the sync is for, are looked at in their order.
      for (size_t i = 0; i < entries_.size(); ++i) {
        const WaitPlace* p = PlaceAt(i);
        if (p && !p->changed && staysOn(entries_[i].layers)) continue;
        LookAt(i, look);
      }
    } else if (flush == Flush::kChanged) {
      LookAtChanged(look, ends);
    }
    if (flush == Flush::kNone)
      for (Entry& e : fresh) Push(std::move(e), false);
    else
      for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) Push(std::move(*it), true);
    Tidy();
    return freshLayers;
  }
  template <typename Look, typename Ends>
  uint32_t Pass(std::vector<Handle> dirty, Flush flush, Look&& look, Ends&& ends) {
    return Pass(std::move(dirty), flush, look, ends, [](uint32_t) { return false; });
  }

  /// The record changed while it may wait: the next flush looks at it again.
  void Change(WaitPlace& p) {
    if (p.fresh) p.changed = true;
    if (!p.waiting || p.changed) return;
    p.changed = true;
    changed_.push(p.key);
  }
  /// The record goes: its entry turns stale, and its layers are no longer counted.
  void Remove(WaitPlace& p) {
    if (!p.waiting) return;
    Uncount(entries_[Index(p.key)].layers);
    p.waiting = p.changed = false;
    --live_;
  }
  /// The layers of the records that wait, each as it was when last looked at.
  uint32_t Layers() const {
    uint32_t layers = 0;
    for (int i = 0; i < 32; ++i)
      if (counts_[i]) layers |= 1u << i;
    return layers;
  }
  size_t Size() const { return live_; }
  /// Calls `f(handle)` for each record that waits, in order.
  template <typename F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (Live(i)) f(entries_[i].handle);
  }

 private:
  struct Entry {
    Handle handle;
    uint32_t layers = 0;
  };

  size_t Index(int64_t key) const { return static_cast<size_t>(key - frontKey_); }
  WaitPlace* PlaceAt(size_t i) const {
    if (i >= entries_.size()) return nullptr;
    WaitPlace* p = PlaceOf()(entries_[i].handle);
    return p && p->waiting && Index(p->key) == i ? p : nullptr;
  }
  bool Live(size_t i) const { return PlaceAt(i) != nullptr; }

  void Count(uint32_t layers) {
    for (; layers; layers &= layers - 1) ++counts_[std::countr_zero(layers)];
  }
  void Uncount(uint32_t layers) {
    for (; layers; layers &= layers - 1) --counts_[std::countr_zero(layers)];
  }

  void Push(Entry e, bool front) {
    WaitPlace& p = *PlaceOf()(e.handle);
    Count(e.layers);
    if (front) {
      entries_.push_front(std::move(e));
      p.key = --frontKey_;
    } else {
      entries_.push_back(std::move(e));
      p.key = frontKey_ + static_cast<int64_t>(entries_.size()) - 1;
    }
    p.waiting = true;
    p.fresh = false;
    if (p.changed) changed_.push(p.key);
    ++live_;
  }

  /// Looks at the live entry at `i` again: it waits on, with the layers it has now, or leaves the list.
  template <typename Look>
  void LookAt(size_t i, Look& look) {
    WaitPlace* p = PlaceAt(i);
    if (!p) return;
    p->changed = false;
    uint32_t layers = 0;
    const Handle handle = entries_[i].handle;
    const bool waits = look(handle, layers);
    // Bringing a record up to date may queue others, but takes none out of the list.
    p = PlaceAt(i);
    if (!p) return;
    Uncount(entries_[i].layers);
    if (waits) {
      entries_[i].layers = layers;
      Count(layers);
    } else {
      p->waiting = p->changed = false;
      --live_;
    }
  }

  template <typename Look>
  void LookFrom(size_t i, Look& look) {
    for (; i < entries_.size(); ++i) LookAt(i, look);
  }

  template <typename Look, typename Ends>
  void LookAtChanged(Look& look, Ends& ends) {
    // Marks that come during the pass for records it has passed are for the next flush.
    std::vector<int64_t> later;
    size_t next = 0;  // Entries before it have been looked at, or taken to wait on.
    while (!changed_.empty() && !ends()) {
      const int64_t key = changed_.top();
      changed_.pop();
      const size_t i = Index(key);
      WaitPlace* p = PlaceAt(i);
      if (!p || !p->changed) continue;
      if (i < next) {
        later.push_back(key);
        continue;
      }
      LookAt(i, look);
      next = i + 1;
    }
    if (ends()) LookFrom(next, look);
    for (int64_t key : later) changed_.push(key);
  }

  /// Stale entries at either end go; a list with no live entry starts afresh.
  void Tidy() {
    if (live_ == 0) {
      entries_.clear();
      changed_ = {};
      frontKey_ = 0;
      return;
    }
    while (!Live(0)) {
      entries_.pop_front();
      ++frontKey_;
    }
    while (!Live(entries_.size() - 1)) entries_.pop_back();
  }

  std::deque<Entry> entries_;
  int64_t frontKey_ = 0;  ///< The key of the first entry; keys run on from it.
  size_t live_ = 0;
  int counts_[32] = {};  ///< Live entries on each layer.
  std::priority_queue<int64_t, std::vector<int64_t>, std::greater<>> changed_;
};

}  // namespace dusk::physics_detail
