#pragma once
// The hook layer between the game and the outside advertisement and attribution services. The consent is hollow:
// the game grants personalised advertising without asking and sends nothing personal behind it, so the getter is
// always true and the setter changes nothing. The video hooks mark where the main menu shows and a battle starts;
// the attribution and advertisement hooks are where a store build would report, and report nothing here.

#include <string>

#include "engine/base/Json.h"

namespace duskline::SDKHelper {

/// Set by Init.
inline bool inited = false;

void Init();

// ---- Consent
/// Always true.
bool IsPersonalizedAdAgree();
inline void SetPersonalizedAdAgree(bool) {}
inline void LogGdprAgree() {}
inline void LogGdprPageShow() {}

// ---- The main menu shows (at its start and on the return from a battle), a battle starts
inline void PlayVideo() {}
inline void StopPlayVideo() {}

// ---- Attribution: after Init, a purchase reaches LogToAttribution as {"item": itemName}
void LogBuy(const std::string& itemName);
inline void LogToAttribution(const dusk::Json&) {}
inline void LogCustomEvent(const std::string&) {}

// ---- Advertisement lifecycle
inline void OnInterstitialRequest() {}
inline void OnInterstitialShow() {}
inline void OnInterstitialClick() {}
inline void OnInterstitialClose() {}
inline void OnRewardRequest() {}
inline void OnRewardOpen() {}
inline void OnRewardShow() {}
inline void OnRewardClick() {}
inline void OnRewardFinish() {}
inline void OnRewardClose() {}

}  // namespace duskline::SDKHelper
