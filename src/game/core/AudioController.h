#pragma once
// The persistent player of sounds by resource path: UI and jingle sounds, gated by the sound-effect switch and
// limited per path, and the one looping music.
//
// A sound effect played `times` times plays back to back: play k of a clip L seconds long starts k × L seconds
// after the call, lives L seconds, and frees its place under the per-path cap (k + 1) × L seconds after the call.
// These are real seconds: sound ignores the time scale, so a sound played on a paused screen plays out in full.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class AudioController final : public dusk::Component {
 public:
  static constexpr int MaxAudioCount = 20;  ///< Overlapping plays of one path.
  /// Voice priority of these sounds: above the battle's positional ones, so a tap is never drowned by gunfire.
  static constexpr int kSoundPriority = 1;

  /// The controller, or nullptr before one is created.
  static AudioController* Instance() { return instance_.Get(); }
  static void Describe(dusk::Schema<AudioController>&) {}

  /// The music volume the player's music switch asks for: 1 on, 0 off (the music runs on, muted).
  static float MusicVolume();

  /// Plays the clip at `path` `times` times back to back, at `volume`, when the player's sound-effect switch
  /// (`UserData::EnableVoice`) is on.
  void SoundPlay(std::string_view path, float volume = 1.0f, int times = 1);

  /// Replaces the music by the clip at `path`, looped, at `volume`. A missing clip leaves silence.
  void BGMPlay(std::string_view path, float volume = 1.0f);
  void BGMStop();
  void BGMSetVolume(float volume);
  void BGMPause();
  void BGMReplay();
  /// Loops `clip` on a new child named `name` (or "BGMSound"), as music is looped.
  void PlayOnceBGMAudioClip(const dusk::Asset<dusk::AudioClip>& clip, float volume, std::string_view name = {});

  /// Per path, 1 + the plays of it still running; a path is there once it was first played.
  const std::unordered_map<std::string, int>& AudioDictionary() const { return audioDictionary_; }
  /// The music source; none while no music is playing or while its clip is still being rendered.
  dusk::AudioSource* BGMAudioSource() const { return bgmAudioSource_.Get(); }
  /// The path of the music playing or on its way; empty when none.
  const std::string& BGMPath() const { return bgmPath_; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  dusk::Routine Play(std::string path, dusk::Asset<dusk::AudioClip> clip, float volume, int k);
  dusk::Routine StartMusicWhenRendered(std::string path);
  dusk::AudioSource& LoopOnChild(const dusk::Asset<dusk::AudioClip>& clip, float volume, std::string_view name);
  /// Starts play number `k`; false over the cap or without a clip.
  bool TryPlay(std::string_view path, float volume, int k);

  static inline dusk::Ref<AudioController> instance_;

  std::unordered_map<std::string, int> audioDictionary_;
  dusk::Ref<dusk::AudioSource> bgmAudioSource_;
  dusk::RoutineHandle bgmLoading_;
  std::string bgmPath_;
  float bgmVolume_ = 1;     ///< Kept for music still being rendered.
  bool bgmPaused_ = false;  ///< So that music rendered during a pause waits for the replay.
};

}  // namespace duskline
