// The game keeps its tables, its tuning constants and its language for the whole process, as a player's run does.
// Every test here starts from them as a new process has them: after each test the constants and the language go
// back, and after each suite (whose own set-up may load the tables once for all its tests) the tables go, and with
// them the tutorial steps of a loaded profile.

#include <gtest/gtest.h>

#include "../data/CompiledInConfig.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/GuideManager.h"

namespace duskline::test {
namespace {

class GameStateReset final : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    compiledIn_ = CompiledInConfig();
    language_ = GameDataManager::GameLanguage;
    languageCode_ = GameDataManager::CurrentLanguage;
    profileLanguage_ = UserData::CurrentLanguage;
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    GameConfigUpdate::DoUpdateConfig(compiledIn_, false);
    GameConfigUpdate::lastConfig.reset();
    GameDataManager::GameLanguage = language_;
    GameDataManager::CurrentLanguage = languageCode_;
    UserData::CurrentLanguage = profileLanguage_;
    UserData::HasChangeLanguage = false;
  }

  void OnTestSuiteEnd(const ::testing::TestSuite&) override {
    GameDataManager::Clear();
    GameDataManager::texts.clear();
    GameDataManager::images.clear();
    // A loaded profile's tutorial steps point into the tables just cleared, and a new process has loaded none: a
    // later suite's battle events would start steps of a profile it never loaded.
    UserData::GuideInfoDic = {};
    GuideManager::Instance().Reset();
  }

  GameConfig compiledIn_;
  GameLanguage language_ = GameLanguage::CN;
  int languageCode_ = 0, profileLanguage_ = 0;
};

[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new GameStateReset);
  return true;
}();

}  // namespace
}  // namespace duskline::test
