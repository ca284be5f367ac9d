/*
 * Forwards pausing and the listener's position and rotation to the audio system; with no system
 * present, the setters do nothing and IsPaused gives false.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"

namespace dusk {

void AudioListener::SetPaused(bool paused) {
  if (AudioSystem* audio = AudioSystem::Instance()) audio->SetPaused(paused);
}

bool AudioListener::IsPaused() {
  const AudioSystem* audio = AudioSystem::Instance();
  return audio && audio->IsPaused();
}

void AudioListener::Follow() {
  if (AudioSystem* audio = AudioSystem::Instance())
    audio->SetListener(GetTransform().Position(), GetTransform().Rotation());
}

}  // namespace dusk
