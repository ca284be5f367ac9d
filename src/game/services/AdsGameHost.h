#pragma once
// The game's side of the advertisements, installed at start-up: the profile's values, the machine's reachability,
// the music, the message box and the loader's pause.

#include "game/services/AdsGame.h"

namespace duskline {

class AdsGameHost final : public AdsGame {
 public:
  int Diamonds() const override;
  bool IsNewUser() const override;
  int LoginTimes() const override;
  bool NetworkReachable() const override;
  bool MusicEnabled() const override;
  void SetMusicVolume(float volume) override;
  void ShowMessage(std::string_view key) override;
  void VideoPause() override;
  void VideoResume() override;
  void PreloadAds() override;
};

}  // namespace duskline
