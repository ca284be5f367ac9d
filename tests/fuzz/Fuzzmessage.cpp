// A message of the app's platform part to the advertisement hub, heard by a subscriber of every event it raises.

#include <string>

#include "engine/scene/World.h"
#include "fuzz/FuzzSetup.h"
#include "game/services/QuollixEvents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int heard = 0;
  static duskline::QuollixEvents* hub = [] {
    duskline::fuzz::StartOnce();
    return dusk::World::Get().Create("Hub").AddComponent<duskline::QuollixEvents>();
  }();
  using E = duskline::QuollixEvents;
  // A finished request drops its subscriptions; each input starts with a listener on every event again.
  E::onRewardedVideoAdClosedEvent.Add(&heard, [] { ++heard; });
  E::onRewardedVideoAdRewardedEvent.Add(&heard, [](const duskline::QuollixPlacement*) { ++heard; });
  E::onRewardedVideoAdShowFailedEvent.Add(&heard, [](const duskline::QuollixError&) { ++heard; });
  for (auto* event :
       {&E::onRewardedVideoAdOpenedEvent, &E::onRewardedVideoAdShowSkippedEvent, &E::onRewardedVideoAdEndedEvent})
    event->Add(&heard, [] { ++heard; });
  hub->OnMessage(std::string(reinterpret_cast<const char*>(data), size));
  dusk::World::Get().Step(0.05f);
  return 0;
}
