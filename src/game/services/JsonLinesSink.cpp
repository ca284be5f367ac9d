/*
 * Writes each service event and call as one JSON line to a local file, and moves a full file aside
 * to make room for a fresh one.
 */
#include "game/services/JsonLinesSink.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace duskline {

JsonLinesSink::JsonLinesSink(std::string path, std::string configVersion, uintmax_t capBytes)
    : path_(std::move(path)), configVersion_(std::move(configVersion)), cap_(capBytes) {}

void JsonLinesSink::Send(std::string_view service, std::string_view event, const dusk::Json& params) {
  dusk::Json line;
  line["service"] = service;
  line["event"] = event;
  if (!params.IsNull()) line["params"] = params;
  Append(line);
}

std::string JsonLinesSink::Call(std::string_view target, std::string_view method, const dusk::Json& args) {
  dusk::Json line;
  line["call"] = target;
  line["method"] = method;
  line["args"] = args;
  Append(line);
  // The one call with an answer; the others are only recorded and get an empty text.
  if (target == kActivity && method == "getConfigVersion") return configVersion_;
  return "";
}

void JsonLinesSink::Append(const dusk::Json& line) {
  std::string text = line.Dump() + "\n";
  std::lock_guard guard(lock_);
  // Such a line would not fit even a fresh file, so it must not push the current one aside.
  if (text.size() > cap_) {
    dusk::log::Warning("Services: a line of {} bytes is longer than the {} bytes of {}; left out", text.size(), cap_,
                       path_);
    return;
  }
  std::error_code error;
  uintmax_t size = std::filesystem::exists(path_, error) ? std::filesystem::file_size(path_, error) : 0;
  // With a cap of 1000 and 950 bytes written, a line of 50 still fits and one of 60 starts a new
  // file; the move replaces an earlier .1 file.
  if (!error && size + text.size() > cap_) std::filesystem::rename(path_, path_ + ".1", error);
  if (error) dusk::log::Warning("Services: cannot move {} aside: {}", path_, error.message());
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << text;
  if (!out) dusk::log::Warning("Services: cannot write {}", path_);
}

}  // namespace duskline
