#pragma once
// A preference store's values in memory, by key, as every store keeps them between its reads and its writes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace dusk {

using PreferenceValue = std::variant<int32_t, float, std::string>;

/// Hashes keys as views, so that a lookup by `std::string_view` makes no string.
struct PreferenceKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using PreferenceValues = std::unordered_map<std::string, PreferenceValue, PreferenceKeyHash, std::equal_to<>>;

/// The value of `key` as a T, or `fallback` when the key is absent or holds another type.
template <typename T>
T PreferenceValueOr(const PreferenceValues& values, std::string_view key, T fallback) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : fallback;
}

}  // namespace dusk
