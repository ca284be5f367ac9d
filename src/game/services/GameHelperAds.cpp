#include "game/services/GameHelperAds.h"

#include <array>
#include <memory>

#include "engine/scene/World.h"
#include "game/services/AdProvider.h"
#include "game/services/AdsGame.h"
#include "game/services/AdsWrapper.h"
#include "game/services/Deferred.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/InterstitialCallbacks.h"
#include "game/services/Quollix.h"
#include "game/services/QuollixEvents.h"
#include "game/services/ServiceSink.h"

namespace duskline::GameHelper {
namespace {

constexpr std::string_view kUnknown = "未知";
constexpr std::string_view kRewardedType = "激励视频";
constexpr std::string_view kNoNetworkKey = "视频播放失败,奖励未发放,请检查网络连接";
constexpr std::string_view kNoVideoKey = "抱歉,当前暂无广告";

struct Placement {
  std::string_view tag, positionType, scene;
};
constexpr std::array kPlacements{
    Placement{"VideoContinueGame", "复活", "1"},
    Placement{"VideoGetMultiplicityEarning", "多倍奖励", "2"},
    Placement{"VideoWinDoubleReward", "多倍奖励", "6"},
    Placement{"VideoQuestDoubleReward", "多倍奖励", "8"},
    Placement{"VideoSuperFire", "大招", "10"},
    Placement{"VideoUnlockSlot", "解锁枪械槽", "13"},
    Placement{"VideoParameterADUnlockWeapon", "解锁武器", "14"},
    Placement{"VideoParameterTrialWeapon", "武器试用", "15"},
    Placement{"VideoParameterUpgradeWeapon", "武器直升五级", "16"},
    Placement{"VideoParameterTrialWeaponPanel", "武器试用", "17"},
};

const Placement* Find(std::string_view tag) {
  for (const Placement& p : kPlacements)
    if (p.tag == tag) return &p;
  return nullptr;
}

/// One rewarded-video request: its callbacks and the texts fixed when it started.
struct Request {
  RewardHandler reward;
  EndHandler end;
  FailHandler fail;
  std::string tag, level, map;
  dusk::Ref<dusk::Component> owner;
  bool hasOwner = false;

