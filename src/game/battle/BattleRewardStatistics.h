#pragma once
// How often each reward was offered, chosen, chosen by video and replaced in the running battle.

#include "engine/scene/Schema.h"

namespace duskline {

/// Which counter a battle event adds to.
enum class StatisticsParmType { ShowTimes = 0, SelectedTimes = 1, ADSelectedTimes = 2, ReplaceTimes = 3 };

/// The counters of one reward id (a weapon id for the all-gun statistics).
struct StatisticsBattleRewardSelectedInfo {
  int Id = 0;
  int ShowTimes = 0;
  int ChooseTimes = 0;
  int VideoTimes = 0;     ///< Area-clear rewards only.
  int ReplacedTimes = 0;  ///< Weapons only.

  static void Describe(dusk::Schema<StatisticsBattleRewardSelectedInfo>& s) {
    s.Field("Id", &StatisticsBattleRewardSelectedInfo::Id)
        .Field("ShowTimes", &StatisticsBattleRewardSelectedInfo::ShowTimes)
        .Field("ChooseTimes", &StatisticsBattleRewardSelectedInfo::ChooseTimes)
        .Field("VideoTimes", &StatisticsBattleRewardSelectedInfo::VideoTimes)
        .Field("ReplacedTimes", &StatisticsBattleRewardSelectedInfo::ReplacedTimes);
  }
};

}  // namespace duskline
