#pragma once
// The host side of the services in this build, made once at start-up: the built-in advertisement provider (stepped
// in real time by the world), the capped JSON-lines file that stands for the analytics, attribution and host calls,
// and the notification schedule, both in the data folder. Installs them, with the game side and the settings, as the
// services' host for as long as it lives. The hub, the wrapper and the card are objects of the first scene.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/BuiltinAdProvider.h"
#include "game/services/JsonLinesSink.h"
#include "game/services/NotificationCenter.h"

namespace dusk {
class World;
struct Settings;
}  // namespace dusk

namespace duskline {

class AdsGame;

class PlatformServices {
 public:
  static constexpr const char* kServicesFile = "services.jsonl";
  static constexpr const char* kNotificationsFile = "notifications.json";

  PlatformServices(const std::string& dataFolder, const dusk::Settings& settings, AdsGame& game, dusk::World& world,
                   std::vector<std::string> adTips = {});
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  BuiltinAdProvider& Ads() { return ads_; }
  JsonLinesSink& Sink() { return sink_; }
  FileNotificationCenter& Notifications() { return notifications_; }

 private:
  BuiltinAdProvider ads_;
  JsonLinesSink sink_;
  FileNotificationCenter notifications_;
};

/// The provider's behaviour by name: "ok", "none", "fail" or "offline"; nothing for another name.
std::optional<BuiltinAdMode> BuiltinAdModeByName(std::string_view name);

}  // namespace duskline
