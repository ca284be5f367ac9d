#pragma once
// The remote configuration record: the tuning constants that a configuration file on the data server overrides,
// with the values a record has before a text fills it. Its JSON form is one object whose member names are the
// field names. The defaults equal the compiled-in constants except `BaseEnemyDropCoin` (20 here) and the three
// buff-id lists (empty here, so that they keep the compiled-in ones).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Schema.h"
#include "game/data/ActorInfo.h"
#include "game/data/StaticDatas.h"
#include "game/data/WeaponInfo.h"

namespace duskline {

struct GameConfig {
  bool IsUpdateNow = true;    ///< A fetched configuration is applied at once, not only at the next start.
  bool IsUpdateEvery = true;  ///< Fetch at every start; false: at most once a calendar day.
  bool IsInsterstitial = false;
  bool IsBanner = false;
  int InsterstitalOpenLevel = 5;
  int InsterstitialResultCount = 3;
  float InsterstitialFirstLoginDelay = 180.0f;      ///< s
  float InsterstitialOtherTimesLoginDelay = 60.0f;  ///< s
  float InsterstitialCD = 40.0f;                    ///< s
  float InsterstitialMinPlayTime = 30.0f;           ///< s
  int targetFrameRate = 60;                         ///< Taken only when above 0.
  float RewardRetryWaitTime = 5.0f;                 ///< s
  float RewardLoadWaitTime = 3.0f;                  ///< s
  bool IsRewardRetry = true;
  bool OpenGreenBlood = true;
  int EnemyHPLevelSection = 20;  ///< A divisor: taken only when above 0.
  int EnemyAttackGrowDan = 20;   ///< Into `GeneralFormulaGrowDan`; a divisor: taken only when above 0.
  float EnemyAttackGrowFactor = 0.5f;
  float EnemyBossHPFactor = 20.0f;
  float EnemyHPFactor = 5.0f;
  float EnemyHpDynamicFactor = 1.5f;
  int BaseEnemyDropCoin = 20;
  float BaseEnemyDropCoinFactor = 1.0f;
  int HeadKillCoinRatio = 2;
  int BossCoinRatio = 5;
  float EnemyDropCoinFactor = 3.0f;  ///< A divisor: taken only when above 0.
  float LevelDiamondDropProb = 0.5f;
  float EnemyDropCoinDynamicFactor = 0.375f;
  int ReliveMaxTimesPerSubLevel = 1;
  float RateMinBattleTime = 300.0f;  ///< s
  bool OpenRate = false;
  int RateCoin = 2000;
  float LowHpAttackedWarning = 0.1f;
  float ReliveInvincibleDuration = 5.0f;  ///< s
  int BattleShopGuideMinCoin = 2000;
  float EnemyTipDistanceMax = 20.0f;  ///< m
  float EnemyTipDistanceMin = 3.0f;   ///< m
  float EnemyTipScaleMax = 1.5f;
  float EnemyTipScaleMin = 0.5f;
  std::vector<int> OpenCommentGuidePassedLevel = {5, 9};
  bool DefaultAUTOScope = true;
  bool IsBossGradeByTotal = true;
  dusk::OrderedMap<int, ScopeInfo> ScopeInfos;
  bool ShowFPS = false;
  bool ShowClearData = false;
  bool ShowGotoArean = false;
  int StartRandomBigMapIndex = 1;
  int BossLevelStartRandomBigMapIndex = 1;
  int MaxLastLevelCount = 20;
  int MaxLastBossCount = 5;
  bool IsFastVerticalAim = true;
  float TalentTrainingHpFactor = 5.0f;
  float TalentTrainingAttackFactor = 2.0f;
  float TalentTrainingHeadShotDan = 5.0f;  ///< A divisor: taken only when above 0.
  float TalentTrainingHeadShotFactor = 0.01f;
  float TalentTrainingPriceHpFactor = 0.25f;
  float TalentTrainingPriceAttackFactor = 4.0f;
  float TalentTrainingPriceHeadShotFactor = 1.0f;
  int TalentTrainingPriceBuyTimesDan = 5;  ///< A float constant; a divisor: taken only when above 0.
  int SupferFireUseLevels = 2;
  int DefaultTouchMoveFactorInt = 80;  ///< Hundredths.
  bool DefaultAUTOFire = false;
  int WeaponMaxLevelTrialIntervial = 3;
  std::vector<int> WinCoinMultiples = {10, 9, 8, 5};
  std::vector<int> WaveCoinMultiples = {8, 5, 3, 2};
  std::string WinCoinMultipleText = "5 - 10";
  std::string WaveCoinMultipleText = "2 - 8";
  bool BigLevelOneBoss = false;
  std::vector<int> AssignDropPropIds;
  std::vector<int> DropPropBuffIds;
  std::vector<int> RescueBuffIds;
  std::vector<int> FixedTrialWeaponIds = {1071, 10310, 1011, 1005, 1051};
  bool LoadDebugObjects = false;
  int MaxSurvivalCountBigMap = 3;
  float SurvivalBaseProb = 0.04f;
  float SurvivalMaxProb = 0.8f;
  float DefaultHeadScaleFactor = 1.0f;
  bool IsLocalPush = false;
  std::vector<std::string> PushTips = {"离线收益已达上限！快来领取！", "金币已经满到冒出来了！快来收！"};
  dusk::OrderedMap<int, std::vector<std::string>> PushTipsDaily = StaticDatas::DefaultPushTipsDaily();
  std::vector<ActorRollInfo> SpecialEnemyRollInfos;
  int FirstLevelSurvivalSubLevel = 2;
  int FirstLevelRescueId = 111;
  float PropDropProbBase = 0.5f;
  float PropDropProbGrow = 0.0025f;
  std::vector<int> WeaponLevelStarLibrary;
  float CameraCullDistance = 130.0f;    ///< m
  float CameraCullAngleExtend = 10.0f;  ///< Degrees.
  bool IsCameraCull = false;
  float RewardCDTimer = 30.0f;  ///< s

  static void Describe(dusk::Schema<GameConfig>& s);
};

/// How a configuration text fills the record that starts with the defaults above.
enum class ConfigRead {
  /// A downloaded text: lists append to their default entries, map entries replace the default of their key.
  AddToDefaults,
  /// The cached copy, written from a record: every member present replaces the default, lists and maps whole.
  Replace,
};

/// The record a configuration's JSON gives, or nothing (and why in `error`) when it is not a configuration: not an
/// object, or a member of the wrong type. Null entries of `ScopeInfos`, `SpecialEnemyRollInfos` and
/// `PushTipsDaily` are left out with a warning.
std::optional<GameConfig> ReadGameConfig(const dusk::Json& json, ConfigRead mode, std::string* error = nullptr);
/// The same from text; text that is not JSON is not a configuration.
std::optional<GameConfig> ReadGameConfig(std::string_view text, ConfigRead mode, std::string* error = nullptr);

}  // namespace duskline
