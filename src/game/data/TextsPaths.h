/*
 * Gives the game one shared spelling for the strings it uses to load assets, to tag video
 * placements and to name analytics events. Callers read the constants directly. The one relation
 * inside the header is between the placement tags and two lookup tables: a tag is the first member
 * of a pair, and the second member is the text or scene code that goes with it. The tables are
 * fixed-size arrays without a find method, so a reader has to compare tags row by row. When a row
 * is added, the array size must change with it.
 */
#pragma once
// Resource and sound paths (exact case, as the files are named), the spawn-point tag, rewarded-video placements
// and analytics event names. A path ending in "/" is a folder to which the caller appends a name or an id.

#include <array>
#include <string_view>
#include <utility>

namespace duskline::Texts {

// ---- Resources
inline constexpr std::string_view AvatarPath = "Avatars/";
// The trailing slash lets a name be appended directly. Two string_views cannot be joined with +,
// so a caller has to build a std::string first, for example from WeaponPath, and then append the
// name to it.
inline constexpr std::string_view WeaponPath = "Weapons/";
// A complete path without a trailing slash, so nothing is to be appended. Like the other asset
// paths here it has no file extension.
inline constexpr std::string_view EnablePersonalizedImg = "UIAssets/setting_on";
inline constexpr std::string_view DisenablePersonalizedImg = "UIAssets/setting_off";
inline constexpr std::string_view GrayUIMatPath = "UIPrefab/UIGray";
// The spelling "dimond_icon" is that of the asset, so correcting it here alone would make the path
// point at nothing.
inline constexpr std::string_view MoneyDiamondPath = "UIAssets/Main/dimond_icon";
inline constexpr std::string_view MoneyCoinPath = "UIAssets/NewUI/MainMenu/home_currency1";
inline constexpr std::string_view WeaponIconDirPath = "UIAssets/WeaponIcons/";
// The numbers at the end stand for size in this pair: _01 is the small splash and _02 the big one.
// They are not interchangeable variants like the entries of HeadShotPaths.
inline constexpr std::string_view WaterSprayPathSmall = "Effects/VurEzaz/Zombie/effects_Splash_01";
inline constexpr std::string_view WaterSprayPathBig = "Effects/VurEzaz/Zombie/effects_Splash_02";
// The ripples follow the same numbering as the splashes, with _01 for small and _02 for big, so
// the two effects can be matched by size.
inline constexpr std::string_view WaterRipplePathSmall = "Effects/VurEzaz/Zombie/effects_Ripple_01";
inline constexpr std::string_view WaterRipplePathBig = "Effects/VurEzaz/Zombie/effects_Ripple_02";
inline constexpr std::string_view PropWeaponPath = "Props/Weapons/";
// This is the beginning of a file name, not a folder, which is why it has no slash. Placed after
// PropWeaponPath it gives "Props/Weapons/Prop_WP_", and the rest of the name must follow without a
// separator.
inline constexpr std::string_view PropWeaponPrefix = "Prop_WP_";
inline constexpr std::string_view TransparentMaterialPath = "Avatars/TransparentMat";
// The path names one particular material, including the number in "Skill_1087". That number is
// fixed text here and is not filled in by a caller.
inline constexpr std::string_view FrozenMaterialPath = "Effects/VurEzaz/Textures/wenli/Materials/Skill_1087";
inline constexpr std::string_view HologramMaterialPath = "Effects/VurEzaz/Textures/wenli/Materials/Hologram";
inline constexpr std::string_view GrenadeTipsPath = "Effects/VurEzaz/common/effects_GrenadeTips";
inline constexpr std::string_view SniperModeBulletCameraPath = "ScenePrefabs/SniperModeBulletCamera";
inline constexpr std::string_view SurvivalCagePath = "Effects/Temp/effects_cage";
inline constexpr std::string_view SurvivalFeaturePath = "Effects/Temp/effects_survival_feature";
inline constexpr std::string_view SurvivalHeadTipPath = "Effects/Temp/SurvivalHeadTip";
inline constexpr std::string_view EnemySpawnEffectPath = "Effects/VurEzaz/Zombie/effects_Drill_01";
inline constexpr std::string_view SurvivalHpPath = "UIPrefab/SurvivalHp";
// Another folder path, apart from PropWeaponPath: the two lead to different directories, so a name
// that exists under one need not exist under the other.
inline constexpr std::string_view WeaponDropModelPath = "WeaponDropModel/";
// Variants of one effect. Indexes run from 0 to 2 while the file names count from 01, so
// HeadShotPaths[0] ends in _01 and HeadShotPaths[2] in _03. A random pick should take its bound
// from size(), because operator[] does not check the index.
inline constexpr std::array<std::string_view, 3> HeadShotPaths = {"Effects/VurEzaz/Zombie/effects_HeadShot_01",
                                                                  "Effects/VurEzaz/Zombie/effects_HeadShot_02",
                                                                  "Effects/VurEzaz/Zombie/effects_HeadShot_03"};
// A tag to compare with, not a path, so it must not be passed to code that loads assets. It has to
// equal the tag set on the spawn points in the scenes, letter for letter.
inline constexpr std::string_view TagPlayerSpawnPoint = "PlayerSpawnPoint";

// ---- Sounds
inline constexpr std::string_view SoundPathMenuBGM = "Audio/MunesceneBGM";
// Sound names mix lower case, capitals and underscores without one pattern, as "coin",
// "BossWarning" and "Area_Clear" show. A new path has to be copied from the asset and cannot be
// derived from the constant's name.
inline constexpr std::string_view SoundPathCoin = "Audio/coin";
inline constexpr std::string_view SoundPathWin = "Audio/win";
inline constexpr std::string_view SoundPathFailed = "Audio/failed";
inline constexpr std::string_view SoundPathBtnNormal = "Audio/UI_Button_Tap";
inline constexpr std::string_view SoundPathBtnMenuClose = "Audio/UI_mune_close";
inline constexpr std::string_view SoundPathAreaClear = "Audio/Area_Clear";
inline constexpr std::string_view SoundPathOptionsSelect = "Audio/UI_Options_select";
inline constexpr std::string_view SoundPathBossWarning = "Audio/BossWarning";
inline constexpr std::string_view SoundPathWeaponLevelUp = "Audio/weaponlevelup";
inline constexpr std::string_view SoundPathWeaponStarUp = "Audio/StarUp";
// Eight variants, with valid indexes 0 to 7. The file number is the index plus one, padded to two
// digits: index 0 gives ZombieSound_01 and index 7 gives ZombieSound_08. Adding a sound means
// raising the array size too. With the size raised but no path added, the last element would be an
// empty view.
inline constexpr std::array<std::string_view, 8> SoundPathsZombie = {
    "Audio/Zombie/ZombieSound_01", "Audio/Zombie/ZombieSound_02", "Audio/Zombie/ZombieSound_03",
    "Audio/Zombie/ZombieSound_04", "Audio/Zombie/ZombieSound_05", "Audio/Zombie/ZombieSound_06",
    "Audio/Zombie/ZombieSound_07", "Audio/Zombie/ZombieSound_08"};

// ---- Rewarded-video placements
inline constexpr std::string_view VideoParameterContinueGame = "VideoContinueGame";
// The text drops the word Parameter that the constant's name has. Code that meets the raw tag, for
// instance in a log, should search for "VideoGetMultiplicityEarning".
inline constexpr std::string_view VideoParameterGetMultiplicityEarning = "VideoGetMultiplicityEarning";
inline constexpr std::string_view VideoWinDoubleReward = "VideoWinDoubleReward";
inline constexpr std::string_view VideoQuestDoubleReward = "VideoQuestDoubleReward";
inline constexpr std::string_view VideoSuperFire = "VideoSuperFire";
inline constexpr std::string_view VideoUnlockSlot = "VideoUnlockSlot";
// From here to VideoParameterTrialWeaponPanel the text keeps the word Parameter, unlike the tags
// before and after. The tables below use the constants as their first members, so the tag text is
// written in one place and cannot drift apart from them.
inline constexpr std::string_view VideoParameterADUnlockWeapon = "VideoParameterADUnlockWeapon";
// This tag and VideoParameterTrialWeaponPanel share one position text in VideoPositionTypes but
// have the scene codes "15" and "17". Only the tag or the scene code tells the two apart.
inline constexpr std::string_view VideoParameterTrialWeapon = "VideoParameterTrialWeapon";
inline constexpr std::string_view VideoParameterUpgradeWeapon = "VideoParameterUpgradeWeapon";
inline constexpr std::string_view VideoParameterTrialWeaponPanel = "VideoParameterTrialWeaponPanel";
// This placement and the two after it have no row in VideoPositionTypes or VideoPositionScenes.
// Code that searches the tables must therefore handle a tag that is not found. Ten of the thirteen
// tags are listed.
inline constexpr std::string_view VideoParameterStartSpin = "VideoStartSpin";
inline constexpr std::string_view VideoParameterCollectionDiamondStartSpin = "VideoCollectionDiamondStartSpin";
inline constexpr std::string_view VideoParameterRandomReward = "VideoRandomReward";

/// A placement tag and the text the analytics and the video show carry for it; a tag not listed has "未知".
using VideoPosition = std::pair<std::string_view, std::string_view>;
/// Analytics position type of each placement.
inline constexpr std::array<VideoPosition, 10> VideoPositionTypes = {{
    {VideoParameterContinueGame, "复活"},
    {VideoParameterGetMultiplicityEarning, "多倍奖励"},
    {VideoWinDoubleReward, "多倍奖励"},
    {VideoQuestDoubleReward, "多倍奖励"},
    {VideoSuperFire, "大招"},
    {VideoUnlockSlot, "解锁枪械槽"},
    {VideoParameterADUnlockWeapon, "解锁武器"},
    {VideoParameterTrialWeapon, "武器试用"},
    {VideoParameterUpgradeWeapon, "武器直升五级"},
    {VideoParameterTrialWeaponPanel, "武器试用"},
}};
/// Scene code each placement's video is shown with.
inline constexpr std::array<VideoPosition, 10> VideoPositionScenes = {{
    {VideoParameterContinueGame, "1"},
    {VideoParameterGetMultiplicityEarning, "2"},
    {VideoWinDoubleReward, "6"},
    {VideoQuestDoubleReward, "8"},
    {VideoSuperFire, "10"},
    {VideoUnlockSlot, "13"},
    {VideoParameterADUnlockWeapon, "14"},
    {VideoParameterTrialWeapon, "15"},
    {VideoParameterUpgradeWeapon, "16"},
    {VideoParameterTrialWeaponPanel, "17"},
}};

// ---- Analytics event names
inline constexpr std::string_view StatisticsEventQuitGameNewUer = "QuitGameNewUser";
// The constant's name ends in OldUer, but the text sent is "QuitGameOldUser". Analytics data has
// to be searched by the text, not by the C++ name.
inline constexpr std::string_view StatisticsEventQuitGameOldUer = "QuitGameOldUser";
// Events that are split by kind of user have one constant per kind, with NewUser or OldUser at the
// end of the text. The caller chooses between them, as nothing here does.
inline constexpr std::string_view StatisticsEventLoginNewUser = "LoginNewUser";
inline constexpr std::string_view StatisticsEventLoginOldUser = "LoginOldUser";
inline constexpr std::string_view StatisticsEventOnMainMenuShow = "OnMainMenuShow";
inline constexpr std::string_view StatisticsEventOnSettingMenuShow = "OnSettingMenuShow";
inline constexpr std::string_view StatisticsEventOnFailed = "OnFailed";
inline constexpr std::string_view StatisticsEventOnSucceed = "OnSucceed";
inline constexpr std::string_view StatisticsEventOnQuitBattle = "OnQuitBattle";
inline constexpr std::string_view StatisticsEventContinueGame = "ContinueGame";
// The suffix Succeed marks a separate event beside the one without it. Reports that compare the
// two depend on both texts staying as they are.
inline constexpr std::string_view StatisticsEventContinueGameSucceed = "ContinueGameSucceed";
inline constexpr std::string_view StatisticsEventSoundState = "SoundState";
inline constexpr std::string_view StatisticsEventVoiceState = "VoiceState";
inline constexpr std::string_view StatisticsEventShakeState = "ShakeState";
inline constexpr std::string_view StatisticsEventStartSpinVideo = "StartSpinVideo";
inline constexpr std::string_view StatisticsEventStartSpinVideoSucceed = "StartSpinVideoSucceed";
inline constexpr std::string_view StatisticsEventCollectionDiamondStartSpinVideo = "CollectionDiamondStartSpinVideo";
// The literal stands on its own line only because of its length. It is a single string, the text
// of the event above plus "Succeed".
inline constexpr std::string_view StatisticsEventCollectionDiamondStartSpinVideoSucceed =
    "CollectionDiamondStartSpinVideoSucceed";
inline constexpr std::string_view StatisticsEventSpinPanelShow = "SpinPanelShow";
inline constexpr std::string_view StatisticsEventUnlockWeapon = "UnlockWeapon";
inline constexpr std::string_view StatisticsEventUpgradeWeaponLevel = "UpgradeWeaponLevel";
inline constexpr std::string_view StatisticsEventShowRatePanel = "ShowRatePanel";
inline constexpr std::string_view StatisticsEventRateNo = "RateNo";
inline constexpr std::string_view StatisticsEventRateYesStepOne = "RateYesStepOne";
inline constexpr std::string_view StatisticsEventRateYesStepTwo = "RateYesStepTwo";
inline constexpr std::string_view StatisticsEventShowMultiplicityEarningPanel = "ShowMultiplicityEarningPanel";
inline constexpr std::string_view StatisticsEventGetMultiplicityEarningVideo = "GetMultiplicityEarningVideo";
inline constexpr std::string_view StatisticsEventGetMultiplicityEarningVideoSucceed =
    "GetMultiplicityEarningVideoSucceed";
// Here begins a regular block of six events, each with three constants: the bare name, the name
// plus NewUser and the name plus OldUser. For this one they are "ButtonRewardedVideo",
// "ButtonRewardedVideoNewUser" and "ButtonRewardedVideoOldUser". A new event in the block needs
// all three to keep the pattern.
inline constexpr std::string_view StatisticsEventButtonRewardedVideo = "ButtonRewardedVideo";
inline constexpr std::string_view StatisticsEventButtonRewardedVideoNewUser = "ButtonRewardedVideoNewUser";
inline constexpr std::string_view StatisticsEventButtonRewardedVideoOldUser = "ButtonRewardedVideoOldUser";
inline constexpr std::string_view StatisticsEventRequestRewardedVideo = "RequestRewardedVideo";
inline constexpr std::string_view StatisticsEventRequestRewardedVideoNewUser = "RequestRewardedVideoNewUser";
inline constexpr std::string_view StatisticsEventRequestRewardedVideoOldUser = "RequestRewardedVideoOldUser";
// The bare name of this event is also the beginning of the Succeed, Clicked and Failed names
// below. A filter by prefix "RewardedVideo" would therefore count those as well, so events should
// be matched by the full text.
inline constexpr std::string_view StatisticsEventRewardedVideo = "RewardedVideo";
inline constexpr std::string_view StatisticsEventRewardedVideoNewUser = "RewardedVideoNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoOldUser = "RewardedVideoOldUser";
inline constexpr std::string_view StatisticsEventRewardedVideoSucceed = "RewardedVideoSucceed";
inline constexpr std::string_view StatisticsEventRewardedVideoSucceedNewUser = "RewardedVideoSucceedNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoSucceedOldUser = "RewardedVideoSucceedOldUser";
inline constexpr std::string_view StatisticsEventRewardedVideoClicked = "RewardedVideoClicked";
inline constexpr std::string_view StatisticsEventRewardedVideoClickedNewUser = "RewardedVideoClickedNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoClickedOldUser = "RewardedVideoClickedOldUser";
inline constexpr std::string_view StatisticsEventRewardedVideoFailed = "RewardedVideoFailed";
inline constexpr std::string_view StatisticsEventRewardedVideoFailedNewUser = "RewardedVideoFailedNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoFailedOldUser = "RewardedVideoFailedOldUser";
// The texts from here to StatisticsEventGuideFinish keep the word Event in front, as in
// "EventShowCommentPanel". The other event texts leave it out, so a report on these five has to
// include it.
inline constexpr std::string_view StatisticsEventShowCommentPanel = "EventShowCommentPanel";
inline constexpr std::string_view StatisticsEventCommentNo = "EventCommentNo";
inline constexpr std::string_view StatisticsEventCommentYesStepOne = "EventCommentYesStepOne";
inline constexpr std::string_view StatisticsEventCommentYesStepTwo = "EventCommentYesStepTwo";
inline constexpr std::string_view StatisticsEventGuideFinish = "EventGuideFinish";
inline constexpr std::string_view StatisticsEventGetRandomRewardVideo = "GetRandomRewardVideo";
inline constexpr std::string_view StatisticsEventGetRandomRewardVideoSucceed = "GetRandomRewardVideoSucceed";
inline constexpr std::string_view StatisticsEventOnlineTime = "OnlineTime";
// This event has no NewUser and OldUser forms, unlike the rewarded-video block above, so its count
// cannot be split by kind of user from the name.
inline constexpr std::string_view StatisticsEventRewardedVideoRetrySucceed = "RewardedVideoRetrySucceed";
// The event text "WinDoubleReward" is not the placement tag "VideoWinDoubleReward". The two belong
// to different lists, and using one for the other would report an unknown name or miss the table
// rows.
inline constexpr std::string_view StatisticsEventVideoWinDoubleReward = "WinDoubleReward";
inline constexpr std::string_view StatisticsEventVideoWinDoubleRewardSucceed = "WinDoubleRewardSucceed";
// The event says Quests while the placement tag VideoQuestDoubleReward says Quest. Neither string
// can be made from the other by adding or removing the word Video.
inline constexpr std::string_view StatisticsEventVideoQuestsReward = "QuestsDoubleReward";
inline constexpr std::string_view StatisticsEventVideoQuestsRewardSucceed = "QuestsDoubleRewardSucceed";
inline constexpr std::string_view StatisticsEventSuperFireVideo = "SuperFire";
inline constexpr std::string_view StatisticsEventSuperFireVideoSucceed = "SuperFireSucceed";
// Three different events share this beginning: "UnlockSlot", "UnlockSlotVideo" and
// "UnlockSlotVideoSucceed". The bare one has no mention of a video, so it should not be merged
// with the other two.
inline constexpr std::string_view StatisticsEventUnlockSlot = "UnlockSlot";
inline constexpr std::string_view StatisticsEventUnlockSlotVideo = "UnlockSlotVideo";
inline constexpr std::string_view StatisticsEventUnlockSlotVideoSucceed = "UnlockSlotVideoSucceed";
inline constexpr std::string_view StatisticsEventClickADUnlockWeapon = "ClickADUnlockWeapon";
inline constexpr std::string_view StatisticsEventClickADUnlockWeaponSucceed = "ClickADUnlockWeaponSucceed";
inline constexpr std::string_view StatisticsEventUpdateWeaponVideoSeen = "UpdateWeaponVideoSeen";
inline constexpr std::string_view StatisticsEventClickTrialWeaponVideo = "ClickTrialWeaponVideo";
inline constexpr std::string_view StatisticsEventClickTrialWeaponVideoSucceed = "ClickTrialWeaponVideoSucceed";
inline constexpr std::string_view StatisticsEventUpgradeWeaponVideo = "UpgradeWeaponVideo";
inline constexpr std::string_view StatisticsEventUpgradeWeaponVideoSucceed = "UpgradeWeaponVideoSucceed";
inline constexpr std::string_view StatisticsEventShowTrialWeapon = "ShowTrialWeapon";
inline constexpr std::string_view StatisticsEventTrialWeaponPanelVideo = "TrialWeaponPanelVideo";
inline constexpr std::string_view StatisticsEventTrialWeaponPanelVideoSucceed = "TrialWeaponPanelVideoSucceed";

// Carriers, special enemies and air drops.
inline constexpr std::string_view BalloonAnimatorPath = "Avatars/Animator/Zombies_fly_5.0";
// The ".0" at the end belongs to the asset name and is not an extension. Code that cuts a path at
// its last dot would turn this into "Zombies_propeller_5" and miss the asset.
inline constexpr std::string_view PropellerAnimatorPath = "Avatars/Animator/Zombies_propeller_5.0";
inline constexpr std::string_view BalloonBurstEffectPath = "Effects/VurEzaz/common/effects_balloon_01";
// The unit's number appears twice, first as the folder and then as the file: "Units/10001/10001".
// The other unit paths are built in the same way, so changing a number means changing both places.
inline constexpr std::string_view BalloonUnitPath = "Units/10001/10001";
inline constexpr std::string_view PropellerUnitPath = "Units/10006/10006";
inline constexpr std::string_view ZombieBombUnitPath = "Units/10002/10002";
// A second file in the folder of unit 10002, marked by the suffix _1. Only the file part differs
// from ZombieBombUnitPath.
inline constexpr std::string_view ZombieBombUnitPathOther = "Units/10002/10002_1";
inline constexpr std::string_view BuffTriggerPropPath = "Props/Prop_BuffTrigger";

}  // namespace duskline::Texts
