#pragma once
// The start-up component of the first scene. When created it loads the translation tables, applies the cached
// remote configuration and runs the launcher's once-per-process set-up (tables, profile, battle services, start-up
// objects); on its first frame it runs the launcher's start. It then lives for the whole process: it hosts the stepped
// routines of objects that are not components (one-shot timers among them), owns the pause state of the game and
// keeps a real-time clock since launch.

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class GameLoader final : public dusk::Component {
 public:
  /// The loader, or nullptr before it was created and after it was destroyed.
  static GameLoader* Instance() { return _instance.Get(); }

  /// Start-up objects: made once per process by the launcher's set-up.
  std::vector<dusk::Asset<dusk::Template>> InitObjects;
  /// Made right after the set-up, by every loader.
  std::vector<dusk::Asset<dusk::Template>> delayObjects;
  /// Made only while StaticDatas::LoadDebugObjects is on.
  std::vector<dusk::Asset<dusk::Template>> debugObjects;
  /// An inactive object of the first scene with the remote configuration's component; activated after the
  /// translation tables, so that the cached configuration is applied before the tables and the profile load.
  dusk::Ref<dusk::SceneObject> ConfigObject;

  float GameTime = 0;  ///< Real seconds since the loader's first frame; runs on while paused.
  bool isGamePaused = false;
  bool isVideoPaused = false;

  static void Describe(dusk::Schema<GameLoader>& schema) {
    schema.Field("InitObjects", &GameLoader::InitObjects)
        .Field("delayObjects", &GameLoader::delayObjects)
        .Field("debugObjects", &GameLoader::debugObjects)
        .Field("ConfigObject", &GameLoader::ConfigObject);
  }

  /// The player's or the tutorial's pause.
  void GamePause();
  void GameResume();
  /// While an advertisement plays.
  void VideoPause();
  void VideoResume();
  /// Either flag set: time scale 0 and the battle world suspended; both clear: time scale exactly 1.
  void CheckPaused();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroyed() override;

 private:
  static inline dusk::Ref<GameLoader> _instance;
};

}  // namespace duskline
