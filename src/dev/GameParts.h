#pragma once
// What the tool needs of the game wherever it runs the engine: the game's entry (its components, its seeded
// generator), the start through the first scene's loader with the real tables and profile, and the first playable
// piece that stands in for the battle until the game's own code arrives.

#include <cstdint>
#include <optional>
#include <string>

namespace duskline {
class GameLauncherHost;
}

namespace dusk::dev {

/// After the engine has started: the game's components and generator.
void StartGameParts(uint64_t seed);
/// Then, where the tool runs the game: its start through the first scene's loader with the real tables and
/// profile. False with the reason when it stops (settings, the first scene, a missing or inconsistent table).
bool LaunchGameParts(std::string& error);
/// The start-up host of the running engine, or nullptr.
duskline::GameLauncherHost* GameLaunch();

/// Defeats of the player in this run: each time the game state turns Lost.
int RunDeaths();
/// Rewarded videos watched to the end in this run; nothing without the game's provider.
std::optional<int> RunVideosWatched();

}  // namespace dusk::dev
