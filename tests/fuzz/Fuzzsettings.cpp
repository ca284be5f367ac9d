// The settings file of the data folder: the bytes as the override of the shipped defaults, read as at start-up.

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/platform/Settings.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (duskline::fuzz::StartOnce(), true);
  (void)ready;
  static const std::string overridePath = duskline::fuzz::ScratchFolder("settings") + "/" + dusk::Settings::kFileName;
  static const std::string defaultsPath = dusk::AssetFile("settings", ".json");
  if (!dusk::WriteFileAtomic(overridePath, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  dusk::Settings settings;
  std::string error;
  if (dusk::LoadSettings(defaultsPath, overridePath, settings, &error)) {
    (void)settings.ServiceKey("Analytics");
    (void)fmt::format("{}", settings.ServiceKey("Attribution"));
  }
  return 0;
}
