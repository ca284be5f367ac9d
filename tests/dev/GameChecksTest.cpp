// The game's rules in `check`: ids named across tables and constants, and the three languages of each text.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "TempAssets.h"
#include "dev/Checks.h"
#include "engine/runtime/Engine.h"

namespace dusk::dev {
namespace {

// Runs the asset check over a small made-up set of data tables and looks for its complaints by
// substring. SetUp writes the shared tables with faults planted among good rows, each test then
// adds its own texts table, and only after that may it call Check, which starts an engine on the
// folder and returns the errors. Tests look for parts of messages, so errors they don't mention do
// not fail them.
class GameChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::pair<const char*, const char*> tables[] = {
        {"BigMapData", R"([{"Id": 1, "WaveCount": 5, "UnitsId": 7}, {"Id": 2, "WaveCount": 5, "Infinity": true}])"},
        {"Actors", R"({"201": {"Id": 201, "WeaponId": 9999}})"},
        {"Levels", R"([{"SpawnInfos": [{"Place": 1, "Total": 2, "Actor": 777}]}])"},
        {"Boss", "[]"},
        {"Weapons", R"([{"ID": 1, "ReloadDuration": 2, "BuffIds": [31]}])"},
        {"WeaponLvUp", R"({"1": [{"LV": 1, "Reload": 1}]})"},
        {"SpecialEnemySpawnInfo", "[]"},
        {"TalentInfo", "[]"},
        {"AreaUnits", "{}"},
        {"BattleInterveneData", "[]"},
        {"QuestsStaticData", R"([{"Id": 1, "OpenOtherIds": [2, 3, 4]}, {"Id": 2}, {"Id": 4, "AcceptType": 2}])"},
        {"BuffData", "[]"},
        {"RescueInfo", "{}"},
        {"images", "{}"},
    };
    for (const auto& [name, text] : tables) assets.Write(std::string("Datas/") + name + ".json", text);
  }
  // The engine lives until the errors have been collected. A failed start is recorded with EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  std::vector<std::string> Check() {
    Engine engine(test::ScratchEngineOptions(assets, data));
    std::string error;
    EXPECT_TRUE(engine.Start(error)) << error;
    return CheckAssets(assets.path()).errors;
  }
  static bool Has(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
  }

  test::TempAssets assets, data;
};

TEST_F(GameChecksTest, IdsNamedByTablesAndConstantsMustExist) {
  assets.Write("Datas/texts.json", "{}");
  const std::vector<std::string> errors = Check();
  EXPECT_TRUE(Has(errors, "Datas/Actors 201 WeaponId names 9999, which Datas/Weapons lacks"));
  EXPECT_TRUE(Has(errors, "Datas/Levels [0] Actor names 777, which Datas/Actors lacks"));
  EXPECT_TRUE(Has(errors, "Datas/Weapons 1 BuffIds names 31, which Datas/BuffData lacks"));
  EXPECT_TRUE(Has(errors, "Datas/BigMapData 1 names units 7, which Datas/AreaUnits lacks"));
  EXPECT_TRUE(Has(errors, "StaticDatas.DefaultActorId names 101, which Datas/Actors lacks"));
  // Actors holds only 201 and RescueInfo is empty, so the ids held by constants have no row to
  // match.
  EXPECT_TRUE(Has(errors, "StaticDatas.FirstLevelRescueId names 111, which Datas/RescueInfo lacks"));
  // A quest can open only quests that wait to be opened.
  EXPECT_TRUE(
      Has(errors, "Datas/QuestsStaticData 1 OpenOtherIds names 2, which Datas/QuestsStaticData (AcceptType 2)"));
  // Quest 1 opens 2, 3 and 4: 2 has a row but no AcceptType 2, 3 has no row at all, and 4 has
  // both, so only 4 goes unreported.
  EXPECT_TRUE(Has(errors, "Datas/QuestsStaticData 1 OpenOtherIds names 3, which"));
  EXPECT_FALSE(Has(errors, "OpenOtherIds names 4"));
  EXPECT_FALSE(Has(errors, "texts"));
}

TEST_F(GameChecksTest, EachTextHasThreeLanguagesWithItsPlaceholdersAndOurGlyphs) {
  // Each row lists English, simplified, then traditional Chinese. The first is faultless, and each
  // other row breaks one rule.
  assets.Write("Datas/texts.json", R"({
    "确定": ["OK", "确定", "確定"],
    "等级: {0}": ["Level: {0}", "等级: {1}", "等級: {0}"],
    "提示": ["Notice", "提示"],
    "空": ["", "空", "空"],
    "笑": ["Smile 😀", "笑", "笑"]
  })");
  const std::vector<std::string> errors = Check();
  EXPECT_FALSE(Has(errors, "\"确定\""));
  EXPECT_TRUE(Has(errors, "\"等级: {0}\": the simplified Chinese text has other placeholders"));
  // Only the simplified text swaps {0} for {1}, so the English one must not be blamed.
  EXPECT_FALSE(Has(errors, "\"等级: {0}\": the English"));
  EXPECT_TRUE(Has(errors, "\"提示\": wants its three languages"));
  EXPECT_TRUE(Has(errors, "\"空\": no English text"));
  EXPECT_TRUE(Has(errors, "\"笑\": our fonts have no glyph for \"😀\" of the English text"));
}

}  // namespace
}  // namespace dusk::dev
