#include "game/services/ServiceSink.h"

namespace duskline {
namespace {
/// Until the start-up installs the real sink, outside calls go nowhere rather than through a null pointer.
class Discarding final : public ServiceSink {
 public:
  void Send(std::string_view, std::string_view, const dusk::Json&) override {}
  std::string Call(std::string_view, std::string_view, const dusk::Json&) override { return {}; }
};
}  // namespace

ServiceSink* DiscardingSink() {
  static Discarding discarding;
  return &discarding;
}

ServiceHost& Services() {
  static ServiceHost host;
  return host;
}

}  // namespace duskline
