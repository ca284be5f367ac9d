/*
 * Runs one rewarded video, one interstitial and one banner through the advertisement provider and
 * turns the videos' reports into QuollixEvents. Each video load makes a new object under a new
 * serial, and its callbacks reach the wrapper through OnMain. There they compare their serial with
 * the current one before they change the loading flag or drop the object, while the playing flags
 * are cleared without that comparison. Services() must already hold the settings, the sink and the
 * provider when the component is created, because OnCreated uses them unchecked.
 */
#include "game/services/AdsWrapper.h"

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/TimerDelay.h"
#include "game/core/VornDispatcher.h"
#include "game/data/UserData.h"
#include "game/services/AdsGame.h"
#include "game/services/QuollixEvents.h"
#include "game/services/ServiceSink.h"

namespace duskline {
namespace {

constexpr float kReloadAfterClose = 0.5f;  ///< Scaled seconds from a closed video to the next load.

// Wraps the values in one JSON array, so the activity's methods receive them by position.
dusk::Json Args(std::initializer_list<dusk::Json> items) { return dusk::Json(dusk::Json::Array(items)); }

}  // namespace

const std::string& AdsWrapper::RewardCodeId() { return Services().settings->adUnits.rewarded; }
const std::string& AdsWrapper::fullScreenCodeId() { return Services().settings->adUnits.interstitial; }
const std::string& AdsWrapper::bannerCodeId() { return Services().settings->adUnits.banner; }

// The task is queued with the wrapper as its owner and dereferences the reference without a check,
// so it depends on the dispatcher to skip tasks whose owner is gone.
void AdsWrapper::OnMain(dusk::Ref<AdsWrapper> wrapper, Work work) {
  VornDispatcher::AddTask(wrapper, [wrapper, work = std::move(work)] { work(*wrapper); });
}

void AdsWrapper::OnCreated() {
  self = this;
  const dusk::Settings& settings = *Services().settings;
  ServiceSink& sink = *Services().sink;
  // The services get their keys; nothing that is written or logged ever holds one.
  const dusk::Secret& attributionKey = settings.ServiceKey("Attribution");
  const dusk::Secret& analyticsKey = settings.ServiceKey("Analytics");
  // An empty key only logs a warning; both start messages below are sent all the same.
  if (attributionKey.empty()) dusk::log::Warning("AdsWrapper: no attribution key is set");
  if (analyticsKey.empty()) dusk::log::Warning("AdsWrapper: no analytics key is set");
  dusk::Json attribution;
  attribution["key"] = attributionKey.Masked();
  attribution["appId"] = "";
  sink.Send(ServiceSink::kAttribution, "start", attribution);
  dusk::Json analytics;
  analytics["key"] = analyticsKey.Masked();
  analytics["crashReporting"] = true;
  analytics["logLevel"] = "debug";
  analytics["location"] = true;
  analytics["push"] = true;
  sink.Send(ServiceSink::kAnalytics, "start", analytics);
  sink.Send(ServiceSink::kAnalytics, "Vorn Event", nullptr);

  // The callback holds a reference and not a bare pointer, because the provider may answer after
  // this component has been destroyed.
  dusk::Ref<AdsWrapper> me(this);
  Services().ads->Initialize([me](std::vector<AdapterStatus> adapters) {
    OnMain(me, [adapters = std::move(adapters)](AdsWrapper& w) { w.AdsInitialized(adapters); });
  });
}

void AdsWrapper::AdsInitialized(const std::vector<AdapterStatus>& adapters) {
  IsAdInited = true;
  bool anyReady = false;
  for (const AdapterStatus& a : adapters) {
    dusk::log::Info("Adapter: {}{}", a.name, a.ready ? " is initialized." : " not ready.");
    anyReady = anyReady || a.ready;
  }
  // One ready adapter is enough: a list of one unready and one ready adapter starts the preload,
  // while an empty list does not. IsAdInited is set in either case.
  if (anyReady) Services().game->PreloadAds();
}

void AdsWrapper::OnDestroyed() {
  DisposeAds();
  // The shared reference is cleared only when it still points here, so destroying an older wrapper
  // does not hide a newer one that has taken its place.
  if (self == this) self.Reset();
}

void AdsWrapper::DisposeAds() {
  bannerView.reset();
  rewardedAd.reset();
  interstitial.reset();
}

// ---- Rewarded video

void AdsWrapper::LoadRewardAd() {
  if (isRewardLoading) {
    dusk::log::Error("广告加载中");
    return;
  }
  isRewardLoading = true;
  // The old video goes before the new one is made, and destroying it cancels the reports it still
  // had to make.
  rewardedAd.reset();
  rewardAdErrorCount = 0;
  dusk::log::Warning("激励视频开始加载");
  // The serial must change before the callbacks are built, since they copy it. If video 4 is
  // replaced by video 6, because an interstitial took 5, a failure of 4 that was already queued no
  // longer matches and leaves isRewardLoading set for 6.
  rewardSerial = ++nextSerial;
  rewardedAd = Services().ads->Create(AdKind::Rewarded, RewardCodeId(), RewardCallbacks(rewardSerial));
  rewardedAd->Load();
}

AdCallbacks AdsWrapper::RewardCallbacks(uint64_t serial) {
  dusk::Ref<AdsWrapper> me(this);
  AdCallbacks c;
  c.loaded = [me, serial] {
    OnMain(me, [serial](AdsWrapper& w) {
      dusk::log::Info("HandleRewardedAdLoaded event received");
      if (serial != w.rewardSerial) return;
      w.rewardAdErrorCount = 0;
      w.isRewardLoading = false;
    });
  };
  c.failedToLoad = [me, serial](const std::string& error) {
    OnMain(me, [serial, error](AdsWrapper& w) {
      dusk::log::Info("HandleRewardedAdFailedToLoad event received with message: {}", error);
      if (serial == w.rewardSerial) w.isRewardLoading = false;
    });
  };
  c.opening = [me] {
    OnMain(me, [](AdsWrapper&) {
      dusk::log::Info("HandleRewardedAdOpening event received");
      QuollixEvents::onRewardedVideoAdOpened();
    });
  };
  c.failedToShow = [me, serial](const std::string& error) {
    OnMain(me, [serial, error](AdsWrapper& w) {
      dusk::log::Info("HandleRewardedAdFailedToShow event received with message: {}", error);
      w.isRewardPlaying = false;
      // A video that could not be shown is spent; dropping it lets the next availability question load anew.
      if (serial == w.rewardSerial) w.rewardedAd.reset();
      QuollixEvents::onRewardedVideoAdShowFailed(QuollixError{});
    });
  };
  c.earned = [me](const std::string& type, int amount) {
    OnMain(me, [type, amount](AdsWrapper& w) {
      dusk::log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
      w.isRewardPlaying = false;
      QuollixEvents::onRewardedVideoAdRewarded();
    });
  };
  c.closed = [me, serial] {
    OnMain(me, [me, serial](AdsWrapper& w) {
      dusk::log::Info("HandleRewardedAdClosed event received");
      w.isRewardPlaying = false;
      // Listeners are told before the serial is compared. If one of them calls LoadRewardAd here,
      // rewardSerial has moved on, and the return below keeps the new video from being dropped.
      QuollixEvents::onRewardedVideoAdClosed();
      if (serial != w.rewardSerial) return;
      w.rewardedAd.reset();
      w.rewardAdErrorCount = 0;
      // A request in the meantime may have started the load already (or held a new video): then it stands.
      TimerDelay::Schedule(kReloadAfterClose, me, [me] {
        if (!me->isRewardLoading && !me->isRewardPlaying && !me->rewardedAd) me->LoadRewardAd();
      });
    });
  };
  return c;
}

// When no video is ready this only logs and raises no event, so a caller that waits for an outcome
// must check readiness first.
void AdsWrapper::ShowRewardAd(const std::string&) {
  if (!isRewardedVideoReady()) {
    dusk::log::Error("请先加载广告");
    return;
  }
  // The flag goes up before Show, so that a failure reported from inside Show clears it
  // afterwards. In the other order the flag would stay set with nothing playing.
  isRewardPlaying = true;
  rewardedAd->Show();
  // The event is sent even when the video fails to show, since that outcome arrives only through
  // the callback. Both numbers travel as text.
  dusk::Json params;
  params["lev"] = std::to_string(UserData::AdditionalLevel);
  params["diamond"] = std::to_string(Services().game->Diamonds());
  Services().sink->Send(ServiceSink::kAttribution, "reward_show", params);
}

bool AdsWrapper::isRewardedVideoAvailable() {
  if (isRewardedVideoReady()) return true;
  // A load started here is not waited for, so the caller has to ask again later; the built-in
  // provider needs 0.3 seconds before the answer can turn true.
  if (!isRewardLoading && !isRewardPlaying && !rewardedAd) LoadRewardAd();
  return false;
}

void AdsWrapper::OnResume() {
  // This happens when DisposeAds drops a video that is playing: destroying the object cancels its
  // close report, so the close is raised here instead. The flag is cleared first, so a second
  // resume does not repeat the event.
  if (isRewardPlaying && !rewardedAd) {
    isRewardPlaying = false;
    QuollixEvents::onRewardedVideoAdClosed();
  }
}

// ---- Interstitial

void AdsWrapper::LoadFullScreenVideoAd() {
  if (isFSVideoLoading) {
    dusk::log::Error("全屏广告加载中");
    return;
  }
  interstitial.reset();
  interstitialSerial = ++nextSerial;
  interstitial =
      Services().ads->Create(AdKind::Interstitial, fullScreenCodeId(), InterstitialCallbacks(interstitialSerial));
  // The flag is set before Load, so that a report made from inside Load can still clear it.
  isFSVideoLoading = true;
  dusk::log::Warning("全屏视频开始加载");
  interstitial->Load();
}

AdCallbacks AdsWrapper::InterstitialCallbacks(uint64_t serial) {
  dusk::Ref<AdsWrapper> me(this);
  AdCallbacks c;
  c.loaded = [me, serial] {
    OnMain(me, [serial](AdsWrapper& w) {
      dusk::log::Info("HandleAdLoaded event received");
      if (serial == w.interstitialSerial) w.isFSVideoLoading = false;
      // The event is raised even for an object that is no longer held; only the flag depends on
      // the serial. Rewarded loads, by contrast, raise no event at all.
      QuollixEvents::onInterstitialAdReady();
    });
  };
  c.failedToLoad = [me, serial](const std::string& error) {
    OnMain(me, [serial, error](AdsWrapper& w) {
      dusk::log::Info("HandleFailedToReceiveAd event received with message: {}", error);
      if (serial == w.interstitialSerial) w.isFSVideoLoading = false;
      QuollixEvents::onInterstitialAdLoadFailed(QuollixError{});
    });
  };
  c.opening = [me] {
    OnMain(me, [](AdsWrapper&) {
      dusk::log::Info("HandleAdOpened event received");
      QuollixEvents::onInterstitialAdShowSucceeded();
    });
  };
  // Without this outcome a failed show would leave the game paused, muted and masked; the hub's show-failed
  // listener resumes it.
  c.failedToShow = [me, serial](const std::string& error) {
    OnMain(me, [serial, error](AdsWrapper& w) {
      dusk::log::Info("HandleAdFailedToShow event received with message: {}", error);
      w.isFSVideoPlaying = false;
      if (serial == w.interstitialSerial) w.interstitial.reset();
      QuollixEvents::onInterstitialAdShowFailed(QuollixError{});
    });
  };
  c.closed = [me, serial] {
    OnMain(me, [serial](AdsWrapper& w) {
      dusk::log::Info("HandleAdClosed event received");
      w.isFSVideoPlaying = false;
      QuollixEvents::onInterstitialAdClosed();
      // No reload is scheduled here, unlike after a rewarded video. Once the object is dropped,
      // the next isFullScreenAvailable call starts the load.
      if (serial == w.interstitialSerial) w.interstitial.reset();
    });
  };
  return c;
}

// As with rewarded videos, nothing but a log line tells the caller that no advertisement was
// shown, so isFullScreenAvailable has to be asked before the game is paused for one.
void AdsWrapper::ShowFullScreenVideoAd() {
  if (!interstitial || !interstitial->IsLoaded()) {
    dusk::log::Error("请先加载广告");
    return;
  }
  isFSVideoPlaying = true;
  interstitial->Show();
}

bool AdsWrapper::isFullScreenAvailable() {
  if (interstitial && interstitial->IsLoaded()) return true;
  if (!isFSVideoLoading && !isFSVideoPlaying && !interstitial) LoadFullScreenVideoAd();
  return false;
}

// ---- Banner

void AdsWrapper::LoadExpressBannerAd() {
  dusk::Ref<AdsWrapper> me(this);
  AdCallbacks c;
  c.loaded = [me] {
    OnMain(me, [](AdsWrapper& w) {
      dusk::log::Info("onBannerAdLoadedEvent ");
      // The banner may have been disposed of between the report and this work, which is why
      // HideBannerAd checks the pointer.
      w.HideBannerAd();
    });
  };
  c.failedToLoad = [me](const std::string& error) {
    OnMain(me, [error](AdsWrapper&) { dusk::log::Info("onBannerAdLoadFailedEvent: {}", error); });
  };
  // The new banner is created before the assignment destroys the old one, so both exist for a
  // moment; the videos reset theirs first.
  bannerView = Services().ads->Create(AdKind::Banner, bannerCodeId(), std::move(c));
  bannerView->Load();
}

void AdsWrapper::HideBannerAd() {
  if (bannerView) bannerView->Hide();
}

// ---- Activity

void AdsWrapper::LogEvent(const std::string& eventName, const dusk::Json& eventParams) {
  Services().sink->Call(ServiceSink::kActivity, "logEvent", Args({eventName, eventParams}));
}

// The order of the numbers is the whole contract: SetCustomHeader(3, 2, 7) sends [3, 2, 7] with no
// names attached.
void AdsWrapper::SetCustomHeader(int level, int scene_id, int scene_lev) {
  Services().sink->Call(ServiceSink::kActivity, "setCustomHeader", Args({level, scene_id, scene_lev}));
}

void AdsWrapper::attributionEvent(const std::string& eventName, const dusk::Json& eventParams) {
  Services().sink->Call(ServiceSink::kActivity, "attributionEvent", Args({eventName, eventParams}));
}

}  // namespace duskline
