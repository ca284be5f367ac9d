#pragma once
// Scene files: `assets/<path>.json` holding {"objects": [ ...object descriptions as in templates... ]}.
// Loading is asynchronous in the game's sense: it completes at the start of a later frame, never inside the call.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace dusk {

class SceneLoad {
 public:
  enum class State { Loading, Done, Failed };
  State GetState() const { return state_; }
  bool IsDone() const { return state_ != State::Loading; }
  /// The loaded scene once Done; nullptr before and on failure.
  Scene* GetScene() const { return scene_; }
  const std::string& Path() const { return path_; }

 private:
  friend class SceneLoader;
  std::string path_;
  bool makeActive_ = false;
  State state_ = State::Loading;
  Scene* scene_ = nullptr;
};

class SceneLoader {
 public:
  /// Starts loading a scene beside those already loaded; `makeActive` makes it the scene new objects go into.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view path, bool makeActive = false);
  /// Loads at once (the first scene, tools, tests); nullptr after logging every error.
  static Scene* LoadNow(std::string_view path, bool makeActive = false);
  /// Unloads at the end of the frame; the same path may be loaded again right after.
  static void Unload(Scene& scene) { World::Get().UnloadScene(scene); }
  /// Called by the frame to finish pending loads.
  static void Update();
};

}  // namespace dusk
