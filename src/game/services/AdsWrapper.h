#pragma once
// Drives the advertisement service: one rewarded video, one interstitial and one banner at a time, and reports
// every outcome to the advertisement hub. It also starts the analytics and attribution services and passes the
// analytics calls meant for the app's activity on.
//
// The service may call back on any thread. Each callback is moved to the main thread, in order, before it touches
// the wrapper; it then does nothing when the wrapper is gone, and changes the wrapper's state only when it comes
// from the object the wrapper still holds (a late report of a dropped object is only handed to the hub).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "game/services/AdProvider.h"

namespace duskline {

class AdsWrapper final : public dusk::Component {
 public:
  /// The wrapper, or nullptr before it was created and after it was destroyed.
  static AdsWrapper* Instance() { return self.Get(); }
  static void Describe(dusk::Schema<AdsWrapper>&) {}

  /// The advertisement unit identifiers, from the settings file.
  static const std::string& RewardCodeId();
  static const std::string& fullScreenCodeId();
  static const std::string& bannerCodeId();
  /// Reported as the analytics field "ad_code"; empty.
  static inline const std::string RewardRequestCode;

  void LoadRewardAd();
  /// Shows the held video when it is loaded; `scene` is not used.
  void ShowRewardAd(const std::string& scene);
  /// True when the held video is loaded; when nothing is loading, playing or held, starts a load and answers false.
  bool isRewardedVideoAvailable();
  bool isRewardedVideoLoading() const { return isRewardLoading; }
  bool isRewardedVideoReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

  void LoadFullScreenVideoAd();
  void ShowFullScreenVideoAd();
  bool isFullScreenAvailable();

  /// A banner at the bottom of the screen, hidden as soon as it has loaded.
  void LoadExpressBannerAd();
  void HideBannerAd();

  void OnPause() {}
  /// A video still marked as playing with no video held ends as closed, so a waiting request finishes.
  void OnResume();
  void DisposeAds();

  /// The activity's methods "logEvent", "setCustomHeader" and "attributionEvent"; `eventParams` is JSON text, or
  /// null for none.
  static void LogEvent(const std::string& eventName, const dusk::Json& eventParams);
  static void SetCustomHeader(int level, int scene_id, int scene_lev);
  static void attributionEvent(const std::string& eventName, const dusk::Json& eventParams);

  bool IsAdInited = false;
  bool isRewardPlaying = false;
  bool isFSVideoLoading = false;
  bool isFSVideoPlaying = false;
  int rewardAdErrorCount = 0;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  using Work = std::function<void(AdsWrapper&)>;
  /// A service callback's work, for the main thread.
  static void OnMain(dusk::Ref<AdsWrapper> wrapper, Work work);
  AdCallbacks RewardCallbacks(uint64_t serial);
  AdCallbacks InterstitialCallbacks(uint64_t serial);
  void AdsInitialized(const std::vector<AdapterStatus>& adapters);

  static inline dusk::Ref<AdsWrapper> self;
  std::unique_ptr<AdObject> rewardedAd;
  std::unique_ptr<AdObject> interstitial;
  std::unique_ptr<AdObject> bannerView;
  bool isRewardLoading = false;
  uint64_t rewardSerial = 0;  ///< Numbers the objects made, so that a callback knows whether its object is held.
  uint64_t interstitialSerial = 0;
  uint64_t nextSerial = 0;
};

}  // namespace duskline
