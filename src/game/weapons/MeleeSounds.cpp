#include "game/weapons/MeleeSounds.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AudioManager.h"
#include "game/core/GameRandom.h"

namespace duskline {

void MeleeSounds::play(const Clips& clips) {
  if (clips.empty()) return;
  const auto& clip = clips[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(clips.size())))];
  if (!clip) return;
  AudioManager::PlayClipAtPoint(clip, GetTransform().Position(), 1.0f);
}

}  // namespace duskline
