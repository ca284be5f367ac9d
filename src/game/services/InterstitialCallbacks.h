#pragma once
// The launcher's side of interstitials: it listens to the hub's interstitial events, moves each to the main thread,
// retries failed loads, loads the next one after a close, and calls back the flow that asked for the interstitial
// through four one-shot listener slots. The launcher subscribes these handlers once, at its start.

#include <functional>

#include "game/services/QuollixTypes.h"

namespace duskline::InterstitialCallbacks {

using Listener = std::function<void()>;

/// Each slot is emptied when it has been called. End: on close or failed load; show: on open; show failed; clicked.
inline Listener OnInterstitialEndListener;
inline Listener OnInterstitialShowListener;
inline Listener OnInterstitialShowFailedListener;
inline Listener OnInterstitialAdClickedListener;
/// Reloads scheduled after failed loads; only grows, at most 3.
inline int intersititalRetryCount = 0;

/// Subscribes the seven handlers to the hub: ready, load failed, show succeeded, show failed, clicked, opened,
/// closed. Once per process.
void Subscribe();

}  // namespace duskline::InterstitialCallbacks
