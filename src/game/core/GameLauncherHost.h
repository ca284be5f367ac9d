#pragma once
// What the application builds around the first scene: the settings, the platform services with the game's side of
// the advertisements, the configuration server and the notification schedule. It then opens the first scene, whose
// loader starts the game. One per run: it closes when the application quits, and is destroyed after the engine, since
// the world's objects hold the provider's videos to the end.

#include <memory>
#include <string>

#include "engine/platform/Settings.h"

namespace dusk {
class Scene;
}

namespace duskline {

class AdsGameHost;
class BuiltinAdProvider;
class PlatformServices;

class GameLauncherHost {
 public:
  static constexpr const char* FirstScene = "Scenes/Start";
  /// The start-up object that carries the built-in provider's card.
  static constexpr const char* kAdCard = "AdCardView";

  GameLauncherHost();
  ~GameLauncherHost();
  GameLauncherHost(const GameLauncherHost&) = delete;
  GameLauncherHost& operator=(const GameLauncherHost&) = delete;

  /// The host of this run, or nullptr.
  static GameLauncherHost* Current();

  /// After the engine started and the game registered its components: the settings (`settingsFile`, overridden by
  /// the data folder's), the configuration server and the platform services. False with the reason when the settings
  /// do not read.
  bool Install(const std::string& dataFolder, const std::string& settingsFile, std::string& error);
  /// Then the first scene. False with the reason when it does not open or a table stopped the set-up.
  bool Open(std::string& error);

  /// At quit, while the world still stands: the advertisement provider stops stepping with it and the store
  /// closes. Again does nothing.
  void Close();
  bool Closed() const { return closed_; }

  const dusk::Settings& Settings() const { return settings_; }
  /// The built-in advertisement provider, once opened.
  BuiltinAdProvider* Ads();

 private:
  dusk::Settings settings_;
  std::unique_ptr<AdsGameHost> game_;
  std::unique_ptr<PlatformServices> platform_;
  bool closed_ = false;
};

}  // namespace duskline
