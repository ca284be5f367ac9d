// `tutorial done`: before the game starts, stores every tutorial step as finished, as for a player who has been
// through the tutorial; scenarios about other screens start from there.

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "game/data/PrefsJson.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"

namespace dusk::dev {
namespace {

bool FinishTutorial(Driver& d, const Args&, std::string& error) {
  PreferenceStore* store = duskline::UserData::Store();
  if (!store) {
    error = "no preference store in " + d.GetEngine().DataFolder();
    return false;
  }
  OrderedMap<int, duskline::GuideInfo> steps;
  for (const duskline::GuideStaticData& step : duskline::StaticDatas::GuideStaticDatas)
    steps.Set(step.Id, duskline::GuideInfo{step.Id, duskline::GuideState::Finished, &step});
  duskline::PrefsJson::SetObject(*store, duskline::Texts::PPKey_GuideInfoDic, steps);
  if (store->Flush()) return true;
  error = "the store did not take it";
  return false;
}

const bool kRegistered = [] {
  Command tutorial;
  tutorial.usage = "tutorial done";
  tutorial.beforeStart = true;
  tutorial.check = [](const Args& args) {
    return args.size() == 1 && args[0] == "done" ? std::string() : std::string("takes the one argument done");
  };
  tutorial.run = FinishTutorial;
  Registry::Get().AddCommand("tutorial", std::move(tutorial));
  return true;
}();

}  // namespace
}  // namespace dusk::dev
