#pragma once
// The generator every random choice of the game draws from. It starts from a fixed seed, so that a run is repeatable;
// the application seeds it at start (and points the behaviour graphs at it).

#include "engine/math/Random.h"

namespace duskline {

dusk::Random& GameRandom();

}  // namespace duskline
