#pragma once
// The shipped tables, or small game tables written to a scratch asset folder, one table replaceable per test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../core/ScratchFolder.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {

/// Loads the tables the game ships with, afresh; a table that fails to load fails the calling test.
inline void LoadShippedTables() {
  dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
  GameDataManager::Clear();
  std::string error;
  ASSERT_TRUE(GameDataManager::LoadStaticDatas(error)) << error;
}

/// Every buff reached from `id` through its chains, attach lists and the buffs it passes on to hits, `id` included.
inline std::vector<const BuffData*> ReachedBuffs(int id) {
  std::vector<const BuffData*> out;
  std::vector<int> open = {id};
  while (!open.empty()) {
    const BuffData* b = GameDataManager::FindBuffData(open.back());
    open.pop_back();
    if (!b || std::find(out.begin(), out.end(), b) != out.end()) continue;
    out.push_back(b);
    open.insert(open.end(), b->AdditionalBuffIds.begin(), b->AdditionalBuffIds.end());
    open.insert(open.end(), b->AttachBuffIds.begin(), b->AttachBuffIds.end());
    if (b->AffectType == BuffType::AddCanAddToOtherBuff) open.push_back(static_cast<int>(b->AffectValue));
  }
  return out;
}

class DataFixture : public ::testing::Test {
 protected:
  std::map<std::string, std::string> tables = {
      {"BigMapData", R"([{"Id": 1, "WaveCount": 5}, {"Id": 2, "WaveCount": 8, "UnlockLevel": 5, "Infinity": true}])"},
      {"Actors", R"({"201": {"Id": 201}, "301": {"Id": 301, "IsBoss": true}})"},
      {"Levels", "[]"},
      {"Boss", "[]"},
      {"Weapons", R"([{"ID": 1, "ReloadDuration": 2}])"},
      {"WeaponLvUp", R"({"1": [{"LV": 1, "Reload": 1}]})"},
      {"SpecialEnemySpawnInfo", "[]"},
      {"TalentInfo", "[]"},
      {"AreaUnits", "{}"},
      {"BattleInterveneData", "[]"},
      {"QuestsStaticData", "[]"},
      {"BuffData", "[]"},
      {"RescueInfo", "{}"},
  };
  std::string error;

  void SetUp() override {
    previousRoot_ = dusk::AssetRoot();
    folder_ = ScratchFolder("duskline-data");
    GameDataManager::Clear();
  }

  void TearDown() override {
    GameDataManager::Clear();
    GameDataManager::texts.clear();
    GameDataManager::images.clear();
    GameDataManager::GameLanguage = GameLanguage::CN;
    StaticDatas::IsBossGradeByTotal = true;
    dusk::SetAssetRoot(previousRoot_);
    std::filesystem::remove_all(folder_);
  }

  /// Writes the tables (a table set to "" is left out) and loads them.
  bool Load() {
    std::filesystem::remove_all(folder_);
    dusk::MakeDirectories((folder_ / "Datas").string());
    for (const auto& [name, text] : tables)
      if (!text.empty()) dusk::WriteFileAtomic((folder_ / "Datas" / (name + ".json")).string(), text);
    dusk::SetAssetRoot(folder_.string());
    return GameDataManager::LoadStaticDatas(error);
  }

 private:
  std::string previousRoot_;
  std::filesystem::path folder_;
};

}  // namespace duskline::test
