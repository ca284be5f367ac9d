/*
 * Holds compile-time string constants under which saved values are written and read back, so that
 * the writing and the reading code share one spelling. Nothing runs here: a caller includes the
 * header and hands a constant to the store, and the header says nothing about the type of the
 * value behind a key. The quoted text, not the C++ name, is what identifies an entry in a player's
 * saved data. Renaming a constant leaves old saves readable, while changing its text cuts the game
 * off from the values stored under the old one.
 */
#pragma once
// Preference-store keys of the profile and of the touch settings. Each key is named like its value; several keep
// the spelling of the stored files ("PPKey_IsAutoScore").

#include <string_view>

namespace duskline::Texts {

// ---- The profile
inline constexpr std::string_view CoinCount = "CoinCount";
// The keys from here to IsGDPRAgreed carry no PPKey_ prefix in their text. Adding one to match the
// later keys would address a different entry, so the value already stored would no longer be
// found.
inline constexpr std::string_view DiamondCount = "DiamondCount";
inline constexpr std::string_view AdditionalLevel = "AdditionalLevel";
inline constexpr std::string_view IsEnableVoice = "IsEnableVoice";
inline constexpr std::string_view IsEnableShake = "IsEnableShake";
inline constexpr std::string_view IsEnableSound = "IsEnableSound";
inline constexpr std::string_view IsNewRateShown = "IsNewRateShown";
inline constexpr std::string_view NewRatePanelShowTimes = "NewRatePanelShowTimes";
inline constexpr std::string_view IsGDPRAgreed = "IsGDPRAgreed";
// From this key to the end of the profile group the prefix PPKey_ belongs to the stored text
// itself. The whole string "PPKey_IsPrivateAgree" is the key, and "IsPrivateAgree" alone would
// name another entry.
inline constexpr std::string_view PPKey_IsPrivateAgree = "PPKey_IsPrivateAgree";
inline constexpr std::string_view PPKey_RegisterTime = "PPKey_RegisterTime";
inline constexpr std::string_view PPKey_IsNewUser = "PPKey_IsNewUser";
inline constexpr std::string_view PPKey_LastLoginDate = "PPKey_LastLoginDate";
inline constexpr std::string_view PPKey_LastLoginRewardData = "PPKey_LastLoginRewardData";
inline constexpr std::string_view PPKey_LoginRewardTimes = "PPKey_LoginRewardTimes";
inline constexpr std::string_view PPKey_GuideInfoDic = "PPKey_GuideInfoDic";
inline constexpr std::string_view PPKey_LastEarningCycleTime = "PPKey_LastEarningCycleTime";
inline constexpr std::string_view PPKey_GrandTotalEarning = "PPKey_GrandTotalEarning";
inline constexpr std::string_view PPKey_LevelPassCount = "PPKey_LevelPassCount";
inline constexpr std::string_view PPKey_LevelPassTime = "PPKey_LevelPassTime";
inline constexpr std::string_view PPKey_TotalNormalKillEnemyCount = "PPKey_TotalNormalKillEnemyCount";
inline constexpr std::string_view PPKey_TotalHeadKillEnemyCount = "PPKey_TotalHeadKillEnemyCount";
inline constexpr std::string_view PPKey_TotalGetDiamondCount = "PPKey_TotalGetDiamondCount";
inline constexpr std::string_view PPKey_HasChangeLanguage = "PPKey_HasChangeLanguage";
inline constexpr std::string_view PPKey_CurrentLanguage = "PPKey_CurrentLanguage";
inline constexpr std::string_view PPKey_SelectedActorId = "PPKey_SelectedActorId";
inline constexpr std::string_view PPKey_TalentTrainingDic = "PPKey_TalentTrainingDic";
inline constexpr std::string_view PPKey_TalentStudyDic = "PPKey_TalentStudyDic";
inline constexpr std::string_view PPKey_QuestsDynamicInfoDic = "PPKey_QuestsDynamicInfoDic";
// The lower-case c after the prefix is part of the key. Writing it as "PPKey_CurrentItemUniqueId"
// gives a different string, although the neighbouring keys do use a capital there.
inline constexpr std::string_view PPKey_currentItemUniqueId = "PPKey_currentItemUniqueId";
inline constexpr std::string_view PPKey_ContinuousDeathTimes = "PPKey_ContinuousDeathTimes";
inline constexpr std::string_view PPKey_IsAutoScore = "PPKey_IsAutoScore";
inline constexpr std::string_view PPKey_UnlockedWeaponIds = "PPKey_UnlockedWeaponIds";
inline constexpr std::string_view PPKey_NewWeaponNoBattleIds = "PPKey_NewWeaponNoBattleIds";
inline constexpr std::string_view PPKey_NewUnlockWeaponIds = "PPKey_NewUnlockWeaponIds";
inline constexpr std::string_view PPKey_LastLevelEnemyCount = "PPKey_LastLevelEnemyCount";
// This key ends in Dict where the others of its kind end in Dic, so its text should be taken from
// the constant and not typed from memory.
inline constexpr std::string_view PPKey_CharacterInventorysDict = "PPKey_CharacterInventorysDict";
inline constexpr std::string_view PPKey_BattleSnapshot = "PPKey_BattleSnapshot";
inline constexpr std::string_view PPKey_WeaponLevelDic = "PPKey_WeaponLevelDic";
inline constexpr std::string_view PPKey_WeaponVideoSeenCountDic = "PPKey_WeaponVideoSeenCountDic";
inline constexpr std::string_view PPKey_SlotOwnedList = "PPKey_SlotOwnedList";
inline constexpr std::string_view PPKey_ChangedTouchFactor = "PPKey_ChangedTouchFactor";
inline constexpr std::string_view PPKey_TouchMoveFactor = "PPKey_TouchMoveFactor";
inline constexpr std::string_view PPKey_InfinityBigMapIndex = "PPKey_InfinityBigMapIndex";
inline constexpr std::string_view PPKey_CurrentSelectedSlotId = "PPKey_CurrentSelectedSlotId";
// AUTO is in capitals here and in the next key, but PPKey_IsAutoScore has Auto. The strings differ
// by case, so neither spelling can stand in for the other.
inline constexpr std::string_view PPKey_IsAUTOFire = "PPKey_IsAUTOFire";
inline constexpr std::string_view PPKey_HasChangedAUTOFire = "PPKey_HasChangedAUTOFire";
inline constexpr std::string_view PPKey_TrialWeaponShownTimes = "PPKey_TrialWeaponShownTimes";
inline constexpr std::string_view PPKey_RescueIdCountDic = "PPKey_RescueIdCountDic";
inline constexpr std::string_view PPKey_RescueIdRewardedDic = "PPKey_RescueIdRewardedDic";
inline constexpr std::string_view PPKey_SeenSurvivalTimes = "PPKey_SeenSurvivalTimes";
inline constexpr std::string_view PPKey_ShowDropItemTimes = "PPKey_ShowDropItemTimes";
inline constexpr std::string_view PPKey_HasShownCanUnlockWeaponIds = "PPKey_HasShownCanUnlockWeaponIds";
inline constexpr std::string_view PPKey_LoginTimes = "PPKey_LoginTimes";

// ---- Touch settings
inline constexpr std::string_view YawAngleRate = "YawAngleRate";
// The touch keys are unprefixed like the first profile keys. Both groups share one namespace, so a
// new key must differ from the names in both.
inline constexpr std::string_view PitchAngleRate = "PitchAngleRate";
inline constexpr std::string_view YawAngleRateScoping = "YawAngleRateScoping";
inline constexpr std::string_view PitchAngleRateScoping = "PitchAngleRateScoping";
inline constexpr std::string_view PitchAngleLimit = "PitchAngleLimit";
inline constexpr std::string_view IgnoreDeltaXOnDrag = "IgnoreDeltaXOnDrag";
inline constexpr std::string_view IgnoreDeltaYOnDrag = "IgnoreDeltaYOnDrag";
inline constexpr std::string_view FreePerspectiveX = "FreePerspectiveX";
inline constexpr std::string_view FreePerspectiveY = "FreePerspectiveY";

}  // namespace duskline::Texts
