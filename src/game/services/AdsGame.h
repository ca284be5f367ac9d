#pragma once
// What the advertisement and analytics services need of the rest of the game, behind one interface so that they
// stand apart from the core, data and menu folders: the main-thread queue and timers, the profile values they
// report, the tuning constants, and the game-side reactions to an advertisement (loading mask, music, pause,
// message box). The game's start-up installs the real one; tests install a fake.

#include <functional>
#include <string_view>

namespace duskline {

/// Tuning of rewarded videos and interstitials; the game fills it from its constants (remote configuration
/// included) each time it is asked.
struct AdTuning {
  bool IsRewardRetry = true;                     ///< Wait for a video that is not ready yet.
  float RewardRetryWaitTime = 5;                 ///< Seconds, real time: longest wait for a video.
  float RewardLoadWaitTime = 3;                  ///< Seconds, real time, between load requests while waiting.
  float RewardCDTimer = 30;                      ///< Scaled seconds without interstitial after a rewarded video.
  bool IsInsterstitial = false;                  ///< Interstitials switched on.
  bool IsBanner = false;                         ///< Banners switched on.
  int InsterstitalOpenLevel = 5;                 ///< Lowest player level for interstitials.
  int InsterstitialResultCount = 3;              ///< Cleared sub-levels needed since the last advertisement.
  float InsterstitialFirstLoginDelay = 180;      ///< Real seconds since start-up, first launch.
  float InsterstitialOtherTimesLoginDelay = 60;  ///< Real seconds since start-up, later launches.
  float InsterstitialCD = 40;                    ///< Real seconds between two interstitials.
  float InsterstitialMinPlayTime = 30;           ///< Real seconds of battle since the last advertisement.
};

class AdsGame {
 public:
  using Task = std::function<void()>;
  virtual ~AdsGame() = default;

  /// Runs `task` on the main thread in a later frame, in posting order; safe from any thread.
  virtual void Post(Task task) = 0;
  /// Runs `task` once after `seconds` of scaled game time, on the main thread. Main thread only.
  virtual void Schedule(float seconds, Task task) = 0;

  virtual AdTuning Tuning() const = 0;
  virtual int PlayerLevel() const = 0;
  virtual int Diamonds() const = 0;
  virtual bool IsNewUser() const = 0;
  /// Launches of the application so far, this one included.
  virtual int LoginTimes() const = 0;
  /// Cleared sub-levels and real seconds of battle since the last advertisement, and their reset.
  virtual int LevelSucceedTimes() const = 0;
  virtual float TotalPlayDuration() const = 0;
  virtual void ResetAdCounters() = 0;
  /// Whether the system reports any internet reachability.
  virtual bool NetworkReachable() const = 0;

  /// The player's music switch (not the sound-effects one).
  virtual bool MusicEnabled() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  /// The busy mask that swallows touches while an advertisement is on its way.
  virtual void ShowLoading(bool show) = 0;
  /// A message box with the localised text of `key`.
  virtual void ShowMessage(std::string_view key) = 0;
  /// Time scale 0 and the battle world suspended while an advertisement plays, and back.
  virtual void VideoPause() = 0;
  virtual void VideoResume() = 0;
  /// Loads the first advertisements once the advertisement service is ready.
  virtual void PreloadAds() = 0;
};

}  // namespace duskline
