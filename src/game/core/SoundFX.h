#pragma once
// A sound of the channel player: a clip, or the resource name it is loaded from.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"

namespace duskline {

class SoundFX {
 public:
  SoundFX() = default;
  explicit SoundFX(dusk::Asset<dusk::AudioClip> clip) : clip(std::move(clip)) {}

  const dusk::Asset<dusk::AudioClip>& Clip() const { return clip; }

  /// Loads `clip` by `clipName` when a name is set.
  void Initialize();
  /// Plays or stops the clip on the manager's channels; nothing without a manager or a clip.
  void Play() const;
  void Stop() const;

  std::string clipName;
  dusk::Asset<dusk::AudioClip> clip;
};

}  // namespace duskline
