#pragma once
// What the tool needs of the game wherever it runs the engine: the game's entry (its components, its seeded
// generator), and the first playable piece that stands in for the battle until the game's own code arrives.

#include <cstdint>

namespace dusk::dev {

/// After the engine has started.
void StartGameParts(uint64_t seed);

}  // namespace dusk::dev
