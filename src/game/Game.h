#pragma once
// The game's entry: what the application calls once the engine has started.

#include <cstdint>

namespace duskline {

/// Registers every game component and seeds the game's generator (the behaviour graphs draw from it too).
void StartGame(uint64_t seed);

}  // namespace duskline
