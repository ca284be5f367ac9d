// Tables that are missing, malformed or disagree stop the load with an error naming the table and the id; lookups
// outside the tables answer without failing and without inserting.

#include <gtest/gtest.h>

#include "DataFixture.h"

namespace duskline::test {
namespace {

using GameDataFaults = DataFixture;

// Baseline for the cases below: as the untouched tables load, a failure there comes from the table
// that was replaced.
TEST_F(GameDataFaults, TheFixtureLoads) { ASSERT_TRUE(Load()) << error; }

struct BadTable {
  const char* table;
  const char* text;  ///< "" leaves the table out.
  const char* mentions;
};

TEST_F(GameDataFaults, ABadTableStopsTheLoadAndLeavesNothingLoaded) {
  // The faults range from a missing file and cut-off JSON to tables that parse but disagree. 999
  // has no entry in the fixture's Weapons, whose only ID is 1, and survivor 111 claims three
  // levels that nothing supplies. An empty BigMapData is refused although other tables, such as
  // Levels, may be empty.
  const BadTable cases[] = {
      {"Boss", "", "Datas/Boss"},
      {"Weapons", "[{\"ID\": 1,", "Datas/Weapons"},
      {"Actors", "[]", "Datas/Actors"},
      {"RescueInfo", R"({"111": {"Id": "eleven"}})", "Datas/RescueInfo"},
      {"BigMapData", "[]", "Datas/BigMapData"},
      {"WeaponLvUp", R"({"1": [{"LV": 1, "Reload": 1}], "999": [{"LV": 1, "Reload": 1}]})", "999"},
      {"WeaponLvUp", R"({"1": [{"LV": 1, "Reload": 1}, {"LV": 2}]})", "weapon 1 level 2"},
      {"WeaponLvUp", R"({"1": [{"LV": 1, "Reload": -0.5}]})", "Datas/WeaponLvUp"},
      {"RescueInfo", R"({"111": {"Id": 111, "MaxLevel": 3}})", "survivor 111"},
  };
  for (const BadTable& c : cases) {
    auto saved = tables;
    tables[c.table] = c.text;
    EXPECT_FALSE(Load()) << c.table << " " << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_FALSE(GameDataManager::IsLoaded());
    // Loading is all or nothing: the map table is valid in most cases, yet nothing of it may
    // remain after another table fails.
    EXPECT_TRUE(GameDataManager::BigMapInfos.empty());
    EXPECT_TRUE(GameDataManager::WeaponInfoDic.empty());
    // Each case starts from good tables and an empty error, so neither an earlier fault nor its
    // message can satisfy the next check.
    tables = saved;
    error.clear();
  }
}

TEST_F(GameDataFaults, ABossGradedByTotalMustNameKnownActors) {
  tables["Boss"] = R"([{"SpawnInfos": [{"Actor": 301, "Total": 1}, {"Actor": 999, "Total": 1}]}])";
  ASSERT_TRUE(Load()) << "graded by entries, the actor is not looked at";
  GameDataManager::Clear();
  // Actor ids in boss entries are checked only while this flag is false. The same table loaded
  // above with it true, and the fixture's TearDown sets it back to true.
  StaticDatas::IsBossGradeByTotal = false;
  EXPECT_FALSE(Load());
  EXPECT_NE(error.find("Datas/Boss"), std::string::npos) << error;
  EXPECT_NE(error.find("999"), std::string::npos) << error;
}

TEST_F(GameDataFaults, LevelLookupsClampToTheListAndNeverInsert) {
  // The three weapons cover three situations: 1 has three levels, 2 has no entry in the level
  // table, and 3 has an empty list. The last two must behave alike.
  tables["Weapons"] = R"([{"ID": 1, "ReloadDuration": 2}, {"ID": 2}, {"ID": 3}])";
  tables["WeaponLvUp"] = R"({"1": [{"LV": 1, "Reload": 1, "Coins": 10}, {"LV": 2, "Reload": 1, "Coins": 20},
                                  {"LV": 3, "Reload": 1}], "3": []})";
  ASSERT_TRUE(Load()) << error;
  const auto& levels = *GameDataManager::WeaponLevelInfos.Find(1);
  // Levels count from zero, so level 1 is the second entry, the one with LV 2. Comparing addresses
  // shows that the lookup hands out the table's own entry; 50 clamps to the last and -4 to the
  // first.
  EXPECT_EQ(GameDataManager::GetWeaponLevelInfo(1, 1), &levels[1]);
  EXPECT_EQ(GameDataManager::GetWeaponLevelInfo(1, 50), &levels[2]);
  EXPECT_EQ(GameDataManager::GetWeaponLevelInfo(1, -4), &levels[0]);
  EXPECT_EQ(GameDataManager::GetWeaponLevelInfo(2, 0), nullptr);
  EXPECT_EQ(GameDataManager::GetWeaponLevelInfo(3, 0), nullptr);
  EXPECT_EQ(GameDataManager::GetWeaponLevelInfo(77, 0), nullptr);

  PlayerStanding rich{100, 1000000, 1000000};
  EXPECT_TRUE(GameDataManager::CheckWeaponCanUpgrade(1, 1, rich));
  // Going on from level 1 costs the 20 coins of levels[1], so 19 is one short. The 10 coins of
  // levels[0] would have been covered.
  EXPECT_FALSE(GameDataManager::CheckWeaponCanUpgrade(1, 1, {100, 19, 0}));
  // The top level, a stored level beyond the list, a weapon without levels, an unknown weapon.
  for (auto [weapon, level] : {std::pair{1, 2}, {1, 9}, {2, 0}, {3, 0}, {77, 0}}) {
    EXPECT_FALSE(GameDataManager::CheckWeaponCanUpgrade(weapon, level, rich)) << weapon << " " << level;
    EXPECT_TRUE(GameDataManager::CheckWeaponMaxLevel(weapon, level)) << weapon << " " << level;
  }
  EXPECT_FALSE(GameDataManager::CheckWeaponMaxLevel(1, 1));

  EXPECT_EQ(GameDataManager::RaisedWeaponLevel(1, 0, 1), 1);
  // 1 plus 5 would be 6 and is capped at 2, the last index. The cap never lowers a level, as the
  // next check shows.
  EXPECT_EQ(GameDataManager::RaisedWeaponLevel(1, 1, 5), 2);
  EXPECT_EQ(GameDataManager::RaisedWeaponLevel(1, 3, 1), 3) << "a stored level beyond the list stays";
  EXPECT_EQ(GameDataManager::RaisedWeaponLevel(2, 0, 1), 0);

  EXPECT_FALSE(GameDataManager::CheckWeaponCanUnlock(77, rich, 100));
  EXPECT_EQ(GameDataManager::FindWeaponInfo(77), nullptr);
  EXPECT_EQ(GameDataManager::FindActorInfo(77), nullptr);
  EXPECT_EQ(GameDataManager::FindBuffData(77), nullptr);
  // The sizes still match the loaded tables after all the lookups of unknown ids. An access that
  // inserts missing keys, as std::map's operator[] does, would have enlarged them.
  EXPECT_EQ(GameDataManager::WeaponInfoDic.size(), 3u);
  EXPECT_EQ(GameDataManager::WeaponLevelInfos.size(), 2u);
  EXPECT_EQ(GameDataManager::ActorInfos.size(), 2u);
}

