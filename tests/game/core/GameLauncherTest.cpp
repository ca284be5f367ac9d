// The start through the loader: the once-per-process set-up and start, the objects each loader makes, and a start
// stopped by a table.

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameLoader.h"
#include "game/data/ProfileFixture.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"

namespace duskline::test {
namespace {

class GameLauncherTest : public ProfileFixture {
 protected:
  void SetUp() override {
    // Three start-up templates beside the tables (the tables' folder is the asset root).
    for (const char* name : {"Once", "Each", "Debug"})
      tables[std::string("../") + name] = std::string(R"({"name": ")") + name + R"("})";
    tables["texts"] = R"({"提示": ["Notice", "提示", "提示"]})";
    tables["images"] = "{}";
    dusk::Template::RegisterLoader();
    ProfileFixture::SetUp();
  }
  void TearDown() override {
    dusk::World::Reset();
    dusk::AssetCache::Clear();
    GameLauncher::Instance().EndRun();  // the next test starts as a new process would
    StaticDatas::LoadDebugObjects = false;
    ProfileFixture::TearDown();
  }

  /// A loader with the three lists, created as the first scene creates it.
  GameLoader& Loader() {
    dusk::SceneObject& object = W().Create("GameLoader");
    object.SetActive(false);
    auto* loader = object.AddComponent<GameLoader>();
    loader->InitObjects = {dusk::Template::Load("Once")};
    loader->delayObjects = {dusk::Template::Load("Each")};
    loader->debugObjects = {dusk::Template::Load("Debug")};
    object.SetActive(true);
    return *loader;
  }
  size_t Named(std::string_view name) const {
    size_t n = 0;
    for (const auto& scene : W().Scenes())
      for (dusk::SceneObject* root : scene->Roots())
        if (root->Name() == name && !root->IsDestroying() && !root->IsPrototype()) ++n;
    return n;
  }
  size_t Count(std::string_view event) const {
    return static_cast<size_t>(std::count(events.names.begin(), events.names.end(), event));
  }

  /// The world of this run (a restart makes a new one).
  static dusk::World& W() { return dusk::World::Get(); }
};

TEST_F(GameLauncherTest, SetUpAndStartRunOncePerProcessAndEveryLoaderMakesItsOwnObjects) {
  GameLoader& first = Loader();
  EXPECT_EQ(GameLoader::Instance(), &first);
  EXPECT_TRUE(GameLauncher::IsAwaked);
  EXPECT_TRUE(GameLauncher::StartError.empty());
  BattleManager* battle = BattleManager::Current;
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(UserData::LoginTimes, 1);  // the profile was loaded
  EXPECT_EQ(Named("Once"), 1u);
  EXPECT_EQ(Named("Each"), 1u);
  EXPECT_EQ(Named("Debug"), 0u);
  // Made once, so kept apart from the first scene, which a reload replaces.
  EXPECT_NE(W().Find("Once")->GetScene(), W().Find("Each")->GetScene());
  EXPECT_EQ(Count("vq_log_in"), 0u);  // the start waits for the loader's first frame
  W().Step(0.02f);
  EXPECT_TRUE(GameLauncher::IsStarted);
  EXPECT_EQ(Count("vq_log_in"), 1u);
  EXPECT_EQ(Count("vq_module_conversion"), 1u);

  // The first scene loaded again: a second loader, whose set-up and start do nothing.
  W().Destroy(first.Owner());
  W().Step(0.02f);
  StaticDatas::LoadDebugObjects = true;
  GameLoader& second = Loader();
  W().Step(0.02f);
  EXPECT_EQ(GameLoader::Instance(), &second);
  EXPECT_EQ(BattleManager::Current, battle);
  EXPECT_EQ(UserData::LoginTimes, 1);
  EXPECT_EQ(Named("Once"), 1u);
  EXPECT_EQ(Named("Each"), 2u);
  EXPECT_EQ(Named("Debug"), 1u);
  EXPECT_EQ(Count("vq_log_in"), 1u);
}

TEST_F(GameLauncherTest, AProfileSurvivesARestartAndASaveWithoutAChangeStoresTheSameTexts) {
  Loader();
  W().Step(0.02f);
  UserData::Coin = 321;
  UserData::AdditionalLevel = 4;
  UserData::UnlockedWeaponIds.push_back(1012);
  UserData::SaveUserData();
  const std::string inventory = store->GetString(Texts::PPKey_CharacterInventorysDict);
  const std::string unlocked = store->GetString(Texts::PPKey_UnlockedWeaponIds);

  // The process ends and starts again on the same store.
  dusk::World::Reset();
  dusk::AssetCache::Clear();
  GameLauncher::Instance().EndRun();
  Reopen();
  UserData::Coin = UserData::AdditionalLevel = 0;
  UserData::UnlockedWeaponIds.clear();
  Loader();
  EXPECT_EQ(UserData::Coin, 321);
  EXPECT_EQ(UserData::AdditionalLevel, 4);
  EXPECT_EQ(UserData::UnlockedWeaponIds, (std::vector<int>{1001, 1012}));
  EXPECT_EQ(UserData::LoginTimes, 2);
  UserData::SaveUserData();
  ASSERT_TRUE(store->WaitForWrites());
  UserData::SaveUserData();
  EXPECT_FALSE(store->HasUnflushedChanges());
  EXPECT_EQ(store->GetString(Texts::PPKey_CharacterInventorysDict), inventory);
  EXPECT_EQ(store->GetString(Texts::PPKey_UnlockedWeaponIds), unlocked);
}

class GameLauncherStopTest : public DataFixture {
 protected:
  void TearDown() override {
    dusk::World::Reset();
    GameLauncher::Instance().EndRun();  // else the next test's loader finds the game already set up
    DataFixture::TearDown();
  }
};

/// Stands for the remote configuration's component: what was loaded when it was created.
class ConfigProbe final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<ConfigProbe>&) {}
  static inline bool translations = false, tables = true;

