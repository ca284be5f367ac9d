#include "game/meta/EraseAllData.h"

#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/data/UserData.h"

namespace duskline {

void EraseAllData() {
  UserData::ClearUserData();
  dusk::World& world = dusk::World::Get();
  dusk::Scene& active = world.ActiveScene();
  const std::string path = active.Name();
  dusk::log::Info("All data erased; reloading {}", path);
  dusk::SceneLoader::Unload(active);
  dusk::SceneLoader::LoadAsync(path, true);
}

}  // namespace duskline
