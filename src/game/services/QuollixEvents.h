#pragma once
// The advertisement event hub. The ads wrapper reports each outcome here (on the main thread: it moves the
// service's callbacks there first), and the app's Android part sends its messages to the hub's object
// "VornMessage". Subscribers are the rewarded-video requests and the launcher's interstitial handlers.
//
// Besides handing events on, the hub pairs a video's reward with its close, so that a requester always hears the
// close first; clears a finished request's subscriptions; and runs a bounded wait, in real time, for a rewarded
// video that is not loaded yet.

#include <atomic>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/HubEvent.h"
#include "game/services/QuollixTypes.h"

namespace duskline {

class QuollixEvents final : public dusk::Component {
  /// A new closed or rewarded subscriber starts with a clean pairing.
  static void ResetPairing();

 public:
  using Action = std::function<void()>;

  /// The hub, or nullptr before it was created and after it was destroyed.
  static QuollixEvents* Instance() { return self.Get(); }
  static void Describe(dusk::Schema<QuollixEvents>&) {}

  // ---- Rewarded video
  static inline HubEvent<QuollixError> onRewardedVideoAdShowFailedEvent{"RewardedVideoAdShowFailed"};
  static inline HubEvent<> onRewardedVideoAdOpenedEvent{"RewardedVideoAdOpened"};
  static inline HubEvent<> onRewardedVideoAdClosedEvent{"RewardedVideoAdClosed", &ResetPairing};
  static inline HubEvent<const QuollixPlacement*> onRewardedVideoAdRewardedEvent{"RewardedVideoAdRewarded",
                                                                                 &ResetPairing};
  static inline HubEvent<const QuollixPlacement*> onRewardedVideoAdClickedEvent{"RewardedVideoAdClicked"};
  static inline HubEvent<> onRewardedVideoAdShowSkippedEvent{"RewardedVideoAdShowSkipped"};
  static inline HubEvent<> onRewardedVideoAdEndedEvent{"RewardedVideoAdEnded"};

  // ---- Interstitial
  static inline HubEvent<> onInterstitialAdReadyEvent{"InterstitialAdReady"};
  static inline HubEvent<QuollixError> onInterstitialAdLoadFailedEvent{"InterstitialAdLoadFailed"};
  static inline HubEvent<> onInterstitialAdShowSucceededEvent{"InterstitialAdShowSucceeded"};
  static inline HubEvent<QuollixError> onInterstitialAdShowFailedEvent{"InterstitialAdShowFailed"};
  static inline HubEvent<> onInterstitialAdClickedEvent{"InterstitialAdClicked"};
  static inline HubEvent<> onInterstitialAdOpenedEvent{"InterstitialAdOpened"};
  static inline HubEvent<> onInterstitialAdClosedEvent{"InterstitialAdClosed"};

  // ---- Raising
  static void onRewardedVideoAdShowFailed(const QuollixError& error) { onRewardedVideoAdShowFailedEvent.Raise(error); }
  static void onRewardedVideoAdOpened() { onRewardedVideoAdOpenedEvent.Raise(); }
  /// Calls the closed subscribers once per video, then hands on a reward that came first.
  static void onRewardedVideoAdClosed();
  /// Hands the reward on at once after a close, else holds it for the close.
  static void onRewardedVideoAdRewarded();
  static void onRewardedVideoAdClicked() { onRewardedVideoAdClickedEvent.Raise(nullptr); }
  /// Calls the skipped subscribers, then hands on a held reward.
  static void onRewardedVideoAdShowSkipped();
  static void onRewardedVideoAdEnded() { onRewardedVideoAdEndedEvent.Raise(); }
  static void onInterstitialAdReady() { onInterstitialAdReadyEvent.Raise(); }
  static void onInterstitialAdLoadFailed(const QuollixError& error) { onInterstitialAdLoadFailedEvent.Raise(error); }
  static void onInterstitialAdShowSucceeded() { onInterstitialAdShowSucceededEvent.Raise(); }
  static void onInterstitialAdShowFailed(const QuollixError& error) { onInterstitialAdShowFailedEvent.Raise(error); }
  static void onInterstitialAdClosed() { onInterstitialAdClosedEvent.Raise(); }

  /// Drops every subscription of the rewarded-video clicked, rewarded, ended, closed, show-failed, show-skipped
  /// and opened events.
  static void ClearEvents();

  /// Waits, in real time, for a rewarded video: `succeed` when one became available, `failed` when none came in
  /// time. Without waiting (IsRewardRetry off) it asks for a load, unless one runs, and runs `failed` at once. A
  /// wait asked for while another runs is dropped: neither action runs. Main thread only.
  static void RetryRewardVideo(Action succeed, Action failed);

  /// A message of the app's Android part: a JSON object with the texts "method" and "params". Malformed text or
  /// entries are logged and ignored.
  void OnMessage(const std::string& json);

  bool IsRetryRewarding() const { return isRetryRewarding; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static dusk::Routine DoRetryRewardVideo(dusk::Ref<QuollixEvents> hub, Action succeed, Action failed);

  static inline dusk::Ref<QuollixEvents> self;
  // Pairing of a video's close and reward; only the main thread raises them.
  static inline std::atomic<bool> isClosed = false;
  static inline std::atomic<bool> isRewarded = false;
  bool isRetryRewarding = false;
};

}  // namespace duskline
