#pragma once
// What the build is configured with: assets/settings.json, overridden member by member by settings.json in the data
// folder. Service keys are secrets: they print masked, so that no log ever holds one.

#include <fmt/format.h>

#include <iosfwd>
#include <string>

#include "engine/base/OrderedMap.h"

namespace dusk {

class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}
  /// The value itself, only for handing it to its service.
  const std::string& Reveal() const { return value_; }
  bool empty() const { return value_.empty(); }
  bool operator==(const Secret&) const = default;
  /// What printing shows instead of the value.
  const char* Masked() const { return value_.empty() ? "(none)" : "(hidden)"; }

 private:
  std::string value_;
};

std::ostream& operator<<(std::ostream& out, const Secret& secret);

struct AdUnits {
  std::string rewarded;
  std::string interstitial;
  std::string banner;
};

struct Settings {
  static constexpr const char* kFileName = "settings.json";

  std::string configServer;   ///< Address of the remote configuration; empty means no request is sent.
  std::string configVersion;  ///< Sent with the configuration request; may be empty.
  std::string storePage;      ///< Address of the game's store page; empty when there is none.
  AdUnits adUnits;
  OrderedMap<std::string, Secret> serviceKeys;  ///< By service name.

  /// The key of a service, empty when it has none.
  const Secret& ServiceKey(const std::string& service) const;
};

/// Reads the defaults, then the override when that file exists. False and the file and place of the fault when a
/// file is malformed or a member has the wrong type; unknown members are warned about and skipped.
bool LoadSettings(const std::string& defaultsPath, const std::string& overridePath, Settings& out,
                  std::string* error = nullptr);

}  // namespace dusk

template <>
struct fmt::formatter<dusk::Secret> : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(const dusk::Secret& secret, Context& context) const {
    return fmt::formatter<std::string_view>::format(secret.Masked(), context);
  }
};
