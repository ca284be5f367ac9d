#include "game/characters/ResetOnDeath.h"

#include <algorithm>
#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/core/TimerDelay.h"

namespace duskline {

void ResetOnDeath::Describe(dusk::Schema<ResetOnDeath>& s) { s.Field("Delay", &ResetOnDeath::Delay); }

void ResetOnDeath::OnDead() {
  // Hosted by the loader, not by this body: the battle removes dead bodies before the default delay is over.
  TimerDelay::Schedule(std::max(Delay, 0.0f), [] { ReloadActiveScene(); });
}

void ResetOnDeath::ReloadActiveScene() {
  dusk::World& world = dusk::World::Get();
  const std::string path = world.ActiveScene().Name();
  if (!dusk::FileExists(dusk::AssetFile(path, ".json"))) {
    dusk::log::Warning("the active scene \"{}\" has no file and is not loaded again", path);
    return;
  }
  dusk::log::Info("loading {} again", path);
  dusk::SceneLoader::Unload(world.ActiveScene());
  dusk::SceneLoader::LoadAsync(path, true);
}

}  // namespace duskline
