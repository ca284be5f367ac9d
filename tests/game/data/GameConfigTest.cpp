// The configuration record: how a text fills it, and how it is copied into the constants.

#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "game/data/GameDataManager.h"

using namespace duskline;
using namespace duskline::test;
namespace S = duskline::StaticDatas;

namespace {

// Checks how a JSON text becomes a GameConfig and how DoUpdateConfig copies that record into the
// static constants, which the tests then read back through S. Read reports a failed parse as a
// test failure and returns a default record so that the test can go on. AddToDefaults extends the
// record's default lists and maps, while Replace puts the text's own in their place. The constants
// are shared, so within a test each update works on what the one before it left.
GameConfig Read(std::string_view text, ConfigRead mode) {
  std::string error;
  std::optional<GameConfig> config = ReadGameConfig(text, mode, &error);
  EXPECT_TRUE(config) << error;
  return config.value_or(GameConfig{});
}

// A missing key fails the test and gives an empty value instead of following a null pointer.
template <typename V>
V EntryOf(const dusk::OrderedMap<int, V>& map, int key) {
  const V* value = map.Find(key);
  EXPECT_TRUE(value) << "no entry " << key;
  return value ? *value : V{};
}

// Comparing the written text covers every field the record writes in one check.
std::string Dump(const GameConfig& config) { return dusk::WriteRecord(config).Dump(); }

}  // namespace

using GameConfigRecord = ConfigFixture;

TEST_F(GameConfigRecord, AFetchedTextAddsToTheDefaultsAndTheCachedCopyReadsBackAsWritten) {
  const char* text = R"({"WinCoinMultiples": [6, 4], "PushTips": ["t"], "PushTipsDaily": {"420": ["a"], "600": ["b"]},
                         "Unknown": 1})";
  GameConfig fetched = Read(text, ConfigRead::AddToDefaults);
  // Lists grow at the end: the defaults 10, 9, 8, 5 are followed by 6, 4. Maps are merged by key,
  // and the unknown key in the text does not make the read fail.
  EXPECT_EQ(fetched.WinCoinMultiples, (std::vector<int>{10, 9, 8, 5, 6, 4}));
  EXPECT_EQ(fetched.WaveCoinMultiples, (std::vector<int>{8, 5, 3, 2}));
  EXPECT_EQ(fetched.PushTips.size(), 3u);
  ASSERT_EQ(fetched.PushTipsDaily.size(), 3u);
  EXPECT_EQ(EntryOf(fetched.PushTipsDaily, 420), std::vector<std::string>{"a"})
      << "an entry replaces its key's default";
  EXPECT_EQ(EntryOf(fetched.PushTipsDaily, 1020).size(), 6u);

  // The written copy already contains the defaults, so it must be read with Replace. AddToDefaults
  // would put them in twice: 10, 9, 8, 5, 10, 9, 8, 5, 6, 4.
  GameConfig cached = Read(Dump(fetched), ConfigRead::Replace);
  EXPECT_EQ(Dump(cached), Dump(fetched)) << "the cached copy is the record that was written";
  EXPECT_EQ(cached.WinCoinMultiples, (std::vector<int>{10, 9, 8, 5, 6, 4}));
}

TEST_F(GameConfigRecord, AnAppliedRecordOverwritesEvenWhatItsTextLeavesOut) {
  // A value that differs from the default shows that an update writes the record's default even
  // when the text does not name the field.
  S::BaseEnemyDropCoin = 2;
  GameConfigUpdate::DoUpdateConfig(Read("{}", ConfigRead::AddToDefaults), false);
  EXPECT_EQ(S::BaseEnemyDropCoin, 20);
  EXPECT_EQ(S::DropPropBuffIds.size(), 54u) << "the record's empty buff-id lists keep the compiled-in ones";
  EXPECT_EQ(S::RescueBuffIds.size(), 52u);
  EXPECT_EQ(S::AssignDropPropIds.size(), 20u);
  EXPECT_EQ(S::ScopeInfos.size(), 9u);
  EXPECT_EQ(S::WeaponLevelStarLibrary, (std::vector<int>{5, 15, 30, 60, 100}));

  // Replace is needed to get lists that are really empty or shorter than the defaults. Empty ones
  // leave the constant alone, a filled one replaces it whole, and a frame rate of 0 leaves 60 in
  // force.
  GameConfigUpdate::DoUpdateConfig(Read(R"({"targetFrameRate": 0, "WinCoinMultiples": [],
      "TalentTrainingPriceBuyTimesDan": 3, "ScopeInfos": {}, "WeaponLevelStarLibrary": [1, 2]})",
                                        ConfigRead::Replace),
                                   false);
  EXPECT_EQ(S::targetFrameRate, 60);
  EXPECT_EQ(S::WinCoinMultiples, (std::vector<int>{10, 9, 8, 5})) << "an empty list keeps the constant";
  EXPECT_EQ(S::TalentTrainingPriceBuyTimesDan, 3.0f);
  EXPECT_EQ(S::ScopeInfos.size(), 9u);
  EXPECT_EQ(S::WeaponLevelStarLibrary, (std::vector<int>{1, 2}));

  GameConfigUpdate::DoUpdateConfig(Read(R"({"targetFrameRate": 30})", ConfigRead::Replace), false);
  EXPECT_EQ(S::targetFrameRate, 30);

  // Each value is 1, which none of these constants has, so a key that was taken after all would
  // show.
  GameConfigUpdate::DoUpdateConfig(Read(R"({"EarningCycleDuration": 1, "EarningCoinPerCycle": 1, "EarningMaxCycle": 1,
      "ShowMultiplicityEarningMinCycle": 1, "MultiplicityEarningPower": 1, "UFOSpawnInterval": 1,
      "RandomRewardEnemyMultiple": 1})",
                                        ConfigRead::AddToDefaults),
                                   false);
  EXPECT_EQ(S::EarningCycleDuration, 20.0f) << "the configuration has no key for these";
  EXPECT_EQ(S::EarningCoinPerCycle, 5);
  EXPECT_EQ(S::EarningMaxCycle, 4320);
  EXPECT_EQ(S::ShowMultiplicityEarningMinCycle, 88);
  EXPECT_EQ(S::MultiplicityEarningPower, 3);
  EXPECT_EQ(S::UFOSpawnInterval, 60.0f);
  EXPECT_EQ(S::RandomRewardEnemyMultiple, 10);
}

