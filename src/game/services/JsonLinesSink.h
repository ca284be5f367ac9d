#pragma once
// The services of this build, kept on the machine: every analytics, attribution and host call becomes one JSON line
// in a file of the data folder. The file is capped: a line that would take it past the cap first moves it aside to
// "<file>.1" (replacing the older one), so the two together hold at most twice the cap. Any thread.

#include <cstdint>
#include <mutex>
#include <string>

#include "game/services/ServiceSink.h"

namespace duskline {

class JsonLinesSink final : public ServiceSink {
 public:
  static constexpr uintmax_t kDefaultCap = 1u << 20;  ///< Bytes.

  /// `configVersion` answers the activity's "getConfigVersion".
  JsonLinesSink(std::string path, std::string configVersion, uintmax_t capBytes = kDefaultCap);

  void Send(std::string_view service, std::string_view event, const dusk::Json& params) override;
  std::string Call(std::string_view target, std::string_view method, const dusk::Json& args) override;

  const std::string& Path() const { return path_; }

 private:
  void Append(const dusk::Json& line);

  std::string path_;
  std::string configVersion_;
  uintmax_t cap_;
  std::mutex lock_;  ///< Guards the file.
};

}  // namespace duskline
