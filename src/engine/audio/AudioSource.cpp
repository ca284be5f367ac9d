/*
 * Copies the component's fields into its sound before each start and again after each frame, so
 * edits and movement reach the mixer without setters. One-shots bypass that sound and get a source
 * of their own.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Transform.h"

namespace dusk {

void AudioSource::Apply() {
  sound_.SetVolume(Volume);
  sound_.SetPitch(Pitch);
  sound_.SetLoop(Loop);
  sound_.SetSpatial(Spatial);
  sound_.SetMinDistance(MinDistance);
  sound_.SetMaxDistance(MaxDistance);
  sound_.SetPriority(Priority);
  sound_.SetPosition(GetTransform().Position());
}

void AudioSource::Play() {
  sound_.SetClip(Clip.Shared());
  // Applied before the start, so the sound begins with the present fields and position.
  Apply();
  sound_.Play();
}

void AudioSource::Stop() { sound_.Stop(); }
void AudioSource::Pause() { sound_.Pause(); }
void AudioSource::Resume() { sound_.Resume(); }

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volume) {
  AudioSystem* audio = AudioSystem::Instance();
  if (!audio || !clip) return;
  OneShot shot;
  // The two volumes multiply: 0.5 and 0.5 give 0.25. Values are taken once, so a one-shot neither
  // follows the object nor stops with it.
  shot.volume = Volume * volume;
  shot.pitch = Pitch;
  if (Spatial) shot.position = GetTransform().Position();
  shot.minDistance = MinDistance;
  shot.priority = Priority;
  audio->PlayOneShot(clip.Shared(), shot);
}

void AudioSource::OnEnabled() {
  if (PlayOnEnable) Play();
}

void AudioSource::OnDisabled() { sound_.Stop(); }

void AudioSource::OnAfterFrame() { Apply(); }

}  // namespace dusk
