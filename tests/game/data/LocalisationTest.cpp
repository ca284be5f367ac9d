// Translation lookups, the localised getters and the shipped tables, and the components that translate a label
// or an image on their first frame.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "../core/CoreFixture.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/LanguageComponents.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"

namespace duskline::test {
namespace {

// Points the asset root at the source tree, so that InitLanguages can read the shipped tables,
// while the other tests fill the tables by hand. Rows are ordered English, simplified,
// traditional.
class Localisation : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
  }
  // The tables and the language are static and outlive the test object. Without this reset, one
  // test's rows and language would leak into the next.
  void TearDown() override {
    GameDataManager::texts.clear();
    GameDataManager::images.clear();
    GameDataManager::GameLanguage = GameLanguage::CN;
    CoreFixture::TearDown();
  }
};

using Getter = const std::string& (*)();
// Held as function pointers, because a getter looks up its text when called and so must run after
// the tables are loaded. A getter missing from this list is not checked against them.
const Getter kGetters[] = {&Texts::String_Next,
                           &Texts::String_VideoFailedContent,
                           &Texts::String_LVColon,
                           &Texts::String_TalentStudyLockDesc,
                           &Texts::String_LEVEL,
                           &Texts::String_ChangeLanguageTip,
                           &Texts::String_NoVideoContent,
                           &Texts::String_CheckNetwork,
                           &Texts::String_Lv,
                           &Texts::String_LVPoint,
                           &Texts::String_VideoInsteadOfCoin,
                           &Texts::String_ENEMYREMAIN,
                           &Texts::String_LevelPass,
                           &Texts::String_Attack,
                           &Texts::String_Reload,
                           &Texts::String_Ammo,
                           &Texts::String_Get,
                           &Texts::String_GetReward,
                           &Texts::String_Reward,
                           &Texts::String_Tips,
                           &Texts::String_OK,
                           &Texts::String_Cancel,
                           &Texts::String_Max,
                           &Texts::String_UnlockNow,
                           &Texts::String_CommentPanelTitle,
                           &Texts::String_CommentPanelDesc,
                           &Texts::String_Like,
                           &Texts::String_AdviseNow,
                           &Texts::String_AimZombieFire,
                           &Texts::String_CoinNotEnoughTips,
                           &Texts::String_HeadKillExtraCoin,
                           &Texts::String_TalentLockDesc,
                           &Texts::String_LevelUnlock,
                           &Texts::String_LevelStarUp,
                           &Texts::String_StarUpNow,
                           &Texts::String_VideoUnlockCount,
                           &Texts::String_VideoCount,
                           &Texts::String_CancelMaxLevelTrialTip,
                           &Texts::String_LevelUpTo,
                           &Texts::String_DayOne,
                           &Texts::String_DayTwo,
                           &Texts::String_DayThree,
                           &Texts::String_DayFour,
                           &Texts::String_DayFive,
                           &Texts::String_DaySix,
                           &Texts::String_DaySeven,
                           &Texts::String_Coin,
                           &Texts::String_Infinite,
                           &Texts::String_NewWeaponCanUnlock,
                           &Texts::String_SettingOpen,
                           &Texts::String_SettingClose};

