#pragma once
// The player profile: process-wide fields kept in the preference store. `LoadUserData` fills every field once at
// start (after the static tables), `SaveUserData` writes every stored field and flushes once; other code changes
// the fields and then saves. Only keys whose text changed reach the file, so a save in battle stays cheap.
// Stored values are checked at load: an id the tables lack, an index outside its table, or a text that does not
// read takes its default, with a warning. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/BigMapInfo.h"
#include "game/data/DataEnums.h"
#include "game/data/ProfileRecords.h"

namespace duskline::UserData {

using IntMap = dusk::OrderedMap<int, int>;

// ---- Stored fields, in store order (keys are the PPKey constants of Texts)
inline bool IsPrivateAgree = false;
inline dusk::DateTime RegisterTime;  ///< Local time of the first start.
inline bool IsNewUser = true;        ///< Only on the calendar day of the first start.
inline dusk::DateTime LastLoginDate;
inline dusk::DateTime LastLoginRewardData;
inline int LoginRewardTimes = 0;
inline dusk::OrderedMap<int, GuideInfo> GuideInfoDic;  ///< Step id -> state, steps in table order.
inline double LastEarningCycleTime = 0;                ///< Local seconds since year 1: start of the idle cycle.
inline int GrandTotalEarning = 0;
inline bool IsNewRateShown = false;
inline int NewRatePanelShowTimes = 0;
inline IntMap LevelPassCountDic;  ///< Map id -> wins.
inline IntMap LevelPassTimeDic;   ///< Map id -> the longest won run, whole seconds.
inline int TotalNormalKillEnemyCount = 0;
inline int TotalHeadKillEnemyCount = 0;
inline int TotalGetDiamondCount = 0;
inline bool HasChangeLanguage = false;
inline int CurrentLanguage = 10;  ///< Device-language code: 6 or 40 simplified, 41 traditional Chinese, 10 English.
inline int CurrentSelectedWeaponId = 0;  ///< Not stored: the selected actor's weapon at load.
inline int SelectedActorId = 101;
inline int Coin = 0;
inline int Diamond = 0;
inline bool EnableVoice = true;        ///< Sound effects.
inline bool EnableShake = true;        ///< Vibration.
inline bool EnableSound = true;        ///< Music.
inline bool IsCenterCrosshair = true;  ///< Not stored: on at every start.
inline bool IsGDPRAgreed = false;
inline IntMap TalentLevelDic;                    ///< Training talent id -> level; every table talent present.
inline IntMap TalentStudyDic;                    ///< Study talent id -> level; every table talent present.
inline int TalentBuyTimes = 0;                   ///< Not stored: the sum of the training levels.
inline bool AccumulativeBattleTimeOver = false;  ///< Not stored.
inline float AccumulativeBattleTime = 0;         ///< s of battle in this process; not stored.
inline dusk::OrderedMap<int, QuestsDynamicInfo> QuestsDynamicInfoDic;
inline int currentItemUniqueId = 0;
inline int ContinuousDeathTimes = 0;
inline bool IsAutoScope = true;
inline std::vector<int> UnlockedWeaponIds;
inline std::vector<int> NewWeaponNoBattleIds;
inline std::vector<int> NewUnlockWeaponIds;  ///< Unlocked and not yet looked at.
inline int LastLevelEnemyCount = 100;
inline IntMap CharacterInventorys;  ///< Slot id -> weapon id.
inline IntMap WeaponLevelDic;       ///< Weapon id -> level index (0 = the first level record).
inline IntMap WeaponVideoSeenCountDic;
inline int AdditionalLevel = 0;  ///< The player level: raised by one per cleared sub-level.
inline std::vector<int> SlotOwnedList;
inline bool ChangedTouchFactor = false;
inline int TouchMoveFactor = 80;     ///< Hundredths.
inline int InfinityBigMapIndex = 0;  ///< The map the endless mode borrows; 0 = not chosen.
inline int CurrentSelectedSlotId = 0;
inline bool IsAUTOFire = false;  ///< Stored only once HasChangedAUTOFire.
inline bool HasChangedAUTOFire = false;
inline int TrialWeaponShownTimes = 0;
inline int RescueTotalLevel = 0;  ///< Not stored: the sum of the rescue levels.
inline IntMap RescueIdCountDic;   ///< Survivor id -> rescues.
inline dusk::OrderedMap<int, bool> RescueIdRewardedDic;
inline int SeenSurvivalTimes = 0;
inline int ShowDropItemTimes = 0;
inline std::vector<int> HasShownCanUnlockWeaponIds;
inline int LoginTimes = 0;  ///< Starts; counted and written by the load itself.

// ---- A pending video unlock of a slot; not stored
inline int videoUnlockSlotId = 0;
inline std::function<void()> videoUnlockSlotCallback;

// ---- Where the profile lives
/// Uses `store` from now on (not owned); nullptr goes back to the store of the engine's data folder.
void UseStore(dusk::PreferenceStore* store);
/// The store in use, opened on the engine's data folder on first use; nullptr when there is none.
dusk::PreferenceStore* Store();
/// Makes a due save, flushes and closes the store of the engine's data folder (at quit and before a restart);
/// opened again on use.
void CloseStore();
/// Reads the calendar from `clock` (not owned); nullptr goes back to the engine's clock.
void UseClock(const dusk::Clock* clock);
const dusk::Clock& Clock();
/// The device's language code; replaceable for tests.
inline std::function<int()> DeviceLanguageCode;

// ---- Load and save
void LoadUserData();
void SaveUserData();
/// Asks for a save by the end of the frame, so that the changes of one frame (a mass kill pays a coin for every
/// death) reach the store in one save. Any save meets the request; closing the store saves first when one is due.
void MarkSaveDue();
bool SaveDue();
/// Saves when a save is due.
void SaveIfDue();
/// Deletes every key, puts the endless map back to its table values, and loads the first-start profile.
void ClearUserData();
/// The start-up step after the battle services exist: the quest set-up.
void Start();
/// Tutorial state from the store against the compiled-in steps (part of the load).
void LoadGuideInfoDic();

// ---- Language
GameLanguage ConvertLanguage(int code);
/// Stores the choice of a device-language code and saves; the caller restarts.
void ChangeLanguage(int code);

// ---- Weapons; none of these saves
int GetWeaponLevel(int weaponId);
/// True at or beyond the weapon's last level, and for a weapon without levels.
bool CheckWeaponMaxLevel(int weaponId, int compareLevel);
/// Raises the level index by `add`, capped at the last; nothing at or beyond the list's size or without levels.
void WeaponLevelUp(int weaponId, int add);
/// Level and money, or level and videos watched; false for other rules and weapons the table lacks.
bool CheckWeaponCanUnlock(int weaponId);
bool CheckWeaponCanUpgrade(int weaponId);
void UnlockWeapon(int weaponId, bool addToNew);
int GetWeaponVideoSeenCount(int weaponId);
void UpdateWeaponVideoSeenCount(int weaponId, int count);
void UpdateSelectedWeapon(int weaponId);
void UpdateSelectedActor(int actorId);
void AddTrialWeaponTimes();

// ---- Slots; a slot without a rule is never unlockable and unlocking it changes nothing
bool CheckSlotCanUnlock(int slotId);
void UnlockSlot(int slotId, std::function<void()> callback = {});
/// Owns the slot and unlocks its default weapon (no unlock event, no new-weapon lists); logs the item.
void AddSlot(int slotId, const std::string& method);
void TryVideoUnlockSlot(int slotId, std::function<void()> callback);
void SetCurrentUsedSlotId(int slotId);

// ---- Survivors
int GetRescueLevel(int id, int& progress);
void AddSurvivalRescue(int id);
bool HasUnreceivedReward(int id);
void SetRescueRewarded(int id);

// ---- Talents: both save, then rebuild the battle's talent record
void AddNewTalent(int id);
void AddNewStudyTalent(int id);

// ---- Progress
/// Records a won map (null: none) and reports the map quests.
void PassBigMap(const BigMapInfo* mapInfo);
void AddAdditionalLevel();
void AddAccumulativeBattleTime(float seconds);
void RefreshDailyData();

}  // namespace duskline::UserData
