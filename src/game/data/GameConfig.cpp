/*
 * Turns a configuration's JSON into a complete `GameConfig`, or into nothing plus an error text.
 * Text enters the second `ReadGameConfig`, which parses it and hands the value to the first. That
 * one copies the value, strips null entries from three members, then reads the copy through the
 * field list of `Describe` over a record already holding its defaults. The read mode decides
 * whether lists and maps add to those defaults or take their place. No state is kept between
 * calls, and the game's constants are not touched here.
 */
#include "game/data/GameConfig.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace duskline {
namespace {

/// Entries of these members are records or lists; a null one would be taken over as an empty record or list.
constexpr std::string_view kNullFreeMaps[] = {"ScopeInfos", "PushTipsDaily"};
// Kept apart from the maps because a list's entries are bare values while a map's are name and
// value pairs, so the null test differs.
constexpr std::string_view kNullFreeLists[] = {"SpecialEnemyRollInfos"};

// Edits `json` in place and looks only at direct entries: `PushTipsDaily` as {"1": null, "2":
// ["a"]} keeps just "2", but a null inside the list of "2" would stay. In a merging read the
// dropped key then keeps its default entry instead of being overwritten.
void DropNullEntries(dusk::Json& json) {
  for (std::string_view name : kNullFreeMaps) {
    dusk::Json* map = json.Find(name);
    // A member that is absent, null itself or of another type is passed on untouched; judging it
    // is left to `ReadRecord`.
    if (!map || !map->IsObject()) continue;
    size_t dropped = std::erase_if(map->Members(), [](const dusk::Json::Member& m) { return m.second.IsNull(); });
    if (dropped > 0) dusk::log::Warning("GameConfig: {} null entries of {} left out", dropped, name);
  }
  for (std::string_view name : kNullFreeLists) {
    dusk::Json* list = json.Find(name);
    if (!list || !list->IsArray()) continue;
    // Later entries move up: [a, null, b] becomes [a, b], so b goes from index 2 to 1.
    size_t dropped = std::erase_if(list->Items(), [](const dusk::Json& item) { return item.IsNull(); });
    if (dropped > 0) dusk::log::Warning("GameConfig: {} null entries of {} left out", dropped, name);
  }
}

}  // namespace

