// Every shipped template spawned through the game's pool, as effects, drops, props and shots are: each object of a
// copy is on the layer its template gave it, for its first use and for the next, after a use moved it all to one.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "ShippedComponents.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Actor.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"

namespace duskline::test {
namespace {

/// The resource paths of the shipped templates: the files of objects that are neither scenes nor graphs.
std::vector<std::string> TemplatePaths() {
  std::vector<std::string> paths;
  const std::filesystem::path root(dusk::source_tree::AssetsDir());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::optional<std::string> text = dusk::ReadFile(entry.path().string());
    dusk::Json json;
    if (!text || !dusk::Json::Parse(*text, json) || !json.IsObject()) continue;
    if (json.Find("objects") || json.Find("kind")) continue;
    if (!json.Find("components") && !json.Find("children") && !json.Find("inherits")) continue;
    std::filesystem::path resource = std::filesystem::relative(entry.path(), root);
    resource.replace_extension();
    paths.push_back(resource.generic_string());
  }
  return paths;
}

/// The layer of each object under `o`, depth first, with its path.
void LayersOf(const dusk::SceneObject& o, const std::string& path, std::vector<std::pair<std::string, int>>& out) {
  out.emplace_back(path, o.Layer());
  for (const dusk::Transform* c : o.GetTransform().Children())
    LayersOf(c->Owner(), path + "/" + c->Owner().Name(), out);
}

class PooledTemplatesTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    previousRoot_ = dusk::AssetRoot();
    RegisterShippedComponents();
    pool.Initial();
  }
  void TearDown() override {
    pool.Release();
    CoreFixture::TearDown();
    dusk::SetAssetRoot(previousRoot_);
  }
  GamePoolManager& pool = GamePoolManager::Instance();
  std::string previousRoot_;
};

TEST_F(PooledTemplatesTest, EachObjectOfAPooledCopyIsOnItsTemplatesLayer) {
  int mixed = 0;
  for (const std::string& path : TemplatePaths()) {
    SCOPED_TRACE(path);
    auto prefab = dusk::Asset<dusk::Template>::Load(path);
    if (!prefab) continue;  // a base no battle spawns alone; the content check proves the rest
    // Bodies are made from their templates, never pooled, and put their hit boxes on their own layer as they spawn.
    if (prefab->Prototype().GetComponent<Actor>()) continue;
    std::vector<std::pair<std::string, int>> meant;
    LayersOf(prefab->Prototype(), prefab->Prototype().Name(), meant);
    bool oneLayer = true;
    for (const auto& [part, layer] : meant) oneLayer = oneLayer && layer == meant.front().second;
    if (oneLayer) continue;
    ++mixed;
    // Inactive and far off: only what the pool does to the copy is measured, not what its components do once awake.
    dusk::Transform* copy = pool.Spawn(prefab->Prototype(), dusk::Vec3(0, -1000, 0), dusk::kIdentity, false);
    ASSERT_NE(copy, nullptr);
    std::vector<std::pair<std::string, int>> first;
    LayersOf(copy->Owner(), copy->Owner().Name(), first);
    EXPECT_EQ(first, meant) << "the first use";

    copy->Owner().SetLayerRecursively(Layers::DeadCharacterLayer);
    pool.Despawn(copy);
    dusk::Transform* again = pool.Spawn(prefab->Prototype(), dusk::Vec3(0, -1000, 0), dusk::kIdentity, false);
    ASSERT_EQ(again, copy) << "the idle copy serves again";
    std::vector<std::pair<std::string, int>> next;
    LayersOf(again->Owner(), again->Owner().Name(), next);
    EXPECT_EQ(next, meant) << "the next use";
    pool.Despawn(again);
  }
  // The shield wall, the force-field emitter, the shootable rocket, the grenade and the buffs' props among them: a
  // test that found none would test nothing.
  EXPECT_GE(mixed, 10);
}

}  // namespace
}  // namespace duskline::test
