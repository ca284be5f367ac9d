/*
 * Pools positional sources between plays. PlayClipAtPoint takes a source from the idle queue, or
 * creates one, and records it in busy_; the live manager's OnFrame ends it and either queues it
 * again or destroys it. The queue, the busy list and the root are static, so they outlast a single
 * manager.
 */
#include "game/core/AudioManager.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace duskline {

void AudioManager::OnCreated() {
  instance_ = this;
  if (audioRoot) return;  // One root serves every manager of the process.
  dusk::SceneObject& root = dusk::World::Get().Create("Audio Root");
  dusk::World::Get().KeepAcrossLoads(root);
  audioRoot = &root.GetTransform();
}

void AudioManager::OnDestroyed() {
  if (instance_.Get() == this) instance_.Reset();
}

dusk::AudioSource* AudioManager::TakeSource() {
  while (!idleAudioSources.empty()) {
    dusk::AudioSource* source = idleAudioSources.front().Get();
    idleAudioSources.pop_front();
    // Entries whose source is gone or being destroyed are dropped, so the loop ends at a usable
    // source or an empty queue.
    if (!source || source->IsDestroying()) continue;
    source->Owner().SetActive(true);
    return source;
  }
  if (!audioRoot) return nullptr;
  dusk::SceneObject& object = dusk::World::Get().Create("Public Audio Source", audioRoot.Get());
  auto* source = object.AddComponent<dusk::AudioSource>();
  source->Spatial = true;
  source->Loop = false;
  return source;
}

void AudioManager::PlayClipAtPoint(const dusk::Asset<dusk::AudioClip>& clip, dusk::Vec3 position, float volume) {
  if (!clip || !instance_) return;
  dusk::AudioSource* source = TakeSource();
  if (!source) return;
  source->MinDistance = MinDistance;
  source->GetTransform().SetPosition(position);
  source->Clip = clip;
  source->Volume = volume;
  source->Play();
  // While the clip is still rendering this end time is provisional; OnFrame sets the real one.
  busy_.push_back({source, dusk::GameTime().unscaledTime + clip->Length(), generation_, !clip->Ready()});
}

void AudioManager::CleanupAudioSources() {
  // A source started at generation 0 no longer matches once this makes it 1, so OnFrame destroys
  // it when it ends.
  ++generation_;
  for (const dusk::Ref<dusk::AudioSource>& idle : idleAudioSources)
    if (dusk::AudioSource* source = idle.Get()) {
      source->Stop();
      dusk::Destroy(source->Owner());
    }
  idleAudioSources.clear();
}

void AudioManager::OnFrame() {
  if (instance_.Get() != this) return;
  const float now = dusk::GameTime().unscaledTime;
  std::erase_if(busy_, [now](Busy& busy) {
    dusk::AudioSource* source = busy.source.Get();
    if (!source) return true;
    if (busy.rendering) {
      if (source->Clip && !source->Clip->Ready()) return false;
      busy.rendering = false;
      // Seen ready at 12.0 s, a clip of 1.5 s ends at 13.5 s.
      busy.endsAt = now + (source->Clip ? source->Clip->Length() : 0.0f);
    }
    if (now < busy.endsAt) return false;
    source->Stop();
    if (busy.generation != generation_) {
      dusk::Destroy(source->Owner());
    } else {
      source->Owner().SetActive(false);
      idleAudioSources.push_back(busy.source);
    }
    return true;
  });
}

}  // namespace duskline