 protected:
  void OnCreated() override {
    translations = !GameDataManager::texts.empty();
    tables = GameDataManager::IsLoaded();
  }
};

TEST_F(GameLauncherStopTest, TheCachedConfigurationIsAppliedAfterTheTranslationsAndBeforeTheTables) {
  tables["texts"] = R"({"提示": ["Notice", "提示", "提示"]})";
  tables["images"] = "{}";
  ASSERT_TRUE(Load()) << error;
  GameDataManager::Clear();
  dusk::World& w = dusk::World::Get();
  dusk::SceneObject& config = w.Create("GameConfig");
  config.SetActive(false);
  config.AddComponent<ConfigProbe>();
  dusk::SceneObject& object = w.Create("GameLoader");
  object.SetActive(false);
  object.AddComponent<GameLoader>()->ConfigObject = &config;
  object.SetActive(true);
  EXPECT_TRUE(config.ActiveSelf());
  EXPECT_TRUE(ConfigProbe::translations);
  EXPECT_FALSE(ConfigProbe::tables);
  EXPECT_TRUE(GameDataManager::IsLoaded());
}

TEST_F(GameLauncherStopTest, AMissingOrInconsistentTableStopsTheStartNamingTableAndId) {
  tables["WeaponLvUp"] = R"({"77": [{"LV": 1, "Reload": 1}]})";  // no such weapon
  tables["texts"] = "{}";
  tables["images"] = "{}";
  ASSERT_FALSE(Load());
  GameDataManager::Clear();
  dusk::World& w = dusk::World::Get();
  std::vector<std::string> errors;
  dusk::log::SetObserver([&](dusk::LogLevel level, std::string_view line) {
    if (level == dusk::LogLevel::Error) errors.emplace_back(line);
  });
  w.Create("GameLoader").AddComponent<GameLoader>();
  w.Step(0.02f);
  dusk::log::SetObserver({});
  EXPECT_NE(GameLauncher::StartError.find("WeaponLvUp"), std::string::npos) << GameLauncher::StartError;
  EXPECT_NE(GameLauncher::StartError.find("77"), std::string::npos) << GameLauncher::StartError;
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("cannot start"), std::string::npos);
  EXPECT_EQ(BattleManager::Current, nullptr);
  EXPECT_FALSE(GameLauncher::IsStarted);
}

}  // namespace
}  // namespace duskline::test
