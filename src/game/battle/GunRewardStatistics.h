#pragma once
// How often each weapon was offered, chosen and replaced in the running battle.

#include "engine/scene/Schema.h"

namespace duskline {

/// Which counter a battle event adds to.
enum class StatisticsParmType { ShowTimes = 0, SelectedTimes = 1, ADSelectedTimes = 2, ReplaceTimes = 3 };

struct GunRewardStatistics {
  int Id = 0;  ///< Weapon id.
  int ShowTimes = 0;
  int ChooseTimes = 0;
  int ReplacedTimes = 0;

  static void Describe(dusk::Schema<GunRewardStatistics>& s) {
    s.Field("Id", &GunRewardStatistics::Id)
        .Field("ShowTimes", &GunRewardStatistics::ShowTimes)
        .Field("ChooseTimes", &GunRewardStatistics::ChooseTimes)
        .Field("ReplacedTimes", &GunRewardStatistics::ReplacedTimes);
  }
};

}  // namespace duskline
