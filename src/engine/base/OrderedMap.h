#pragma once
// A map that keeps insertion order: iteration, reading and writing all follow it. Assigning to an existing key keeps
// its place. Values are stored in a vector, so a pointer to one is valid only until the map changes.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dusk {

template <typename K, typename V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  void Reserve(size_t n) { items_.reserve(n); }
  bool empty() const { return items_.empty(); }
  void clear() {
    items_.clear();
    index_.clear();
  }

  bool Contains(const K& key) const { return index_.count(key) != 0; }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  /// Inserts a default value at the end when the key is new.
  V& operator[](const K& key) {
    auto it = index_.find(key);
    if (it != index_.end()) return items_[it->second].second;
    index_.emplace(key, items_.size());
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  /// Sets the value, keeping the key's place when it exists.
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return true;
  }
  /// The i-th entry in insertion order.
  value_type& At(size_t i) { return items_[i]; }
  const value_type& At(size_t i) const { return items_[i]; }

  bool operator==(const OrderedMap& o) const { return items_ == o.items_; }

 private:
  void Reindex() {
    index_.clear();
    for (size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].first, i);
  }

  std::vector<value_type> items_;
  std::unordered_map<K, size_t> index_;
};

}  // namespace dusk
