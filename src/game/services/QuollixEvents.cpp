/*
 * Turns outcomes and bridge messages into events for subscribers. Two static flags remember which
 * half of a close and reward pair has arrived, so the reward is raised after the close whichever
 * came first. The events and flags are static and outlive a hub object, which is why a new hub
 * clears the rewarded-video subscriptions. The retry wait does need a live hub, since it runs as a
 * routine on that component and keeps its busy flag there.
 */
#include "game/services/QuollixEvents.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/data/StaticDatas.h"
#include "game/services/Quollix.h"

namespace duskline {
namespace {

constexpr float kRetryStep = 0.25f;  ///< Real seconds between two looks at the video during a wait.

const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void QuollixEvents::OnCreated() {
  // Requests of an earlier run (a restart of the engine) are over: their handlers must not hold later offers back.
  ClearEvents();
  self = this;
  Owner().SetName("VornMessage");
  // The static reference and the object's name must stay valid across scene changes.
  dusk::World::Get().KeepAcrossLoads(Owner());
}

void QuollixEvents::OnDestroyed() {
  // If a newer hub has already taken over the reference, destroying the old one must not clear it.
  if (self == this) self.Reset();
}

void QuollixEvents::ResetPairing() {
  isClosed = false;
  isRewarded = false;
}

void QuollixEvents::onRewardedVideoAdClosed() {
  bool subscribed = onRewardedVideoAdClosedEvent.HasSubscribers();
  dusk::log::Info("onRewardedVideoAdClosed:{} closed:{} reward:{}", Flag(subscribed), Flag(isClosed), Flag(isRewarded));
  // A repeated close is not raised again while isClosed is still set from the first one.
  if (subscribed && !isClosed) onRewardedVideoAdClosedEvent.Raise();
  if (isRewarded) {
    // The reward came first and was held, so subscribers hear the close above and then the reward.
    // Resetting readies the flags for the next video.
    onRewardedVideoAdRewardedEvent.Raise(nullptr);
    ResetPairing();
  } else {
    // Remembered even without a closed subscriber, so that a reward arriving later is handed on at
    // once.
    isClosed = true;
  }
}

void QuollixEvents::onRewardedVideoAdRewarded() {
  bool subscribed = onRewardedVideoAdRewardedEvent.HasSubscribers();
  dusk::log::Info("onRewardedVideoAdRewarded:{} closed:{} reward:{}", Flag(subscribed), Flag(isClosed),
                  Flag(isRewarded));
  // With nobody to receive it the reward is dropped rather than held, and the flags stay
  // untouched.
  if (!subscribed) return;
  if (isClosed) {
    onRewardedVideoAdRewardedEvent.Raise(nullptr);
    ResetPairing();
  } else {
    // Held until a close or a skip hands it on.
    isRewarded = true;
  }
}

void QuollixEvents::onRewardedVideoAdShowSkipped() {
  onRewardedVideoAdShowSkippedEvent.Raise();
  if (isRewarded) {
    onRewardedVideoAdRewardedEvent.Raise(nullptr);
    // A skip does not wait for the close. isClosed is left alone, so a close that follows can
    // still be raised but finds no reward to repeat.
    isRewarded = false;
  }
}

// Interstitial subscriptions are left in place, as they do not belong to a single video request.
void QuollixEvents::ClearEvents() {
  onRewardedVideoAdClickedEvent.Clear();
  onRewardedVideoAdRewardedEvent.Clear();
  onRewardedVideoAdEndedEvent.Clear();
  onRewardedVideoAdClosedEvent.Clear();
  onRewardedVideoAdShowFailedEvent.Clear();
  onRewardedVideoAdShowSkippedEvent.Clear();
  onRewardedVideoAdOpenedEvent.Clear();
}

void QuollixEvents::RetryRewardVideo(Action succeed, Action failed) {
  Quollix& agent = Quollix::Agent();
  if (!StaticDatas::IsRewardRetry) {
    // Without a wait nothing else would ask for a new video after a failed load.
    if (!agent.isRewardedVideoLoading()) agent.loadRewardedVideo();
    if (failed) failed();
    return;
  }
  QuollixEvents* hub = Instance();
  if (!hub) {
    dusk::log::Error("QuollixEvents: no hub to wait for a rewarded video");
    if (failed) failed();
    return;
  }
  // One wait at a time: a second request returns here without calling either action.
  if (hub->isRetryRewarding) return;
  hub->isRetryRewarding = true;
  hub->StartRoutine(DoRetryRewardVideo(hub, std::move(succeed), std::move(failed)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
dusk::Routine QuollixEvents::DoRetryRewardVideo(dusk::Ref<QuollixEvents> hub, Action succeed, Action failed) {
  Quollix& agent = Quollix::Agent();
  float total = 0;
  float loadTimer = 0;
  for (;;) {
    // Checked before any waiting, so a video that is ready succeeds without delay. With a wait
    // time of 1 second the looks come at 0, 0.25, 0.5, 0.75 and 1, and the last one ends the wait.
    if (agent.isRewardedVideoReady() || total >= StaticDatas::RewardRetryWaitTime) {
      dusk::log::Warning("DoRetryRewardVideo delay:{}", total);
      // Cleared before the actions run, so that either of them may start a new wait.
      hub->isRetryRewarding = false;
      // Asked again even after a timeout, so a video available at the last moment still counts as
      // success.
      if (agent.isRewardedVideoAvailable()) {
        if (succeed) succeed();
      } else if (failed) {
        failed();
      }
      co_return;
    }
    dusk::log::Warning("DoRetryRewardVideo is retry load:{} {}", loadTimer, total);
    // Asks for a load on the first pass and whenever the timer has wrapped to zero, and then just
    // if none is running. With a load wait of 1 second that is every fourth step, which spaces out
    // attempts after failures.
    if (!agent.isRewardedVideoLoading() && loadTimer == 0) agent.loadRewardedVideo();
    co_await dusk::RealSeconds(kRetryStep);
    total += kRetryStep;
    loadTimer += kRetryStep;
    if (loadTimer >= StaticDatas::RewardLoadWaitTime) loadTimer = 0;
  }
}

void QuollixEvents::OnMessage(const std::string& json) {
  dusk::Json message;
  std::string error;
  // Text that parses but is no object leaves the error empty, which the log reports as "wrong
  // type".
  if (!dusk::Json::Parse(json, message, &error) || !message.IsObject()) {
    dusk::log::Warning("OnMessage: ignored, not a JSON object ({}): {}", error.empty() ? "wrong type" : error, json);
    return;
  }
  dusk::log::Info("OnMessage:{}", json);
  const dusk::Json* method = message.Find("method");
  const dusk::Json* params = message.Find("params");
  if (!method || !method->IsString() || !params || !params->IsString()) {
    dusk::log::Warning("OnMessage: ignored, \"method\" and \"params\" must be texts: {}", json);
    return;
  }
  // Other methods have been logged above and are otherwise ignored.
  if (method->AsString() != "OnRewardVideoEvent") return;
  const std::string& kind = params->AsString();
  // The params text itself names the outcome. A name that matches no branch raises nothing, and
  // "Error" carries no detail beyond the default code -1.
  if (kind == "Complete")
    onRewardedVideoAdEnded();
  else if (kind == "Skip")
    onRewardedVideoAdShowSkipped();
  else if (kind == "Close")
    onRewardedVideoAdClosed();
  else if (kind == "Show")
    onRewardedVideoAdOpened();
  else if (kind == "Click")
    onRewardedVideoAdClicked();
  else if (kind == "Reward")
    onRewardedVideoAdRewarded();
  else if (kind == "Error")
    onRewardedVideoAdShowFailed(QuollixError{});
}

}  // namespace duskline
