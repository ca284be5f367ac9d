#pragma once
// The advertisement members of GameHelper: the one way to ask for a rewarded video, and the victory screen's
// interstitial with its pacing. Main thread only; every callback comes later, on the main thread.
//
// A rewarded video calls `end` and then `reward` when it was watched to the end, only `end` when it was closed
// early, and `fail` when it could not be shown, or when the advertisement services were never installed (logged as an
// error). Without network, or without a video within the bounded wait, none is called and a message box tells the
// player. With an owner given, the callbacks are skipped once it is destroyed; the rest of the closing work (resume,
// mask, music) still runs.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/QuollixTypes.h"

namespace duskline::GameHelper {

using RewardHandler = std::function<void(const QuollixPlacement*)>;  ///< The placement is always absent.
using EndHandler = std::function<void()>;
using FailHandler = std::function<void(const QuollixError&)>;

/// Scaled time when the last rewarded video ended; real time when the last interstitial was shown (seconds).
inline float lastRewardTime = 0;
inline float lastInsterstitialTime = 0;

void PlayRewardVideo(RewardHandler reward, EndHandler end, FailHandler fail, std::string_view tag, int mapId,
                     dusk::Ref<dusk::Component> owner = {});
/// A rewarded video was asked for and its outcome (reward, end, failure, or the message that none could be shown) has
/// not come yet. An offer asks for no second video meanwhile: one video would pay both.
bool RewardVideoPending();
/// Shows an interstitial when allowed and ready; `listener` runs when it ends, or at once when none is shown. Inside
/// the cool-down after a rewarded video nothing happens, not even the listener.
void PlayInterstitialAd(std::function<void()> listener, std::string_view tag, int level);
/// Whether the pacing rules allow an interstitial now; never without the game's host.
bool CheckInterstitialAdCanPlay();
/// The analytics position label and the scene code of a placement tag; "未知" for one not listed.
std::string GetPositionType(std::string_view tag);
std::string GetPositionScene(std::string_view tag);
bool IsConnectingNetwork();
/// The banner through the app's advertisement bridge; no screen shows one.
void ShowBanner();
void HideBanner();

}  // namespace duskline::GameHelper
