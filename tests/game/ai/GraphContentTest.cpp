// The shipped graphs: every name an actor record gives resolves to a graph of the right kind that builds with the
// game's tasks, and every graph a wave actor runs has the forms a balloon- or propeller-borne enemy loads.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/behaviour/Graph.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/Register.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "game/ai/tasks/RegisterTasks.h"
#include "game/data/DataEnums.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {
namespace {

dusk::Json ReadTable(const std::string& path) {
  dusk::Json json;
  std::optional<std::string> text = dusk::ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/" + path);
  EXPECT_TRUE(text && dusk::Json::Parse(*text, json)) << path;
  return json;
}

class GraphContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dusk::RegisterBehaviour();
    RegisterAITasks();
    // Tasks may name templates (a helicopter's aim marker): they load from the shipped assets.
    previousRoot_ = dusk::AssetRoot();
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
    dusk::Template::RegisterLoader();
    dusk::ModelLoader::RegisterAssetLoaders();
    dusk::RegisterMaterialLoader();
    dusk::RegisterRender();
  }
  void TearDown() override {
    dusk::World::Reset();
    dusk::AssetCache::Clear();
    dusk::SetAssetRoot(previousRoot_);
  }
  std::string previousRoot_;

  /// Builds the graph file; the errors name the file and the place.
  std::vector<std::string> Build(const std::string& name, std::string* kind) {
    dusk::Json graph = ReadTable("Graphs/" + name + ".json");
    if (const dusk::Json* k = graph.Find("kind")) *kind = k->AsString();
    dusk::SceneObject& holder = dusk::World::Get().Create("holder");
    dusk::GraphBuilder builder(*holder.AddComponent<dusk::GraphOwner>(), "Graphs/" + name);
    const bool built = builder.Build(graph) != nullptr;
    std::vector<std::string> errors = builder.Errors();
    if (!built && errors.empty()) errors.push_back("Graphs/" + name + " did not build");
    return errors;
  }
};

TEST_F(GraphContentTest, EveryActorGraphExistsAndBuilds) {
  std::set<int> waveActors(StaticDatas::RandomEnemyRoleIdList.begin(), StaticDatas::RandomEnemyRoleIdList.end());
  waveActors.insert(StaticDatas::RandomBossRoleIdList.begin(), StaticDatas::RandomBossRoleIdList.end());
  for (const char* table : {"Datas/Levels.json", "Datas/Boss.json"}) {
    const dusk::Json waves = ReadTable(table);
    for (const dusk::Json& wave : waves.Items())
      for (const dusk::Json& spawn : wave.Find("SpawnInfos")->Items()) waveActors.insert(spawn.Find("Actor")->AsInt());
  }
  const dusk::Json specials = ReadTable("Datas/SpecialEnemySpawnInfo.json");
  for (const dusk::Json& special : specials.Items())
    for (const dusk::Json& id : special.Find("CanUseActorIds")->Items()) waveActors.insert(id.AsInt());

  int graphs = 0;
  const dusk::Json actors = ReadTable("Datas/Actors.json");
  for (const auto& [key, row] : actors.Members()) {
    const dusk::Json* config = row.Find("AIConfig");
    if (!config) continue;
    const bool wave = waveActors.contains(static_cast<int>(row.Find("Id")->AsInt()));
    for (const char* list : {"BTNames", "FSMNames"}) {
      const dusk::Json* names = config->Find(list);
      for (const dusk::Json& name : names ? names->Items() : dusk::Json::Array{}) {
        for (const char* suffix : {"", "_Fly", "_Propeller"}) {
          if (*suffix && !wave) continue;
          const std::string graph = name.AsString() + suffix;
          SCOPED_TRACE("actor " + key + ": " + graph);
          std::string kind;
          const std::vector<std::string> errors = Build(graph, &kind);
          EXPECT_TRUE(errors.empty()) << errors.front();
          EXPECT_EQ(kind, std::string(list) == "BTNames" ? "tree" : "fsm");
          ++graphs;
        }
      }
    }
  }
  EXPECT_GT(graphs, 20);
}

// A bomb carrier keeps its own graph but may be put in another look: only the chasers' claws come with every
// look, so an enemy that fights with what its own look carries (a rifle, bombs to lob) must keep that look.
TEST_F(GraphContentTest, ABombCarrierThatFightsWithItsOwnLooksWeaponKeepsItsLook) {
  std::set<int> keepsLook;
  const dusk::Json specials = ReadTable("Datas/SpecialEnemySpawnInfo.json");
  for (const dusk::Json& special : specials.Items())
    if (special.Find("EnemyType")->AsInt() == static_cast<int>(EnemyType::Bomb))
      for (const dusk::Json& id : special.Find("CanUseActorIds")->Items())
        keepsLook.insert(static_cast<int>(id.AsInt()));
  ASSERT_FALSE(keepsLook.empty());
  int armed = 0;
  const dusk::Json actors = ReadTable("Datas/Actors.json");
  for (const auto& [key, row] : actors.Members()) {
    const dusk::Json* config = row.Find("AIConfig");
    const dusk::Json* names = config ? config->Find("BTNames") : nullptr;
    if (!names) continue;
    for (const dusk::Json& name : names->Items())
      if (name.AsString() == "Zombie/CoverShooter" || name.AsString() == "Zombie/Thrower") {
        ++armed;
        EXPECT_TRUE(keepsLook.contains(static_cast<int>(row.Find("Id")->AsInt()))) << "actor " << key;
      }
  }
  EXPECT_GE(armed, 2);
}

TEST_F(GraphContentTest, EveryShippedGraphBuilds) {
  const std::filesystem::path root = std::filesystem::path(dusk::source_tree::AssetsDir()) / "Graphs";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    std::string name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
    std::string kind;
    const std::vector<std::string> errors = Build(name, &kind);
    EXPECT_TRUE(errors.empty()) << name << ": " << errors.front();
  }
}

}  // namespace
}  // namespace duskline::test
