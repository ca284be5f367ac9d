// `pref KEY VALUE`: writes a stored preference before the game starts, into the store the game's profile then loads
// from. A whole number is stored as an integer, another number as a float, anything else as text.
// `setting KEY VALUE`: a text member of the settings (as "StorePage"), written into the data folder's settings file,
// which overrides the project's when the game starts.

#include <charconv>
#include <filesystem>

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "dev/Words.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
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
  store->Flush();
  if (store->WaitForWrites()) return true;
  error = "the store did not write it";
  return false;
}

bool WriteSetting(Driver& d, const Args& args, std::string& error) {
  const std::string path = d.GetEngine().DataFolder() + "/" + Settings::kFileName;
  Json settings = Json::MakeObject();
  if (std::filesystem::exists(path)) {
    std::optional<std::string> text = ReadFile(path);
    if (!text || !Json::Parse(*text, settings, &error) || !settings.IsObject()) {
      error = path + " does not read: " + error;
      return false;
    }
  }
  settings[args[0]] = args[1];
  if (WriteFileAtomic(path, settings.Dump(), &error)) return true;
  error = "the settings could not be written: " + error;
  return false;
}

const bool kRegistered = [] {
  Command pref;
  pref.usage = "pref KEY VALUE";
  pref.beforeStart = true;
  pref.check = [](const Args& args) { return args.size() == 2 ? std::string() : std::string("takes 2 arguments"); };
  pref.run = WritePref;
  Command setting;
  setting.usage = "setting KEY VALUE";
  setting.beforeStart = true;
  setting.check = pref.check;
  setting.run = WriteSetting;
  Registry::Get().AddCommand("pref", std::move(pref));
  Registry::Get().AddCommand("setting", std::move(setting));
  return true;
}();

}  // namespace
}  // namespace dusk::dev
