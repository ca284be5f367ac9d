// `tutorial done [except ID...]`: before the game starts, stores every tutorial step as finished, as for a player who
// has been through the tutorial (scenarios about other screens start from there); the steps named after `except` are
// left out, so that the game's start-up makes them available again as it does for a player who has not seen them.

#include <charconv>
#include <set>
#include <string>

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

/// The step ids after `except`; false when one is not a number.
bool ExceptedIds(const Args& args, std::set<int>& ids) {
  for (size_t i = 2; i < args.size(); ++i) {
    int id = 0;
    const char* end = args[i].data() + args[i].size();
    const auto [last, fault] = std::from_chars(args[i].data(), end, id);
    if (fault != std::errc() || last != end) return false;
    ids.insert(id);
  }
  return true;
}

bool FinishTutorial(Driver& d, const Args& args, std::string& error) {
  PreferenceStore* store = duskline::UserData::Store();
  if (!store) {
    error = "no preference store in " + d.GetEngine().DataFolder();
    return false;
  }
  std::set<int> except;
  ExceptedIds(args, except);
  OrderedMap<int, duskline::GuideInfo> steps;
  for (const duskline::GuideStaticData& step : duskline::StaticDatas::GuideStaticDatas)
    if (!except.contains(step.Id))
      steps.Set(step.Id, duskline::GuideInfo{step.Id, duskline::GuideState::Finished, &step});
  duskline::PrefsJson::SetObject(*store, duskline::Texts::PPKey_GuideInfoDic, steps);
  store->Flush();
  if (store->WaitForWrites()) return true;
  error = "the store did not write it";
  return false;
}

const bool kRegistered = [] {
  Command tutorial;
  tutorial.usage = "tutorial done [except ID...]";
  tutorial.beforeStart = true;
  tutorial.check = [](const Args& args) {
    std::set<int> ids;
    if (args.empty() || args[0] != "done") return std::string("starts with done");
    if (args.size() == 1) return std::string();
    if (args[1] != "except" || args.size() < 3) return std::string("takes except and step ids after done");
    return ExceptedIds(args, ids) ? std::string() : std::string("takes whole step ids after except");
  };
  tutorial.run = FinishTutorial;
  Registry::Get().AddCommand("tutorial", std::move(tutorial));
  return true;
}();

}  // namespace
}  // namespace dusk::dev
