#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/WaitingList.h"

namespace dusk::physics_detail {
namespace {

constexpr uint32_t kAll = ~0u;

// A row of records that wait while they are quiet and on none of the layers a sync is for, as a sync's bodies or
// parts do. Bringing some of them up to date changes another, as attaching a part changes its body's mass.
struct Records {
  std::vector<bool> alive, queued, quiet;
  std::vector<uint32_t> layers;
  std::vector<WaitPlace> places;
  std::vector<int> dirty;
  std::vector<int> brought;  ///< Each record brought up to date, in order.
  bool flush = false;        ///< Every waiting record is due a look at the next sync.
  std::function<void(Records&, int)> effects = [](Records& r, int i) {
    const int j = (i * 3 + 1) % r.Size(), k = (i + 2) % r.Size();
    if (i % 5 == 0) r.QuietChanged(j, !r.quiet[j]);
    if (i % 7 == 1) r.QuietChangedQueued(k, !r.quiet[k]);
  };
  uint32_t waitingLayers = 0;

  explicit Records(int n) : alive(n, true), queued(n, false), quiet(n, true), layers(n, 1), places(n) {}
  int Size() const { return static_cast<int>(alive.size()); }
  bool Waits(int i, uint32_t mask, bool posed) const { return quiet[i] && !(posed && (mask & layers[i])); }
  virtual void Changed(int) {}
  virtual void Removed(int) {}
  virtual ~Records() = default;

