/*
 * Loads the settings from a file of defaults and an optional file of overrides, both JSON. Each
 * file is read, parsed and walked by a Reader, which writes the members it knows straight into one
 * Settings value, so the later file wins member by member. The first member of the wrong type
 * stops the load, with an error naming the file and the member. Unknown names are only logged.
 */
#include "engine/platform/Settings.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace dusk {
namespace {

/// Reads one file's members into the settings; members it does not name keep their value.
class Reader {
 public:
  // `error` may be null; it is kept as a pointer and must outlive the reader.
  Reader(std::string path, std::string* error) : path_(std::move(path)), error_(error) {}

  // Members before a bad one have already been written when this returns false, which is why
  // LoadSettings hands it a copy.
  bool Apply(const Json& document, Settings& s) {
    if (!document.IsObject()) return Fail("", "an object");
    for (const auto& [name, value] : document.Members()) {
      bool ok = true;
      if (name == "ConfigServer")
        ok = Text(name, value, s.configServer);
      else if (name == "ConfigVersion")
        ok = Text(name, value, s.configVersion);
      else if (name == "StorePage")
        ok = Text(name, value, s.storePage);
      else if (name == "AdUnits")
        ok = Units(value, s.adUnits);
      else if (name == "ServiceKeys")
        ok = Keys(value, s.serviceKeys);
      else
        log::Warning("{}: unknown setting \"{}\" is ignored", path_, name);
      if (!ok) return false;
    }
    return true;
  }

 private:
  bool Fail(const std::string& member, const char* expected) {
    // An empty member stands for the document itself, as in "<path>: the file should be an
    // object".
    if (error_) *error_ = fmt::format("{}: {} should be {}", path_, member.empty() ? "the file" : member, expected);
    return false;
  }

  bool Text(const std::string& member, const Json& value, std::string& out) {
    if (!value.IsString()) return Fail(member, "a text");
    out = value.AsString();
    return true;
  }

  bool Units(const Json& value, AdUnits& units) {
    if (!value.IsObject()) return Fail("AdUnits", "an object");
    for (const auto& [name, unit] : value.Members()) {
      std::string member = "AdUnits." + name;
      bool ok = true;
      if (name == "Rewarded")
        ok = Text(member, unit, units.rewarded);
      else if (name == "Interstitial")
        ok = Text(member, unit, units.interstitial);
      else if (name == "Banner")
        ok = Text(member, unit, units.banner);
      else
        log::Warning("{}: unknown setting \"{}\" is ignored", path_, member);
      if (!ok) return false;
    }
    return true;
  }

  // Any service name is accepted here, so a misspelt one brings no warning.
  bool Keys(const Json& value, OrderedMap<std::string, Secret>& keys) {
    if (!value.IsObject()) return Fail("ServiceKeys", "an object");
    for (const auto& [service, key] : value.Members()) {
      std::string text;
      // The error names the service but not the text found, so a key does not reach the message.
      if (!Text("ServiceKeys." + service, key, text)) return false;
      keys.Set(service, Secret(std::move(text)));
    }
    return true;
  }

  std::string path_;
  std::string* error_;
};

bool ApplyFile(const std::string& path, Settings& out, std::string* error) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) {
    if (error) *error = fmt::format("{}: cannot be read", path);
    return false;
  }
  Json document;
  std::string reason;
  if (!Json::Parse(*text, document, &reason)) {
    if (error) *error = fmt::format("{}: {}", path, reason);
    return false;
  }
  return Reader(path, error).Apply(document, out);
}

}  // namespace

// Streams the masked form, so printing a Secret this way does not write out its plain text.
std::ostream& operator<<(std::ostream& out, const Secret& secret) { return out << secret.Masked(); }

const Secret& Settings::ServiceKey(const std::string& service) const {
  // Static, so that the reference returned for an unknown service stays valid after the call.
  static const Secret none;
  const Secret* key = serviceKeys.Find(service);
  return key ? *key : none;
}

bool LoadSettings(const std::string& defaultsPath, const std::string& overridePath, Settings& out, std::string* error) {
  // Read into a copy, so that a failure leaves nothing half-filled.
  Settings settings;
  // The defaults must exist and be valid. They go first, since whatever is applied later replaces
  // them.
  if (!ApplyFile(defaultsPath, settings, error)) return false;
  // A missing override is no error, but one that exists and cannot be read or parsed fails the
  // whole load.
  if (FileExists(overridePath) && !ApplyFile(overridePath, settings, error)) return false;
  out = std::move(settings);
  return true;
}

}  // namespace dusk
