#pragma once
// The game's tuning constants with their compiled-in defaults, and the formulas over them. The remote
// configuration overwrites many of them at start; after that only the HUD's culling button writes one.
// Times are in seconds, chances are fractions of 1, levels are player levels unless said otherwise.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/data/ActorInfo.h"
#include "game/data/MenuRecords.h"
#include "game/data/RescueInfo.h"
#include "game/data/WeaponInfo.h"

namespace duskline::StaticDatas {

template <typename K, typename V>
dusk::OrderedMap<K, V> MakeOrderedMap(std::initializer_list<std::pair<K, V>> entries) {
  dusk::OrderedMap<K, V> map;
  for (const auto& [key, value] : entries) map.Set(key, value);
  return map;
}
std::vector<int> IdRange(int first, int last);

// ---- Frame and time
/// Frames a second the application aims at; also the base of the clamped frame time.
inline int targetFrameRate = 60;
inline float DefualtFixedDeltaTime = 0.02f;  ///< s, the physics step.

// ---- Advertisement pacing
inline bool IsInsterstitial = false;
inline int InsterstitalOpenLevel = 5;
inline int InsterstitialResultCount = 3;  ///< Sub-levels won before an interstitial at a result.
inline float InsterstitialFirstLoginDelay = 180.0f;
inline float InsterstitialOtherTimesLoginDelay = 60.0f;
inline float InsterstitialCD = 40.0f;
inline float InsterstitialMinPlayTime = 30.0f;
inline bool IsBanner = false;
inline float RewardCDTimer = 30.0f;
inline bool IsRewardRetry = true;
inline float RewardRetryWaitTime = 5.0f;
inline float RewardLoadWaitTime = 3.0f;

// ---- Idle earnings
inline float EarningCycleDuration = 20.0f;
inline int EarningCoinPerCycle = 5;
inline int EarningMaxCycle = 4320;
inline int ShowMultiplicityEarningMinCycle = 88;
inline int MultiplicityEarningPower = 3;

// ---- Main menu
inline bool ShowFPS = false;
inline bool ShowClearData = false;
inline bool LoadDebugObjects = false;
inline int WeaponMaxLevelTrialIntervial = 3;
inline std::vector<int> FixedTrialWeaponIds = {1071, 10310, 1011, 1005, 1051};
/// Player levels at which the rating prompt module opens.
inline std::vector<int> OpenCommentGuidePassedLevel = {5, 9};
inline float RateMinBattleTime = 300.0f;
inline int RateCoin = 2000;
inline int BattleShopGuideMinCoin = 2000;
inline float UFOSpawnInterval = 60.0f;
inline int RandomRewardEnemyMultiple = 10;
inline int RandomRewardDefaultEnemyCount = 100;

// ---- Player defaults and weapon slots
inline int DefaultActorId = 101;
inline std::vector<int> DefaultSlotIds = {0};
inline dusk::OrderedMap<int, int> DefaultWeaponIdDic = MakeOrderedMap<int, int>({{0, 1001}, {1, 1023}, {2, 1012}});
inline dusk::OrderedMap<int, int> DefualtSpecialSlotWeaponDic = MakeOrderedMap<int, int>({{3, 1053}});
/// Slots 0 and 3 have no rule.
inline dusk::OrderedMap<int, SlotUnlockInfo> SlotUnlockInfoDic =
    MakeOrderedMap<int, SlotUnlockInfo>({{1, {UnlockType::Level, 1, 0}}, {2, {UnlockType::LevelAndCoin, 10, 1000}}});
inline int DefualtGrenadeWeaponId = 1091;
inline std::vector<int> DefaultBuffAttachedIds = {10008, 10051, 10081, 10084};
inline bool DefaultAUTOScope = true;
inline bool DefaultAUTOFire = false;
inline int DefaultTouchMoveFactorInt = 80;  ///< Hundredths.
std::vector<RewardInfo> DefaultLoginRewards();
inline std::vector<RewardInfo> LoginRewards = DefaultLoginRewards();  ///< Day 1 to day 7.

// ---- Enemy scaling
inline float EnemySpeedFactor = 1.0f;
inline int GeneralFormulaGrowDan = 20;
inline float EnemyAttackGrowFactor = 0.5f;
inline int EnemyHPLevelSection = 20;  ///< Levels a step of health growth spans.
inline float EnemyBossHPFactor = 20.0f;
inline float EnemyHPFactor = 5.0f;
inline float EnemyHpDynamicFactor = 1.5f;
inline float DefaultHeadScaleFactor = 1.0f;
inline std::vector<ActorRollInfo> SpecialEnemyRollInfos = {
    {EnemyType::Fly, 5, 1, 0.0007f, 0.0135f, 0.08f, false},
    {EnemyType::Bomb, 5, 1, 0.0008f, 0.008f, 0.08f, false},
    {EnemyType::Propeller, 10, 1, 0.00075f, 0.012f, 0.08f, false}};

// ---- Coins and rewards of a battle
inline int BaseEnemyDropCoin = 2;
inline float BaseEnemyDropCoinFactor = 1.0f;
inline float EnemyDropCoinFactor = 3.0f;  ///< Level section length.
inline float EnemyDropCoinDynamicFactor = 0.375f;
inline int HeadKillCoinRatio = 2;
inline int BossCoinRatio = 5;
inline std::vector<int> WinCoinMultiples = {10, 9, 8, 5};
inline std::vector<int> WaveCoinMultiples = {8, 5, 3, 2};
inline std::string WinCoinMultipleText = "5 - 10";
inline std::string WaveCoinMultipleText = "2 - 8";

// ---- Battle rules
inline int ReliveMaxTimesPerSubLevel = 1;  ///< Negative: unlimited.
inline float HeadShotFactor = 1.0f;
inline int FirstBulletDamageFactor = 3;
inline int LastBulletDamageFactor = 5;
inline float ProtectInterval = 10.0f;
inline int ProtectMaterialIndex = 1;
inline int ReliveInvincibleMaterialIndex = 2;
inline float BoomProb = 0.5f;
inline int BoomWeaponInfoId = 668;
inline bool OpenGreenBlood = true;
inline float TimeSlowFireDelay = 1.0f;
inline int DroneId = 501;
inline float LowHpAttackedWarning = 0.1f;
inline bool IsFastVerticalAim = true;
inline dusk::OrderedMap<int, ScopeInfo> ScopeInfos = MakeOrderedMap<int, ScopeInfo>({
    {1, {45.0f, {0.0f, 0.0f, -0.28f}, ScopeMode::Zoom, 20.0f, 3.0f}},
    {2, {40.0f, {0.0f, 0.0f, -0.3f}, ScopeMode::Zoom, 15.0f, 3.0f}},
    {3, {35.0f, {0.0f, 0.0f, -0.3f}, ScopeMode::Zoom, 10.0f, 3.25f}},
    {4, {30.0f, {0.0f, 0.0f, -0.3f}, ScopeMode::Zoom, 10.0f, 3.5f}},
    {6, {20.0f, {0.0f, 0.0f, -0.3f}, ScopeMode::Lock, 3.0f, 4.0f}},
    {8, {15.0f, {0.0f, 0.0f, 0.0f}, ScopeMode::Scope, 15.0f, 0.0f}},
    {12, {10.0f, {0.0f, 0.0f, 0.0f}, ScopeMode::Scope, 15.0f, 0.0f}},
    {14, {8.0f, {0.0f, 0.0f, 0.0f}, ScopeMode::Scope, 15.0f, 0.0f}},
    {16, {6.0f, {0.0f, 0.0f, 0.0f}, ScopeMode::Scope, 15.0f, 0.0f}},
});

// ---- Enemy spawner and battle world
inline float EnemySpawnIntervalMin = 0.05f;
inline int SupferFireUseLevels = 2;
inline bool BigLevelOneBoss = false;
inline int StartRandomBigMapIndex = 1;
inline int BossLevelStartRandomBigMapIndex = 1;
inline int MaxLastLevelCount = 20;
inline int MaxLastBossCount = 5;
inline bool IsBossGradeByTotal = true;  ///< Boss waves are bucketed by entry count (true) or by boss total.
inline std::vector<int> RandomEnemyRoleIdList = IdRange(201, 220);
inline std::vector<int> RandomBossRoleIdList = IdRange(301, 308);
inline int MaxSurvivalCountBigMap = 3;
inline int FirstLevelRescueId = 111;
inline int FirstLevelSurvivalSubLevel = 2;
inline float SurvivalBaseProb = 0.04f;
inline float SurvivalMaxProb = 0.8f;
inline float PropDropProbBase = 0.5f;
inline float PropDropProbGrow = 0.0025f;
inline std::vector<int> AssignDropPropIds = {20015, 20021, 10055, 10029, 10053, 20010, 40001, 10066, 10070, 10080,
                                             40002, 20001, 20009, 20012, 20023, 20027, 20040, 20031, 20032, 20045};
std::vector<int> DefaultDropPropBuffIds(bool withTemporaryWeapons);
inline std::vector<int> DropPropBuffIds = DefaultDropPropBuffIds(true);
inline std::vector<int> RescueBuffIds = DefaultDropPropBuffIds(false);
inline float CameraCullDistance = 130.0f;    ///< m
inline float CameraCullAngleExtend = 10.0f;  ///< Degrees.
inline bool IsCameraCull = false;

// ---- Markers of enemies out of view
inline float EnemyTipDistanceMin = 3.0f;   ///< m
inline float EnemyTipDistanceMax = 20.0f;  ///< m
inline float EnemyTipScaleMax = 1.5f;
inline float EnemyTipScaleMin = 0.5f;

// ---- Weapon shop
inline std::vector<int> WeaponLevelStarLibrary = {5, 15, 30, 60, 100};  ///< Level-index thresholds of the stars.

// ---- Talent training
inline float TalentTrainingHpFactor = 5.0f;
inline float TalentTrainingAttackFactor = 2.0f;
inline float TalentTrainingHeadShotDan = 5.0f;
inline float TalentTrainingHeadShotFactor = 0.01f;
inline float TalentTrainingPriceHpFactor = 0.25f;
inline float TalentTrainingPriceAttackFactor = 4.0f;
inline float TalentTrainingPriceHeadShotFactor = 1.0f;
inline float TalentTrainingPriceBuyTimesDan = 5.0f;

// ---- Local notifications
inline bool IsLocalPush = false;
inline std::vector<std::string> PushTips = {"离线收益已达上限！快来领取！", "金币已经满到冒出来了！快来收！"};
dusk::OrderedMap<int, std::vector<std::string>> DefaultPushTipsDaily();
inline dusk::OrderedMap<int, std::vector<std::string>> PushTipsDaily =
    DefaultPushTipsDaily();  ///< Minutes after midnight.

// ---- Tutorial
std::vector<GuideStaticData> DefaultGuideStaticDatas();
inline std::vector<GuideStaticData> GuideStaticDatas = DefaultGuideStaticDatas();  ///< The sixteen steps, in order.

// ---- Held for the remote configuration; nothing reads them.
inline bool ShowGotoArean = false;
inline float LevelDiamondDropProb = 0.5f;
inline bool OpenRate = false;
inline float ReliveInvincibleDuration = 5.0f;

// ---- Formulas (single precision, left to right, then rounded as each says)

/// floor(factor x (L x ceil(L / GeneralFormulaGrowDan))), the inner division in floating point.
int CalculateTalentTrainingHp(int level);
int CalculateTalentTrainingAttack(int level);
/// TalentTrainingHeadShotFactor x ceil(L / TalentTrainingHeadShotDan).
float CalculateTalentTrainingHeadShotFactor(int level);
/// Coins for the next training level, from the profile's total rescue level.
int CalculaeTalentTrainingBuyPrice(int rescueTotalLevel);
/// Chance of a caged-survivor wave at a sub-level (from 0) of the map at `mapIndex`.
float GetSurvivalSubWaveProb(int mapIndex, int waveCount, int subLevel);
/// The next battle prop drop: the fixed list first, then a random pick; counts the drop in `showDropItemTimes`.
/// 0 when there is nothing to pick from.
int GetRandomDropBuffId(int& showDropItemTimes);
/// A random id of `RescueBuffIds`; 0 when it is empty.
int GetRandomRescueBuffId();
/// The player's touch sensitivity once changed, else the default.
int TouchMoveFactor(bool changedTouchFactor, int touchMoveFactor);

}  // namespace duskline::StaticDatas
