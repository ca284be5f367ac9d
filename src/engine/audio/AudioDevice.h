#pragma once
// The sound output: a fixed set of voices, each playing one clip. It is the default output device, a loopback
// device that a caller renders by hand (tests read what the listener hears), or nothing at all, where every call
// is accepted and nothing sounds.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace dusk {

enum class AudioOutput { Default, Loopback, None };

/// What a voice plays with; positions are in the world's left-handed frame.
struct VoiceParams {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool spatial = false;        ///< False: heard as is, at the listener. Only mono clips can be placed.
  Vec3 position{0.0f};         ///< Metres.
  float minDistance = 10.0f;   ///< Metres within which a spatial sound is at full volume.
  float maxDistance = 500.0f;  ///< Metres beyond which it grows no quieter.
};

class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;  ///< Hz, stereo float frames from Render.

  /// Falls back to no output, with one line saying so, when the device cannot be opened.
  AudioDevice(AudioOutput output, int voices);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsSilent() const { return al_ == nullptr; }
  int Voices() const { return voices_; }

  /// Starts `clip` on a voice from `offset` seconds in.
  void Start(int voice, const ClipPtr& clip, float offset, const VoiceParams& params);
  void Set(int voice, const VoiceParams& params);
  void Stop(int voice);
  void SetListener(Vec3 position, Quat rotation, float gain);
  /// Mixes the next `frames` stereo frames into `out` (2 floats a frame) on a loopback device; silence otherwise.
  void Render(float* out, int frames);
  /// Frees the device memory of clips that no longer exist.
  void CollectBuffers();

 private:
  struct OpenAl;  ///< The device, its context, voices and buffers; none when silent.
  std::unique_ptr<OpenAl> al_;
  int voices_ = 0;
};

}  // namespace dusk