// Ties each JSON member name to its field. A new field of the record needs an entry here as well,
// or a text cannot set it and it stays at its default.
void GameConfig::Describe(dusk::Schema<GameConfig>& s) {
  using C = GameConfig;
  // The strings are the names used in the data files, unusual spellings such as
  // "InsterstitalOpenLevel" included. Changing one makes existing downloads and cached copies miss
  // that field.
  s.Field("IsUpdateNow", &C::IsUpdateNow)
      .Field("IsUpdateEvery", &C::IsUpdateEvery)
      .Field("IsInsterstitial", &C::IsInsterstitial)
      .Field("IsBanner", &C::IsBanner)
      .Field("InsterstitalOpenLevel", &C::InsterstitalOpenLevel)
      .Field("InsterstitialResultCount", &C::InsterstitialResultCount)
      .Field("InsterstitialFirstLoginDelay", &C::InsterstitialFirstLoginDelay)
      .Field("InsterstitialOtherTimesLoginDelay", &C::InsterstitialOtherTimesLoginDelay)
      .Field("InsterstitialCD", &C::InsterstitialCD)
      .Field("InsterstitialMinPlayTime", &C::InsterstitialMinPlayTime)
      .Field("targetFrameRate", &C::targetFrameRate)
      .Field("RewardRetryWaitTime", &C::RewardRetryWaitTime)
      .Field("RewardLoadWaitTime", &C::RewardLoadWaitTime)
      .Field("IsRewardRetry", &C::IsRewardRetry)
      .Field("OpenGreenBlood", &C::OpenGreenBlood)
      .Field("EnemyHPLevelSection", &C::EnemyHPLevelSection)
      .Field("EnemyAttackGrowDan", &C::EnemyAttackGrowDan)
      .Field("EnemyAttackGrowFactor", &C::EnemyAttackGrowFactor)
      .Field("EnemyBossHPFactor", &C::EnemyBossHPFactor)
      .Field("EnemyHPFactor", &C::EnemyHPFactor)
      .Field("EnemyHpDynamicFactor", &C::EnemyHpDynamicFactor)
      .Field("BaseEnemyDropCoin", &C::BaseEnemyDropCoin)
      .Field("BaseEnemyDropCoinFactor", &C::BaseEnemyDropCoinFactor)
      .Field("HeadKillCoinRatio", &C::HeadKillCoinRatio)
      .Field("BossCoinRatio", &C::BossCoinRatio)
      .Field("EnemyDropCoinFactor", &C::EnemyDropCoinFactor)
      .Field("LevelDiamondDropProb", &C::LevelDiamondDropProb)
      .Field("EnemyDropCoinDynamicFactor", &C::EnemyDropCoinDynamicFactor)
      .Field("ReliveMaxTimesPerSubLevel", &C::ReliveMaxTimesPerSubLevel)
      .Field("RateMinBattleTime", &C::RateMinBattleTime)
      .Field("OpenRate", &C::OpenRate)
      .Field("RateCoin", &C::RateCoin)
      .Field("LowHpAttackedWarning", &C::LowHpAttackedWarning)
      .Field("ReliveInvincibleDuration", &C::ReliveInvincibleDuration)
      .Field("BattleShopGuideMinCoin", &C::BattleShopGuideMinCoin)
      .Field("EnemyTipDistanceMax", &C::EnemyTipDistanceMax)
      .Field("EnemyTipDistanceMin", &C::EnemyTipDistanceMin)
      .Field("EnemyTipScaleMax", &C::EnemyTipScaleMax)
      .Field("EnemyTipScaleMin", &C::EnemyTipScaleMin)
      .Field("OpenCommentGuidePassedLevel", &C::OpenCommentGuidePassedLevel)
      .Field("DefaultAUTOScope", &C::DefaultAUTOScope)
      .Field("IsBossGradeByTotal", &C::IsBossGradeByTotal)
      .Field("ScopeInfos", &C::ScopeInfos)
      .Field("ShowFPS", &C::ShowFPS)
      .Field("ShowClearData", &C::ShowClearData)
      .Field("ShowGotoArean", &C::ShowGotoArean)
      .Field("StartRandomBigMapIndex", &C::StartRandomBigMapIndex)
      .Field("BossLevelStartRandomBigMapIndex", &C::BossLevelStartRandomBigMapIndex)
      .Field("MaxLastLevelCount", &C::MaxLastLevelCount)
      .Field("MaxLastBossCount", &C::MaxLastBossCount)
      .Field("IsFastVerticalAim", &C::IsFastVerticalAim)
      .Field("TalentTrainingHpFactor", &C::TalentTrainingHpFactor)
      .Field("TalentTrainingAttackFactor", &C::TalentTrainingAttackFactor)
      .Field("TalentTrainingHeadShotDan", &C::TalentTrainingHeadShotDan)
      .Field("TalentTrainingHeadShotFactor", &C::TalentTrainingHeadShotFactor)
      .Field("TalentTrainingPriceHpFactor", &C::TalentTrainingPriceHpFactor)
      .Field("TalentTrainingPriceAttackFactor", &C::TalentTrainingPriceAttackFactor)
      .Field("TalentTrainingPriceHeadShotFactor", &C::TalentTrainingPriceHeadShotFactor)
      .Field("TalentTrainingPriceBuyTimesDan", &C::TalentTrainingPriceBuyTimesDan)
      .Field("SupferFireUseLevels", &C::SupferFireUseLevels)
      .Field("DefaultTouchMoveFactorInt", &C::DefaultTouchMoveFactorInt)
      .Field("DefaultAUTOFire", &C::DefaultAUTOFire)
      .Field("WeaponMaxLevelTrialIntervial", &C::WeaponMaxLevelTrialIntervial)
      .Field("WinCoinMultiples", &C::WinCoinMultiples)
      .Field("WaveCoinMultiples", &C::WaveCoinMultiples)
      .Field("WinCoinMultipleText", &C::WinCoinMultipleText)
      .Field("WaveCoinMultipleText", &C::WaveCoinMultipleText)
      .Field("BigLevelOneBoss", &C::BigLevelOneBoss)
      .Field("AssignDropPropIds", &C::AssignDropPropIds)
      .Field("DropPropBuffIds", &C::DropPropBuffIds)
      .Field("RescueBuffIds", &C::RescueBuffIds)
      .Field("FixedTrialWeaponIds", &C::FixedTrialWeaponIds)
      .Field("LoadDebugObjects", &C::LoadDebugObjects)
      .Field("MaxSurvivalCountBigMap", &C::MaxSurvivalCountBigMap)
      .Field("SurvivalBaseProb", &C::SurvivalBaseProb)
      .Field("SurvivalMaxProb", &C::SurvivalMaxProb)
      .Field("DefaultHeadScaleFactor", &C::DefaultHeadScaleFactor)
      .Field("IsLocalPush", &C::IsLocalPush)
      .Field("PushTips", &C::PushTips)
      .Field("PushTipsDaily", &C::PushTipsDaily)
      .Field("SpecialEnemyRollInfos", &C::SpecialEnemyRollInfos)
      .Field("FirstLevelSurvivalSubLevel", &C::FirstLevelSurvivalSubLevel)
      .Field("FirstLevelRescueId", &C::FirstLevelRescueId)
      .Field("PropDropProbBase", &C::PropDropProbBase)
      .Field("PropDropProbGrow", &C::PropDropProbGrow)
      .Field("WeaponLevelStarLibrary", &C::WeaponLevelStarLibrary)
      .Field("CameraCullDistance", &C::CameraCullDistance)
      .Field("CameraCullAngleExtend", &C::CameraCullAngleExtend)
      .Field("IsCameraCull", &C::IsCameraCull)
      .Field("RewardCDTimer", &C::RewardCDTimer);
}