TEST_F(GameConfigRecord, ADivisorOfZeroOrLessKeepsItsConstant) {
  // These are the keys of the text. EnemyAttackGrowDan ends up in the constant
  // GeneralFormulaGrowDan.
  const char* names[] = {"EnemyAttackGrowDan", "EnemyHPLevelSection", "EnemyDropCoinFactor",
                         "TalentTrainingHeadShotDan", "TalentTrainingPriceBuyTimesDan"};
  GameConfigUpdate::DoUpdateConfig(Read("{}", ConfigRead::AddToDefaults), false);
  // The results are taken with the defaults applied, so that each pass below can show that the
  // formulas still divide by the old values.
  const int hp = S::CalculateTalentTrainingHp(6);
  const float headShot = S::CalculateTalentTrainingHeadShotFactor(6);
  const int price = S::CalculaeTalentTrainingBuyPrice(20);
  const int coins = GameDataManager::GetBaseEnemyDropCoinCount(30);
  for (const char* name : names) {
    for (int value : {0, -4}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(value));
      // Without clearing, a message from an earlier value could satisfy the check for this one.
      logged.clear();
      std::string text = std::string("{\"") + name + "\": " + std::to_string(value) + "}";
      GameConfigUpdate::DoUpdateConfig(Read(text, ConfigRead::AddToDefaults), false);
      EXPECT_TRUE(Logged(name));
      EXPECT_EQ(S::GeneralFormulaGrowDan, 20);
      EXPECT_EQ(S::EnemyHPLevelSection, 20);
      EXPECT_EQ(S::EnemyDropCoinFactor, 3.0f);
      EXPECT_EQ(S::TalentTrainingHeadShotDan, 5.0f);
      EXPECT_EQ(S::TalentTrainingPriceBuyTimesDan, 5.0f);
      EXPECT_EQ(S::CalculateTalentTrainingHp(6), hp);
      EXPECT_EQ(S::CalculateTalentTrainingHeadShotFactor(6), headShot);
      EXPECT_EQ(S::CalculaeTalentTrainingBuyPrice(20), price);
      EXPECT_EQ(GameDataManager::GetBaseEnemyDropCoinCount(30), coins);
    }
  }
  GameConfigUpdate::DoUpdateConfig(
      Read(R"({"EnemyAttackGrowDan": 10, "EnemyDropCoinFactor": 1.5})", ConfigRead::AddToDefaults), false);
  EXPECT_EQ(S::GeneralFormulaGrowDan, 10) << "a positive one is taken";
  EXPECT_EQ(S::EnemyDropCoinFactor, 1.5f);
}

TEST_F(GameConfigRecord, NullEntriesAreLeftOut) {
  const char* text = R"({
    "ScopeInfos": {"1": null, "5": {"Fov": 12, "Mode": 1}},
    "SpecialEnemyRollInfos": [null, {"Type": 1, "StartLV": 3, "Max": 0.5}, null],
    "PushTipsDaily": {"420": null, "600": ["b"]}})";
  // Both modes drop null entries from maps and lists. They differ only for a key that has a
  // default: adding keeps the default for 420, replacing leaves the key out.
  for (ConfigRead mode : {ConfigRead::AddToDefaults, ConfigRead::Replace}) {
    SCOPED_TRACE(static_cast<int>(mode));
    logged.clear();
    GameConfig config = Read(text, mode);
    EXPECT_TRUE(Logged("null"));
    // The size is 1 in both modes because the record starts with no scopes of its own; the nine
    // are in the constants.
    ASSERT_EQ(config.ScopeInfos.size(), 1u);
    EXPECT_EQ(EntryOf(config.ScopeInfos, 5).Fov, 12.0f);
    ASSERT_EQ(config.SpecialEnemyRollInfos.size(), 1u);
    EXPECT_EQ(config.SpecialEnemyRollInfos[0].StartLV, 3);
    EXPECT_FALSE(EntryOf(config.PushTipsDaily, 600).empty());
    if (mode == ConfigRead::AddToDefaults) {
      EXPECT_EQ(EntryOf(config.PushTipsDaily, 420).size(), 5u) << "the default stays";
    } else {
      EXPECT_FALSE(config.PushTipsDaily.Contains(420));
    }
  }

  // Once the nulls are dropped both collections are empty, and an empty one does not overwrite its
  // constant.
  GameConfigUpdate::DoUpdateConfig(
      Read(R"({"ScopeInfos": {"1": null}, "SpecialEnemyRollInfos": [null]})", ConfigRead::AddToDefaults), false);
  EXPECT_EQ(S::ScopeInfos.size(), 9u) << "nothing left: the constant stays";
  EXPECT_EQ(EntryOf(S::ScopeInfos, 1).Fov, 45.0f);
  EXPECT_EQ(S::SpecialEnemyRollInfos.size(), 3u);
}
