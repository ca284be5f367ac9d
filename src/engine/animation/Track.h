#pragma once
// Keyed values over time: the one curve type behind bone channels and property curves. Keys ease with the
// project's easing functions, or hold (step), or pass smoothly through their neighbours.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Tween.h"

namespace dusk {

/// How a key moves on toward the next one.
enum class KeyShape : uint8_t {
  Eased,   ///< By the key's easing function.
  Step,    ///< Holds the key's value until the next key.
  Smooth,  ///< A curve through the neighbouring keys, with no stop at the key: cycles and arcs.
};

struct Key {
  float time = 0;  ///< Seconds.
  Vec4 value{0.0f};
  KeyShape shape = KeyShape::Eased;
  Ease ease = Ease::Linear;  ///< Of the segment that starts at this key.
};

/// Reads a key's easing name into `key`: "linear", "in", "out", "inOut" (slow start, end or both), "overshoot"
/// (past the target and back: follow-through), "anticipate" (back first: anticipation), "step", "smooth".
bool ParseKeyEase(std::string_view name, Key& key);

struct Track {
  std::vector<Key> keys;  ///< Sorted by time.
  /// The last key repeats the first one a period later (plus any drift); Smooth then reads across the seam.
  bool cyclic = false;

  /// Each key's slope for Smooth segments, worked out once by Prepare; empty: Sample works each one out as it goes.
  std::vector<Vec4> slopes;

  bool Empty() const { return keys.empty(); }
  /// Works out the slopes; again after changing `keys` or `cyclic`. Sample gives the same values either way.
  void Prepare();
  /// Value at a time in seconds; holds the first and last keys outside their range. Empty tracks give zero.
  Vec4 Sample(float time) const;

 private:
  /// Change of value per second through key `k`, from its neighbours (across the seam of a cycle).
  Vec4 Slope(size_t k) const;
};

}  // namespace dusk
