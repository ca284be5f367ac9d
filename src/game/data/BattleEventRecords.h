/*
 * Holds plain values and computes nothing: each record has a static Describe that hands its
 * members to the schema, under keys equal to the member names. Records nest by value, so a type is
 * defined, with its own Describe, before the record that contains it. A new member needs its own
 * Field call, or the schema does not know about it.
 */
#pragma once
// Records of the data model that nothing reads yet: random battle events, drop-rate rules, attack timelines and the
// spin wheel's slots. They are carried as they are, so that tables holding them read and write whole.

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/DataEnums.h"
#include "game/data/RescueInfo.h"
#include "game/data/RewardType.h"

namespace duskline {

/// One price of a random battle event.
struct CostInfo {
  CurrencyType Type = CurrencyType::Free;
  // Count and Percent sit side by side for every Type; nothing in the record chooses between them.
  int Count = 0;
  float Percent = 0.0f;

  // The string is the key and the pointer is the member, so a member can be renamed without
  // touching the data as long as its string stays the same.
  static void Describe(dusk::Schema<CostInfo>& s) {
    s.Field("Type", &CostInfo::Type).Field("Count", &CostInfo::Count).Field("Percent", &CostInfo::Percent);
  }
};

// Carries the data for all event kinds at once. EventType does not change which members exist, so
// a record of one kind still has the maps and lists of the others, empty by default.
struct BattleRandomEventInfo {
  int Id = 0;
  std::string Name;
  std::string Desc;
  // Starts at -1 where the other numbers start at 0, so a value that was not set can be told from
  // a stored 0.
  int MaxShowTime = -1;
  float ConditionGrowFactor = 0.0f;
  Condition TriggerCondition;
  // The default is a real kind and not an unset mark: a default record already counts as QAndA.
  BattleRandomEventType EventType = BattleRandomEventType::QAndA;
  int MaxItemCount = 0;
  dusk::OrderedMap<int, float> ShopItemIdProbs;       ///< Item id -> weight.
  dusk::OrderedMap<int, float> ChooseOneItemIdProbs;  ///< Item id -> weight.
  // The prices are stored whole inside the event, while the next list holds only ids whose records
  // must be looked up elsewhere.
  std::vector<CostInfo> RandomCostInfos;
  std::vector<int> QAndARandomEventIds;

  static void Describe(dusk::Schema<BattleRandomEventInfo>& s) {
    using B = BattleRandomEventInfo;
    s.Field("Id", &B::Id)
        .Field("Name", &B::Name)
        .Field("Desc", &B::Desc)
        .Field("MaxShowTime", &B::MaxShowTime)
        .Field("ConditionGrowFactor", &B::ConditionGrowFactor)
        .Field("TriggerCondition", &B::TriggerCondition)
        .Field("EventType", &B::EventType)
        .Field("MaxItemCount", &B::MaxItemCount)
        .Field("ShopItemIdProbs", &B::ShopItemIdProbs)
        .Field("ChooseOneItemIdProbs", &B::ChooseOneItemIdProbs)
        .Field("RandomCostInfos", &B::RandomCostInfos)
        .Field("QAndARandomEventIds", &B::QAndARandomEventIds);
  }
};

/// A yes-or-no question event.
struct QAndAEventInfo {
  // The two answers are parallel Yes and No members instead of two sub-records, so a new kind of
  // outcome needs a pair of members and a pair of Field calls.
  int Id = 0;
  std::string Name, Desc, DescYes, DescNo;
  int ItemIdYes = 0;
  int ItemIdNo = 0;
  float HpChangePercentYes = 0.0f;
  float HpChangePercentNo = 0.0f;
  // Signed whole numbers, so a loss can be stored as a negative value.
  int AmmoChangeYes = 0;
  int AmmoChangeNo = 0;

