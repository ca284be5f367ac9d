#pragma once
// The generator every random choice of the game draws from. It starts from a fixed seed, so that a run is repeatable;
// the application seeds it at start (and points the behaviour graphs at it).

#include <cstddef>

#include "engine/math/Random.h"

namespace duskline {

dusk::Random& GameRandom();

/// One draw of GameRandom() in [0, 1], true when it is at most `chance`. The draw can be exactly 0, so a chance of 0
/// (or below) is tested apart and never comes true; the draw is made either way, so the sequence does not depend on it.
inline bool RollChance(float chance) {
  const float r = GameRandom().Range(0.0f, 1.0f);
  return chance > 0 && r <= chance;
}

/// One entry of `list` (a vector or a span) at random, a sound among its variants say, from one draw of GameRandom();
/// nullptr for an empty list, which draws nothing.
template <class List>
auto PickRandom(const List& list) -> decltype(&list[0]) {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(list.size())))];
}

}  // namespace duskline
