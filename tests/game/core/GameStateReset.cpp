// The game keeps its tables, its tuning constants, its language, the profile and the run's counters for the whole
// process, as a player's run does. Every test here starts from them as a new process has them: after each test the
// constants, the language, every profile field (the battle in progress among them), the counters that pace the
// advertisements and the advertisement hub's subscriptions go back and a run the launcher started ends, and after
// each suite (whose own set-up may load the tables once for all its tests) the tables go, and with them the
// tutorial steps of a loaded profile.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../data/CompiledInConfig.h"
#include "game/battle/BattleSnapshot.h"
#include "game/core/GameLauncher.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/meta/GuideManager.h"
#include "game/services/QuollixEvents.h"

namespace duskline::test {
namespace {

class GameStateReset final : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    compiledIn_ = CompiledInConfig();
    language_ = GameDataManager::GameLanguage;
    languageCode_ = GameDataManager::CurrentLanguage;
    // The profile as no load has filled it yet: a field a test leaves behind (a level, a coin count, a battle
    // snapshot) would choose the map, the ads or the restore of a later test's battle.
    Keep(UserData::IsPrivateAgree);
    Keep(UserData::RegisterTime);
    Keep(UserData::IsNewUser);
    Keep(UserData::LastLoginDate);
    Keep(UserData::LastLoginRewardData);
    Keep(UserData::LoginRewardTimes);
    Keep(UserData::GuideInfoDic);
    Keep(UserData::LastEarningCycleTime);
    Keep(UserData::GrandTotalEarning);
    Keep(UserData::IsNewRateShown);
    Keep(UserData::NewRatePanelShowTimes);
    Keep(UserData::LevelPassCountDic);
    Keep(UserData::LevelPassTimeDic);
    Keep(UserData::TotalNormalKillEnemyCount);
    Keep(UserData::TotalHeadKillEnemyCount);
    Keep(UserData::TotalGetDiamondCount);
    Keep(UserData::HasChangeLanguage);
    Keep(UserData::CurrentLanguage);
    Keep(UserData::CurrentSelectedWeaponId);
    Keep(UserData::SelectedActorId);
    Keep(UserData::Coin);
    Keep(UserData::Diamond);
    Keep(UserData::EnableVoice);
    Keep(UserData::EnableShake);
    Keep(UserData::EnableSound);
    Keep(UserData::IsCenterCrosshair);
    Keep(UserData::IsGDPRAgreed);
    Keep(UserData::TalentLevelDic);
    Keep(UserData::TalentStudyDic);
    Keep(UserData::TalentBuyTimes);
    Keep(UserData::AccumulativeBattleTimeOver);
    Keep(UserData::AccumulativeBattleTime);
    Keep(UserData::QuestsDynamicInfoDic);
    Keep(UserData::currentItemUniqueId);
    Keep(UserData::ContinuousDeathTimes);
    Keep(UserData::IsAutoScope);
    Keep(UserData::UnlockedWeaponIds);
    Keep(UserData::NewWeaponNoBattleIds);
    Keep(UserData::NewUnlockWeaponIds);
    Keep(UserData::LastLevelEnemyCount);
    Keep(UserData::CharacterInventorys);
    Keep(UserData::WeaponLevelDic);
    Keep(UserData::WeaponVideoSeenCountDic);
    Keep(UserData::AdditionalLevel);
    Keep(UserData::SlotOwnedList);
    Keep(UserData::ChangedTouchFactor);
    Keep(UserData::TouchMoveFactor);
    Keep(UserData::InfinityBigMapIndex);
    Keep(UserData::CurrentSelectedSlotId);
    Keep(UserData::IsAUTOFire);
    Keep(UserData::HasChangedAUTOFire);
    Keep(UserData::TrialWeaponShownTimes);
    Keep(UserData::RescueTotalLevel);
    Keep(UserData::RescueIdCountDic);
    Keep(UserData::RescueIdRewardedDic);
    Keep(UserData::SeenSurvivalTimes);
    Keep(UserData::ShowDropItemTimes);
    Keep(UserData::HasShownCanUnlockWeaponIds);
    Keep(UserData::LoginTimes);
    Keep(UserData::videoUnlockSlotId);
    Keep(UserData::videoUnlockSlotCallback);
    Keep(UserData::DeviceLanguageCode);
    Keep(UserData::battleSnapshot);
    Keep(UserData::links);
    // The pacing of advertisements counts won sub-levels and battle time over the process.
    Keep(GameDataManager::TotalPlayDuration);
    Keep(GameDataManager::LevelSucceedTimes);
    Keep(GameDataManager::IsFromBattleResult);
    Keep(GameDataManager::CurrentWeaponMaxLevelTrailInterval);
    Keep(GameDataManager::CloseGuide);
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    GameConfigUpdate::DoUpdateConfig(compiledIn_, false);
    GameConfigUpdate::lastConfig.reset();
    GameDataManager::GameLanguage = language_;
    GameDataManager::CurrentLanguage = languageCode_;
    for (const auto& putBack : kept_) putBack();
    // A scene that brings its loader starts the launcher's run, battle manager and all, and a later test's loader
    // would find the game started.
    if (GameLauncher::IsAwaked || GameLauncher::IsStarted) GameLauncher::Instance().EndRun();
    // A video a test asked for and never finished stays subscribed to the hub, and reads as running to every later
    // screen: their closes wait on it for good.
    QuollixEvents::ClearEvents();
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

  /// Keeps the value `variable` has now, to put it back after each test.
  template <typename T>
  void Keep(T& variable) {
    kept_.push_back([&variable, value = variable] { variable = value; });
  }

  GameConfig compiledIn_;
  GameLanguage language_ = GameLanguage::CN;
  int languageCode_ = 0;
  std::vector<std::function<void()>> kept_;
};

[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new GameStateReset);
  return true;
}();

}  // namespace
}  // namespace duskline::test
