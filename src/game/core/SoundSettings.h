#pragma once
// The player's two sound switches, as the audio reads them. The profile owns them and hands the controller a
// reader; until it does, both count as on.

namespace duskline {

class SoundSettings {
 public:
  virtual ~SoundSettings() = default;
  virtual bool EnableSound() const = 0;  ///< Music.
  virtual bool EnableVoice() const = 0;  ///< Sound effects.
};

}  // namespace duskline
