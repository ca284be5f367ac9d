#pragma once
// A battle world and a main menu in a fresh world, wave tables written by the test, and small enemy templates (an
// actor with health and its effect points) in place of the shipped looks. Zone points "1" to "3" stand in a row.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/physics/Register.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Register.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Register.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/Register.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/core/Register.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"

namespace duskline::test {

class SpawnerFixture : public CoreFixture {
 protected:
  static constexpr int kZombie = 1;
  static constexpr int kBoss = 2;

  void SetUp() override {
    CoreFixture::SetUp();
    previousRoot_ = dusk::AssetRoot();
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());  // the coin, its model and its effects are the shipped ones
    dusk::Template::RegisterLoader();
    dusk::ModelLoader::RegisterAssetLoaders();
    dusk::RegisterMaterialLoader();
    // The spawner reads every template its plan may spawn as the battle is set up: the fixture knows what they
    // are made of.
    dusk::RegisterAnimation();
    dusk::RegisterAudio(dusk::AudioOutput::None);
    dusk::RegisterPhysicsComponents();
    dusk::RegisterRender();
    dusk::RegisterUi();
    RegisterCore();
    RegisterCharacters();
    RegisterBattle();
    GameDataManager::Clear();
    UserData::AdditionalLevel = 0;
    UserData::CharacterInventorys.clear();
    savedBuffs_ = StaticDatas::DefaultBuffAttachedIds;
    StaticDatas::DefaultBuffAttachedIds.clear();
    // Records are shared by address: the table must not move once actors hold them.
    GameDataManager::ActorInfos.Reserve(8);
    AddActor(kZombie, "TestZombie", false);
    AddActor(kBoss, "TestBoss", true);
    PutTemplate("Avatars/TestZombie");
    PutTemplate("Avatars/TestBoss");

    world = w.Create("GameWorld").AddComponent<GameWorld>();
    menu = w.Create("GameMenu").AddComponent<GameMenu>();
    for (int i = 1; i <= 3; ++i) {
      dusk::Transform& point = w.Create(std::to_string(i)).GetTransform();
      point.SetPosition({static_cast<float>(i) * 2.0f, 0, 20});
      world->Anchors[std::to_string(i)] = &point;
    }
    map.WaveCount = 1;
    GameDataManager::BigMapInfos = {map};
    world->BigMapInfo = &GameDataManager::BigMapInfos.front();
    world->zoneTemplateInfos.resize(1);
    Frames(1);  // the battle world's first frame starts the pool
  }

  void TearDown() override {
    StaticDatas::DefaultBuffAttachedIds = savedBuffs_;
    GameDataManager::Clear();
    UserData::AdditionalLevel = 0;
    CoreFixture::TearDown();
    dusk::AssetCache::Clear();
    dusk::SetAssetRoot(previousRoot_);
  }

  void AddActor(int id, const std::string& prefab, bool boss) {
    ActorInfo& info = GameDataManager::ActorInfos[id];
    info.Id = id;
    info.Prefab = prefab;
    info.HP = 100;
    info.IsBoss = boss;
  }

  /// A bare enemy template: health, the actor and its effect points.
  void PutTemplate(const std::string& path) {
    std::string children;
    for (const char* name : Actor::EffectPointNames)
      children += std::string(children.empty() ? "" : ",") + "{\"name\": \"" + name + "\"}";
    const std::string text = "{\"name\": \"" + path.substr(path.find('/') + 1) +
                             "\", \"components\": [{\"type\": \"CharacterHealth\"}, {\"type\": \"Actor\"}], "
                             "\"children\": [" +
                             children + "]}";
    dusk::Json json;
    ASSERT_TRUE(dusk::Json::Parse(text, json)) << text;
    std::vector<std::string> errors;
    std::shared_ptr<dusk::Template> prefab = dusk::Template::FromJson(path, json, errors);
    ASSERT_TRUE(prefab) << (errors.empty() ? path : errors.front());
    dusk::AssetCache::Put(typeid(dusk::Template), path, prefab);
  }

  /// A player that lives, so that no wave turns to a defeat.
  Actor& MakePlayer() {
    dusk::SceneObject& object = w.Create("Player");
    for (const char* point : Actor::EffectPointNames) w.Create(point, &object.GetTransform());
    object.AddComponent<CharacterHealth>();
    Actor& player = *object.AddComponent<Actor>();
    player.GroupId = GameHelper::GroupPlayerId;
    playerInfo.HP = 1000;
    world->CurrentPlayer = &player;
    player.Init(&playerInfo, nullptr);
    return player;
  }

  static SpawnInfo Entry(int place, int actor, int total, float delay = 0, float interval = 1) {
    SpawnInfo s;
    s.Place = place;
    s.Actor = actor;
    s.Total = total;
    s.Delay = delay;
    s.Interval = interval;
    return s;
  }

  /// Starts the spawner variant on a fresh object named "EnemySpawner", as the battle world does.
  template <typename T>
  T& StartSpawner() {
    T& spawner = *w.Create("EnemySpawner").AddComponent<T>();
    world->enemySpawner = &spawner;
    spawner.Init();
    return spawner;
  }

  /// The enemies the battle world lists now, in spawn order.
  std::vector<Actor*> Enemies() const {
    std::vector<Actor*> out;
    for (const auto& [id, ref] : world->currentEnemies)
      if (Actor* actor = ref.Get()) out.push_back(actor);
    return out;
  }

  /// Each enemy dies as the death flow reports it: it leaves the tables and its body goes.
  void Kill(Actor& enemy) {
    world->OnActorDied(enemy);
    dusk::Destroy(enemy.Owner());
  }
  void KillAll() {
    for (Actor* enemy : Enemies()) Kill(*enemy);
  }

  /// The first warning or error logged, but for the profile save that no store receives here; empty when none.
  std::string Unexpected() const {
    for (const std::string& line : logged)
      if (line.find("preference store") == std::string::npos) return line;
    return {};
  }

  /// Lets game time pass in frames of 0.02 s.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02f))); }

  GameWorld* world = nullptr;
  GameMenu* menu = nullptr;
  BigMapInfo map;
  ActorInfo playerInfo;

 private:
  std::string previousRoot_;
  std::vector<int> savedBuffs_;
};

}  // namespace duskline::test
