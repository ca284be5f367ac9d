#pragma once
// Everything that sounds: the output, the sources, one-shots, music and the listener. One exists while the game
// runs; the frame calls Update once a frame with real (unscaled) seconds, since sound ignores the time scale.

#include <future>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SourceTable.h"

namespace dusk {

struct OneShot {
  float volume = 1.0f;
  float pitch = 1.0f;
  std::optional<Vec3> position;  ///< Metres in the world; none plays it at the listener.
  float minDistance = 10.0f;     ///< Metres.
  float delay = 0.0f;            ///< Seconds before it starts.
  int priority = 0;
};

class AudioSystem {
 public:
  static constexpr int kVoices = 32;
  static constexpr int kMusicPriority = std::numeric_limits<int>::max();

  /// Becomes the instance until destroyed; then the latest made of those still living is again (a test's or a
  /// tool's own system hands the sounds back to the one it stood over).
  explicit AudioSystem(AudioOutput output = AudioOutput::Default, int voices = kVoices);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  /// The running system; none before it starts and after it ends, when sounds do nothing.
  static AudioSystem* Instance();

  SourceTable& Sources() { return sources_; }
  AudioDevice& Device() { return device_; }

  /// A sound that plays once and is then forgotten. Returns it, to query or stop; none without a clip.
  SoundId PlayOneShot(const ClipPtr& clip, const OneShot& settings = {});
  SoundId PlayOneShot(std::string_view path, const OneShot& settings = {});

  /// Loops the clip at `path` as music, cross-fading from what played before over `fade` seconds. The same path
  /// again only changes the volume. A clip not yet rendered is rendered on another thread and starts when ready.
  void PlayMusic(std::string_view path, float volume = 1.0f, float fade = 1.0f);
  void StopMusic(float fade = 1.0f);
  void SetMusicVolume(float volume);
  /// The path of the music playing or fading in; empty when none.
  const std::string& MusicPath() const;

  void SetListener(Vec3 position, Quat rotation);
  /// Silences everything, music included; sounds keep their time, so none burst out when it ends.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  /// Silences everything while the application is away (minimised), as a pause does, but apart from it: coming
  /// back does not undo the player's own mute.
  void SetSuspended(bool suspended);

  void Update(float unscaledSeconds);

 private:
  struct Music {
    SoundId id;
    std::string path;
    std::shared_future<ClipPtr> clip;  ///< Valid until the clip is ready and playing.
    float volume = 1.0f;
    float fade = 0.0f;    ///< 0..1 along the cross-fade.
    float target = 1.0f;  ///< 1 fading in or playing, 0 fading out.
    float rate = 1.0f;    ///< Fade per second.
  };
  void ApplyMusicGain(Music& music);
  /// Starts the music once its clip is ready; false when there is no such clip.
  bool StartWhenReady(Music& music);

  AudioDevice device_;
  SourceTable sources_{device_};
  std::vector<Music> music_;
  Vec3 listenerPosition_{0.0f};
  Quat listenerRotation_ = kIdentity;
  /// Nothing is heard: paused by the player or suspended by the application.
  bool Silent() const { return paused_ || suspended_; }
  void ApplyListener();

  bool paused_ = false;
  bool suspended_ = false;
};

}  // namespace dusk
