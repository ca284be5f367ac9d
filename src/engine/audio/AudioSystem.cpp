#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/audio/ClipLibrary.h"

namespace dusk {
namespace {

// Never destroyed: the registered system is a static too, and may end after this list would at the process's exit.
std::vector<AudioSystem*>& Living() {
  static auto* living = new std::vector<AudioSystem*>();
  return *living;
}

// Fade per second for a fade lasting `seconds`; none is at once (finite, so a frame of 0 s moves nothing).
float FadeRate(float seconds) { return seconds > 0.0f ? 1.0f / seconds : 1e9f; }

}  // namespace

AudioSystem::AudioSystem(AudioOutput output, int voices) : device_(output, voices) {
  Living().push_back(this);
  device_.SetListener(listenerPosition_, listenerRotation_, 1.0f);
}

AudioSystem::~AudioSystem() { std::erase(Living(), this); }

AudioSystem* AudioSystem::Instance() { return Living().empty() ? nullptr : Living().back(); }

SoundId AudioSystem::PlayOneShot(const ClipPtr& clip, const OneShot& settings) {
  if (!clip) return {};
  const SoundId id = sources_.Create();
  SourceState& s = *sources_.Find(id);
  s.clip = clip;
  s.oneShot = true;
  s.priority = settings.priority;
  s.params.gain = settings.volume;
  s.params.pitch = settings.pitch;
  s.params.spatial = settings.position.has_value();
  s.params.position = settings.position.value_or(Vec3(0.0f));
  s.params.minDistance = settings.minDistance;
  sources_.Play(id, settings.delay);
  return id;
}

SoundId AudioSystem::PlayOneShot(std::string_view path, const OneShot& settings) {
  return PlayOneShot(LoadClipNoWait(path), settings);
}

void AudioSystem::PlayMusic(std::string_view path, float volume, float fade) {
  for (Music& m : music_) {
    if (m.target > 0.0f && m.path == path) {
      m.volume = volume;
      ApplyMusicGain(m);
      return;
    }
  }
  StopMusic(fade);
  Music m{sources_.Create(), std::string(path), LoadClipAsync(path), volume, 0.0f, 1.0f, FadeRate(fade)};
  SourceState& s = *sources_.Find(m.id);
  s.priority = kMusicPriority;
  s.params.loop = true;
  if (StartWhenReady(m)) {
    music_.push_back(std::move(m));
  } else {
    sources_.Destroy(m.id);
  }
}

bool AudioSystem::StartWhenReady(Music& music) {
  if (!music.clip.valid() || music.clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  SourceState& s = *sources_.Find(music.id);
  s.clip = music.clip.get();
  music.clip = {};
  if (!s.clip) return false;
  ApplyMusicGain(music);
  sources_.Play(music.id);
  return true;
}

void AudioSystem::StopMusic(float fade) {
  for (Music& m : music_) {
    m.target = 0.0f;
    m.rate = FadeRate(fade);
  }
}

void AudioSystem::SetMusicVolume(float volume) {
  for (Music& m : music_) {
    if (m.target <= 0.0f) continue;
    m.volume = volume;
    ApplyMusicGain(m);
  }
}

const std::string& AudioSystem::MusicPath() const {
  static const std::string none;
  for (const Music& m : music_)
    if (m.target > 0.0f) return m.path;
  return none;
}

void AudioSystem::ApplyMusicGain(Music& music) {
  // Equal power: the sum of a cross-fade stays as loud throughout.
  if (SourceState* s = sources_.Find(music.id)) s->params.gain = music.volume * std::sin(0.5f * kPi * music.fade);
}

void AudioSystem::SetListener(Vec3 position, Quat rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
  ApplyListener();
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  ApplyListener();
}

void AudioSystem::SetSuspended(bool suspended) {
  suspended_ = suspended;
  ApplyListener();
}

void AudioSystem::ApplyListener() { device_.SetListener(listenerPosition_, listenerRotation_, Silent() ? 0.0f : 1.0f); }

void AudioSystem::Update(float unscaledSeconds) {
  // A track ends when its clip turns out missing, when it is stopped before its clip is ready, or when it has
  // faded out. One on its way out holds on while the music replacing it still renders, so the two cross rather
  // than leave a silence between them.
  std::erase_if(music_, [this](Music& m) {
    const bool ended = !StartWhenReady(m) || (m.clip.valid() && m.target <= 0.0f);
    if (ended) sources_.Destroy(m.id);
    return ended;
  });
  const bool arriving =
      std::any_of(music_.begin(), music_.end(), [](const Music& m) { return m.clip.valid() && m.target > 0.0f; });
  std::erase_if(music_, [&](Music& m) {
    if (m.clip.valid() || (arriving && m.target <= 0.0f)) return false;
    m.fade = MoveTowards(m.fade, m.target, m.rate * unscaledSeconds);
    ApplyMusicGain(m);
    const bool ended = m.fade <= 0.0f && m.target <= 0.0f;
    if (ended) sources_.Destroy(m.id);
    return ended;
  });
  sources_.Update(unscaledSeconds, Silent());
}

}  // namespace dusk
