#pragma once
// A fresh assets folder for one test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/Engine.h"

namespace dusk::test {

class TempAssets {
 public:
  TempAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "duskline-assets-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::string& path() const { return path_; }
  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path_ + "/" + file).parent_path());
    std::ofstream(path_ + "/" + file) << text;
  }

 private:
  std::string path_;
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
