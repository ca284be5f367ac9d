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
  previous_ = Services();
  Services() = ServiceHost{&game, &ads_, &sink_, &settings};
}

PlatformServices::~PlatformServices() {
  ads_.Detach();
  // Whatever still reports (a last save, a component torn down after these services) reaches the host that was
  // installed before, the discarding sink at the least, not a freed or missing one.
  Services() = previous_;
}

std::optional<BuiltinAdMode> BuiltinAdModeByName(std::string_view name) {
  if (name == "ok") return BuiltinAdMode::Ok;
  if (name == "none") return BuiltinAdMode::NoVideo;
  if (name == "fail") return BuiltinAdMode::Fail;
  if (name == "offline") return BuiltinAdMode::Offline;
  return std::nullopt;
}

}  // namespace duskline
