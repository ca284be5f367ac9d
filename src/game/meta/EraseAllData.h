#pragma once
// Erasing everything the game stored: the profile starts again from its defaults and the first scene is loaded
// again, so that every screen is rebuilt from the fresh profile.

namespace duskline {

/// Deletes every key of the preference store, loads the profile's defaults (so nothing of the old profile is written
/// back at the next save), sets the quests up for it and reloads the first scene. Only from the idle menu: false, with
/// nothing changed, while a battle loads or runs.
bool EraseAllData();
/// How many times the profile was erased in this process: a reward still in flight pays only into the profile that
/// earned it.
int ErasedProfiles();

}  // namespace duskline