  static void Describe(dusk::Schema<QAndAEventInfo>& s) {
    using Q = QAndAEventInfo;
    s.Field("Id", &Q::Id)
        .Field("Name", &Q::Name)
        .Field("Desc", &Q::Desc)
        .Field("DescYes", &Q::DescYes)
        .Field("DescNo", &Q::DescNo)
        .Field("ItemIdYes", &Q::ItemIdYes)
        .Field("ItemIdNo", &Q::ItemIdNo)
        .Field("HpChangePercentYes", &Q::HpChangePercentYes)
        .Field("HpChangePercentNo", &Q::HpChangePercentNo)
        .Field("AmmoChangeYes", &Q::AmmoChangeYes)
        .Field("AmmoChangeNo", &Q::AmmoChangeNo);
  }
};

/// A drop-rate rule.
struct BattleDropInfo {
  // These are only the inputs of the rule. Their combination into a rate, and the use of MaxCount,
  // belong to whatever code reads the record.
  float BaseRate = 0.0f;
  float WaveGrow = 0.0f;
  float SceneGrow = 0.0f;
  int MaxCount = 0;
  float GrowWidth = 0.0f;

  static void Describe(dusk::Schema<BattleDropInfo>& s) {
    s.Field("BaseRate", &BattleDropInfo::BaseRate)
        .Field("WaveGrow", &BattleDropInfo::WaveGrow)
        .Field("SceneGrow", &BattleDropInfo::SceneGrow)
        .Field("MaxCount", &BattleDropInfo::MaxCount)
        .Field("GrowWidth", &BattleDropInfo::GrowWidth);
  }
};

// Stored by value inside a timeline step. It has no id, so two steps cannot share one and each
// carries its own copy.
struct AttackInfo {
  float Distance = 0.0f;  ///< m
  float Angle = 0.0f;     ///< Degrees.
  float Strength = 0.0f;

  static void Describe(dusk::Schema<AttackInfo>& s) {
    s.Field("Distance", &AttackInfo::Distance)
        .Field("Angle", &AttackInfo::Angle)
        .Field("Strength", &AttackInfo::Strength);
  }
};

// A default bullet has an empty path, no speed and no life, which is how it looks in a step that
// sets none of them.
struct BulletInfo {
  dusk::Vec3 Offset{0.0f};
  float Life = 0.0f;  ///< s
  std::string PrefabPath;
  float Speed = 0.0f;  ///< m/s

  static void Describe(dusk::Schema<BulletInfo>& s) {
    s.Field("Offset", &BulletInfo::Offset)
        .Field("Life", &BulletInfo::Life)
        .Field("PrefabPath", &BulletInfo::PrefabPath)
        .Field("Speed", &BulletInfo::Speed);
  }
};

/// One step of an attack timeline.
struct Timeline {
  std::string AnimationName;
  float CD = 0.0f;           ///< s
  float UseDistance = 0.0f;  ///< m
  float Duration = 0.0f;     ///< s
  std::string EffectPath;
  // Both parts are present in every step and no flag says which is meant, so a reader has to judge
  // from their values.
  AttackInfo Attack;
  BulletInfo Bullet;

  static void Describe(dusk::Schema<Timeline>& s) {
    s.Field("AnimationName", &Timeline::AnimationName)
        .Field("CD", &Timeline::CD)
        .Field("UseDistance", &Timeline::UseDistance)
        .Field("Duration", &Timeline::Duration)
        .Field("EffectPath", &Timeline::EffectPath)
        .Field("Attack", &Timeline::Attack)
        .Field("Bullet", &Timeline::Bullet);
  }
};

// The vector keeps the steps in order, so their position in the list is part of the data. A
// default record has no steps.
struct TimelineInfo {
  int Id = 0;
  std::vector<Timeline> Timelines;

  static void Describe(dusk::Schema<TimelineInfo>& s) {
    s.Field("Id", &TimelineInfo::Id).Field("Timelines", &TimelineInfo::Timelines);
  }
};

/// One slot of the spin wheel.
struct RewardItem {
  // The keys of this record begin in lower case, unlike those of the records above, and the
  // strings in Describe follow that spelling.
  std::string rewardSprite;  ///< Sprite path.
  int rewardQuantity = 0;
  RewardType rewardType = RewardType::Diamond;
  // Text, where the ids of the other records here are integers.
  std::string rewardId;

  static void Describe(dusk::Schema<RewardItem>& s) {
    s.Field("rewardSprite", &RewardItem::rewardSprite)
        .Field("rewardQuantity", &RewardItem::rewardQuantity)
        .Field("rewardType", &RewardItem::rewardType)
        .Field("rewardId", &RewardItem::rewardId);
  }
};

}  // namespace duskline