/// The placeholders of a text, as a sorted set ("{0}", "{1}").
std::multiset<std::string> Placeholders(const std::string& text) {
  // Static, so the pattern is compiled once rather than for every text compared.
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  // A default-constructed iterator marks the end of the matches. Repeats are kept, so "{1} {0}
  // {0}" gives {0}, {0}, {1}.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// A lookup takes the column of the current language and falls back to the key when the row is
// missing or too short. The key doubles as the simplified text, so there is still something to
// show.
TEST_F(Localisation, ShortRowsMissingKeysAndEmptyTextsShowTheKey) {
  // One entry only: English finds column 0, while traditional asks for column 2, which is past the
  // end, and gets the key back.
  GameDataManager::texts.Set("甲", {"A"});
  GameDataManager::texts.Set("乙", {"B", "乙", "乙T"});
  GameDataManager::images.Set("Icon", {"Icon_EN"});
  const std::string shortRow = "甲", full = "乙", missing = "丙", empty;
  GameDataManager::GameLanguage = GameLanguage::EN;
  EXPECT_EQ(GameDataManager::GetText(shortRow), "A");
  EXPECT_EQ(GameDataManager::GetText(full), "B");
  GameDataManager::GameLanguage = GameLanguage::CT;
  EXPECT_EQ(GameDataManager::GetText(shortRow), shortRow);
  EXPECT_EQ(GameDataManager::GetText(full), "乙T");
  EXPECT_EQ(GameDataManager::GetText(missing), missing);
  EXPECT_EQ(GameDataManager::GetText(empty), empty);
  // Images follow the same rule: this row also has just its English entry.
  EXPECT_EQ(GameDataManager::GetImage("Icon"), "Icon");
}

// The getters and day labels are called again after each change of language, so a value remembered
// from the first call would fail here.
TEST_F(Localisation, GettersAndDayLabelsFollowTheLanguage) {
  GameDataManager::texts.Set("第三天", {"Day 3", "第三天", "第三天"});
  GameDataManager::texts.Set("开", {"On", "开", "開"});
  GameDataManager::GameLanguage = GameLanguage::EN;
  // Index 2 is the third day, whose row was set above. Index 0 has no row and shows its key.
  EXPECT_EQ(Texts::String_Days()[2], "Day 3");
  EXPECT_EQ(Texts::String_SettingOpen(), "On");
  EXPECT_EQ(Texts::String_Days()[0], "第一天");  // no row: the key
  EXPECT_EQ(Texts::GuideStepTwoImgGotItPath(), "UIAssets/Guide_btn01");
  GameDataManager::GameLanguage = GameLanguage::CT;
  EXPECT_EQ(Texts::String_SettingOpen(), "開");
  GameDataManager::GameLanguage = GameLanguage::CN;
  // This path is chosen by the language and not looked up in the tables: simplified adds the _CN
  // suffix, English has none.
  EXPECT_EQ(Texts::GuideStepTwoImgGotItPath(), "UIAssets/Guide_btn01_CN");
}

// Gathers the keys the code can show, from the getters, the push tips and the reward names, and
// checks each against the shipped table. A key changed in code but not in the table fails here by
// name.
TEST_F(Localisation, TheShippedTablesTranslateEveryTextTheCodeShows) {
  GameDataManager::InitLanguages();
  ASSERT_FALSE(GameDataManager::texts.empty());
  ASSERT_FALSE(GameDataManager::images.empty());
  std::vector<std::string> keys;
  // This holds while the language is CN, which TearDown restores. In another language the getters
  // would return translations, and these are not keys.
  for (Getter getter : kGetters) keys.push_back(getter());  // the simplified column is the key itself
  for (const std::string& tip : StaticDatas::PushTips) keys.push_back(tip);
  for (const auto& [minute, tips] : StaticDatas::PushTipsDaily) keys.insert(keys.end(), tips.begin(), tips.end());
  for (const auto& [type, name] : Texts::RewardTypeNames) keys.emplace_back(name);
  for (const std::string& key : keys) {
    const std::vector<std::string>* row = GameDataManager::texts.Find(key);
    // A fatal check, since the row is dereferenced right after it. The size check that follows is
    // fatal for the same reason, as column 1 is then read.
    ASSERT_NE(row, nullptr) << key;
    ASSERT_EQ(row->size(), 3u) << key;
    EXPECT_EQ((*row)[1], key);
    for (const std::string& text : *row) {
      EXPECT_FALSE(text.empty()) << key;
      // Compared as sorted sets, so a translation may put {1} before {0} but may not lose, add or
      // repeat one. A mismatch would leave a placeholder unfilled or a value unshown.
      EXPECT_EQ(Placeholders(text), Placeholders(key)) << key << " -> " << text;
    }
  }
  // For images only the number of columns is checked, not whether the sprites they name can be
  // loaded.
  for (const auto& [name, row] : GameDataManager::images) EXPECT_EQ(row.size(), 3u) << name;
}

// Adds the registered UI types to the language fixture. The tests create labels and images in the
// scene and let a frame run, since the translation happens there and not when the component is
// added.
class LanguageComponents : public Localisation {
 protected:
  void SetUp() override {
    Localisation::SetUp();
    dusk::RegisterUi();
  }
  // Builds an object with an image and its translating component. A null sprite leaves the image
  // without one. The scene object owns the image, so the reference is good only as long as that
  // object lives.
  dusk::Image& MakeImage(const char* sprite) {
    dusk::SceneObject& object = w.Create("Icon");
    auto* image = object.AddComponent<dusk::Image>();
    if (sprite) {
      EXPECT_TRUE(image->SetSprite(sprite));
    }
    object.AddComponent<ImageLanguage>();
    return *image;
  }
};

// The label's own text serves as the key. After the first frame the component leaves the label
// alone, so text set later by game code stays as written.
TEST_F(LanguageComponents, ALabelIsTranslatedOnItsFirstFrameOnly) {
  GameDataManager::texts.Set("确定", {"OK", "确定", "確定"});
  GameDataManager::GameLanguage = GameLanguage::EN;
  dusk::SceneObject& object = w.Create("Label");
  auto* text = object.AddComponent<dusk::Text>();
  text->SetText("确定");
  object.AddComponent<TextLanguage>();
  Frames(1);
  EXPECT_EQ(text->GetText(), "OK");
  // Sets the key a second time. Had the component still been at work, the next frame would turn it
  // into "OK" again.
  text->SetText("确定");
  Frames(1);
  EXPECT_EQ(text->GetText(), "确定");
}

// Rows are found by the sprite's name without its folder: the image loaded from "Sprites/UI/Coin"
// uses the row "Coin". The row's entry is then a path to load.
TEST_F(LanguageComponents, AnImageTakesItsTranslatedSpriteOrStaysAsItIs) {
  GameDataManager::images.Set("Coin", {"Sprites/UI/Diamond", "Coin", "Sprites/UI/Diamond"});
  // The row exists but its sprite cannot be loaded. The image must keep "Play", and the log must
  // name the path that was tried.
  GameDataManager::images.Set("Play", {"NoSuchSprite", "Play", "NoSuchSprite"});
  GameDataManager::GameLanguage = GameLanguage::EN;
  dusk::Image& translated = MakeImage("Sprites/UI/Coin");
  dusk::Image& unloadable = MakeImage("Sprites/UI/Play");
  // An image without a sprite has no name to look up and must come through the frame unchanged.
  dusk::Image& bare = MakeImage(nullptr);
  Frames(1);
  EXPECT_EQ(translated.SpriteName(), "Diamond");
  EXPECT_EQ(unloadable.SpriteName(), "Play");
  EXPECT_TRUE(Logged("UIAssets/NoSuchSprite"));
  EXPECT_EQ(bare.SpriteName(), "");
}

}  // namespace
}  // namespace duskline::test
