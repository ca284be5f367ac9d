/*
 * Plays one clip picked from a list at the weapon's position; a null pick or unassigned slot stays
 * silent.
 */
#include "game/weapons/MeleeSounds.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AudioManager.h"
#include "game/core/GameRandom.h"

namespace duskline {

void MeleeSounds::play(const Clips& clips) {
  const auto* clip = PickRandom(clips);
  if (clip && *clip) AudioManager::PlayClipAtPoint(*clip, GetTransform().Position(), 1.0f);
}

}  // namespace duskline
