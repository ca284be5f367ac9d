#include "game/meta/EraseAllData.h"

#include <memory>

#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/GameLauncherHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/quests/QuestsManager.h"

namespace duskline {
namespace {

int erasedProfiles = 0;

}  // namespace

int ErasedProfiles() { return erasedProfiles; }

bool EraseAllData() {
  // A battle that is loading or running keeps its objects in the map scene: only the idle menu erases.
  if (GameMenu* menu = GameMenu::Instance(); menu && !menu->IsIdle()) return false;
  // Rewards claimed from the old profile and not yet paid (quest payments, the wheel's credit) are dropped with it.
  ++erasedProfiles;
  QuestsManager::Instance().DropOwed();
  UserData::ClearUserData();
  // The tutorial's process-wide state follows the fresh profile: no overlay up, no controls of the old scene.
  GuideManager::Instance().Reset();
  GameDataManager::CloseGuide = false;
  // The quest records of the fresh profile, as at the start of the process.
  UserData::Start();
  dusk::log::Info("All data erased; reloading {}", GameLauncherHost::FirstScene);
  // The first scene by its path: after a battle the active scene need not be it.
  dusk::World& world = dusk::World::Get();
  for (const std::unique_ptr<dusk::Scene>& scene : world.Scenes())
    if (scene->IsLoaded() && scene->Name() == GameLauncherHost::FirstScene) dusk::SceneLoader::Unload(*scene);
  dusk::SceneLoader::LoadAsync(GameLauncherHost::FirstScene, true);
  return true;
}

}  // namespace duskline
