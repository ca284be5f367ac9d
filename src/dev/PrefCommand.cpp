// `pref KEY VALUE`: writes a stored preference before the game starts, into the store the game's profile then loads
// from. A whole number is stored as an integer, another number as a float, anything else as text.

#include <charconv>

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "dev/Words.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "game/data/UserData.h"

namespace dusk::dev {
namespace {

bool WritePref(Driver& d, const Args& args, std::string& error) {
  PreferenceStore* store = duskline::UserData::Store();
  if (!store) {
    error = "no preference store in " + d.GetEngine().DataFolder();
    return false;
  }
  const std::string& key = args[0];
  const std::string& value = args[1];
  int32_t whole = 0;
  const char* end = value.data() + value.size();
  if (auto [ptr, ec] = std::from_chars(value.data(), end, whole); ec == std::errc() && ptr == end) {
    store->SetInt(key, whole);
  } else if (std::optional<double> number = ParseNumber(value)) {
    store->SetFloat(key, static_cast<float>(*number));
  } else {
    store->SetString(key, value);
  }
  if (store->Flush()) return true;
  error = "the store did not take it";
  return false;
}

const bool kRegistered = [] {
  Command pref;
  pref.usage = "pref KEY VALUE";
  pref.beforeStart = true;
  pref.check = [](const Args& args) { return args.size() == 2 ? std::string() : std::string("takes 2 arguments"); };
  pref.run = WritePref;
  Registry::Get().AddCommand("pref", std::move(pref));
  return true;
}();

}  // namespace
}  // namespace dusk::dev
