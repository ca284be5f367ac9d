#pragma once
// The remote configuration's component of the first scene. When created it applies the cached copy to the
// constants (before the tables and the profile load), then fetches a new copy with one HTTP GET: at every start, or
// at most once a calendar day when the cached configuration says so. A fetched configuration is cached, and applied
// at once when it says so, else at the next start. Anything that cannot be fetched, read or cached leaves the constants
// as they are. One instance acts per process; it survives scene loads, polls its request every frame and drops it on
// quit. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"
#include "game/data/GameConfig.h"

namespace duskline {

/// What the configuration runs on, installed by the game's start-up (and by tests) before the component is created.
/// The date of the last fetch is kept in the profile's preference store, and today is the profile's clock's.
struct ConfigHost {
  std::string server;  ///< Scheme and host of the data server; empty: nothing is fetched.
  /// The platform's configuration version; unset: the activity's "getConfigVersion" through the service sink
  /// (on desktop the settings' configuration version), none without a sink.
  std::function<std::string()> configVersion;
  double timeoutSeconds = 15;  ///< s; an unanswered request then counts as a network error.
  /// The main menu's UpdateUserLevel and UpdateGameConfig after a configuration is applied, so that it shows the
  /// new switches; false when there is no menu yet.
  std::function<bool()> refreshMenu;
  /// The launcher's OnUpdateConfig, after a fetched configuration was applied at once.
  std::function<void()> onUpdateConfig;
};

ConfigHost& ConfigServices();

class GameConfigUpdate final : public dusk::Component {
 public:
  static constexpr const char* configFileName = "init_a20230504";
  static constexpr const char* updateDateKey = "lastUpdateConfigDate";
  static constexpr const char* kRequestPath = "/data/qvd/";

  /// Set by the first instance; later instances do nothing.
  static inline bool IsStarted = false;
  /// The configuration last applied: read from the cache, or fetched with `IsUpdateNow`.
  static inline std::optional<GameConfig> lastConfig;

  /// The platform's configuration version when it is letters, digits, ".", "_" and "-" only; otherwise none (with
  /// a warning), so that it never shapes a path or an address.
  static std::string GetConfigVersion();
  /// "init_a20230504" [+ "_" + version] + "_" + channel + ".dat".
  static std::string GetConfigFileName();
  /// Reads and applies the cached copy; a missing one does nothing, an unreadable one is logged.
  static void DoReadGameConfig();
  /// Copies a configuration into the constants. A divisor of 0 or less keeps the constant's value, with a warning.
  static void DoUpdateConfig(const GameConfig& config, bool fetch);

  /// Starts one fetch unless one is under way or no server is set; `today` is stored after a successful one
  /// unless empty.
  void UpdateGameConfig(const std::string& today);
  /// A request is under way.
  bool Fetching() const;

  static void Describe(dusk::Schema<GameConfigUpdate>&) {}

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void OnApplicationQuit() override;

 private:
  /// One GET; a body that came with a success status goes to `handler`, every failure is logged by the file name.
  void GetRequest(const std::string& uri, std::function<void(const std::string& body)> handler);
  void HandleBody(const std::string& file, const std::string& today, const std::string& body);

  std::unique_ptr<dusk::Http> http_;  ///< Made with the first request.
};

/// Registers the component type.
void RegisterGameConfig();

}  // namespace duskline
