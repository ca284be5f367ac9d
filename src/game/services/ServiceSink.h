#pragma once
// Where the services' outside calls go: the events of the two analytics services and the attribution service, and
// calls by method name on the app's host classes (the activity, the advertisement bridge). Any thread.

#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace dusk {
struct Settings;
}

namespace duskline {

class AdsGame;
class AdProvider;

class ServiceSink {
 public:
  static constexpr std::string_view kGameAnalytics = "game-analytics";
  static constexpr std::string_view kAnalytics = "analytics";
  static constexpr std::string_view kAttribution = "attribution";
  static constexpr std::string_view kActivity = "activity";
  static constexpr std::string_view kAdBridge = "com.tavrelo.brakmund.NativeAdHolder";

  virtual ~ServiceSink() = default;
  /// One event of a service; `params` is an object of its pairs, or null for an event without parameters.
  virtual void Send(std::string_view service, std::string_view event, const dusk::Json& params) = 0;
  /// A method of a host class by name, with its arguments as an array; the answer is text, empty for none.
  virtual std::string Call(std::string_view target, std::string_view method, const dusk::Json& args) = 0;
};

/// A sink that drops every event and answers every call with nothing.
ServiceSink* DiscardingSink();

/// What the services run on, installed by the game's start-up (and by tests). Every pointer must be set before the
/// first service is created, and outlive the services; until then, and once the host is reset, the sink discards
/// what it is given.
struct ServiceHost {
  AdsGame* game = nullptr;
  AdProvider* ads = nullptr;
  ServiceSink* sink = DiscardingSink();
  const dusk::Settings* settings = nullptr;
};

ServiceHost& Services();

}  // namespace duskline
