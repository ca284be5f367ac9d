// The keys of the quest engine: `questsFinished` and `questsRewarded` count the records in those states, and
// `questsOwed` is what claimed quests still owe in coins and diamonds together (paid after a short delay).

#include <algorithm>

#include "dev/Registry.h"
#include "game/data/UserData.h"
#include "game/meta/Saturate.h"
#include "game/meta/quests/QuestsManager.h"

namespace dusk::dev {
namespace {

int CountInState(duskline::QuestsState state) {
  const auto& records = duskline::UserData::QuestsDynamicInfoDic;
  return static_cast<int>(std::count_if(records.begin(), records.end(),
                                        [state](const auto& entry) { return entry.second.QuestsState == state; }));
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  r.AddStateKey("questsFinished",
                [](Driver&) -> std::optional<Json> { return Json(CountInState(duskline::QuestsState::Finished)); });
  r.AddStateKey("questsRewarded",
                [](Driver&) -> std::optional<Json> { return Json(CountInState(duskline::QuestsState::Rewarded)); });
  r.AddStateKey("questsOwed", [](Driver&) -> std::optional<Json> {
    const duskline::QuestsManager& quests = duskline::QuestsManager::Instance();
    return Json(duskline::SaturatedAdd(quests.OwedCoins(), quests.OwedDiamonds()));
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
