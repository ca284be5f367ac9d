#pragma once
// Logical sound sources, as many as the game makes, and the device voices they share. Each source keeps its own
// clock, so it plays on (and ends) whether or not it has a voice. Every update the playing sources are ranked by
// priority and then by age, newest first: the best ones hold the voices, and a source that drops out of the
// ranking loses its voice, so the oldest of the least important sounds is the one cut off. (The output fades a
// voice that stops, so a sound cut off does not click.)
//
// A source started on a pending clip (one still rendering) waits for it without a voice, its clock held at the
// start. It starts from the beginning once the clip is ready; a sound that does not loop is dropped instead when it
// would start over kLateStart late, since by then it is no longer heard as the sound of what made it (a shot heard
// well after its flash reads as another shot). A looping sound starts whenever its clip is ready.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace dusk {

/// A source in a table; reads as none once the source is destroyed.
struct SoundId {
  uint32_t index = 0;
  uint32_t generation = 0;  ///< 0 is no source.
  explicit operator bool() const { return generation != 0; }
  bool operator==(const SoundId&) const = default;
};

struct SourceState {
  ClipPtr clip;
  VoiceParams params;  ///< Its gain is the source's volume.
  int priority = 0;    ///< Higher keeps its voice against lower.
  bool playing = false;
  bool paused = false;
  bool oneShot = false;  ///< Destroyed when it ends.
  float time = 0.0f;     ///< Seconds into the clip; below 0 while a delayed start waits.
  float late = 0.0f;     ///< Seconds it has been due to start while its clip was still rendering.
  /// Started and not yet heard: the frame that hands it a voice starts it from its beginning, not a frame in, so no
  /// sound loses its attack (and none shorter than a frame goes unheard).
  bool starting = false;
  uint64_t order = 0;  ///< When it last started: a larger one is younger.
  int voice = -1;      ///< Device voice, or -1.
};

class SourceTable {
 public:
  /// Seconds a sound that does not loop may wait past its start for its clip to render.
  static constexpr float kLateStart = 0.15f;

  explicit SourceTable(AudioDevice& device) : device_(device), voices_(static_cast<size_t>(device.Voices()), -1) {}

  SoundId Create();
  /// Ends the source. Harmless for none or a destroyed source.
  void Destroy(SoundId id);
  /// None once destroyed. The pointer lasts until the next Create.
  SourceState* Find(SoundId id);
  /// Starts from `delay` seconds ahead (from the start after a stop, or again when playing).
  void Play(SoundId id, float delay = 0.0f);
  void Stop(SoundId id);

  /// Advances every clock by `seconds` of real time, ends what has finished and hands out the voices. While
  /// `silenced`, no source holds a voice and the clocks still run, so nothing piles up to burst out later.
  void Update(float seconds, bool silenced);

  int VoicesInUse() const;
  size_t Count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    SourceState state;
    uint32_t generation = 0;
  };
  void ReleaseVoice(SourceState& state);
  void Advance(float seconds);
  /// Holds a source on a pending clip at its start until the clip is ready, then hands it the clip rendered.
  /// False when the source has ended: too late, or its clip turned out missing.
  bool AwaitClip(uint32_t index, float seconds);
  void AssignVoices(bool silenced);

  AudioDevice& device_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<int> voices_;       ///< The slot playing on each voice, or -1.
  std::vector<uint32_t> ranked_;  ///< Scratch of AssignVoices, kept to spare an allocation a frame.
  std::vector<bool> wanted_;
  uint64_t nextOrder_ = 1;
};

}  // namespace dusk
