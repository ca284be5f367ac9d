/*
 * Runs rewarded videos and interstitials from the request to the callback, with the music muted
 * and the game paused around them. A rewarded request lives in a shared Request held by its hub
 * handlers; these queue work for the main thread, where a close, failure or skip clears the hub
 * and undoes the pause, the mask and the mute. An interstitial instead fills the one-shot slots of
 * InterstitialCallbacks. A closed or skipped video and a started interstitial reset the counters
 * that CheckInterstitialAdCanPlay reads, which delays the next interstitial.
 */
#include "game/services/GameHelperAds.h"

#include <memory>
#include <span>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/Liveness.h"
#include "game/core/VornDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/services/AdProvider.h"
#include "game/services/AdsGame.h"
#include "game/services/AdsWrapper.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/InterstitialCallbacks.h"
#include "game/services/LoadingMask.h"
#include "game/services/Quollix.h"
#include "game/services/QuollixEvents.h"
#include "game/services/ServiceSink.h"

namespace duskline::GameHelper {
namespace {

constexpr std::string_view kUnknown = "未知";
constexpr std::string_view kRewardedType = "激励视频";
constexpr std::string_view kNoNetworkKey = "视频播放失败,奖励未发放,请检查网络连接";
constexpr std::string_view kNoVideoKey = "抱歉,当前暂无广告";

std::string Lookup(std::span<const Texts::VideoPosition> map, std::string_view tag) {
  for (const Texts::VideoPosition& p : map)
    if (p.first == tag) return std::string(p.second);
  return std::string(kUnknown);
}

/// One rewarded-video request: its callbacks and the texts fixed when it started.
struct Request {
  RewardHandler reward;
  EndHandler end;
  FailHandler fail;
  std::string tag, level, map;
  dusk::Ref<dusk::Component> owner;
  // Set when the request is made, so that an owner that has died since is told apart from a
  // request that never had one; the latter stays reachable.
  bool hasOwner = false;

