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

struct TalentInfo {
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
  std::optional<std::vector<int>> CompleteParams;
  std::optional<std::vector<int>> OpenOtherIds;
  std::vector<QuestRewardInfo> Rewards;
  int ActiveSceneId = -1;
  int ActiveCount = 0;  ///< Negative: repeatable.

  static void Describe(dusk::Schema<QuestsStaticData>& s) {
    using Q = QuestsStaticData;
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

}  // namespace duskline
