/*
 * Plain data records for survivors, rewards and battle interventions, with the little logic they
 * need. Each record's Describe pairs member names with member pointers, and the schema readers and
 * writers work from those pairs, so the quoted names are the stored format and the initialisers
 * are what an absent member keeps. Records nest: a RescueInfo may hold a RewardInfo, and a
 * BattleIntervene holds its Conditions and InterveneRewards. OverrideProbInfo carries the same
 * four adjustments as an InterveneReward under shorter names. The only rule computed here is the
 * application limit in BattleIntervene::MayApply.
 */
#pragma once
// Survivors ("Datas/RescueInfo"), rewards and the battle-intervention rules ("Datas/BattleInterveneData").

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Schema.h"
#include "game/core/CompareType.h"
#include "game/data/BuffData.h"
#include "game/data/DataEnums.h"
#include "game/data/RewardType.h"

namespace duskline {

/// A login reward or a survivor's top-level reward.
struct RewardInfo {
  int Id = 0;
  RewardType Type = RewardType::Diamond;
  // The type is qualified because the member has the same name and hides it inside the struct; the
  // same holds for the other members named after their type.
  duskline::BuffType BuffType = duskline::BuffType::None;
  int Count = 0;  ///< Coins, diamonds or items.
  float GrowPercent = 0.0f;
  // DefaultLoginRewards puts the weapon here and leaves Id at 0, unlike a quest reward, which
  // keeps its weapon id in Id.
  int WeaponId = 0;
  std::string EffectPath;

  // Renaming a quoted name changes the stored format: text written under the old name no longer
  // fills the member, which then stays at its default. The order of the calls is the order in
  // which the members are written.
  static void Describe(dusk::Schema<RewardInfo>& s) {
    s.Field("Id", &RewardInfo::Id)
        .Field("Type", &RewardInfo::Type)
        .Field("BuffType", &RewardInfo::BuffType)
        .Field("Count", &RewardInfo::Count)
        .Field("GrowPercent", &RewardInfo::GrowPercent)
        .Field("WeaponId", &RewardInfo::WeaponId)
        .Field("EffectPath", &RewardInfo::EffectPath);
  }
};

// A quest's reward. It has one Id for whatever is given, where RewardInfo has separate buff and
// weapon members, so the two records cannot be read from each other's text.
struct QuestRewardInfo {
  RewardType Type = RewardType::Diamond;
  int Id = 0;  ///< The rewarded item, such as a weapon id.
  int Quality = 0;
  // Starts at 1, not 0 as in RewardInfo, so an entry that names no count still gives one.
  int Count = 1;

  static void Describe(dusk::Schema<QuestRewardInfo>& s) {
    s.Field("Type", &QuestRewardInfo::Type)
        .Field("Id", &QuestRewardInfo::Id)
        .Field("Quality", &QuestRewardInfo::Quality)
        .Field("Count", &QuestRewardInfo::Count);
  }
};

/// A survivor that can be freed in battle.
struct RescueInfo {
  int Id = 0;
  int ActorId = 0;
  std::string Name, ENName, TNName;  ///< Simplified Chinese, English, traditional Chinese.
  std::string Desc, ENDesc, TNDesc;  ///< Formats whose {0} receives the bonus at the survivor's level.
  bool IsDescPercent = false;
  std::string IconPath;
  std::string BattleFunction;
  int FightWaveCount = 0;
  // The initialiser is 0, so a record built in code instead of loaded must set this before
  // anything divides by it.
  int NumberPerLevel = 0;  ///< Rescues a level; at least 1 in a loaded table.
  int MaxLevel = 0;
  // StaticDatas::GetRandomRescueBuffId draws from the rescue list and returns 0 when that list is
  // empty, which is the same value as no buff here.
  int BuffId = 0;  ///< Negative: a random rescue buff; 0: none.
  float Prob = 0.0f;
  int CollectionBuffId = 0;
  std::vector<BuffParameterInjectionInfo> BuffInjections;
  // Empty means no top-level reward. A default RewardInfo could not say that, since it reads as a
  // Diamond reward with a count of 0.
  std::optional<RewardInfo> MaxLevelReward;