  void QueuePose(int i) {
    if (!alive[i] || queued[i]) return;
    queued[i] = true;
    dirty.push_back(i);
  }
  void Queue(int i) {
    Changed(i);
    QueuePose(i);
  }
  /// A change that any waiting record may have to be looked at again for.
  void QuietChanged(int i, bool q) {
    quiet[i] = q;
    flush = true;
    Changed(i);
  }
  void LayersChanged(int i, uint32_t l) {
    layers[i] = l;
    flush = true;
    Changed(i);
  }
  /// A change that only queues the record.
  void QuietChangedQueued(int i, bool q) {
    quiet[i] = q;
    Queue(i);
  }
  void Remove(int i) {
    if (!alive[i]) return;
    alive[i] = queued[i] = false;
    std::erase(dirty, i);
    Removed(i);
  }
  void Add(int i) {
    if (alive[i]) return;
    alive[i] = true;
    Queue(i);
  }
  bool Look(int i, uint32_t& l, bool whole, uint32_t mask, bool posed) {
    if (!alive[i]) return false;
    if (!whole && !flush && Waits(i, mask, posed)) {
      l = layers[i];
      return true;
    }
    queued[i] = false;
    brought.push_back(i);
    if (effects) effects(*this, i);
    return false;
  }
  virtual void Sync(uint32_t mask, bool posed) = 0;
  virtual std::vector<int> Waiting() const = 0;
};

// The plain way: at a flush, every waiting record goes behind the dirty ones and each is looked at again.
struct Plain : Records {
  using Records::Records;
  std::vector<int> waiting;
  void Removed(int i) override { std::erase(waiting, i); }
  void Sync(uint32_t mask, bool posed) override {
    const bool whole = mask == kAll && posed;
    for (;;) {
      if (whole || flush || (posed && (mask & waitingLayers))) {
        dirty.insert(dirty.end(), waiting.begin(), waiting.end());
        waiting.clear();
        waitingLayers = 0;
        flush = false;
      }
      if (dirty.empty()) break;
      for (int i : std::exchange(dirty, {})) {
        uint32_t l = 0;
        if (Look(i, l, whole, mask, posed)) {
          waiting.push_back(i);
          waitingLayers |= l;
        }
      }
    }
  }
  std::vector<int> Waiting() const override { return waiting; }
};

Records* g_listed = nullptr;
struct PlaceOfRecord {
  WaitPlace* operator()(int i) const { return g_listed->alive[i] ? &g_listed->places[i] : nullptr; }
};

struct Listed : Records {
  explicit Listed(int n) : Records(n) { g_listed = this; }
  ~Listed() override { g_listed = nullptr; }
  WaitingList<int, PlaceOfRecord> list;
  /// A flush of all passes over the unchanged records a sync is not for, as the simulation's does.
  bool skipUnchanged = true;
  void Changed(int i) override { list.Change(places[i]); }
  void Removed(int i) override {
    list.Remove(places[i]);
    places[i] = WaitPlace();
  }
  void Sync(uint32_t mask, bool posed) override {
    const bool whole = mask == kAll && posed;
    auto look = [&](int i, uint32_t& l) { return Look(i, l, whole, mask, posed); };
    auto ends = [&] { return flush; };
    auto staysOn = [&](uint32_t l) { return skipUnchanged && !whole && !flush && !(posed && (mask & l)); };
    for (;;) {
      Flush f = whole || (posed && (mask & waitingLayers)) ? Flush::kAll : flush ? Flush::kChanged : Flush::kNone;
      flush = false;
      if (dirty.empty() && (f == Flush::kNone || list.Size() == 0)) {
        if (f != Flush::kNone) waitingLayers = 0;
        break;
      }
      const uint32_t fresh = list.Pass(std::exchange(dirty, {}), f, look, ends, staysOn);
      waitingLayers = f == Flush::kNone ? waitingLayers | fresh : list.Layers();
    }
  }
  std::vector<int> Waiting() const override {
    std::vector<int> out;
    list.ForEach([&](int i) { out.push_back(i); });
    return out;
  }
};

void Expect(const Records& plain, const Records& listed, const char* when) {
  ASSERT_EQ(plain.brought, listed.brought) << when;
  ASSERT_EQ(plain.Waiting(), listed.Waiting()) << when;
  ASSERT_EQ(plain.waitingLayers, listed.waitingLayers) << when;
}

TEST(WaitingListTest, ARecordThatWaitsAgainKeepsItsPlaceBehindTheNewOnesAndAChangedOneIsBroughtInItsOwn) {
  Plain plain(6);
  Listed listed(6);
  for (Records* r : std::initializer_list<Records*>{&plain, &listed}) {
    r->effects = nullptr;
    r->layers = {1, 1, 2, 2, 4, 4};
    for (int i : {0, 2, 4}) r->QueuePose(i);
    r->Sync(1, true);  // 0 is brought; 2 and 4 wait.
    for (int i : {1, 3}) r->QueuePose(i);
    r->Sync(8, true);  // 1 and 3 wait behind them.
    r->QuietChanged(4, false);
    r->QueuePose(5);
    r->Sync(8, true);  // 5 is new and waits in front; 4 is brought, after 5 was looked at.
  }
  EXPECT_EQ(plain.brought, (std::vector<int>{0, 4}));
  EXPECT_EQ(plain.Waiting(), (std::vector<int>{5, 2, 1, 3}));
  Expect(plain, listed, "scripted");
  plain.Sync(kAll, true);
  listed.Sync(kAll, true);
  EXPECT_EQ(listed.Waiting(), std::vector<int>());
  Expect(plain, listed, "whole");
}

TEST(WaitingListTest, ARecordChangedByBringingALaterOneUpToDateWaitsForTheNextFlush) {
  Plain plain(4);
  Listed listed(4);
  for (Records* r : std::initializer_list<Records*>{&plain, &listed}) {
    r->effects = [](Records& self, int i) {
      if (i == 1) self.QuietChangedQueued(0, false);
    };
    r->layers = {2, 2, 2, 1};
    for (int i : {0, 1, 2}) r->QueuePose(i);
    r->Sync(1, true);
    r->QuietChanged(1, false);
    r->Sync(1, true);  // 0 was passed over before 1 changed it: it waits on.
    r->QueuePose(3);
    r->Sync(1, true);
    r->Sync(kAll, true);
  }
  EXPECT_EQ(plain.brought, (std::vector<int>{1, 3, 0, 2}));
  Expect(plain, listed, "scripted");
}

// Random changes, comings and goings and syncs for some layers: each record is brought up to date when and in the
// order the plain way brings it, and what waits waits in the same order, on the same layers.
TEST(WaitingListTest, BringsRecordsUpToDateInTheOrderOfLookingAtAllAgain) {
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    const int n = 40;
    Plain plain(n);
    Listed listed(n);
    // Every other seed looks at every waiting record at a flush of all, as a sync that passes over none would.
    listed.skipUnchanged = seed % 2 == 0;
    std::mt19937 random(seed);
    auto pick = [&](int k) { return static_cast<int>(random() % static_cast<uint32_t>(k)); };
    for (int step = 0; step < 3000; ++step) {
      const int kind = pick(100), i = pick(n);
      const bool q = pick(4) != 0;
      const uint32_t l = 1u << pick(5);
      const uint32_t mask = pick(10) == 0 ? kAll : 1u << pick(6);
      const bool posed = pick(3) != 0;
      for (Records* r : std::initializer_list<Records*>{&plain, &listed}) {
        if (kind < 40)
          r->QueuePose(i);
        else if (kind < 48)
          r->QuietChanged(i, q);
        else if (kind < 54)
          r->QuietChangedQueued(i, q);
        else if (kind < 58)
          r->LayersChanged(i, l);
        else if (kind < 61)
          r->Remove(i);
        else if (kind < 66)
          r->Add(i);
        else
          r->Sync(mask, posed);
      }
      Expect(plain, listed, ("seed " + std::to_string(seed) + ", step " + std::to_string(step)).c_str());
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace dusk::physics_detail
