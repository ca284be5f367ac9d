#pragma once
// A sound on a scene object. It follows the object, stops when the object is hidden or destroyed, and plays on
// each enable when asked to (so a pooled object sounds again). Fields changed from code apply from the next frame;
// a new Clip from the next Play.

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace dusk {

class AudioSource final : public Component {
 public:
  Asset<AudioClip> Clip;
  float Volume = 1.0f;
  float Pitch = 1.0f;  ///< Playback speed, which also raises the pitch.
  bool Loop = false;
  bool Spatial = false;        ///< Heard from the object's place in the world, or as is at the listener.
  float MinDistance = 10.0f;   ///< Metres within which a spatial sound is at full volume.
  float MaxDistance = 500.0f;  ///< Metres beyond which it grows no quieter.
  int Priority = 0;            ///< Higher keeps its voice against lower when too many sounds play.
  bool PlayOnEnable = false;

  static void Describe(Schema<AudioSource>& s) {
    s.Field("Clip", &AudioSource::Clip).Field("Volume", &AudioSource::Volume).Field("Pitch", &AudioSource::Pitch);
    s.Field("Loop", &AudioSource::Loop).Field("Spatial", &AudioSource::Spatial);
    s.Field("MinDistance", &AudioSource::MinDistance).Field("MaxDistance", &AudioSource::MaxDistance);
    s.Field("Priority", &AudioSource::Priority).Field("PlayOnEnable", &AudioSource::PlayOnEnable);
    s.Message("Play", &AudioSource::Play).Message("Stop", &AudioSource::Stop);
  }

  /// Plays the clip from its start, restarting it when already playing.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const { return sound_.IsPlaying(); }
  /// Seconds into the clip.
  float Time() const { return sound_.Time(); }
  /// Plays another clip once over this one, from here and with these settings, scaled by `volume`.
  void PlayOneShot(const Asset<AudioClip>& clip, float volume = 1.0f);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;
  /// Hands the fields and the object's position to the sound.
  void Apply();

  Sound sound_;
};

}  // namespace dusk
