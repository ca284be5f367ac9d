#pragma once
// What the advertisement services need of the profile, the audio, the menus and the launcher that they cannot reach
// yet by name: the profile values they report, and the game's reactions to an advertisement (music, pause, message
// box, the first loads). The game's start-up installs the real one; tests install a fake. Tuning constants come from
// StaticDatas, the counters since the last advertisement from GameDataManager, the player level from UserData and
// the loading mask from the event bus.

#include <string_view>

namespace duskline {

class AdsGame {
 public:
  virtual ~AdsGame() = default;

  virtual int Diamonds() const = 0;
  virtual bool IsNewUser() const = 0;
  /// Launches of the application so far, this one included.
  virtual int LoginTimes() const = 0;
  /// Whether the system reports any internet reachability.
  virtual bool NetworkReachable() const = 0;

  /// The player's music switch (not the sound-effects one).
  virtual bool MusicEnabled() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  /// A message box with the localised text of `key`.
  virtual void ShowMessage(std::string_view key) = 0;
  /// Time scale 0 and the battle world suspended while an advertisement plays, and back.
  virtual void VideoPause() = 0;
  virtual void VideoResume() = 0;
  /// Loads the first advertisements once the advertisement service is ready.
  virtual void PreloadAds() = 0;
};

}  // namespace duskline
