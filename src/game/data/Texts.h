/*
 * Holds the compile-time names that events go by, along with a small table of display names for
 * rewards, and gathers the key, path and string headers so that one include brings in all the text
 * constants. Each event constant is a view of a string literal, so it lasts as long as the program
 * and can be kept without copying. Views compare by characters, not by address, so equal text read
 * from data matches a constant. The reward table is separate from EnumName, which returns the
 * enumerator's own spelling and not a text for display.
 */
#pragma once
// The game's text constants. Event names: the value of each constant is its own name, so a name read from data or
// printed in a log is the constant itself.

#include <string_view>
#include <utility>

#include "game/data/RewardType.h"
#include "game/data/TextsKeys.h"
#include "game/data/TextsPaths.h"
#include "game/data/TextsStrings.h"

namespace duskline::Texts {

// ---- Event names of the bus (EventDispatcher)
inline constexpr std::string_view EventShowLoading = "EventShowLoading";
// The compiler does not check that the text repeats the constant's name. A slip compiles and
// yields a different event name, and a text copied from another line makes two constants stand for
// the same event.
inline constexpr std::string_view EventShowMessageBox = "EventShowMessageBox";
inline constexpr std::string_view EventShowVerifyMessageBox = "EventShowVerifyMessageBox";
// Diamonds and coins have an event name each, so code that cares about both has to name both.
inline constexpr std::string_view EventSpinRewardDiamond = "EventSpinRewardDiamond";
inline constexpr std::string_view EventSpinRewardCoin = "EventSpinRewardCoin";
inline constexpr std::string_view EventShakeUI = "EventShakeUI";
inline constexpr std::string_view EventSpawnUIDiamonds = "EventSpawnUIDiamonds";
inline constexpr std::string_view EventSpawnUIExpValues = "EventSpawnUIExpValues";
inline constexpr std::string_view EventOnAdditionalLevelChanged = "EventOnAdditionalLevelChanged";
inline constexpr std::string_view EventOnHeadShot = "EventOnHeadShot";
inline constexpr std::string_view EventOnHPLost = "EventOnHPLost";
inline constexpr std::string_view EventDoFire = "EventDoFire";
inline constexpr std::string_view EventShakeCamera = "EventShakeCamera";
inline constexpr std::string_view EventOnEnterAim = "EventOnEnterAim";
inline constexpr std::string_view EventOnExitAim = "EventOnExitAim";
inline constexpr std::string_view EventOnKill = "EventOnKill";
inline constexpr std::string_view EventShowCollectDailyEarnings = "EventShowCollectDailyEarnings";
inline constexpr std::string_view EventOnClickUFO = "EventOnClickUFO";
// Not the same name as EventShowLoading: the two differ in text, as does the matching Close name
// below.
inline constexpr std::string_view EventShowChangeScenesLoading = "EventShowChangeScenesLoading";
inline constexpr std::string_view EventCloseChangeScenesLoading = "EventCloseChangeScenesLoading";
inline constexpr std::string_view EventTouchJoystickRecenter = "EventTouchJoystickRecenter";
inline constexpr std::string_view EventRefreshWeaponData = "EventRefreshWeaponData";
inline constexpr std::string_view EventUpdateHP = "EventUpdateHP";
inline constexpr std::string_view EventOpenDoor = "EventOpenDoor";
inline constexpr std::string_view EventOnChangeBattleArea = "EventOnChangeBattleArea";
inline constexpr std::string_view EventOnCoinCountChange = "EventOnCoinCountChange";
// Bulllet has three l's in the constant and in the text, here and on the next line. Data or logs
// searched with the usual spelling will not match, and correcting only one side would separate the
// name from its value.
inline constexpr std::string_view EventStartReloadBulllet = "EventStartReloadBulllet";
inline constexpr std::string_view EventEndReloadBulllet = "EventEndReloadBulllet";
inline constexpr std::string_view EventOnUserLevelUp = "EventOnUserLevelUp";
inline constexpr std::string_view EventAddSelectRewardInfo = "EventAddSelectRewardInfo";
// Distinct from EventNewDayCome further down; despite the similar wording, neither text matches
// the other.
inline constexpr std::string_view EventOnlineNewDay = "EventOnlineNewDay";
inline constexpr std::string_view EventEnemyHighDamageWarning = "EventEnemyHighDamageWarning";
inline constexpr std::string_view EventEnemyNormalDamage = "EventEnemyNormalDamage";
inline constexpr std::string_view EventShowBossWarning = "EventShowBossWarning";
// The four aim-target names do not follow one pattern: the High name here contains Damage, while
// EventCloseHighEnemyAimTarget does not. Use the constants and do not build a name by inserting
// Close.
inline constexpr std::string_view EventHighDamageEnemyAimTarget = "EventHighDamageEnemyAimTarget";
inline constexpr std::string_view EventNormalEnemyAimTarget = "EventNormalEnemyAimTarget";
inline constexpr std::string_view EventCloseNormalEnemyAimTarget = "EventCloseNormalEnemyAimTarget";
inline constexpr std::string_view EventCloseHighEnemyAimTarget = "EventCloseHighEnemyAimTarget";
inline constexpr std::string_view EventLowHpAttackedWarning = "EventLowHpAttackedWarning";
// Another pair that cannot be derived: this name drops the word Attacked found in
// EventLowHpAttackedWarning.
inline constexpr std::string_view EventCancelLowHpWarning = "EventCancelLowHpWarning";
inline constexpr std::string_view EventOnExitBattle = "EventOnExitBattle";
inline constexpr std::string_view EventNewDayCome = "EventNewDayCome";
inline constexpr std::string_view EventUpdateDailyQuests = "EventUpdateDailyQuests";
// Several names share the stem EventUpdateQuests, so compare whole names; a prefix test would take
// the panel, item and finished events for one another.
inline constexpr std::string_view EventShowQuestsPanel = "EventShowQuestsPanel";
inline constexpr std::string_view EventUpdateQuestsPanel = "EventUpdateQuestsPanel";
inline constexpr std::string_view EventUpdateQuestsItem = "EventUpdateQuestsItem";
inline constexpr std::string_view EventUpdateQuestsHasFinished = "EventUpdateQuestsHasFinished";
// Spelled with two l's, unlike the Start and End reload names above.
inline constexpr std::string_view EventOnReticleReloadBullet = "EventOnReticleReloadBullet";
inline constexpr std::string_view EventUpdateRedDot = "EventUpdateRedDot";
inline constexpr std::string_view EventUpdateWeaponTrial = "EventUpdateWeaponTrial";
// Quest is singular in this pair, while the panel names above use Quests.
inline constexpr std::string_view EventOpenQuestRewardPanel = "EventOpenQuestRewardPanel";
inline constexpr std::string_view EventCloseQuestRewardPanel = "EventCloseQuestRewardPanel";
inline constexpr std::string_view EventUpdateScrollViewCurrentIndex = "EventUpdateScrollViewCurrentIndex";
inline constexpr std::string_view EventGrenadeWhiteScreen = "EventGrenadeWhiteScreen";
inline constexpr std::string_view EventOnWaveClear = "EventOnWaveClear";
inline constexpr std::string_view EventOnUpdateGrenade = "EventOnUpdateGrenade";
// The Enter and Exit names of this pair and the next differ only in that word, so a copied line is
// easily left with the wrong one.
inline constexpr std::string_view EventOnEnterPlayerBigHead = "EventOnEnterPlayerBigHead";
inline constexpr std::string_view EventOnExitPlayerBigHead = "EventOnExitPlayerBigHead";
inline constexpr std::string_view EventOnEnterPlayerActorScale = "EventOnEnterPlayerActorScale";
inline constexpr std::string_view EventOnExitPlayerActorScale = "EventOnExitPlayerActorScale";
inline constexpr std::string_view EventOnShowTipMessage = "EventOnShowTipMessage";
// The slot names are close in wording but separate in text: this one, EventUpdateBtnSlots,
// EventUpdateWeaponSlotInfo and EventUpdateSlotUsed.
inline constexpr std::string_view EventUpdateSlotInfoSelected = "EventUpdateSlotInfoSelected";
inline constexpr std::string_view EventShowUpgradeWeaponPanel = "EventShowUpgradeWeaponPanel";
inline constexpr std::string_view EventShowWeaponInfo = "EventShowWeaponInfo";
inline constexpr std::string_view EventOnSelectedWeaponToSlot = "EventOnSelectedWeaponToSlot";
inline constexpr std::string_view EventOnWeaponUnlock = "EventOnWeaponUnlock";
inline constexpr std::string_view EventUpdateVideoUnlockWeaponCount = "EventUpdateVideoUnlockWeaponCount";
inline constexpr std::string_view EventUpdateBtnSlots = "EventUpdateBtnSlots";
inline constexpr std::string_view EventUpdateWeaponSlotInfo = "EventUpdateWeaponSlotInfo";
// The tutorial's GuideEvent::UpgradeWeapon is an enumerator and not this text; changing one does
// not change the other.
inline constexpr std::string_view EventUpgradeWeapon = "EventUpgradeWeapon";
inline constexpr std::string_view EventShowWeaponUpgradeOverPanel = "EventShowWeaponUpgradeOverPanel";
inline constexpr std::string_view EventRecoverTempWeapon = "EventRecoverTempWeapon";
inline constexpr std::string_view EventRecoverSuperFireVideo = "EventRecoverSuperFireVideo";
inline constexpr std::string_view EventEquipSuperFire = "EventEquipSuperFire";
inline constexpr std::string_view EventEquipTempWeapon = "EventEquipTempWeapon";
inline constexpr std::string_view EventOnBuffTimerEnter = "EventOnBuffTimerEnter";
inline constexpr std::string_view EventOnBuffTimerExit = "EventOnBuffTimerExit";
inline constexpr std::string_view EventUpdateSlotUsed = "EventUpdateSlotUsed";
inline constexpr std::string_view EventShowBuffUIEffect = "EventShowBuffUIEffect";
inline constexpr std::string_view EventOnRescueSucceed = "EventOnRescueSucceed";
inline constexpr std::string_view EventOnRescueFailed = "EventOnRescueFailed";
inline constexpr std::string_view EventOnRescueLevelUp = "EventOnRescueLevelUp";
inline constexpr std::string_view EventShowSurvivalFeature = "EventShowSurvivalFeature";
inline constexpr std::string_view EventShowGroupWeaponList = "EventShowGroupWeaponList";
// ChangeBack in the next name is the only difference between the two, and both keep AD in
// capitals, which matters because the comparison is case-sensitive.
inline constexpr std::string_view EventChangeSuperFireADIcon = "EventChangeSuperFireADIcon";
inline constexpr std::string_view EventChangeBackSuperFireADIcon = "EventChangeBackSuperFireADIcon";
inline constexpr std::string_view EventForceTarget = "EventForceTarget";

// ---- Display names of reward kinds; kinds not listed have none.
inline constexpr std::pair<RewardType, std::string_view> RewardTypeNames[] = {
    {RewardType::Coin, "金币"}, {RewardType::Diamond, "钻石"}, {RewardType::Weapon, "武器"}};

}  // namespace duskline::Texts
