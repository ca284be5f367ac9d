// The profile save: every stored field under its key, then one flush. The store writes only keys whose value
// changed, so a save without a change writes nothing and two saves store identical texts.

#include "engine/base/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/PrefsJson.h"
#include "game/data/TextsKeys.h"
#include "game/data/UserData.h"
#include "game/data/UserDataStore.h"

namespace duskline::UserData {

namespace {

// Writes the profile fields to the preference store and manages the request for a later save.
// Callers either save directly or mark a save as due, and `SaveIfDue` then turns any number of
// requests into one save. The keys and text formats here have to match those of `LoadUserData`, or
// a field silently returns to its default. Clearing goes the other way: it empties the store and
// runs the load, so that memory and store start again together.
void SetBool(dusk::PreferenceStore& store, std::string_view key, bool value) { store.SetInt(key, value ? 1 : 0); }

// Lives in memory only; a request not met before the process ends is lost.
bool saveDue = false;

}  // namespace

void MarkSaveDue() { saveDue = true; }

bool SaveDue() { return saveDue; }

void SaveIfDue() {
  if (saveDue) SaveUserData();
}

void SaveUserData() {
  // Cleared before the store is checked, so a missing store does not leave the request due and log
  // the same error at each later `SaveIfDue`.
  saveDue = false;
  dusk::PreferenceStore* opened = Store();
  if (!opened) {
    dusk::log::Error("Profile: no preference store; the profile is not saved");
    return;
  }
  dusk::PreferenceStore& s = *opened;
  SetBool(s, Texts::PPKey_IsPrivateAgree, IsPrivateAgree);
  // Dates are stored as text, and `ParseDateText` has to be able to read back what `DateText`
  // writes.
  s.SetString(Texts::PPKey_RegisterTime, detail::DateText(RegisterTime));
  SetBool(s, Texts::PPKey_IsNewUser, IsNewUser);
  s.SetString(Texts::PPKey_LastLoginDate, detail::DateText(LastLoginDate));
  s.SetString(Texts::PPKey_LastLoginRewardData, detail::DateText(LastLoginRewardData));
  s.SetInt(Texts::PPKey_LoginRewardTimes, LoginRewardTimes);
  PrefsJson::SetObject(s, Texts::PPKey_GuideInfoDic, GuideInfoDic);
  // Goes through text because the load parses this key as text with `ParseDoubleText`.
  s.SetString(Texts::PPKey_LastEarningCycleTime, detail::DoubleText(LastEarningCycleTime));
  s.SetInt(Texts::PPKey_GrandTotalEarning, GrandTotalEarning);
  SetBool(s, Texts::IsNewRateShown, IsNewRateShown);
  s.SetInt(Texts::NewRatePanelShowTimes, NewRatePanelShowTimes);
  PrefsJson::SetObject(s, Texts::PPKey_LevelPassCount, LevelPassCountDic);
  PrefsJson::SetObject(s, Texts::PPKey_LevelPassTime, LevelPassTimeDic);
  s.SetInt(Texts::PPKey_TotalNormalKillEnemyCount, TotalNormalKillEnemyCount);
  s.SetInt(Texts::PPKey_TotalHeadKillEnemyCount, TotalHeadKillEnemyCount);
  s.SetInt(Texts::PPKey_TotalGetDiamondCount, TotalGetDiamondCount);
  SetBool(s, Texts::PPKey_HasChangeLanguage, HasChangeLanguage);
  // Written even when the device chose the language; the load ignores it as long as
  // `HasChangeLanguage` is false.
  s.SetInt(Texts::PPKey_CurrentLanguage, CurrentLanguage);
  // The actor is enough: the load takes the selected weapon from the actor's record.
  s.SetInt(Texts::PPKey_SelectedActorId, SelectedActorId);
  s.SetInt(Texts::CoinCount, Coin);
  s.SetInt(Texts::DiamondCount, Diamond);
  SetBool(s, Texts::IsEnableVoice, EnableVoice);
  SetBool(s, Texts::IsEnableShake, EnableShake);
  SetBool(s, Texts::IsEnableSound, EnableSound);
  SetBool(s, Texts::IsGDPRAgreed, IsGDPRAgreed);
  // The sum of these levels is not written, since the load computes it again.
  PrefsJson::SetObject(s, Texts::PPKey_TalentTrainingDic, TalentLevelDic);
  PrefsJson::SetObject(s, Texts::PPKey_TalentStudyDic, TalentStudyDic);
  PrefsJson::SetObject(s, Texts::PPKey_QuestsDynamicInfoDic, QuestsDynamicInfoDic);
  s.SetInt(Texts::PPKey_currentItemUniqueId, currentItemUniqueId);
  s.SetInt(Texts::PPKey_ContinuousDeathTimes, ContinuousDeathTimes);
  // The key's name differs from the field's; the load uses the same key, so both must change
  // together.
  SetBool(s, Texts::PPKey_IsAutoScore, IsAutoScope);
  PrefsJson::SetObject(s, Texts::PPKey_UnlockedWeaponIds, UnlockedWeaponIds);
  PrefsJson::SetObject(s, Texts::PPKey_NewWeaponNoBattleIds, NewWeaponNoBattleIds);
  PrefsJson::SetObject(s, Texts::PPKey_NewUnlockWeaponIds, NewUnlockWeaponIds);
  s.SetInt(Texts::PPKey_LastLevelEnemyCount, LastLevelEnemyCount);
  // An emptied inventory is stored as an empty map, which the load keeps, unlike an absent key,
  // which brings the default weapons back.
  PrefsJson::SetObject(s, Texts::PPKey_CharacterInventorysDict, CharacterInventorys);
  PrefsJson::SetObject(s, Texts::PPKey_WeaponLevelDic, WeaponLevelDic);
  PrefsJson::SetObject(s, Texts::PPKey_WeaponVideoSeenCountDic, WeaponVideoSeenCountDic);
  s.SetInt(Texts::AdditionalLevel, AdditionalLevel);
  PrefsJson::SetObject(s, Texts::PPKey_SlotOwnedList, SlotOwnedList);
  SetBool(s, Texts::PPKey_ChangedTouchFactor, ChangedTouchFactor);
  s.SetInt(Texts::PPKey_TouchMoveFactor, TouchMoveFactor);
  s.SetInt(Texts::PPKey_InfinityBigMapIndex, InfinityBigMapIndex);
  // Stored as it is; the load turns a selection of 3 or 4 into 0.
  s.SetInt(Texts::PPKey_CurrentSelectedSlotId, CurrentSelectedSlotId);
  // Until the player toggles it, automatic fire follows the default, which the remote configuration may change.
  if (HasChangedAUTOFire) SetBool(s, Texts::PPKey_IsAUTOFire, IsAUTOFire);
  // Written in either case, so the next load knows whether the setting belongs to the player.
  SetBool(s, Texts::PPKey_HasChangedAUTOFire, HasChangedAUTOFire);
  s.SetInt(Texts::PPKey_TrialWeaponShownTimes, TrialWeaponShownTimes);
  PrefsJson::SetObject(s, Texts::PPKey_RescueIdCountDic, RescueIdCountDic);
  PrefsJson::SetObject(s, Texts::PPKey_RescueIdRewardedDic, RescueIdRewardedDic);
  s.SetInt(Texts::PPKey_SeenSurvivalTimes, SeenSurvivalTimes);
  s.SetInt(Texts::PPKey_ShowDropItemTimes, ShowDropItemTimes);
  PrefsJson::SetObject(s, Texts::PPKey_HasShownCanUnlockWeaponIds, HasShownCanUnlockWeaponIds);
  // One flush after the last field, so that the values set above go out together. `LoginTimes` is
  // missing from the list because the load has already put it into the store.
  s.Flush();
}

// The order matters: keys first, then the map record, then the load, which would otherwise read
// the old values again.
void ClearUserData() {
  // Without a store nothing is deleted, and the load below logs the error and leaves the fields as
  // they were.
  if (dusk::PreferenceStore* store = Store()) store->DeleteAll();
  // The endless map borrows another map's record for the process; a cleared profile starts from the table's.
  GameDataManager::RestoreEndlessBigMap();
  // Puts the defaults in memory and counts this as start 1. The other fields get their keys back
  // only with the next save.
  LoadUserData();
}

// The flag has to be set along with the code, because the load ignores a stored code without it.
// The language in use by `GameDataManager` is not touched here; it changes when the load runs
// again after the restart.
void ChangeLanguage(int code) {
  CurrentLanguage = code;
  HasChangeLanguage = true;
  SaveUserData();
}

}  // namespace duskline::UserData
