#pragma once
// Keyed values over time: the one curve type behind bone channels and property curves.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

/// How a key moves toward the next one.
enum class Ease : uint8_t {
  Linear,
  In,          ///< Slow start (quadratic).
  Out,         ///< Slow end (quadratic).
  InOut,       ///< Slow start and end (cubic).
  Step,        ///< Holds the key's value until the next key.
  Overshoot,   ///< Goes past the next value and settles back: follow-through.
  Anticipate,  ///< Pulls back first, then goes: anticipation.
  Smooth,      ///< A curve through the neighbouring keys, with no stop at the key: cycles and arcs.
};

/// "linear", "in", "out", "inOut", "step", "overshoot", "anticipate", "smooth"; false for anything else.
bool ParseEase(std::string_view name, Ease& out);
/// Eased progress for t in 0..1; 0 at 0 and 1 at 1, beyond 0..1 in between for Overshoot and Anticipate.
/// Smooth needs the neighbouring keys and reads here as linear.
float ApplyEase(Ease ease, float t);

struct Key {
  float time = 0;  ///< Seconds.
  Vec4 value{0.0f};
  Ease ease = Ease::Linear;  ///< Of the segment that starts at this key.
};

struct Track {
  std::vector<Key> keys;  ///< Sorted by time.
  /// The last key repeats the first one a period later (plus any drift); Smooth then reads across the seam.
  bool cyclic = false;

  bool Empty() const { return keys.empty(); }
  /// Value at a time in seconds; holds the first and last keys outside their range. Empty tracks give zero.
  Vec4 Sample(float time) const;
};

}  // namespace dusk
