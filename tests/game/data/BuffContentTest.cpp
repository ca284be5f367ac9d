// Every shipped buff shows on the HUD's buff row: its icon is a drawing that rasterises to something visible, and
// its name and description read in all three languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/base/Files.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/data/DataFixture.h"
#include "game/data/GameDataManager.h"

namespace duskline {
namespace {

class BuffRowContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::LoadShippedTables();
    GameDataManager::InitLanguages();
    dusk::Sprite::RegisterLoader();
  }
  static void TearDownTestSuite() {
    dusk::AssetCache::Clear();
    GameDataManager::Clear();
    GameDataManager::texts.clear();
    GameDataManager::images.clear();
  }

  /// Pixels with some opacity when the sprite is drawn at the HUD's size; -1 when it does not rasterise.
  static int OpaquePixels(const dusk::Sprite& sprite) {
    std::vector<uint8_t> rgba;
    if (!sprite.Rasterize(70, rgba)) return -1;
    int count = 0;
    for (size_t i = 3; i < rgba.size(); i += 4) count += rgba[i] > 128 ? 1 : 0;
    return count;
  }
};

TEST_F(BuffRowContent, EveryIconLoadsAndEachKindLooksItsOwn) {
  ASSERT_FALSE(GameDataManager::BuffDataDic.empty());
  std::map<int, std::string> drawingByKind;  // AffectType -> the first drawing of that kind
  for (const auto& [id, buff] : GameDataManager::BuffDataDic) {
    std::string error;
    auto sprite = dusk::Asset<dusk::Sprite>::Load(buff->Icon, &error);
    ASSERT_TRUE(sprite) << id << ": " << error;
    EXPECT_EQ(sprite->Size().x, sprite->Size().y) << id << " fits the round buff button";
    // An empty or broken drawing would leave a hole in the row; a filled square would hide the timer ring.
    const int opaque = OpaquePixels(*sprite);
    EXPECT_GT(opaque, 70 * 70 / 8) << id;
    EXPECT_LT(opaque, 70 * 70 * 9 / 10) << id;
    std::optional<std::string> drawing = dusk::ReadFile(dusk::AssetFile(buff->Icon, ".svg"));
    ASSERT_TRUE(drawing) << id;
    drawingByKind.emplace(static_cast<int>(buff->AffectType), *drawing);
  }
  std::set<std::string> distinct;
  for (const auto& [kind, drawing] : drawingByKind) EXPECT_TRUE(distinct.insert(drawing).second) << kind;
}

TEST_F(BuffRowContent, NamesAndDescriptionsHaveAllThreeLanguages) {
  for (const auto& [id, buff] : GameDataManager::BuffDataDic) {
    for (const std::string& key : {buff->Name, buff->Desc}) {
      ASSERT_FALSE(key.empty()) << id;
      const std::vector<std::string>* row = GameDataManager::texts.Find(key);
      ASSERT_NE(row, nullptr) << id << ": " << key;
      ASSERT_EQ(row->size(), 3u) << key;
      EXPECT_EQ((*row)[1], key) << "the simplified column is the key itself";
      EXPECT_FALSE((*row)[2].empty()) << key;
      const std::string& english = (*row)[0];
      EXPECT_FALSE(english.empty()) << key;
      EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](unsigned char c) { return c < 0x80; }))
          << key << " -> " << english << " is not English";
    }
  }
  GameDataManager::GameLanguage = GameLanguage::EN;
  EXPECT_EQ(GameDataManager::GetText(GameDataManager::FindBuffData(10009)->Name), "Frenzy");
  GameDataManager::GameLanguage = GameLanguage::CN;
}

}  // namespace
}  // namespace duskline