  /// The requester may still be called back.
  bool Reachable() const { return !hasOwner || LiveTarget(owner); }
  EventPairs Pairs() const { return {{"tag", tag}, {"level", level}, {"map", map}}; }
  EventPairs AdPairs() const {
    return {{"ad_type", kRewardedType},
            {"ad_position_type", GetPositionType(tag)},
            {"ad_position", tag},
            {"code_id", AdsWrapper::RewardCodeId()}};
  }
};
using RequestPtr = std::shared_ptr<Request>;

AdsGame& Game() { return *Services().game; }

void RestoreMusic() { Game().SetMusicVolume(Game().MusicEnabled() ? 1.0f : 0.0f); }

/// The event, then its new-user or old-user twin, with the request's tag, level and map.
void LogTwin(const std::string& name, const Request& r) {
  LogEvent(name, r.Pairs());
  LogEvent(name + (Game().IsNewUser() ? "NewUser" : "OldUser"), r.Pairs());
}

void LogShowEnd(const Request& r, std::string_view result) {
  EventPairs pairs = r.AdPairs();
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
  QuollixEvents::ClearEvents();
  Game().VideoResume();
  Game().ShowLoading(false);
  RestoreMusic();
}

void MarkAdWatched() {
  lastRewardTime = dusk::GameTime().time;
  Game().ResetAdCounters();
}

void ShowVideo(const Request& r) {
  Game().VideoPause();
  Quollix::Agent().showRewardedVideo(GetPositionScene(r.tag));
  LogTwin("RewardedVideo", r);
}

/// Each hub handler only queues its work for the main thread, in the order the hub delivered the events.
void Subscribe(const RequestPtr& request) {
  const void* key = request.get();
  auto onMain = [request](void (*work)(Request&)) { Game().Post([request, work] { work(*request); }); };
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
    Game().Post([request, error] {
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

std::string GetPositionType(std::string_view tag) {
  const Placement* p = Find(tag);
  return std::string(p ? p->positionType : kUnknown);
}

std::string GetPositionScene(std::string_view tag) {
  const Placement* p = Find(tag);
  return std::string(p ? p->scene : kUnknown);
}

bool IsConnectingNetwork() { return Game().NetworkReachable() && Services().ads->Reachable(); }

void PlayRewardVideo(RewardHandler reward, EndHandler end, FailHandler fail, std::string_view tag, int mapId,
                     dusk::Ref<dusk::Component> owner) {
  auto request = std::make_shared<Request>();
  Request& r = *request;
  r.reward = std::move(reward);
  r.end = std::move(end);
  r.fail = std::move(fail);
  r.tag = std::string(tag);
  r.owner = owner;
  r.hasOwner = owner.Key() != 0;

  LogEventWithHeader("vq_ad_button_click", r.AdPairs());
  Game().SetMusicVolume(0);
  Game().ShowLoading(true);
  r.level = std::to_string(Game().PlayerLevel());
  r.map = std::to_string(mapId);
  LogTwin("ButtonRewardedVideo", r);

  if (!IsConnectingNetwork()) {
    Game().ShowLoading(false);
    RestoreMusic();
    Game().ShowMessage(kNoNetworkKey);
    return;
  }
  LogTwin("RequestRewardedVideo", r);
  LogEventWithHeader("vq_ad_request", {{"ad_type", kRewardedType}, {"code_id", AdsWrapper::RewardCodeId()}});
  LogEventWithHeader("vq_ad_send", {{"ad_type", kRewardedType},
                                    {"code_id", AdsWrapper::RewardCodeId()},
                                    {"ad_code", AdsWrapper::RewardRequestCode}});
  Subscribe(request);

  if (Quollix::Agent().isRewardedVideoAvailable()) {
    ShowVideo(r);
    return;
  }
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
  AdsGame& game = Game();
  if (dusk::GameTime().time - lastRewardTime <= game.Tuning().RewardCDTimer) return;
  if (!game.Tuning().IsInsterstitial || !Quollix::Agent().isInterstitialReady()) {
    if (listener) listener();
    return;
  }
  namespace slots = InterstitialCallbacks;
  slots::OnInterstitialEndListener = nullptr;
  game.ShowLoading(true);
  game.ResetAdCounters();
  lastInsterstitialTime = dusk::GameTime().unscaledTime;
  game.VideoPause();
  game.SetMusicVolume(0);
  std::string tagText(tag);
  slots::OnInterstitialEndListener = [listener = std::move(listener)] {
    if (listener) listener();
    Game().VideoResume();
    RestoreMusic();
  };
  slots::OnInterstitialShowFailedListener = [] {
    Game().VideoResume();
    RestoreMusic();
  };
  slots::OnInterstitialShowListener = [tagText] { LogEvent("InterstitialSucceed", {{"tag", tagText}}); };
  slots::OnInterstitialAdClickedListener = [tagText] { LogEvent("InterstitialClicked", {{"tag", tagText}}); };
  Quollix::Agent().showInterstitial();
  LogEvent("Interstitial", {{"tag", tagText}, {"level", level}});
}

bool CheckInterstitialAdCanPlay() {
  AdsGame& game = Game();
  AdTuning t = game.Tuning();
  const dusk::Time& time = dusk::GameTime();
  float loginDelay = game.LoginTimes() == 1 ? t.InsterstitialFirstLoginDelay : t.InsterstitialOtherTimesLoginDelay;
  return time.unscaledTime > loginDelay && game.PlayerLevel() >= t.InsterstitalOpenLevel &&
         time.unscaledTime - lastInsterstitialTime >= t.InsterstitialCD &&
         game.LevelSucceedTimes() >= t.InsterstitialResultCount &&
         game.TotalPlayDuration() > t.InsterstitialMinPlayTime;
}

}  // namespace duskline::GameHelper
