#pragma once
// What the tool needs of the game wherever it runs the engine: the game's components, so that templates naming them
// load, and the game's generator, seeded and drawn from by the behaviour graphs too.

#include <cstdint>

namespace dusk::dev {

/// After the engine has started.
void StartGameParts(uint64_t seed);

}  // namespace dusk::dev
