/*
 * Passes facade calls through one agent to two destinations. Video and interstitial calls look up
 * the ads wrapper afresh each time, so the wrapper may be created after the facade or disappear
 * again. Banner calls skip the wrapper and go to the service sink as a method name with a JSON
 * array.
 */
#include "game/services/Quollix.h"

#include "engine/base/Log.h"
#include "game/services/AdsWrapper.h"
#include "game/services/ServiceSink.h"

namespace duskline {
namespace {

// May return nullptr, after logging the refused operation by name; callers must test the result.
AdsWrapper* Wrapper(const char* operation) {
  AdsWrapper* wrapper = AdsWrapper::Instance();
  if (!wrapper) dusk::log::Error("AndroidAgent: {} without an ads wrapper", operation);
  return wrapper;
}

// The sink must be installed in Services() before a banner call. The text that Call returns is
// dropped, so callers learn nothing of the outcome.
void CallBridge(std::string_view method, const dusk::Json& args = dusk::Json::MakeArray()) {
  Services().sink->Call(ServiceSink::kAdBridge, method, args);
}

}  // namespace

// The local static is built on the first call and then shared by later ones.
Quollix& Quollix::Agent() {
  static Quollix facade;
  return facade;
}

Quollix::Quollix() : agent_(std::make_unique<AndroidAgent>()) {}

AndroidAgent::AndroidAgent() { dusk::log::Info("AndroidAgent ctr"); }

void AndroidAgent::onApplicationPause(bool pause) {
  if (AdsWrapper* w = Wrapper("onApplicationPause")) pause ? w->OnPause() : w->OnResume();
}
void AndroidAgent::loadRewardedVideo() {
  if (AdsWrapper* w = Wrapper("loadRewardedVideo")) w->LoadRewardAd();
}
void AndroidAgent::showRewardedVideo(const std::string& scene) {
  if (AdsWrapper* w = Wrapper("showRewardedVideo")) w->ShowRewardAd(scene);
}
bool AndroidAgent::isRewardedVideoAvailable() {
  AdsWrapper* w = Wrapper("isRewardedVideoAvailable");
  // A missing wrapper reads as false, the same answer as having no video.
  return w && w->isRewardedVideoAvailable();
}
bool AndroidAgent::isRewardedVideoReady() {
  AdsWrapper* w = Wrapper("isRewardedVideoReady");
  return w && w->isRewardedVideoReady();
}
bool AndroidAgent::isRewardedVideoLoading() {
  AdsWrapper* w = Wrapper("isRewardedVideoLoading");
  return w && w->isRewardedVideoLoading();
}
void AndroidAgent::loadInterstitial() {
  // Interstitials are the wrapper's full-screen videos; showing and the ready check map the same
  // way.
  if (AdsWrapper* w = Wrapper("loadInterstitial")) w->LoadFullScreenVideoAd();
}
void AndroidAgent::showInterstitial() {
  if (AdsWrapper* w = Wrapper("showInterstitial")) w->ShowFullScreenVideoAd();
}
bool AndroidAgent::isInterstitialReady() {
  AdsWrapper* w = Wrapper("isInterstitialReady");
  return w && w->isFullScreenAvailable();
}

void AndroidAgent::loadBanner(const QuollixBannerSize& size, QuollixBannerPosition position,
                              const std::string& placement) {
  // Arguments are positional, so the order of the pushes matters. The default size at TOP with no
  // placement gives ["BANNER", 320, 50, 1, ""].
  dusk::Json args = dusk::Json::MakeArray();
  args.Push(size.description);
  args.Push(size.width);
  args.Push(size.height);
  args.Push(static_cast<int>(position));
  args.Push(placement);
  CallBridge("loadBanner", args);
}
void AndroidAgent::displayBanner() { CallBridge("displayBanner"); }
void AndroidAgent::hideBanner() { CallBridge("hideBanner"); }

}  // namespace duskline
