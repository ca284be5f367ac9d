#pragma once
// A sound source owned by whoever holds it: made in the running audio system, destroyed with the handle. Sources
// are cheap and unbounded; only the playing ones compete for the device voices. Without a running system a
// handle is inert and every query reads as stopped.

#include "engine/audio/AudioSystem.h"

namespace dusk {

class Sound {
 public:
  Sound();
  ~Sound();
  Sound(Sound&& other) noexcept : id_(other.id_) { other.id_ = {}; }
  Sound& operator=(Sound&& other) noexcept;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  void SetClip(ClipPtr clip);
  ClipPtr Clip() const;
  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoop(bool loop);
  /// Fully positional in 3D, or heard as is at the listener.
  void SetSpatial(bool spatial);
  void SetPosition(Vec3 position);
  void SetMinDistance(float metres);
  void SetMaxDistance(float metres);
  void SetPriority(int priority);

  /// Starts from the beginning, after `delay` seconds; restarts when already playing.
  void Play(float delay = 0.0f);
  void Stop();
  void Pause();
  void Resume();
  /// Playing or waiting to start, and not paused.
  bool IsPlaying() const;
  bool IsPaused() const;
  /// Seconds into the clip.
  float Time() const;
  /// Holds a device voice now; a playing sound without one is out-ranked and plays on unheard.
  bool HasVoice() const;

 private:
  SourceState* State() const;
  SoundId id_;
};

}  // namespace dusk
