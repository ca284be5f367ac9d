#pragma once
// The records the profile keeps inside its collections: tutorial-step state and quest progress. Each keeps its
// definition as a pointer bound at load, so the stored form holds only what changes; a stored copy of the
// definition (older saves) is read past.

#include <vector>

#include "engine/scene/Schema.h"
#include "game/data/MenuRecords.h"

namespace duskline {

enum class GuideState { Deactive = 0, Active = 1, Guiding = 2, Finished = 3, WaitFinished = 4 };

/// One tutorial step's state.
struct GuideInfo {
  int Id = 0;
  duskline::GuideState GuideState = duskline::GuideState::Deactive;
  const GuideStaticData* StaticData = nullptr;  ///< The compiled-in step, bound at load.

  static void Describe(dusk::Schema<GuideInfo>& s) {
    s.Field("Id", &GuideInfo::Id).Field("GuideState", &GuideInfo::GuideState);
  }
};

/// Where a quest's progress stands: Unaccept (not yet opened), Doing, Finished (claimable), Rewarded (claimed).
enum class QuestsState { Unaccept = 0, Doing = 1, Finished = 2, Rewarded = 3 };

/// One quest's progress.
struct QuestsDynamicInfo {
  int Id = 0;
  duskline::QuestsState QuestsState = duskline::QuestsState::Unaccept;
  int Progress = 0;
  std::vector<int> ParamsCompletedList;
  const QuestsStaticData* StaticData = nullptr;  ///< The table's definition, bound at load.

  static void Describe(dusk::Schema<QuestsDynamicInfo>& s) {
    s.Field("Id", &QuestsDynamicInfo::Id)
        .Field("QuestsState", &QuestsDynamicInfo::QuestsState)
        .Field("Progress", &QuestsDynamicInfo::Progress)
        .Field("ParamsCompletedList", &QuestsDynamicInfo::ParamsCompletedList);
  }
};

}  // namespace duskline
