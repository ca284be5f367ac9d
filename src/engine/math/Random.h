#pragma once
// A small seedable generator with the same sequence on every machine.

#include <cstdint>

#include "engine/math/Math.h"

namespace dusk {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t State() const { return state_; }
  uint32_t NextU32();
  /// Uniform in [0, 1).
  float Next01();
  /// Integer in [a, b); a when b <= a.
  int Range(int a, int b);
  /// Float in [a, b], both ends included.
  float Range(float a, float b);
  /// Uniform point inside the unit sphere.
  Vec3 InsideUnitSphere();

 private:
  uint64_t state_ = 0;
};

/// Smooth 2D noise in about 0..1.
float PerlinNoise(float x, float y);

}  // namespace dusk
