#include "game/services/InterstitialCallbacks.h"

#include "engine/base/Log.h"
#include "game/services/AdsGame.h"
#include "game/services/Quollix.h"
#include "game/services/QuollixEvents.h"
#include "game/services/ServiceSink.h"

namespace duskline::InterstitialCallbacks {
namespace {

constexpr int kMaxRetries = 3;
constexpr float kRetryStep = 60;        ///< Scaled seconds, times the retry's number.
constexpr float kReloadAfterClose = 1;  ///< Scaled seconds.
const int kKey = 0;                     ///< The launcher's subscriber key.

void CallOnce(Listener& slot) {
  if (!slot) return;
  Listener listener = std::move(slot);
  slot = nullptr;
  listener();
}

void OnMain(AdsGame::Task work) { Services().game->Post(std::move(work)); }

void LoadFailed(const QuollixError& error) {
  dusk::log::Info("onInterstitialAdLoadFailedEvent: {}", error.ToString());
  OnMain([] {
    AdsGame& game = *Services().game;
    if (game.Tuning().IsInsterstitial && intersititalRetryCount < kMaxRetries) {
      int n = ++intersititalRetryCount;
      game.Schedule(n * kRetryStep, [] { Quollix::Agent().loadInterstitial(); });
    }
    CallOnce(OnInterstitialEndListener);
    game.ShowLoading(false);
  });
}

void ShowFailed(const QuollixError&) {
  OnMain([] {
    if (Services().game->Tuning().IsInsterstitial) CallOnce(OnInterstitialShowFailedListener);
    Services().game->ShowLoading(false);
  });
}

void Closed() {
  dusk::log::Info("onInterstitialAdClosedEvent ");
  OnMain([] {
    AdsGame& game = *Services().game;
    if (game.Tuning().IsInsterstitial) game.Schedule(kReloadAfterClose, [] { Quollix::Agent().loadInterstitial(); });
    CallOnce(OnInterstitialEndListener);
    game.ShowLoading(false);
  });
}

}  // namespace

void Subscribe() {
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
