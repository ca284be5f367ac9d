#pragma once
// Stands in for the battle until the game's own code arrives.

namespace dusk {

/// Registers the first playable piece's components by their template names.
void RegisterDemo();
/// Loads the first zone of Main Street and puts the pistol in the player's hands; false after logging why.
bool StartDemo();

}  // namespace dusk
