#pragma once
// Money arithmetic: sums and products of balances and rewards are worked out in 64 bits and saturated to the
// 32-bit range, so that no balance or reward wraps round.

#include <cstdint>
#include <limits>

namespace duskline {

constexpr int SaturateToInt(int64_t value) {
  constexpr int64_t lo = std::numeric_limits<int>::min();
  constexpr int64_t hi = std::numeric_limits<int>::max();
  return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}

constexpr int SaturatedAdd(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) + b); }
constexpr int SaturatedMul(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) * b); }
constexpr int SaturatedAbs(int a) { return SaturateToInt(a < 0 ? -static_cast<int64_t>(a) : a); }

}  // namespace duskline
