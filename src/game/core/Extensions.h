#pragma once
// Approximate comparisons: two floats are approximately equal when their difference d satisfies -ε ≤ d < ε, ε being
// the smallest positive float, so in effect only equal values are.

#include "engine/math/Math.h"

namespace duskline::Extensions {

inline bool Approximately(float a, float b) {
  float d = a - b;
  return -dusk::kEpsilon <= d && d < dusk::kEpsilon;
}
inline bool Approximately(dusk::Vec3 a, dusk::Vec3 b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}
inline bool Approximately(dusk::Quat a, dusk::Quat b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z) && Approximately(a.w, b.w);
}

}  // namespace duskline::Extensions
