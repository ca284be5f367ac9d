/*
 * Plays clips through a fixed pool of audio sources on the manager's own object. The overloads
 * taking a name or a clip wrap it in a SoundFX and end in the pointer overload, which picks the
 * channel. Channels remember the clip and not the SoundFX, so a short-lived copy is enough to play
 * or stop a sound.
 */
#include "game/core/SoundFxManager.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"

namespace duskline {
namespace {

// The dot must come after the last slash: "sfx/shot.ogg" has an extension, "v1.2/shot" has none.
bool HasExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot != std::string_view::npos && name.find('/', dot) == std::string_view::npos;
}

}  // namespace

void SoundFxManager::OnCreated() {
  // The manager created last becomes the instance.
  instance_ = this;
  for (int i = 0; i < ChannelCount; ++i) {
    auto* channel = Owner().AddComponent<dusk::AudioSource>();
    channel->PlayOnEnable = false;
    channels_.emplace_back(channel);
  }
}

void SoundFxManager::OnDestroyed() {
  // An older manager that goes away must not clear a newer one.
  if (instance_.Get() == this) instance_.Reset();
}

dusk::AudioSource* SoundFxManager::PlaySound(const SoundFX* sound) {
  if (!sound || !sound->Clip()) return nullptr;
  for (const dusk::Ref<dusk::AudioSource>& ref : channels_) {
    dusk::AudioSource* channel = ref.Get();
    // A channel whose source is gone is skipped like a busy one.
    if (!channel || channel->IsPlaying()) continue;
    if (IsFxOn) {
      channel->Volume = FxVolume;
      channel->Clip = sound->Clip();
      channel->Play();
    }
    // With effects switched off the free channel is still returned, though nothing starts on it.
    return channel;
  }
  return nullptr;
}

std::optional<SoundFX> SoundFxManager::PlaySound(std::string_view name) {
  // An unset switch allows the sound. The other overloads do not ask the switch.
  if ((battleSounds_ && !battleSounds_()) || name.empty()) return std::nullopt;
  SoundFX sound;
  sound.clipName = HasExtension(name) ? std::string(name) : std::string(name) + ".wav";
  sound.Initialize();
  // The result is ignored, so the caller gets the sound back even when no channel was free.
  PlaySound(&sound);
  return sound;
}

SoundFX SoundFxManager::PlaySound(const dusk::Asset<dusk::AudioClip>& clip) {
  SoundFX sound = CreateSound(clip);
  PlaySound(&sound);
  return sound;
}

bool SoundFxManager::StopSound(const SoundFX* sound) {
  if (!sound || !sound->Clip()) return false;
  for (const dusk::Ref<dusk::AudioSource>& ref : channels_) {
    dusk::AudioSource* channel = ref.Get();
    // Matching is by clip: when two channels play the same one, a call stops only the earlier
    // channel.
    if (channel && channel->IsPlaying() && channel->Clip == sound->Clip()) {
      channel->Stop();
      return true;
    }
  }
  return false;
}

float SoundFxManager::GetSoundDistanceMultiplier(dusk::Vec3 origin) {
  const float dx = soundCentre.x - origin.x;
  // The centre is two-dimensional, so its y holds the world's z.
  const float dz = soundCentre.y - origin.z;
  // At 4 m the formula gives 1.2, clamped to 1; at 10 m it gives 0.75.
  return dusk::Clamp01(1.5f - 0.075f * std::sqrt(dx * dx + dz * dz));
}

std::vector<SoundFX> SoundFxManager::SetupSoundArray(dusk::Transform*,
                                                     std::span<const dusk::Asset<dusk::AudioClip>> clips, bool, bool) {
  std::vector<SoundFX> sounds;
  for (const dusk::Asset<dusk::AudioClip>& clip : clips) sounds.push_back(CreateSound(clip));
  return sounds;
}

void SoundFxManager::PlayRandomSound(std::span<const SoundFX> sounds) {
  if (const SoundFX* sound = PickRandom(sounds)) PlaySound(sound);
}

dusk::Asset<dusk::AudioClip> SoundFxManager::LoadClip(const std::string& path) {
  // A single lookup either finds the path or adds an empty slot to fill. Whatever the load returns
  // is kept, so an empty result is not retried before ClearCache.
  auto [found, added] = cache_.try_emplace(path);
  if (added) found->second = GameHelper::GetResAsset<dusk::AudioClip>(path);
  return found->second;
}

}  // namespace duskline
