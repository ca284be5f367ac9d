/*
 * Defines plain records for talents, quests and tutorial steps, together with the enums that their
 * fields use. Each record's static Describe pairs column names with members for the schema, so a
 * new member needs an entry there as well as its declaration. Records refer to one another by
 * integer id rather than by pointer. The member initialisers give the values a record has before
 * anything is read into it.
 */
#pragma once
// Table records that the menus read: talents ("Datas/TalentInfo") and quest definitions ("Datas/QuestsStaticData").

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Schema.h"
#include "game/data/BuffData.h"
#include "game/data/DataEnums.h"
#include "game/data/RescueInfo.h"

namespace duskline {

// The talent type decides which of two indexes GameDataManager files the record under, and which
// level UnLockLevel is compared with.
struct TalentInfo {
  // The namespace is spelled out because the member has the same name as its type and hides it
  // inside the struct.
  duskline::TalentType TalentType = duskline::TalentType::Training;
  int Id = 0;
  std::string Name;
  std::string Desc;
  std::string DescNoAdd;
  std::string Icon;
  duskline::BuffType BuffType = duskline::BuffType::None;  ///< Study effect kind.
  int Count = 0;                                           ///< Study amount: throwables, or a buff id.
  float GrowPercent = 0.0f;
  int MaxLevel = 0;
  int UnLockLevel = 0;  ///< Training: training level; study: total rescue level.

  static void Describe(dusk::Schema<TalentInfo>& s) {
    // The column names are separate strings, so renaming a member does not rename its column. The
    // spelling, including the capital L in UnLockLevel, has to match the table.
    s.Field("TalentType", &TalentInfo::TalentType)
        .Field("Id", &TalentInfo::Id)
        .Field("Name", &TalentInfo::Name)
        .Field("Desc", &TalentInfo::Desc)
        .Field("DescNoAdd", &TalentInfo::DescNoAdd)
        .Field("Icon", &TalentInfo::Icon)
        .Field("BuffType", &TalentInfo::BuffType)
        .Field("Count", &TalentInfo::Count)
        .Field("GrowPercent", &TalentInfo::GrowPercent)
        .Field("MaxLevel", &TalentInfo::MaxLevel)
        .Field("UnLockLevel", &TalentInfo::UnLockLevel);
  }
};

/// A quest's goal.
enum class CompleteType {
  // The values are written out, so adding a goal in between does not renumber the others.
  NormalKill = 0,
  HeadKill = 1,
  GetCoin = 2,
  GetDiamond = 3,
  PayCoin = 4,
  PayDiamond = 5,
  QuestsCompleted = 6,
  PassScene = 7,
  PassWave = 8,
  PassWeapon = 9,
  PassTimer = 10
};

// GameDataManager keeps these in one vector and indexes them by Id. The profile's quest records
// point at them through StaticData, which is reset when the table is cleared.
struct QuestsStaticData {
  int Id = 0;
  std::string DescTip;
  std::string DescTipColor;
  std::string Desc;
  duskline::AcceptType AcceptType = duskline::AcceptType::Default;
  duskline::CompleteType CompleteType = duskline::CompleteType::NormalKill;
  int CompleteCount = 0;
  int CompleteParam1 = 0;  ///< -1: any.
  int CompleteParam2 = 0;  ///< -1: any.
  // Optional, so that a list that was not given can be told from an empty one.
  std::optional<std::vector<int>> CompleteParams;
  std::optional<std::vector<int>> OpenOtherIds;
  std::vector<QuestRewardInfo> Rewards;
  int ActiveSceneId = -1;
  int ActiveCount = 0;  ///< Negative: repeatable.