// `error` may be null and is written only on failure, so a caller must test the returned optional,
// not the string.
std::optional<GameConfig> ReadGameConfig(const dusk::Json& json, ConfigRead mode, std::string* error) {
  if (!json.IsObject()) {
    if (error) *error = std::string("expected an object, found ") + json.TypeName();
    return std::nullopt;
  }
  // The caller's value is const, so the null entries are removed from a copy.
  dusk::Json cleaned = json;
  DropNullEntries(cleaned);
  dusk::ReadContext ctx;
  ctx.file = "GameConfig";
  ctx.strict = false;
  // With the default `WinCoinMultiples` {10, 9, 8, 5} and a text giving [4], merging yields {10,
  // 9, 8, 5, 4}. The cached copy is written from that merged record; merging it again would yield
  // {10, 9, 8, 5, 10, 9, 8, 5, 4}, which is why it is read with `Replace`.
  ctx.merge = mode == ConfigRead::AddToDefaults;
  // Starts with the defaults, and members missing from the JSON keep them: {"RateCoin": 500} gives
  // `RateCoin` 500 and leaves `targetFrameRate` at 60.
  GameConfig config;
  // On failure the record is discarded with whatever was already filled in, so a caller never
  // receives a half-read one.
  if (!dusk::ReadRecord(cleaned, config, ctx)) {
    if (error) {
      // Cleared first because the loop uses emptiness to decide on the separator: errors "a" and
      // "b" become "a", a newline, then "b", without a leading newline.
      error->clear();
      for (const std::string& e : ctx.errors) *error += (error->empty() ? "" : "\n") + e;
    }
    return std::nullopt;
  }
  return config;
}

// Parsing and reading report through the same `error` pointer, so the caller handles both kinds of
// failure alike.
std::optional<GameConfig> ReadGameConfig(std::string_view text, ConfigRead mode, std::string* error) {
  dusk::Json json;
  if (!dusk::Json::Parse(text, json, error)) return std::nullopt;
  return ReadGameConfig(json, mode, error);
}

}  // namespace duskline
