#pragma once
// The advertisement facade: one agent behind it, made on first use. The agent routes rewarded videos and
// interstitials to the ads wrapper; banner operations go to the app's advertisement bridge by method name.

#include <memory>
#include <string>

namespace duskline {

struct QuollixBannerSize {
  int width = 320;
  int height = 50;
  std::string description = "BANNER";
};

enum class QuollixBannerPosition { TOP = 1, BOTTOM = 2 };

class QuollixIAgent {
 public:
  virtual ~QuollixIAgent() = default;
  virtual void onApplicationPause(bool pause) = 0;
  virtual void loadRewardedVideo() = 0;
  virtual void showRewardedVideo(const std::string& scene) = 0;
  virtual bool isRewardedVideoAvailable() = 0;
  virtual bool isRewardedVideoReady() = 0;
  virtual bool isRewardedVideoLoading() = 0;
  virtual void loadInterstitial() = 0;
  virtual void showInterstitial() = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void loadBanner(const QuollixBannerSize& size, QuollixBannerPosition position,
                          const std::string& placement) = 0;
  virtual void displayBanner() = 0;
  virtual void hideBanner() = 0;
};

/// Routes to the ads wrapper; every call is refused with an error log while there is no wrapper.
class AndroidAgent final : public QuollixIAgent {
 public:
  AndroidAgent();
  void onApplicationPause(bool pause) override;
  void loadRewardedVideo() override;
  void showRewardedVideo(const std::string& scene) override;
  bool isRewardedVideoAvailable() override;
  bool isRewardedVideoReady() override;
  bool isRewardedVideoLoading() override;
  void loadInterstitial() override;
  void showInterstitial() override;
  bool isInterstitialReady() override;
  void loadBanner(const QuollixBannerSize& size, QuollixBannerPosition position, const std::string& placement) override;
  void displayBanner() override;
  void hideBanner() override;
};

class Quollix {
 public:
  /// The facade, made on first use. Main thread only.
  static Quollix& Agent();

  void onApplicationPause(bool pause) { agent_->onApplicationPause(pause); }
  void loadRewardedVideo() { agent_->loadRewardedVideo(); }
  void showRewardedVideo(const std::string& scene) { agent_->showRewardedVideo(scene); }
  /// Whether a loaded video is held; starts a load when the wrapper is idle.
  bool isRewardedVideoAvailable() { return agent_->isRewardedVideoAvailable(); }
  bool isRewardedVideoReady() { return agent_->isRewardedVideoReady(); }
  bool isRewardedVideoLoading() { return agent_->isRewardedVideoLoading(); }
  void loadInterstitial() { agent_->loadInterstitial(); }
  void showInterstitial() { agent_->showInterstitial(); }
  /// Whether a loaded interstitial is held; starts a load when the wrapper is idle.
  bool isInterstitialReady() { return agent_->isInterstitialReady(); }
  void loadBanner(const QuollixBannerSize& size, QuollixBannerPosition position, const std::string& placement = "") {
    agent_->loadBanner(size, position, placement);
  }
  void displayBanner() { agent_->displayBanner(); }
  void hideBanner() { agent_->hideBanner(); }

 private:
  Quollix();
  std::unique_ptr<QuollixIAgent> agent_;
};

}  // namespace duskline
