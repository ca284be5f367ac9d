#pragma once
// The shipped tables and templates, a battle world and a main menu kept across scene loads, and Main Street loaded
// as the active scene the way the menu loads a map before it calls Play.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../core/CoreFixture.h"
#include "../core/ScratchFolder.h"
#include "../core/ShippedComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/platform/PreferenceStore.h"
#include "game/ai/tasks/RegisterTasks.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/data/GameDataManager.h"
#include "game/data/Register.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/Register.h"

namespace duskline::test {

class BattleFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      if (level != dusk::LogLevel::Info) logged.emplace_back(line);
      if (level == dusk::LogLevel::Error || level == dusk::LogLevel::Exception) errors.emplace_back(line);
    });
    previousRoot_ = dusk::AssetRoot();
    RegisterShippedComponents();
    RegisterData();
    RegisterAITasks();
    RegisterMeta();
    storeFolder_ = ScratchFolder("duskline-battle");
    std::filesystem::remove_all(storeFolder_);
    std::string error;
    store_ = dusk::PreferenceStore::Open(storeFolder_.string(), &error);
    ASSERT_TRUE(store_) << error;
    UserData::UseStore(store_.get());
    GameDataManager::Clear();
    ASSERT_TRUE(GameDataManager::LoadStaticDatas(error)) << error;
    ASSERT_FALSE(GameDataManager::BigMapInfos.empty());
    map = &GameDataManager::BigMapInfos.front();  // Main Street
    ASSERT_EQ(map->SceneName, "MainStreet");

    dusk::SceneObject& kept = w.Create("Persistent");
    w.KeepAcrossLoads(kept);
    world = w.Create("GameWorld", &kept.GetTransform()).AddComponent<GameWorld>();
    menu = w.Create("GameMenu", &kept.GetTransform()).AddComponent<GameMenu>();
    Frames(1);  // the battle world's first frame starts the pool
  }
  void TearDown() override {
    GameDataManager::Clear();
    CoreFixture::TearDown();
    UserData::UseStore(nullptr);
    store_.reset();
    std::filesystem::remove_all(storeFolder_);
    dusk::AssetCache::Clear();
    dusk::SetAssetRoot(previousRoot_);
  }

  /// Loads Main Street as the active scene and plays its zone `subLevel`.
  bool StartMainStreet(int subLevel = 0) {
    scene = dusk::SceneLoader::LoadNow("Maps/MainStreet/MainStreet", true);
    EXPECT_NE(scene, nullptr);
    if (!scene) return false;
    menu->CurrentSubLevel = subLevel;
    world->NewPlay();
    return world->Play(*map, false);
  }

  GameWorld* world = nullptr;
  GameMenu* menu = nullptr;
  const BigMapInfo* map = nullptr;
  dusk::Scene* scene = nullptr;
  std::vector<std::string> errors;  ///< Errors and exceptions logged.

 private:
  std::string previousRoot_;
  std::filesystem::path storeFolder_;
  std::unique_ptr<dusk::PreferenceStore> store_;
};

}  // namespace duskline::test
