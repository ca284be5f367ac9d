// Duskline: starts the engine in a window and runs the game until the window closes.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/core/GameLauncherHost.h"

namespace {

bool ParseSize(const std::string& text, dusk::IVec2& size) {
  int w = 0, h = 0;
  if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  size = {w, h};
  return true;
}

/// The assets of an installed game: PREFIX/bin/duskline reads PREFIX/share/duskline/assets. Empty in a build
/// folder, where the engine takes the assets the build was made from.
std::string InstalledAssets() {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) return {};
  const std::filesystem::path assets = program.parent_path().parent_path() / "share" / "duskline" / "assets";
  return std::filesystem::is_directory(assets, failed) ? assets.string() : std::string();
}

/// F12 writes what the frame drew to duskline-N.png in the working folder.
void KeepScreenshots(dusk::Engine& engine) {
  dusk::World::Get().AddStage(
      dusk::Stage::Draw,
      [&engine, count = std::make_shared<int>(0)] {
        if (!engine.GetInput().KeyPressed("F12")) return;
        std::string path = "duskline-" + std::to_string(++*count) + ".png", error;
        if (engine.Screenshot(path, &error))
          dusk::log::Info("screenshot: {}", path);
        else
          dusk::log::Warning("screenshot {}: {}", path, error);
      },
      1000);
}

int Main(int argc, char** argv) {
  CLI::App app{"Duskline: hold the street until dawn."};
  app.set_version_flag("--version", DUSK_VERSION);
  std::string dataDir, size;
  uint64_t seed = 0;
  app.add_option("--data-dir", dataDir, "Folder for the profile, the cached configuration and the logs");
  app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default: fit the desktop)");
  app.add_option("--seed", seed, "Seed of the game's random numbers");
  CLI11_PARSE(app, argc, argv);

  dusk::EngineOptions options;
  if (!size.empty() && !ParseSize(size, options.size)) {
    std::fprintf(stderr, "duskline: --size wants WIDTHxHEIGHT, such as 720x1280\n");
    return 2;
  }
  options.dataFolder = dataDir;
  options.assetRoot = InstalledAssets();
  // Outlives the engine: the world's last objects still hold the advertisement provider's videos.
  duskline::GameLauncherHost launch;
  dusk::Engine engine(options);
  std::string error;
  if (!engine.Start(error)) {
    std::fprintf(stderr, "duskline: %s\n", error.c_str());
    return 1;
  }
  duskline::StartGame(seed);
  if (!launch.Install(engine.DataFolder(), dusk::AssetRoot() + "/" + dusk::Settings::kFileName, error) ||
      !launch.Open(error)) {
    launch.Close();
    std::fprintf(stderr, "duskline: %s\n", error.c_str());
    return 1;
  }
  KeepScreenshots(engine);
  return engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
  // The frame catches what a hook throws; this is what fails before the first frame or after the last.
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "duskline: %s\n", e.what());
    return 1;
  }
}