  static void Describe(dusk::Schema<QuestsStaticData>& s) {
    using Q = QuestsStaticData;
    // Several neighbours share a type, such as the three description strings and the two
    // CompleteParam numbers. Swapping their members here would still compile and would fill the
    // wrong fields.
    s.Field("Id", &Q::Id)
        .Field("DescTip", &Q::DescTip)
        .Field("DescTipColor", &Q::DescTipColor)
        .Field("Desc", &Q::Desc)
        .Field("AcceptType", &Q::AcceptType)
        .Field("CompleteType", &Q::CompleteType)
        .Field("CompleteCount", &Q::CompleteCount)
        .Field("CompleteParam1", &Q::CompleteParam1)
        .Field("CompleteParam2", &Q::CompleteParam2)
        .Field("CompleteParams", &Q::CompleteParams)
        .Field("OpenOtherIds", &Q::OpenOtherIds)
        .Field("Rewards", &Q::Rewards)
        .Field("ActiveSceneId", &Q::ActiveSceneId)
        .Field("ActiveCount", &Q::ActiveCount);
  }
};

/// Tutorial triggers and completions, reported to the tutorial by the screens, the HUD and the battle.
enum class GuideEvent {
  // One enum serves both the trigger and the completion of a step. AtOnce, the zero value, is the
  // default for both.
  AtOnce = 0,
  UpdateMainMenu = 1,
  OnClickPlay = 2,
  StartPlay = 3,
  EnterFire = 4,
  EnemyWarning = 5,
  ShowTalentPanel = 6,
  ShowTalentPanelForStudy = 7,
  OnClickSuperFire = 8,
  OnShopInit = 9,
  OnClickAnywhere = 10,
  OnBattleGetWeapon = 11,
  OnClickBattleWeaponSlot = 12,
  OnBattleZoomBtnShow = 13,
  OnClickBattleZoomBtn = 14,
  OnClickNextGuideStep = 15,
  OnClickReloadBtn = 16,
  OnClickFirstLevelUpRewardResumeGame = 17,
  OnClickGrenadeBtn = 18,
  OnClickStudyTab = 19,
  OnClickStudyGet = 20,
  OpenWeaponListToUpgrade = 21,
  OpenWeaponListToUnlock = 22,
  OnMainSlotShown = 23,
  UnlockSlot2 = 24,
  SelectWeapon = 25,
  UpgradeWeapon = 26,
  EnterLevel5 = 27,
  UnlockWeapon = 28,
  ClickSlot1 = 29,
  OnBuyTalent = 30,
  OnWaveEnter = 31,
  OnSurvivalSpawn = 32
};

/// The objects a tutorial step points at.
enum class GuideObject {
  None = 0,
  PlayBtn = 1,
  PlayCtrlPanel = 2,
  TalentBtn = 3,
  BuyTalentBtn = 4,
  SuperFireBtn = 5,
  // The slot values do not follow the slot order: the second slot is 6, the first 8 and the third
  // 9. A slot must be chosen by name, not by adding an offset.
  SecondWeaponSlot = 6,
  BattleZoomBtn = 7,
  FirstWeaponSlot = 8,
  ThirdWeaponSlot = 9,
  GrenadeBtn = 10,
  TalentStudyBtn = 11,
  StudyGetBtn = 12,
  // These three do run in slot order, from 13 to 15, and are distinct from WeaponSlot0 and
  // WeaponSlot1 below.
  MainWeaponSlot0 = 13,
  MainWeaponSlot1 = 14,
  MainWeaponSlot2 = 15,
  FirstWeaponItem = 16,
  SecondWeaponItem = 17,
  UpgradeWeaponBtn = 18,
  UnlockWeaponBtn = 19,
  WeaponSlot0 = 20,
  WeaponSlot1 = 21
};

// None is the default, so a step has a special action only when one is set.
enum class GuideSpecialAction { None = 0, ChangeSuperFireAD = 1 };

/// One tutorial step.
struct GuideStaticData {
  int Id = 0;
  std::string Name;
  // Since 0 and below mean no predecessor, a step that others build on needs an Id of at least 1.
  int PreId = 0;  ///< 0 or less: no predecessor.
  GuideEvent TriggerEvent = GuideEvent::AtOnce;
  GuideEvent CompleteEvent = GuideEvent::AtOnce;
  std::string GuidePrefabPath;
  // Qualified for the same reason as in TalentInfo; SpecialAction below differs in name from its
  // type and needs no qualifier.
  duskline::GuideObject GuideObject = duskline::GuideObject::None;
  std::vector<int> CloseIds;
  int ClosedByIdOnInit = 0;  ///< A step whose finished state closes this one at load.
  int Order = 0;
  GuideSpecialAction SpecialAction = GuideSpecialAction::None;

  static void Describe(dusk::Schema<GuideStaticData>& s) {
    using G = GuideStaticData;
    // TriggerEvent and CompleteEvent share a type, as do the integer fields, so each name must be
    // checked against its member by eye.
    s.Field("Id", &G::Id)
        .Field("Name", &G::Name)
        .Field("PreId", &G::PreId)
        .Field("TriggerEvent", &G::TriggerEvent)
        .Field("CompleteEvent", &G::CompleteEvent)
        .Field("GuidePrefabPath", &G::GuidePrefabPath)
        .Field("GuideObject", &G::GuideObject)
        .Field("CloseIds", &G::CloseIds)
        .Field("ClosedByIdOnInit", &G::ClosedByIdOnInit)
        .Field("Order", &G::Order)
        .Field("SpecialAction", &G::SpecialAction);
  }
};

}  // namespace duskline
