#pragma once
// The once-per-process start-up logic behind the loader: the set-up (tables, profile, battle services, start-up
// objects, quests), the start (analytics, interstitial handlers, notification channels, frame rate), the application
// callbacks the loader forwards, and the first advertisement loads. A plain object, made on first access and kept.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"

namespace dusk {
class Host;
}

namespace duskline {

class BattleManager;
class LocalNotifications;
class NotificationCenter;

class GameLauncher {
 public:
  /// The launcher, made on first access.
  static GameLauncher& Instance();

  static inline bool IsAwaked = false;   ///< The set-up has run.
  static inline bool IsStarted = false;  ///< The start has run.
  /// Why the set-up stopped (a table and an id), or empty. Nothing after a failed set-up starts.
  static inline std::string StartError;

  bool preloadedInsterstitial = false;  ///< The interstitial has been asked for once.
  bool preloadBanner = false;           ///< The banner has been asked for once.

  /// The machine's services (restart, keeping awake, reachability); made on first use unless replaced.
  static dusk::Host& Machine();
  /// Uses `host` (not owned) from now on; nullptr goes back to the machine's own.
  static void UseMachine(dusk::Host* host);

  /// Once per process: every static table, then the profile; the battle services; one instance of each template;
  /// the screen kept awake; the quest set-up. False (and `StartError` set, logged as an error) when a table is
  /// missing or inconsistent; the start then stops there.
  bool SetUp(const std::vector<dusk::Asset<dusk::Template>>* templates);
  /// Once per process, on the loader's first frame.
  void Start();

  /// Forwarded by the loader.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);
  void OnApplicationQuit();
  void OnLoaderDestroyed();

  /// Half a second of real time after the advertisement service is ready: a rewarded video each time (unless one
  /// is playing), the interstitial and the banner once per process.
  void PreloadAds();
  /// After a fetched configuration was applied at once; nothing follows from it.
  void OnUpdateConfig() {}

  /// Forgets a finished run, for tools that run the game several times in one process, each on a new engine: the
  /// next loader sets up and starts again.
  void EndRun();

  /// The schedule that the reminders of focus changes go to (not owned; nullptr: no reminders).
  void UseNotificationCenter(NotificationCenter* center);
  LocalNotifications* Notifications() { return notifications_.get(); }

  GameLauncher(const GameLauncher&) = delete;
  GameLauncher& operator=(const GameLauncher&) = delete;

 private:
  GameLauncher();
  ~GameLauncher();

  std::unique_ptr<BattleManager> battleManager_;
  std::unique_ptr<LocalNotifications> notifications_;
};

}  // namespace duskline
