/*
 * Draws integers, floats and points from one 64-bit state that each draw advances, so equal seeds
 * and equal calls repeat; the noise function uses no state.
 */
#include "engine/math/Random.h"

#include <glm/gtc/noise.hpp>

namespace dusk {

void Random::Seed(uint64_t seed) {
  state_ = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
  NextU32();
}

uint32_t Random::NextU32() {
  // PCG-XSH-RR.
  uint64_t old = state_;
  state_ = old * 6364136223846793005ull + 1442695040888963407ull;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // Rotates right by the state's top five bits; masking with 31 keeps the left shift below 32 when
  // rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float Random::Next01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widened to 64 bits because b - a can overflow an int. Range(5, 8) with a draw of 10 gives 5 +
  // 10 % 3 = 6.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(NextU32() % span));
}

float Random::Range(float a, float b) {
  // 24 bits over [0, 1] inclusive.
  float t = static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
  return a + (b - a) * t;
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (LengthSq(p) <= 1.0f) return p;
  }
}

float PerlinNoise(float x, float y) { return Clamp01(glm::perlin(Vec2(x, y)) * 0.5f + 0.5f); }

}  // namespace dusk
