// The copy of a configuration into the constants.

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/StaticDatas.h"

namespace duskline {
namespace {

/// A level section length divides; 0 or less would make the formulas divide by zero, so the constant stays.
template <typename T, typename C>
void TakeDivisor(const char* name, T value, C& constant) {
  // A NaN fails this test too and is refused. The value kept is the one in force now, which may
  // come from a configuration applied earlier in the process and not from the compiled-in
  // constant. The cast in the accepting branch lets an int field feed a float constant.
  if (value > 0)
    constant = static_cast<C>(value);
  else
    dusk::log::Warning("GameConfig: {} must be above 0, found {}; {} kept", name, value, constant);
}

// Serves vectors and ordered maps alike. The constant is replaced whole, never merged, and an
// empty value leaves it alone, so a configuration cannot clear a list.
template <typename T>
void TakeList(const T& value, T& constant) {
  if (value.size() > 0) constant = value;
}

}  // namespace

// Runs up to twice in a process: for the cached copy, then for a fetched one. Plain values are
// overwritten unconditionally and without a range check, so a value the second configuration omits
// falls back to the record's default: a cached `RateCoin` of 500 returns to 2000. Lists left empty
// and refused divisors keep what the first run set.
void GameConfigUpdate::DoUpdateConfig(const GameConfig& c, bool fetch) {
  namespace S = StaticDatas;
  // An unchanged rate skips the engine call. A rate of 0 or less is ignored without a warning,
  // unlike the divisors.
  if (c.targetFrameRate != S::targetFrameRate && c.targetFrameRate > 0) {
    // Without a running engine the constant below is still set.
    if (dusk::Engine* engine = dusk::Engine::Current()) engine->SetTargetFrameRate(c.targetFrameRate);
    S::targetFrameRate = c.targetFrameRate;
  }
  S::ReliveMaxTimesPerSubLevel = c.ReliveMaxTimesPerSubLevel;
  S::IsInsterstitial = c.IsInsterstitial;
  S::IsBanner = c.IsBanner;
  S::InsterstitalOpenLevel = c.InsterstitalOpenLevel;
  S::InsterstitialResultCount = c.InsterstitialResultCount;
  S::InsterstitialFirstLoginDelay = c.InsterstitialFirstLoginDelay;
  S::InsterstitialOtherTimesLoginDelay = c.InsterstitialOtherTimesLoginDelay;
  S::InsterstitialCD = c.InsterstitialCD;
  S::InsterstitialMinPlayTime = c.InsterstitialMinPlayTime;
  S::RewardRetryWaitTime = c.RewardRetryWaitTime;
  S::RewardLoadWaitTime = c.RewardLoadWaitTime;
  S::IsRewardRetry = c.IsRewardRetry;
  S::OpenGreenBlood = c.OpenGreenBlood;
  // The warning names the JSON member, since the constant is called differently.
  TakeDivisor("EnemyAttackGrowDan", c.EnemyAttackGrowDan, S::GeneralFormulaGrowDan);
  S::EnemyAttackGrowFactor = c.EnemyAttackGrowFactor;
  TakeDivisor("EnemyHPLevelSection", c.EnemyHPLevelSection, S::EnemyHPLevelSection);
  S::EnemyBossHPFactor = c.EnemyBossHPFactor;
  S::EnemyHPFactor = c.EnemyHPFactor;
  S::EnemyHpDynamicFactor = c.EnemyHpDynamicFactor;
  // The record's default differs from the compiled-in constant, so applying a configuration that
  // omits this member still changes it, to 20.
  S::BaseEnemyDropCoin = c.BaseEnemyDropCoin;
  S::BaseEnemyDropCoinFactor = c.BaseEnemyDropCoinFactor;
  S::HeadKillCoinRatio = c.HeadKillCoinRatio;
  S::BossCoinRatio = c.BossCoinRatio;
  // A fractional divisor such as 0.5 is accepted; only 0 and below are refused.
  TakeDivisor("EnemyDropCoinFactor", c.EnemyDropCoinFactor, S::EnemyDropCoinFactor);
  S::LevelDiamondDropProb = c.LevelDiamondDropProb;
  S::EnemyDropCoinDynamicFactor = c.EnemyDropCoinDynamicFactor;
  S::RateMinBattleTime = c.RateMinBattleTime;
  S::OpenRate = c.OpenRate;
  S::RateCoin = c.RateCoin;
  S::LowHpAttackedWarning = c.LowHpAttackedWarning;
  S::ReliveInvincibleDuration = c.ReliveInvincibleDuration;
  S::BattleShopGuideMinCoin = c.BattleShopGuideMinCoin;
  S::EnemyTipDistanceMax = c.EnemyTipDistanceMax;
  S::EnemyTipDistanceMin = c.EnemyTipDistanceMin;
  S::EnemyTipScaleMax = c.EnemyTipScaleMax;
  S::EnemyTipScaleMin = c.EnemyTipScaleMin;
  // The record's map starts empty, so a text with a single scope replaces the whole constant map
  // by that one entry.
  TakeList(c.ScopeInfos, S::ScopeInfos);
  TakeList(c.FixedTrialWeaponIds, S::FixedTrialWeaponIds);
  S::ShowFPS = c.ShowFPS;
  S::ShowClearData = c.ShowClearData;
  S::ShowGotoArean = c.ShowGotoArean;
  S::IsFastVerticalAim = c.IsFastVerticalAim;
  TakeList(c.OpenCommentGuidePassedLevel, S::OpenCommentGuidePassedLevel);
  S::DefaultAUTOScope = c.DefaultAUTOScope;
  S::IsBossGradeByTotal = c.IsBossGradeByTotal;
  S::TalentTrainingHpFactor = c.TalentTrainingHpFactor;
  S::TalentTrainingAttackFactor = c.TalentTrainingAttackFactor;
  TakeDivisor("TalentTrainingHeadShotDan", c.TalentTrainingHeadShotDan, S::TalentTrainingHeadShotDan);
  S::TalentTrainingHeadShotFactor = c.TalentTrainingHeadShotFactor;
  S::TalentTrainingPriceHpFactor = c.TalentTrainingPriceHpFactor;
  S::TalentTrainingPriceAttackFactor = c.TalentTrainingPriceAttackFactor;
  S::TalentTrainingPriceHeadShotFactor = c.TalentTrainingPriceHeadShotFactor;
  // An int field into a float constant: 5 becomes 5.0.
  TakeDivisor("TalentTrainingPriceBuyTimesDan", c.TalentTrainingPriceBuyTimesDan, S::TalentTrainingPriceBuyTimesDan);
  S::SupferFireUseLevels = c.SupferFireUseLevels;
  S::DefaultTouchMoveFactorInt = c.DefaultTouchMoveFactorInt;
  S::DefaultAUTOFire = c.DefaultAUTOFire;
  S::WeaponMaxLevelTrialIntervial = c.WeaponMaxLevelTrialIntervial;
  TakeList(c.WinCoinMultiples, S::WinCoinMultiples);
  TakeList(c.WaveCoinMultiples, S::WaveCoinMultiples);
  // The texts are copied as given, not built from the multiples above. A configuration that
  // changes `WinCoinMultiples` has to send a matching text, or "5 - 10" stays. An empty text is
  // taken over, as the guard for lists does not apply here.
  S::WinCoinMultipleText = c.WinCoinMultipleText;
  S::WaveCoinMultipleText = c.WaveCoinMultipleText;
  // These three lists have no default entries in the record, so a downloaded list replaces the
  // constant outright, while one for `WinCoinMultiples` arrives with the defaults in front.
  TakeList(c.AssignDropPropIds, S::AssignDropPropIds);
  TakeList(c.DropPropBuffIds, S::DropPropBuffIds);
  TakeList(c.RescueBuffIds, S::RescueBuffIds);
  S::StartRandomBigMapIndex = c.StartRandomBigMapIndex;
  S::BossLevelStartRandomBigMapIndex = c.BossLevelStartRandomBigMapIndex;
  S::MaxLastLevelCount = c.MaxLastLevelCount;
  S::MaxLastBossCount = c.MaxLastBossCount;
  S::BigLevelOneBoss = c.BigLevelOneBoss;
  S::LoadDebugObjects = c.LoadDebugObjects;
  S::MaxSurvivalCountBigMap = c.MaxSurvivalCountBigMap;
  S::SurvivalBaseProb = c.SurvivalBaseProb;
  S::SurvivalMaxProb = c.SurvivalMaxProb;
  S::DefaultHeadScaleFactor = c.DefaultHeadScaleFactor;
  S::IsLocalPush = c.IsLocalPush;
  TakeList(c.PushTips, S::PushTips);
  TakeList(c.PushTipsDaily, S::PushTipsDaily);
  TakeList(c.SpecialEnemyRollInfos, S::SpecialEnemyRollInfos);
  S::FirstLevelSurvivalSubLevel = c.FirstLevelSurvivalSubLevel;
  S::FirstLevelRescueId = c.FirstLevelRescueId;
  S::PropDropProbBase = c.PropDropProbBase;
  S::PropDropProbGrow = c.PropDropProbGrow;
  TakeList(c.WeaponLevelStarLibrary, S::WeaponLevelStarLibrary);
  S::CameraCullDistance = c.CameraCullDistance;
  S::CameraCullAngleExtend = c.CameraCullAngleExtend;
  S::IsCameraCull = c.IsCameraCull;
  S::RewardCDTimer = c.RewardCDTimer;

  // The callbacks come after every assignment, so whatever they redraw reads the new constants.
  const ConfigHost& host = ConfigServices();
  // The unset case is tested first because calling an empty `std::function` throws. An unset
  // callback and one that returns false log the same line; at start-up the latter is normal, as
  // the cached copy is applied before a menu exists.
  if (!host.refreshMenu || !host.refreshMenu()) dusk::log::Info("GameMenu not initialized!");
  // Skipped for the cached copy, which passes false.
  if (fetch && host.onUpdateConfig) host.onUpdateConfig();
}

}  // namespace duskline
