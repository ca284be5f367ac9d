// Translations, the compiled-in tutorial steps and the small paths the records build.

#include <gtest/gtest.h>

#include "DataFixture.h"

namespace duskline::test {
namespace {

using GameDataTexts = DataFixture;

// Checks text lookup by language, the compiled-in tutorial steps and the cross-hair path.
// Translations need Load first and then InitLanguages, which fills the shared text table; GetText
// then picks the column of the current GameLanguage and returns the key itself when it finds
// nothing.
TEST_F(GameDataTexts, TextsFollowTheLanguageAndShowTheKeyWithoutARow) {
  tables["texts"] = R"({"确定": ["OK", "确定", "確定"], "短": ["Short"]})";
  ASSERT_TRUE(Load()) << error;
  GameDataManager::InitLanguages();
  GameDataManager::GameLanguage = GameLanguage::EN;
  EXPECT_EQ(GameDataManager::GetText("确定"), "OK");
  EXPECT_EQ(GameDataManager::GetText("没有"), "没有");
  EXPECT_EQ(GameDataManager::GetText(""), "");
  GameDataManager::GameLanguage = GameLanguage::CT;
  EXPECT_EQ(GameDataManager::GetText("确定"), "確定");
  // The row exists but ends before the third column, the one CT reads, so the key is shown.
  EXPECT_EQ(GameDataManager::GetText("短"), "短") << "a row without the column";
  // No image table: every sprite name stands for itself.
  EXPECT_EQ(GameDataManager::GetImage("Guide_btn01"), "Guide_btn01");
}

TEST_F(GameDataTexts, AMalformedTranslationTableIsLeftOut) {
  // The value is a string where a list of columns is expected. Load still succeeds, and
  // InitLanguages leaves the table empty.
  tables["texts"] = R"({"确定": "OK"})";
  ASSERT_TRUE(Load()) << error;
  GameDataManager::InitLanguages();
  EXPECT_TRUE(GameDataManager::texts.empty());
  EXPECT_EQ(GameDataManager::GetText("确定"), "确定");
}

TEST(GameDataTutorial, TheSixteenStepsStandInTheirOrder) {
  const auto& steps = StaticDatas::GuideStaticDatas;
  std::vector<int> ids;
  for (const GuideStaticData& step : steps) ids.push_back(step.Id);
  // The order is that of the list and not of the numbers: 120 stands before 112.
  EXPECT_EQ(ids, (std::vector<int>{101, 102, 103, 104, 105, 110, 120, 112, 130, 131, 132, 200, 201, 1112, 1113, 1114}));
  EXPECT_EQ(steps[5].SpecialAction, GuideSpecialAction::ChangeSuperFireAD);
  // This is step 132. CloseIds may name ids that no step has, here 108 and 109.
  EXPECT_EQ(steps[10].CloseIds, (std::vector<int>{108, 109, 110}));
  // Step 105 closes itself along with the two before it.
  EXPECT_EQ(steps[4].CloseIds, (std::vector<int>{103, 104, 105}));
  EXPECT_EQ(steps[3].ClosedByIdOnInit, 103);
  EXPECT_EQ(steps[7].GuideObject, GuideObject::None);
  EXPECT_EQ(steps[13].PreId, 0);
  EXPECT_EQ(steps[15].GuidePrefabPath, "UIPrefab/Guide/GuideStep10");
}

TEST(GameDataRecords, ACrossHairDefaultsTo1001) {
  WeaponInfo weapon;
  EXPECT_EQ(weapon.CrossHairPath(), "UIPrefab/CrossHair/1001");
  weapon.CrossHair = "Sniper";
  EXPECT_EQ(weapon.CrossHairPath(), "UIPrefab/CrossHair/Sniper");
}

}  // namespace
}  // namespace duskline::test