  /// The requester may still be called back.
  bool Reachable() const { return !hasOwner || IsLive(owner); }
  EventPairs Pairs() const { return {{"tag", tag}, {"level", level}, {"map", map}}; }
  EventPairs AdPairs() const {
    return {{"ad_type", kRewardedType},
            {"ad_position_type", GetPositionType(tag)},
            {"ad_position", tag},
            {"code_id", AdsWrapper::RewardCodeId()}};
  }
};
using RequestPtr = std::shared_ptr<Request>;

// The host's game must be installed: the two play functions check it first, and their queued work
// needs it to stay.
AdsGame& Game() { return *Services().game; }

/// A video needs the game's host, a provider and the settings naming its ad unit; a run that lacks them (a test, a
/// start-up whose services failed) gets a failed video instead.
bool VideoServicesReady() {
  const ServiceHost& host = Services();
  return host.game && host.ads && host.settings;
}

// Goes by the player's setting and not by the volume before the mute, so a repeated call gives the
// same result.
void RestoreMusic() { Game().SetMusicVolume(Game().MusicEnabled() ? 1.0f : 0.0f); }

/// The event, then its new-user or old-user twin, with the request's tag, level and map.
void LogTwin(const std::string& name, const Request& r) {
  LogEvent(name, r.Pairs());
  // RewardedVideo, for example, is followed by RewardedVideoNewUser or RewardedVideoOldUser.
  LogEvent(name + (Game().IsNewUser() ? "NewUser" : "OldUser"), r.Pairs());
}

void LogShowEnd(const Request& r, std::string_view result) {
  EventPairs pairs = r.AdPairs();
  // Index 3 puts the result between ad_position and code_id; a change to the pairs of AdPairs
  // moves that place.
  pairs.insert(pairs.begin() + 3, {"result", result});
  pairs.push_back({"rit_scene", 0});
  LogEventWithHeader("vq_ad_show_end", pairs);
}

void LogShow(const Request& r) {
  EventPairs pairs = r.AdPairs();
  pairs.push_back({"rit_scene", 0});
  LogEventWithHeader("vq_ad_show", pairs);
}

/// What every finished request does before its own outcome.
void Finish() {
  // Clearing comes before the outcome's own callback: an end handler may ask for another video at
  // once, and a later clear would drop its subscriptions.
  QuollixEvents::ClearEvents();
  Game().VideoResume();
  ShowLoadingMask(false);
  RestoreMusic();
}

/// Both kinds of advertisement start the pacing of interstitials anew.
void ResetAdCounters() {
  GameDataManager::LevelSucceedTimes = 0;
  GameDataManager::TotalPlayDuration = 0;
}

void MarkAdWatched() {
  lastRewardTime = dusk::GameTime().time;
  ResetAdCounters();
}

void ShowVideo(const Request& r) {
  Game().VideoPause();
  Quollix::Agent().showRewardedVideo(GetPositionScene(r.tag));
  LogTwin("RewardedVideo", r);
}

/// Each hub handler only queues its work for the main thread, in the order the hub delivered the events.
void Subscribe(const RequestPtr& request) {
  const void* key = request.get();
  // Taking a plain function pointer keeps the work from capturing anything; it gets the request
  // from the task, which holds it alive even after Finish has cleared the hub.
  auto onMain = [request](void (*work)(Request&)) { VornDispatcher::AddTask([request, work] { work(*request); }); };
  QuollixEvents::onRewardedVideoAdClickedEvent.Add(
      key, [onMain](const QuollixPlacement*) { onMain([](Request& r) { LogTwin("RewardedVideoClicked", r); }); });
  QuollixEvents::onRewardedVideoAdRewardedEvent.Add(key, [onMain](const QuollixPlacement*) {
    onMain([](Request& r) {
      LogTwin("RewardedVideoSucceed", r);
      if (r.reward && r.Reachable()) r.reward(nullptr);
      LogShowEnd(r, "success");
    });
  });
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(key, [onMain] {
    onMain([](Request& r) {
      Finish();
      if (r.end && r.Reachable()) r.end();
      MarkAdWatched();
    });
  });
  QuollixEvents::onRewardedVideoAdShowFailedEvent.Add(key, [request](const QuollixError& error) {
    // The error is copied into the task, as the reference need not outlive the raise.
    VornDispatcher::AddTask([request, error] {
      Request& r = *request;
      Finish();
      if (r.fail && r.Reachable()) r.fail(error);
      LogShow(r);
      LogShowEnd(r, "fail");
    });
  });
  QuollixEvents::onRewardedVideoAdOpenedEvent.Add(key, [onMain] { onMain([](Request& r) { LogShow(r); }); });
  QuollixEvents::onRewardedVideoAdShowSkippedEvent.Add(key, [onMain] {
    onMain([](Request& r) {
      Finish();
      MarkAdWatched();
      LogShowEnd(r, "skip");
    });
  });
}

}  // namespace

std::string GetPositionType(std::string_view tag) { return Lookup(Texts::VideoPositionTypes, tag); }

std::string GetPositionScene(std::string_view tag) { return Lookup(Texts::VideoPositionScenes, tag); }

// A request is subscribed to the hub from its start until its outcome is handled (`Finish` clears the hub).
bool RewardVideoPending() { return QuollixEvents::onRewardedVideoAdClosedEvent.HasSubscribers(); }

bool IsConnectingNetwork() { return Game().NetworkReachable() && Services().ads->Reachable(); }

void ShowBanner() { Quollix::Agent().displayBanner(); }
void HideBanner() { Quollix::Agent().hideBanner(); }

void PlayRewardVideo(RewardHandler reward, EndHandler end, FailHandler fail, std::string_view tag, int mapId,
                     dusk::Ref<dusk::Component> owner) {
  if (!VideoServicesReady()) {
    dusk::log::Error("Rewarded video {}: the advertisement services are not installed; the video fails", tag);
    if (!fail) return;
    const bool hasOwner = owner.Key() != 0;
    // Queued so that fail arrives through the main-thread queue, like the callbacks of a real
    // show.
    VornDispatcher::AddTask([fail = std::move(fail), owner, hasOwner] {
      if (!hasOwner || IsLive(owner)) fail(QuollixError{"no advertisement service", -1});
    });
    return;
  }
  auto request = std::make_shared<Request>();
  Request& r = *request;
  r.reward = std::move(reward);
  r.end = std::move(end);
  r.fail = std::move(fail);
  r.tag = std::string(tag);
  r.owner = owner;
  r.hasOwner = owner.Key() != 0;

  // This event needs only the tag; level and map must be filled in before the first LogTwin, which
  // sends them.
  LogEventWithHeader("vq_ad_button_click", r.AdPairs());
  Game().SetMusicVolume(0);
  ShowLoadingMask(true);
  r.level = std::to_string(UserData::AdditionalLevel);
  r.map = std::to_string(mapId);
  LogTwin("ButtonRewardedVideo", r);

  // Nothing is subscribed or paused yet, so only the mask and the mute are undone and
  // RewardVideoPending is unaffected.
  if (!IsConnectingNetwork()) {
    ShowLoadingMask(false);
    RestoreMusic();
    Game().ShowMessage(kNoNetworkKey);
    return;
  }
  LogTwin("RequestRewardedVideo", r);
  LogEventWithHeader("vq_ad_request", {{"ad_type", kRewardedType}, {"code_id", AdsWrapper::RewardCodeId()}});
  LogEventWithHeader("vq_ad_send", {{"ad_type", kRewardedType},
                                    {"code_id", AdsWrapper::RewardCodeId()},
                                    {"ad_code", AdsWrapper::RewardRequestCode}});
  // Comes before any show, so that no event of the video is missed and RewardVideoPending already
  // holds during a retry wait.
  Subscribe(request);

  if (Quollix::Agent().isRewardedVideoAvailable()) {
    ShowVideo(r);
    return;
  }
  // The mask and the mute last through the wait. Success shows the video as above; giving up runs
  // Finish, which also ends the pending state.
  QuollixEvents::RetryRewardVideo(
      [request] {
        ShowVideo(*request);
        LogEvent("RewardedVideoRetrySucceed", request->Pairs());
      },
      [request] {
        Finish();
        Game().ShowMessage(kNoVideoKey);
        LogTwin("RewardedVideoFailed", *request);
      });
}

void PlayInterstitialAd(std::function<void()> listener, std::string_view tag, int level) {
  // Without the services there is nothing to show: the caller goes on as after a failed show.
  if (!VideoServicesReady()) {
    if (listener) listener();
    return;
  }
  AdsGame& game = Game();
  // With a cool-down of 30 and a video that ended at 100, a call at 130 still returns here and one
  // at 131 goes on.
  if (dusk::GameTime().time - lastRewardTime <= StaticDatas::RewardCDTimer) return;
  if (!StaticDatas::IsInsterstitial || !Quollix::Agent().isInterstitialReady()) {
    if (listener) listener();
    return;
  }
  namespace slots = InterstitialCallbacks;
  slots::OnInterstitialEndListener = nullptr;
  ShowLoadingMask(true);
  ResetAdCounters();
  lastInsterstitialTime = dusk::GameTime().unscaledTime;
  game.VideoPause();
  game.SetMusicVolume(0);
  // The listeners can run after this call has returned, when the characters behind the view may be
  // gone, so they hold their own copy.
  std::string tagText(tag);
  slots::OnInterstitialEndListener = [listener = std::move(listener)] {
    if (listener) listener();
    Game().VideoResume();
    RestoreMusic();
  };
  slots::OnInterstitialShowFailedListener = [] {
    // The show is over without an end: its end listener must not run later, on a load that fails while another
    // video holds the game.
    slots::OnInterstitialEndListener = nullptr;
    Game().VideoResume();
    RestoreMusic();
  };
  slots::OnInterstitialShowListener = [tagText] { LogEvent("InterstitialSucceed", {{"tag", tagText}}); };
  slots::OnInterstitialAdClickedListener = [tagText] { LogEvent("InterstitialClicked", {{"tag", tagText}}); };
  // The slots are filled by now, since the hub may raise an event as soon as the show starts.
  Quollix::Agent().showInterstitial();
  LogEvent("Interstitial", {{"tag", tagText}, {"level", level}});
}

bool CheckInterstitialAdCanPlay() {
  if (!VideoServicesReady()) return false;
  AdsGame& game = Game();
  const dusk::Time& time = dusk::GameTime();
  float loginDelay = game.LoginTimes() == 1 ? StaticDatas::InsterstitialFirstLoginDelay
                                            : StaticDatas::InsterstitialOtherTimesLoginDelay;
  // lastInsterstitialTime starts at 0, so the first interstitial also waits out the cool-down from
  // clock zero: with a login delay of 60 and a cool-down of 90, second 80 passes the first test
  // and fails the third. Whether an interstitial is ready, and the cool-down after a rewarded
  // video, are left to PlayInterstitialAd.
  return time.unscaledTime > loginDelay && UserData::AdditionalLevel >= StaticDatas::InsterstitalOpenLevel &&
         time.unscaledTime - lastInsterstitialTime >= StaticDatas::InsterstitialCD &&
         GameDataManager::LevelSucceedTimes >= StaticDatas::InsterstitialResultCount &&
         GameDataManager::TotalPlayDuration > StaticDatas::InsterstitialMinPlayTime;
}

}  // namespace duskline::GameHelper
