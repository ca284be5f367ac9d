#include "game/services/ServiceSink.h"

namespace duskline {
namespace {
/// Until the start-up installs the real sink, outside calls go nowhere rather than through a null pointer.
class DiscardingSink final : public ServiceSink {
 public:
  void Send(std::string_view, std::string_view, const dusk::Json&) override {}
  std::string Call(std::string_view, std::string_view, const dusk::Json&) override { return {}; }
};
}  // namespace

ServiceHost& Services() {
  static DiscardingSink discarding;
  static ServiceHost host{nullptr, nullptr, &discarding, nullptr};
  return host;
}

}  // namespace duskline
