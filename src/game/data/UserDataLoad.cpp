// The profile load: every field from the store with its default, stored values checked against the tables.

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "game/data/GameDataManager.h"
#include "game/data/PrefsJson.h"
#include "game/data/StaticDatas.h"
#include "game/data/TextsKeys.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserDataStore.h"

namespace duskline::UserData {

namespace {

using dusk::PreferenceStore;

// Turns the texts and numbers of the preference store into the process-wide profile fields,
// replacing what the static tables do not know. The small readers at the top map an absent or
// unreadable value to its default, and the group loaders use them for one area each, then check
// ids or add what the tables require. `LoadUserData` runs them in sequence after the static tables
// are filled and needs an open store. Some fields are not read but derived: the selected weapon
// comes from the actor, and the talent and rescue totals from the stored maps, so each map has to
// be assigned before its total is taken.
bool GetBool(const PreferenceStore& store, std::string_view key, bool fallback) {
  return store.GetInt(key, fallback ? 1 : 0) != 0;
}

dusk::DateTime GetDate(const PreferenceStore& store, std::string_view key, dusk::DateTime fallback) {
  // An absent key is the normal first start and stays silent; only a text that is present and does
  // not parse is worth a warning.
  if (!store.HasKey(key)) return fallback;
  std::string text = store.GetString(key);
  if (std::optional<dusk::DateTime> date = detail::ParseDateText(text)) return *date;
  dusk::log::Warning("Profile: {} holds \"{}\", not a date; using its default", key, text);
  return fallback;
}

/// A stored collection; the default (empty) when absent or unreadable, the latter with a warning.
template <typename T>
T GetCollection(const PreferenceStore& store, std::string_view key) {
  std::string error;
  // Absent and unreadable both come back without a value; only the error text tells them apart, so
  // it alone decides whether to warn.
  std::optional<T> value = PrefsJson::GetObject<T>(store, key, &error);
  if (!error.empty()) dusk::log::Warning("Profile: {} does not read ({}); using its default", key, error);
  return value ? std::move(*value) : T{};
}

/// A stored map of records whose entries may be null: the nulls are dropped.
template <typename V>
dusk::OrderedMap<int, V> GetRecordMap(const PreferenceStore& store, std::string_view key) {
  dusk::OrderedMap<int, V> out;
  // Reading the entries as optionals lets a stored null parse as an empty entry, so one null costs
  // only itself and not the whole map. The loop owns the temporary map, which is why its records
  // can be moved out.
  for (auto& [id, entry] : GetCollection<dusk::OrderedMap<int, std::optional<V>>>(store, key)) {
    if (entry)
      out.Set(id, std::move(*entry));
    else
      dusk::log::Warning("Profile: {} holds no record for {}; dropped", key, id);
  }
  return out;
}

// Appends the id only when the list lacks it, so the stored order is kept and repeated loads add
// no duplicates.
void AddMissing(std::vector<int>& list, int id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

int DeviceLanguage() {
  // The replaceable function wins when it is set; the host is asked only without it.
  if (DeviceLanguageCode) return DeviceLanguageCode();
  return static_cast<int>(dusk::Host::Create()->DeviceLanguage());
}

void LoadLanguage(PreferenceStore& store) {
  // Has to be read before the language itself, because it decides whether the stored code is
  // looked at.
  HasChangeLanguage = GetBool(store, Texts::PPKey_HasChangeLanguage, false);
  // A stored language counts only once the player chose one; until then the device decides.
  CurrentLanguage = HasChangeLanguage ? store.GetInt(Texts::PPKey_CurrentLanguage, DeviceLanguage()) : DeviceLanguage();
  // The table manager keeps its own copy of the code and the converted language, and both are set
  // here so that they agree with the profile. Code 41, for example, gives 41 and `CT`.
  GameDataManager::CurrentLanguage = CurrentLanguage;
  GameDataManager::GameLanguage = ConvertLanguage(CurrentLanguage);
}

void LoadSelectedActor(PreferenceStore& store) {
  SelectedActorId = store.GetInt(Texts::PPKey_SelectedActorId, StaticDatas::DefaultActorId);
  const ActorInfo* actor = GameDataManager::FindActorInfo(SelectedActorId);
  // The default actor is not looked up a second time: if it is the one missing, only the second
  // warning below applies.
  if (!actor && SelectedActorId != StaticDatas::DefaultActorId) {
    dusk::log::Warning("Profile: {} holds actor {}, which the actor table lacks; using {}",
                       Texts::PPKey_SelectedActorId, SelectedActorId, StaticDatas::DefaultActorId);
    SelectedActorId = StaticDatas::DefaultActorId;
    actor = GameDataManager::FindActorInfo(SelectedActorId);
  }
  if (!actor) dusk::log::Warning("Profile: the actor table lacks the default actor {}", SelectedActorId);
  // The weapon follows the actor that was finally chosen, so this comes after the fallback.
  // Without any actor record it is 0.
  CurrentSelectedWeaponId = actor ? actor->WeaponId : 0;
}

void LoadEarnings(PreferenceStore& store) {
  double now = Clock().Now().SecondsSinceYearOne();
  // Set before the key is read, so that an absent or unreadable time starts the idle cycle at this
  // moment instead of at zero, which would look like an idle time of many centuries.
  LastEarningCycleTime = now;
  if (store.HasKey(Texts::PPKey_LastEarningCycleTime)) {
    std::string text = store.GetString(Texts::PPKey_LastEarningCycleTime);
    if (std::optional<double> value = detail::ParseDoubleText(text))
      LastEarningCycleTime = *value;
    else
      dusk::log::Warning("Profile: {} holds \"{}\", not a number; the cycle starts now",
                         Texts::PPKey_LastEarningCycleTime, text);
  }
  GrandTotalEarning = store.GetInt(Texts::PPKey_GrandTotalEarning, 0);
}

void LoadTalents(PreferenceStore& store) {
  TalentLevelDic = GetCollection<IntMap>(store, Texts::PPKey_TalentTrainingDic);
  TalentBuyTimes = 0;
  // Recomputed from the stored levels, since the total has no key of its own. Levels 2, 0 and 3
  // give 5; the zero entries added next do not change it.
  for (const auto& [id, level] : TalentLevelDic) TalentBuyTimes += level;
  // A talent added to the table after the profile was saved enters at level 0. `RaiseTalent`
  // depends on this: it only raises a talent that already has an entry.
  for (const auto& [id, talent] : GameDataManager::TalentDic)
    if (!TalentLevelDic.Contains(id)) TalentLevelDic.Set(id, 0);
  TalentStudyDic = GetCollection<IntMap>(store, Texts::PPKey_TalentStudyDic);
  for (const auto& [id, talent] : GameDataManager::TalentStudyDic)
    if (!TalentStudyDic.Contains(id)) TalentStudyDic.Set(id, 0);
}

void LoadSlotsAndWeapons(PreferenceStore& store) {
  SlotOwnedList = GetCollection<std::vector<int>>(store, Texts::PPKey_SlotOwnedList);
  // The default slots are given only when nothing is owned, but the special slots are added to any
  // list, including one that was stored before.
  if (SlotOwnedList.empty())
    for (int slot : StaticDatas::DefaultSlotIds) AddMissing(SlotOwnedList, slot);
  for (const auto& [slot, weapon] : StaticDatas::DefualtSpecialSlotWeaponDic) AddMissing(SlotOwnedList, slot);

  UnlockedWeaponIds = GetCollection<std::vector<int>>(store, Texts::PPKey_UnlockedWeaponIds);
  // Runs after the slot list is complete, so that an owned slot with an entry in the default table
  // also has that weapon unlocked. A weapon already in the list is not added twice.
  for (int slot : SlotOwnedList)
    if (const int* weapon = StaticDatas::DefaultWeaponIdDic.Find(slot)) AddMissing(UnlockedWeaponIds, *weapon);
  WeaponLevelDic = GetCollection<IntMap>(store, Texts::PPKey_WeaponLevelDic);
  WeaponVideoSeenCountDic = GetCollection<IntMap>(store, Texts::PPKey_WeaponVideoSeenCountDic);

  NewWeaponNoBattleIds = GetCollection<std::vector<int>>(store, Texts::PPKey_NewWeaponNoBattleIds);
  NewUnlockWeaponIds = GetCollection<std::vector<int>>(store, Texts::PPKey_NewUnlockWeaponIds);
  HasShownCanUnlockWeaponIds = GetCollection<std::vector<int>>(store, Texts::PPKey_HasShownCanUnlockWeaponIds);
}

/// The slot's default weapon: of an ordinary slot, else of the special slot; 0 when it has none.
int SlotDefaultWeapon(int slot) {
  // The ordinary table is asked first, so it wins if a slot were in both.
  if (const int* weapon = StaticDatas::DefaultWeaponIdDic.Find(slot)) return *weapon;
  if (const int* weapon = StaticDatas::DefualtSpecialSlotWeaponDic.Find(slot)) return *weapon;
  return 0;
}

void LoadInventory(PreferenceStore& store) {
  // Absent or unreadable: every slot's default. A stored empty map stays empty.
  std::string error;
  // Read directly and not through `GetCollection`, which returns an empty map for an absent key
  // too and would hide the difference this function needs.
  std::optional<IntMap> stored = PrefsJson::GetObject<IntMap>(store, Texts::PPKey_CharacterInventorysDict, &error);
  if (!error.empty())
    dusk::log::Warning("Profile: {} does not read ({}); using its default", Texts::PPKey_CharacterInventorysDict,
                       error);
  if (!stored) {
    CharacterInventorys = StaticDatas::DefaultWeaponIdDic;
    return;
  }
  CharacterInventorys.clear();
  for (const auto& [slot, weapon] : *stored) {
    // Only the weapon id is checked. A slot whose weapon is unknown gets its default weapon, or no
    // entry at all when it has none, so later lookups do not meet the unknown id.
    if (GameDataManager::FindWeaponInfo(weapon)) {
      CharacterInventorys.Set(slot, weapon);
      continue;
    }
    int fallback = SlotDefaultWeapon(slot);
    dusk::log::Warning("Profile: slot {} holds weapon {}, which the weapon table lacks; {}", slot, weapon,
                       fallback ? "using the slot's default" : "the slot is emptied");
    if (fallback) CharacterInventorys.Set(slot, fallback);
  }
}

void LoadQuests(PreferenceStore& store) {
  QuestsDynamicInfoDic = GetRecordMap<QuestsDynamicInfo>(store, Texts::PPKey_QuestsDynamicInfoDic);
  // Ids to remove are collected first, so the map is not changed while it is being walked.
  std::vector<int> gone;
  for (auto& [id, quest] : QuestsDynamicInfoDic) {
    // The definition is a pointer into the quest table and is attached anew at each load; a quest
    // without one is removed below, so the remaining entries have been matched to the table.
    QuestsStaticData* const* definition = GameDataManager::QuestsStaticDataDic.Find(id);
    if (definition)
      quest.StaticData = *definition;
    else
      gone.push_back(id);
  }
  for (int id : gone) QuestsDynamicInfoDic.Erase(id);
}

void LoadRescues(PreferenceStore& store) {
  RescueTotalLevel = 0;
  // `GetRescueLevel` reads this global map and not a parameter, so it must be filled before the
  // loop. The progress it also returns is not needed for the total.
  RescueIdCountDic = GetCollection<IntMap>(store, Texts::PPKey_RescueIdCountDic);
  for (const auto& [id, count] : RescueIdCountDic) {
    int progress = 0;
    RescueTotalLevel += GetRescueLevel(id, progress);
  }
  RescueIdRewardedDic = GetCollection<dusk::OrderedMap<int, bool>>(store, Texts::PPKey_RescueIdRewardedDic);
}

}  // namespace

// Codes 6 and 40 give `CN`, 41 gives `CT`, and any other code, known or not, falls to `EN`.
GameLanguage ConvertLanguage(int code) {
  if (code == 6 || code == 40) return GameLanguage::CN;
  if (code == 41) return GameLanguage::CT;
  return GameLanguage::EN;
}

void LoadUserData() {
  PreferenceStore* opened = Store();
  // Without a store the fields keep the values they had; nothing is reset to a default on this
  // path.
  if (!opened) {
    dusk::log::Error("Profile: no preference store; the profile is not loaded");
    return;
  }
  PreferenceStore& store = *opened;
  // Taken once, so that the default registration time and the day comparison below use the same
  // moment, even around midnight.
  const dusk::DateTime now = detail::Now();
  // The default for both login dates is the start of the previous day, so a profile without them
  // does not appear to have logged in or been rewarded today.
  const dusk::DateTime yesterday = now.Midnight().AddDays(-1);

  IsPrivateAgree = GetBool(store, Texts::PPKey_IsPrivateAgree, false);
  IsNewUser = GetBool(store, Texts::PPKey_IsNewUser, true);
  RegisterTime = GetDate(store, Texts::PPKey_RegisterTime, now);
  // Compares calendar days, not elapsed hours: a first start at 23:59 is no longer new at 00:01.
  // On the very first start the registration time is `now`, so the flag stays true. The check only
  // ever clears the flag.
  if (IsNewUser && RegisterTime.DayNumber() != now.DayNumber()) IsNewUser = false;

  LoadLanguage(store);

  // Counted on from the stored count, which stays at the top of int rather than wrap.
  LoginTimes = std::min(store.GetInt(Texts::PPKey_LoginTimes, 0), std::numeric_limits<int32_t>::max() - 1) + 1;
  // Put into the store here because `SaveUserData` does not write it. A stored 4 becomes 5, and a
  // stored maximum gives the maximum again. No flush is requested at this point.
  store.SetInt(Texts::PPKey_LoginTimes, LoginTimes);

  LastLoginDate = GetDate(store, Texts::PPKey_LastLoginDate, yesterday);
  LastLoginRewardData = GetDate(store, Texts::PPKey_LastLoginRewardData, yesterday);
  LoginRewardTimes = store.GetInt(Texts::PPKey_LoginRewardTimes, 0);

  Coin = store.GetInt(Texts::CoinCount, 0);
  Diamond = store.GetInt(Texts::DiamondCount, 0);
  AdditionalLevel = store.GetInt(Texts::AdditionalLevel, 0);

  EnableVoice = GetBool(store, Texts::IsEnableVoice, true);
  EnableShake = GetBool(store, Texts::IsEnableShake, true);
  EnableSound = GetBool(store, Texts::IsEnableSound, true);
  IsCenterCrosshair = true;
  IsGDPRAgreed = GetBool(store, Texts::IsGDPRAgreed, false);

  LoadSelectedActor(store);
  LoadEarnings(store);
  IsNewRateShown = GetBool(store, Texts::IsNewRateShown, false);
  NewRatePanelShowTimes = store.GetInt(Texts::NewRatePanelShowTimes, 0);
  TotalNormalKillEnemyCount = store.GetInt(Texts::PPKey_TotalNormalKillEnemyCount, 0);
  TotalHeadKillEnemyCount = store.GetInt(Texts::PPKey_TotalHeadKillEnemyCount, 0);
  TotalGetDiamondCount = store.GetInt(Texts::PPKey_TotalGetDiamondCount, 0);
  ContinuousDeathTimes = store.GetInt(Texts::PPKey_ContinuousDeathTimes, 0);
  currentItemUniqueId = store.GetInt(Texts::PPKey_currentItemUniqueId, 0);

  IsAutoScope = GetBool(store, Texts::PPKey_IsAutoScore, StaticDatas::DefaultAUTOScope);
  LastLevelEnemyCount = store.GetInt(Texts::PPKey_LastLevelEnemyCount, StaticDatas::RandomRewardDefaultEnemyCount);
  InfinityBigMapIndex = store.GetInt(Texts::PPKey_InfinityBigMapIndex, 0);
  // With 20 maps, 0 to 19 pass and -1 or 20 becomes 0, which also means that no map is chosen.
  if (InfinityBigMapIndex < 0 || InfinityBigMapIndex >= static_cast<int>(GameDataManager::BigMapInfos.size())) {
    dusk::log::Warning("Profile: {} holds {}, outside the map table; not chosen", Texts::PPKey_InfinityBigMapIndex,
                       InfinityBigMapIndex);
    InfinityBigMapIndex = 0;
  }
  // The save writes this key only after the player has changed the setting, so for everyone else
  // it is normally absent and the current default applies.
  IsAUTOFire = GetBool(store, Texts::PPKey_IsAUTOFire, StaticDatas::DefaultAUTOFire);
  HasChangedAUTOFire = GetBool(store, Texts::PPKey_HasChangedAUTOFire, false);
  TrialWeaponShownTimes = store.GetInt(Texts::PPKey_TrialWeaponShownTimes, 0);
  CurrentSelectedSlotId = store.GetInt(Texts::PPKey_CurrentSelectedSlotId, 0);
  // Slots 3 and 4 are not kept as the selection across a load; the selection returns to slot 0.
  if (CurrentSelectedSlotId == 3 || CurrentSelectedSlotId == 4) CurrentSelectedSlotId = 0;

  LoadGuideInfoDic();
  LoadTalents(store);
  LevelPassCountDic = GetCollection<IntMap>(store, Texts::PPKey_LevelPassCount);
  LevelPassTimeDic = GetCollection<IntMap>(store, Texts::PPKey_LevelPassTime);
  LoadSlotsAndWeapons(store);
  LoadQuests(store);
  LoadInventory(store);
  ChangedTouchFactor = GetBool(store, Texts::PPKey_ChangedTouchFactor, false);
  TouchMoveFactor = store.GetInt(Texts::PPKey_TouchMoveFactor, StaticDatas::DefaultTouchMoveFactorInt);
  LoadRescues(store);
  SeenSurvivalTimes = store.GetInt(Texts::PPKey_SeenSurvivalTimes, 0);
  ShowDropItemTimes = store.GetInt(Texts::PPKey_ShowDropItemTimes, 0);

  // Process-only state starts again too: the load also runs after the profile was cleared.
  AccumulativeBattleTime = 0;
  AccumulativeBattleTimeOver = false;
  // A pending video unlock is dropped together with its callback, so that it cannot act on the
  // profile just loaded.
  videoUnlockSlotId = 0;
  videoUnlockSlotCallback = {};
}

// Merges the stored step states with the compiled-in steps, then works out the states of
// unfinished steps again. It opens the store itself and can run without one, which gives the same
// result as a first start.
void LoadGuideInfoDic() {
  const std::vector<GuideStaticData>& steps = StaticDatas::GuideStaticDatas;
  // A step without a predecessor (`PreId` of 0 or less) starts active, the others wait.
  auto fresh = [](const GuideStaticData& step) {
    return GuideInfo{step.Id, step.PreId <= 0 ? GuideState::Active : GuideState::Deactive, &step};
  };
  PreferenceStore* store = Store();
  GuideInfoDic = store ? GetRecordMap<GuideInfo>(*store, Texts::PPKey_GuideInfoDic) : decltype(GuideInfoDic){};
  // Fresh states already follow the predecessor rule and nothing is finished yet, so the repair
  // passes below can be skipped.
  if (GuideInfoDic.empty()) {
    for (const GuideStaticData& step : steps) GuideInfoDic.Set(step.Id, fresh(step));
    return;
  }
  // Stored entries get their pointer to the step, and steps the store does not know are added
  // fresh.
  for (const GuideStaticData& step : steps) {
    if (GuideInfo* entry = GuideInfoDic.Find(step.Id))
      entry->StaticData = &step;
    else
      GuideInfoDic.Set(step.Id, fresh(step));
  }
  // An entry still without a pointer belongs to a step that no longer exists. Removing these is
  // what makes the dereference in the next loop valid.
  std::vector<int> gone;
  for (const auto& [id, entry] : GuideInfoDic)
    if (!entry.StaticData) gone.push_back(id);
  for (int id : gone) GuideInfoDic.Erase(id);

  // Only a finished step survives a restart; the others follow from their predecessors.
  for (auto& [id, entry] : GuideInfoDic) {
    // With step 2 after 1 and 3 after 2, a stored "1 finished, 2 active, 3 waiting" gives the same
    // states again; if 2 were finished, 3 would become active. A step finished in this loop counts
    // for the steps visited after it.
    if (entry.GuideState == GuideState::Finished) continue;
    entry.GuideState = GuideState::Deactive;
    const GuideStaticData& step = *entry.StaticData;
    // A predecessor present in the map decides alone. A positive `PreId` that is not in the map
    // leaves the step inactive.
    if (const GuideInfo* before = GuideInfoDic.Find(step.PreId)) {
      if (before->GuideState == GuideState::Finished) entry.GuideState = GuideState::Active;
    } else if (step.PreId <= 0) {
      entry.GuideState = GuideState::Active;
    }
    // A step that would be active is finished at once when the step named by `ClosedByIdOnInit` is
    // already finished, so it is not shown again after a restart. A waiting step is left waiting.
    const GuideInfo* closer = GuideInfoDic.Find(step.ClosedByIdOnInit);
    if (entry.GuideState == GuideState::Active && closer && closer->GuideState == GuideState::Finished)
      entry.GuideState = GuideState::Finished;
  }
}

void Start() {
  // Does nothing while the link is empty, so the quest system has to fill it before this is
  // called.
  if (links.QuestsInit) links.QuestsInit();
}

}  // namespace duskline::UserData
