#pragma once
// Runs drive scripts in this process and keeps what they print.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dev/Driver.h"
#include "dev/Script.h"

namespace dusk::test {

struct DriveResult {
  int code = -1;
  std::string out, err;
  /// The last `state` line's value of a key, as JSON text.
  std::string LastState(const std::string& key) const {
    const size_t line = out.rfind("{\"");
    const size_t at = out.find("\"" + key + "\":", line);
    if (at == std::string::npos) return {};
    const size_t begin = at + key.size() + 3;
    return out.substr(begin, out.find_first_of(",}", begin) - begin);
  }
};

inline DriveResult Drive(const std::string& text, uint64_t seed = 1) {
  DriveResult r;
  dev::Script script;
  std::vector<std::string> errors;
  if (!dev::ParseScript("t.drive", text, script, errors)) {
    for (const std::string& e : errors) r.err += e + "\n";
    return r;
  }
  dev::DriverOptions options;
  options.seed = seed;
  options.size = {90, 160};
  std::ostringstream out, err;
  {
    dev::Driver driver(options);
    r.code = driver.Run(script, out, err);
  }
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace dusk::test
