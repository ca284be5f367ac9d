// `save`: the game's own profile save, counted. The count rides in the store beside the profile, written by the
// same flush, so a later start reads the count of the last save that completed. The command prints "saving N"
// before the save and "saved N" once the store's writer has committed it; a save that does not complete fails the
// command. The state key `saves` is the count in the store the game runs on.

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/UserData.h"

namespace dusk::dev {
namespace {

constexpr const char* kCountKey = "DevSaveCount";

const bool kRegistered = [] {
  Command save;
  save.usage = "save";
  save.check = NoArguments;
  save.run = [](Driver& d, const Args&, std::string& error) {
    PreferenceStore* store = duskline::UserData::Store();
    if (!store) {
      error = "no preference store";
      return false;
    }
    const int32_t count = store->GetInt(kCountKey, 0) + 1;
    d.Print("saving " + std::to_string(count));
    store->SetInt(kCountKey, count);
    duskline::UserData::SaveUserData();
    if (!store->WaitForWrites() || store->HasUnflushedChanges()) {
      error = "the save did not complete";
      return false;
    }
    d.Print("saved " + std::to_string(count));
    return true;
  };
  Registry::Get().AddCommand("save", std::move(save));
  Registry::Get().AddStateKey("saves", [](Driver&) -> std::optional<Json> {
    const PreferenceStore* store = duskline::UserData::Store();
    if (!store) return std::nullopt;
    return Json(store->GetInt(kCountKey, 0));
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
