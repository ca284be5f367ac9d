#pragma once
// What the tool needs of the game wherever it runs the engine: the game's entry (its components, its seeded
// generator), the start through the first scene's loader with the real tables and profile, and the first playable
// piece that stands in for the battle until the game's own code arrives.

#include <cstdint>

namespace duskline {
class GameLauncherHost;
}

namespace dusk::dev {

/// After the engine has started. A start that stops (a missing or inconsistent table) is logged as an error.
void StartGameParts(uint64_t seed);
/// The start-up host of the running engine, or nullptr.
duskline::GameLauncherHost* GameLaunch();

}  // namespace dusk::dev
