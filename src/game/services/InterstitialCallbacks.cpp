/*
 * Turns the hub's interstitial events into main-thread work that reloads, calls the waiting
 * listener and lowers the loading mask. A hub event may be raised on another thread, so the
 * handlers touch the slots and the retry count only inside queued tasks. PlayInterstitialAd fills
 * the slots before it shows.
 */
#include "game/services/InterstitialCallbacks.h"

#include "engine/base/Log.h"
#include "game/core/TimerDelay.h"
#include "game/core/VornDispatcher.h"
#include "game/data/StaticDatas.h"
#include "game/services/AdsWrapper.h"
#include "game/services/LoadingMask.h"
#include "game/services/Quollix.h"
#include "game/services/QuollixEvents.h"

namespace duskline::InterstitialCallbacks {
namespace {

constexpr int kMaxRetries = 3;
constexpr float kRetryStep = 60;        ///< Scaled seconds, times the retry's number.
constexpr float kReloadAfterClose = 1;  ///< Scaled seconds.
// Only its address matters, not its value.
const int kKey = 0;                     ///< The launcher's subscriber key.

void CallOnce(Listener& slot) {
  if (!slot) return;
  // Moved out before the call, so that a listener that starts another interstitial can fill the
  // slot anew without losing it.
  Listener listener = std::move(slot);
  slot = nullptr;
  listener();
}

void OnMain(VornDispatcher::Task work) { VornDispatcher::AddTask(std::move(work)); }

/// A delayed load finds the state of its time: a load already under way (the preload, an availability check) stands.
void LoadUnlessLoading() {
  const AdsWrapper* wrapper = AdsWrapper::Instance();
  if (!wrapper || !wrapper->isFSVideoLoading) Quollix::Agent().loadInterstitial();
}

void LoadFailed(const QuollixError& error) {
  dusk::log::Info("onInterstitialAdLoadFailedEvent: {}", error.ToString());
  OnMain([] {
    if (StaticDatas::IsInsterstitial && intersititalRetryCount < kMaxRetries) {
      // Waits of 60, 120 and 180 seconds follow the first three failures; a fourth schedules
      // nothing, but the end listener still runs.
      int n = ++intersititalRetryCount;
      TimerDelay::Schedule(n * kRetryStep, &LoadUnlessLoading);
    }
    CallOnce(OnInterstitialEndListener);
    ShowLoadingMask(false);
  });
}

void ShowFailed(const QuollixError&) {
  OnMain([] {
    // The end slot is left to this listener, which empties it.
    if (StaticDatas::IsInsterstitial) CallOnce(OnInterstitialShowFailedListener);
    ShowLoadingMask(false);
  });
}

void Closed() {
  dusk::log::Info("onInterstitialAdClosedEvent ");
  OnMain([] {
    if (StaticDatas::IsInsterstitial) TimerDelay::Schedule(kReloadAfterClose, &LoadUnlessLoading);
    CallOnce(OnInterstitialEndListener);
    ShowLoadingMask(false);
  });
}

}  // namespace

void Subscribe() {
  // An empty handler still counts as a subscriber.
  QuollixEvents::onInterstitialAdReadyEvent.Add(&kKey, [] {});
  QuollixEvents::onInterstitialAdLoadFailedEvent.Add(&kKey, &LoadFailed);
  QuollixEvents::onInterstitialAdShowSucceededEvent.Add(&kKey, [] {});
  QuollixEvents::onInterstitialAdShowFailedEvent.Add(&kKey, &ShowFailed);
  QuollixEvents::onInterstitialAdClickedEvent.Add(&kKey,
                                                  [] { OnMain([] { CallOnce(OnInterstitialAdClickedListener); }); });
  QuollixEvents::onInterstitialAdOpenedEvent.Add(&kKey, [] { OnMain([] { CallOnce(OnInterstitialShowListener); }); });
  QuollixEvents::onInterstitialAdClosedEvent.Add(&kKey, &Closed);
}

}  // namespace duskline::InterstitialCallbacks
