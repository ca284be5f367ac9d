/*
 * Hands a sound to the manager's channels. A sound given by name needs Initialize first, since
 * Play and Stop do nothing without a clip.
 */
#include "game/core/SoundFX.h"

#include "game/core/GameHelper.h"
#include "game/core/SoundFxManager.h"

namespace duskline {

void SoundFX::Initialize() {
  if (clipName.empty()) return;
  SoundFxManager* manager = SoundFxManager::Instance();
  // The manager's cache serves repeated names.
  clip = manager ? manager->LoadClip(clipName) : GameHelper::GetResAsset<dusk::AudioClip>(clipName);
}

void SoundFX::Play() const {
  if (SoundFxManager* manager = SoundFxManager::Instance(); manager && clip) manager->PlaySound(this);
}

void SoundFX::Stop() const {
  if (SoundFxManager* manager = SoundFxManager::Instance(); manager && clip) manager->StopSound(this);
}

}  // namespace duskline
