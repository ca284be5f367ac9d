#pragma once
// The real first-person templates over a gun and a motor made in the test: a view is instantiated, told its gun
// and set up, and the frames run its animator.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Register.h"
#include "game/core/Register.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/hud/Register.h"
#include "game/weapons/FirstPersonViews.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Register.h"

namespace duskline::test {

class ViewFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
    dusk::Template::RegisterLoader();
    dusk::ModelLoader::RegisterAssetLoaders();
    dusk::RegisterPhysicsComponents();  // the item templates' projectiles carry bodies
    dusk::RegisterAnimation();
    dusk::RegisterRender();
    dusk::RegisterAudio(dusk::AudioOutput::None);
    RegisterCore();
    RegisterCharacters();
    RegisterWeapons();
    RegisterHud();  // a round that leaves a trail clears it through a component of the battle view
  }
  void SetUp() override {
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      if (level == dusk::LogLevel::Info) infos.emplace_back(line);
      if (level == dusk::LogLevel::Error || level == dusk::LogLevel::Exception) errors.emplace_back(line);
    });
    UserData::WeaponLevelDic.clear();
  }
  void TearDown() override {
    for (const std::string& error : errors) ADD_FAILURE() << error;
    dusk::log::SetObserver({});
    Restart();
  }
  /// A fresh world for the next case; templates are loaded again with it.
  static void Restart() {
    dusk::World::Reset();
    dusk::AssetCache::Clear();
    CharacterMotor::animatorToGunMap.clear();
  }

  /// Weapon `id`'s row in the loaded tables.
  static const WeaponInfo& WeaponRow(int id) {
    WeaponInfo* const* row = GameDataManager::WeaponInfoDic.Find(id);
    EXPECT_TRUE(row && *row) << id;
    return **row;
  }
  /// The carried template of `row` ("Weapons/" + its prefab), instantiated at `at`, and the gun on it, which carries
  /// the row's id and names the row's first-person view; null, with a failure, where the template or its gun is
  /// missing.
  static Gun* CarriedGun(const WeaponInfo& row, dusk::Vec3 at = dusk::Vec3(0.0f)) {
    std::string error;
    auto item = dusk::Asset<dusk::Template>::Load("Weapons/" + row.PrefabName, &error);
    if (!item) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    Gun* g = item->Instantiate(at, dusk::kIdentity).GetComponent<Gun>();
    if (!g) {
      ADD_FAILURE() << "no gun on " << row.PrefabName;
      return nullptr;
    }
    EXPECT_EQ(g->WeaponId, row.ID);
    EXPECT_TRUE(g->FirstPersonPerfab);
    EXPECT_EQ(g->FirstPersonPerfab.Path(), "Weapons/FirstPerson/" + row.PrefabName);
    return g;
  }

  /// The view of "Weapons/FirstPerson/" + name at the weapon's saved level index, set up and drawn in.
  IGunAction& Load(std::string_view name, int levelIndex = 0, int loaded = 5) {
    std::string error;
    auto prefab = dusk::Asset<dusk::Template>::Load("Weapons/FirstPerson/" + std::string(name), &error);
    EXPECT_TRUE(prefab) << error;
    auto item = dusk::Asset<dusk::Template>::Load("Weapons/" + std::string(name), &error);
    EXPECT_TRUE(item) << error;
    dusk::SceneObject& body = dusk::World::Get().Create("Player");
    motor = body.AddComponent<CharacterMotor>();
    dusk::SceneObject& carried = item->Instantiate(&body.GetTransform());
    gun = carried.GetComponent<Gun>();
    EXPECT_NE(gun, nullptr);
    gun->Motor = motor;
    gun->MagazineSize = 5;
    gun->LoadedBullets = loaded;
    UserData::WeaponLevelDic[gun->WeaponId] = levelIndex;
    arms = &prefab->Instantiate(&body.GetTransform());
    view = arms->GetComponentInChildren<IGunAction>(true);
    EXPECT_NE(view, nullptr);
    view->SetGun(gun);
    view->Init();
    view->OnEnterArmsViewing();
    view->OnLoad();
    Frames(2);
    return *view;
  }

  void Frames(int n, float seconds = 1.0f / 60) {
    for (int i = 0; i < n; ++i) dusk::World::Get().Step(seconds);
  }
  dusk::AnimatorRuntime& Runtime() const { return arms->GetComponentInChildren<dusk::Animator>(true)->Runtime(); }
  dusk::StateInfo State() const { return Runtime().CurrentState(0); }
  bool In(std::string_view state) const { return State().IsName(state); }
  /// Runs frames until the base layer plays `state`, for at most `seconds`.
  bool RunUntil(std::string_view state, float seconds = 4) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      if (In(state)) return true;
      Frames(1);
    }
    return In(state);
  }
  bool Logged(std::string_view part) const {
    for (const std::string& line : infos)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  CharacterMotor* motor = nullptr;
  Gun* gun = nullptr;
  dusk::SceneObject* arms = nullptr;
  IGunAction* view = nullptr;
  std::vector<std::string> infos, errors;
};

}  // namespace duskline::test
