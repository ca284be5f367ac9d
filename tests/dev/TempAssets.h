#pragma once
// A fresh assets folder for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/TempFolder.h"
#include "engine/runtime/Engine.h"

namespace dusk::test {

class TempAssets : public TempFolder {
 public:
  TempAssets() : TempFolder("duskline-assets") {}

  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path() + "/" + file).parent_path());
    std::ofstream(path() + "/" + file) << text;
  }
};

/// An engine with no window or real clock, reading its assets from `assets` and keeping its data in `data`.
inline EngineOptions ScratchEngineOptions(const TempAssets& assets, const TempAssets& data) {
  EngineOptions options;
  options.offscreen = true;
  options.virtualClock = true;
  options.size = {64, 64};
  options.assetRoot = assets.path();
  options.dataFolder = data.path();
  return options;
}

}  // namespace dusk::test