  static void Describe(dusk::Schema<RescueInfo>& s) {
    s.Field("Id", &RescueInfo::Id)
        .Field("ActorId", &RescueInfo::ActorId)
        .Field("Name", &RescueInfo::Name)
        .Field("ENName", &RescueInfo::ENName)
        .Field("TNName", &RescueInfo::TNName)
        .Field("Desc", &RescueInfo::Desc)
        .Field("ENDesc", &RescueInfo::ENDesc)
        .Field("TNDesc", &RescueInfo::TNDesc)
        .Field("IsDescPercent", &RescueInfo::IsDescPercent)
        .Field("IconPath", &RescueInfo::IconPath)
        .Field("BattleFunction", &RescueInfo::BattleFunction)
        .Field("FightWaveCount", &RescueInfo::FightWaveCount)
        .Field("NumberPerLevel", &RescueInfo::NumberPerLevel)
        .Field("MaxLevel", &RescueInfo::MaxLevel)
        .Field("BuffId", &RescueInfo::BuffId)
        .Field("Prob", &RescueInfo::Prob)
        .Field("CollectionBuffId", &RescueInfo::CollectionBuffId)
        .Field("BuffInjections", &RescueInfo::BuffInjections)
        .Field("MaxLevelReward", &RescueInfo::MaxLevelReward);
  }
};

/// One test of an intervention rule.
struct Condition {
  InterveneTriggerType CompleteType = InterveneTriggerType::HpPercent;
  duskline::CompareType CompareType = duskline::CompareType::Equal;
  int CompareId = 0;
  // A float, so an Equal test is exact: a threshold such as 0.1 matches only the identical
  // single-precision value, while whole numbers of moderate size compare reliably.
  float CompareCount = 0.0f;
  std::string CompareStr;
  std::vector<int> CompareParams;

  static void Describe(dusk::Schema<Condition>& s) {
    s.Field("CompleteType", &Condition::CompleteType)
        .Field("CompareType", &Condition::CompareType)
        .Field("CompareId", &Condition::CompareId)
        .Field("CompareCount", &Condition::CompareCount)
        .Field("CompareStr", &Condition::CompareStr)
        .Field("CompareParams", &Condition::CompareParams);
  }
};

// What a rule changes once its conditions hold. The factors line up with OverrideProbInfo:
// InterveneMultiplyFactor with MultiplyFactor, IntervenePlusFactor with PlusFactor,
// InterveneAssignFactor with AssignFactor.
struct InterveneReward {
  duskline::RewardType RewardType = duskline::RewardType::Diamond;  ///< Only EnemySpawnProb is applied.
  int RewardId = 0;
  float InterveneMultiplyFactor = 0.0f;
  float IntervenePlusFactor = 0.0f;
  // The marker is -1 because 0 is a usable chance: assigning 0 differs from assigning nothing.
  float InterveneAssignFactor = -1.0f;  ///< -1: none.
  int EnemyMaxCount = -1;               ///< -1: none.

  static void Describe(dusk::Schema<InterveneReward>& s) {
    s.Field("RewardType", &InterveneReward::RewardType)
        .Field("RewardId", &InterveneReward::RewardId)
        .Field("InterveneMultiplyFactor", &InterveneReward::InterveneMultiplyFactor)
        .Field("IntervenePlusFactor", &InterveneReward::IntervenePlusFactor)
        .Field("InterveneAssignFactor", &InterveneReward::InterveneAssignFactor)
        .Field("EnemyMaxCount", &InterveneReward::EnemyMaxCount);
  }
};

// One intervention rule: its tests, what it changes and how often it may do so.
struct BattleIntervene {
  int Id = 0;
  duskline::AcceptType AcceptType = duskline::AcceptType::Default;
  std::vector<Condition> Conditions;  ///< All must hold.
  std::vector<InterveneReward> InterveneRewards;
  int InterveneTimes = 0;  ///< 0 or less: without limit.

  // Tests only the limit, not the Conditions, and keeps no count: the caller passes the number of
  // earlier applications. With InterveneTimes 2, counts 0 and 1 pass and 2 fails; with 0 or -1
  // every count passes.
  bool MayApply(int timesApplied) const { return InterveneTimes <= 0 || timesApplied < InterveneTimes; }

  static void Describe(dusk::Schema<BattleIntervene>& s) {
    s.Field("Id", &BattleIntervene::Id)
        .Field("AcceptType", &BattleIntervene::AcceptType)
        .Field("Conditions", &BattleIntervene::Conditions)
        .Field("InterveneRewards", &BattleIntervene::InterveneRewards)
        .Field("InterveneTimes", &BattleIntervene::InterveneTimes);
  }
};

/// The spawn-chance override an applying rule gives the battle world.
struct OverrideProbInfo {
  // The defaults match those of InterveneReward, so both records start from the same state. A new
  // factor has to be added to both structs and to both Describe lists.
  float MultiplyFactor = 0.0f;
  float PlusFactor = 0.0f;
  float AssignFactor = -1.0f;  ///< -1: none.
  int EnemyMaxCount = -1;      ///< -1: none.

  static void Describe(dusk::Schema<OverrideProbInfo>& s) {
    s.Field("MultiplyFactor", &OverrideProbInfo::MultiplyFactor)
        .Field("PlusFactor", &OverrideProbInfo::PlusFactor)
        .Field("AssignFactor", &OverrideProbInfo::AssignFactor)
        .Field("EnemyMaxCount", &OverrideProbInfo::EnemyMaxCount);
  }
};

}  // namespace duskline