TEST_F(GameDataFaults, SlotsWithoutARuleCannotBeUnlocked) {
  struct Case {
    int slot;
    PlayerStanding player;
    bool canUnlock;
  };
  // Only slots 1 and 2 have rules, opening at player levels 1 and 10. Level alone decides: 99999
  // coins do not help at level 9, and level 10 passes with none. Slots 0, 3 and 7 stay shut even
  // at level 99.
  const Case cases[] = {
      {0, {99, 99999, 0}, false}, {3, {99, 99999, 0}, false}, {1, {0, 0, 0}, false},      {1, {1, 0, 0}, true},
      {2, {9, 99999, 0}, false},  {2, {10, 0, 0}, true},      {7, {99, 99999, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameDataManager::CheckSlotCanUnlock(c.slot, c.player), c.canUnlock) << c.slot << " " << c.player.Level;
  EXPECT_EQ(StaticDatas::SlotUnlockInfoDic.size(), 2u);
}

TEST_F(GameDataFaults, TheEndlessMapCanBePutBackAfterBorrowingAScene) {
  tables["BigMapData"] = R"([{"Id": 1, "WaveCount": 5, "SceneName": "A", "ShowName": "First"},
                             {"Id": 2, "WaveCount": 8, "UnlockLevel": 5, "SceneName": "B", "ShowName": "Second"},
                             {"Id": 3, "WaveCount": 8, "UnlockLevel": 13, "Infinity": true, "ShowName": "Endless",
                              "MapIconPath": "Endless"}])";
  ASSERT_TRUE(Load()) << error;
  // This reference points into the map list and is used to the end, so cloning and restoring have
  // to write in place. Rebuilding the list would leave it dangling.
  BigMapInfo& endless = GameDataManager::BigMapInfos.back();
  // Borrowing from the map with Id 2 takes over its scene and its unlock level of 5, while the
  // endless map keeps its own identity, name and icon.
  endless.CloneBigMap(GameDataManager::BigMapInfos[1]);
  EXPECT_TRUE(endless.Infinity);
  EXPECT_EQ(endless.ShowName, "Endless");
  EXPECT_EQ(endless.MapIconPath, "Endless");
  EXPECT_EQ(endless.Id, 3);
  EXPECT_EQ(endless.SceneName, "B");
  EXPECT_EQ(endless.UnlockLevel, 5);

  GameDataManager::RestoreEndlessBigMap();
  EXPECT_EQ(&GameDataManager::BigMapInfos.back(), &endless);
  EXPECT_EQ(endless.UnlockLevel, 13);
  EXPECT_EQ(endless.SceneName, "");
  // These are the Ids of the two ordinary maps, not positions in the list: position 2 would be the
  // endless map itself.
  EXPECT_EQ(GameDataManager::InfinityRandomBigMapIndexs, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace duskline::test
