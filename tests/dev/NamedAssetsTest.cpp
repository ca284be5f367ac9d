// `check` on a copy of the project's content: it passes whole, and it fails, naming the asset, when one asset that
// code, a table, a template or a map names is taken away.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TempAssets.h"
#include "dev/Checks.h"
#include "dev/GameParts.h"
#include "engine/base/SourceTree.h"
#include "engine/runtime/Engine.h"

namespace dusk::dev {
namespace {

namespace fs = std::filesystem;

/// Runs the check as the tool does: the engine on the folder, the game's components, then every checker and rule.
std::vector<std::string> CheckCopy(const test::TempAssets& assets) {
  test::TempAssets data;
  Engine engine(test::ScratchEngineOptions(assets, data));
  std::string error;
  EXPECT_TRUE(engine.Start(error)) << error;
  StartGameParts(1);
  return CheckAssets(assets.path()).errors;
}

std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const std::string& e : errors) all += e + '\n';
  return all;
}

TEST(NamedAssetsTest, TheShippedContentPasses) {
  test::TempAssets assets;
  fs::copy(dusk::source_tree::AssetsDir(), assets.path(), fs::copy_options::recursive);
  const std::vector<std::string> errors = CheckCopy(assets);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

struct Removal {
  const char* kind;
  const char* file;  ///< Under the assets folder.
  const char* who;   ///< A part of the error that names who names it.
};

TEST(NamedAssetsTest, RemovingANamedAssetFailsAndNamesIt) {
  const Removal cases[] = {
      {"named by code", "ScenePrefabs/SceneCamera.json", "src/game/battle/GameWorldView.cpp:"},
      {"named by a table field", "UIAssets/BuffIcons/10008.svg", "Datas/BuffData.json: [0].Icon"},
      {"built from a table row", "Weapons/Hornet.json", "Datas/Weapons 1005 PrefabName"},
      {"named by a template", "Models/Zombies/Walker.json", "Avatars/Zombie_Walker.json: "},
      {"named by a map", "Prefabs/Street/BuildingLow.json", "Maps/MainStreet/MainStreet.json: objects"},
      {"a sound", "Audio/Weapons/Breaker/Rack.json", "Animations/Weapons/Breaker/"},
      {"a sprite", "UIAssets/WeaponIcons/1005.svg", "Datas/Weapons 1005 icon"},
  };
  // One copy loses them all, and the check names each.
  test::TempAssets assets;
  fs::copy(dusk::source_tree::AssetsDir(), assets.path(), fs::copy_options::recursive);
  for (const Removal& c : cases) ASSERT_TRUE(fs::remove(fs::path(assets.path()) / c.file)) << c.file;
  const std::vector<std::string> errors = CheckCopy(assets);
  for (const Removal& c : cases) {
    const std::string name = fs::path(c.file).replace_extension().generic_string();
    const bool named = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(c.who) != std::string::npos && e.find("\"" + name + "\"") != std::string::npos;
    });
    EXPECT_TRUE(named) << c.kind << ": no error from " << c.who << " naming " << name << ":\n" << Joined(errors);
  }
}

}  // namespace
}  // namespace dusk::dev
