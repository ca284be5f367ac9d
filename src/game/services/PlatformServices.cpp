/*
 * Ties the lifetime of the service objects to the global service host. Construction attaches the
 * advertisement provider to the world and then publishes pointers to the members.
 */
#include "game/services/PlatformServices.h"

#include "engine/platform/Settings.h"
#include "game/services/ServiceSink.h"

namespace duskline {

PlatformServices::PlatformServices(const std::string& dataFolder, const dusk::Settings& settings, AdsGame& game,
                                   dusk::World& world, std::vector<std::string> adTips)
    : ads_(std::move(adTips)),
      sink_(dataFolder + "/" + kServicesFile, settings.configVersion),
      notifications_(dataFolder + "/" + kNotificationsFile) {
  ads_.Attach(world);
  // The host holds plain pointers, so game and settings must outlive this object.
  Services() = ServiceHost{&game, &ads_, &sink_, &settings};
}

// Runs before the members are destroyed, so the host no longer points at them when they go.
PlatformServices::~PlatformServices() {
  ads_.Detach();
  Services() = ServiceHost{};
}

// Matching is exact and case-sensitive.
std::optional<BuiltinAdMode> BuiltinAdModeByName(std::string_view name) {
  if (name == "ok") return BuiltinAdMode::Ok;
  if (name == "none") return BuiltinAdMode::NoVideo;
  if (name == "fail") return BuiltinAdMode::Fail;
  if (name == "offline") return BuiltinAdMode::Offline;
  return std::nullopt;
}

}  // namespace duskline
