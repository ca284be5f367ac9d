// The data-file members of GameHelper: static tables, user data files and the data folder.

#include <filesystem>

#include "engine/base/Base64.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/DataFolder.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameHelper.h"

namespace duskline::GameHelper {

// Takes the folder the running engine was given; without an engine, or when its folder is empty,
// it prepares the platform's default. If that fails too it logs a warning and falls back to the
// working directory, giving "./rxfendal/". Each branch ends in "/", so callers append a file name
// directly.
std::string DataPath() {
  if (dusk::Engine* engine = dusk::Engine::Current(); engine && !engine->DataFolder().empty())
    return engine->DataFolder() + "/" + std::string(DataFolderName) + "/";
  std::string error;
  std::optional<std::string> folder = dusk::PrepareDataFolder("", &error);
  if (!folder) dusk::log::Warning("GameHelper: no data folder: {}", error);
  return folder.value_or(".") + "/" + std::string(DataFolderName) + "/";
}

namespace detail {

[[noreturn]] void ThrowReadErrors(std::string_view what, const std::vector<std::string>& errors) {
  std::string message = std::string(what) + ": cannot be read";
  for (const std::string& e : errors) message += "\n" + e;
  throw std::runtime_error(message);
}

dusk::Json ReadTableJson(std::string_view path) {
  std::optional<std::string> text = dusk::ReadFile(dusk::AssetFile(path, ".json"));
  if (!text) throw std::runtime_error(std::string(path) + ": no such table");
  dusk::Json json;
  std::string error;
  if (!dusk::Json::Parse(*text, json, &error)) throw std::runtime_error(std::string(path) + ": " + error);
  return json;
}

std::optional<dusk::Json> ReadUserDataJson(std::string_view name) {
  std::string path = DataPath() + std::string(name);
  // Tested before reading, so that a first run, with no file yet, comes back as nothing, while a
  // file that is present but unreadable throws below.
  if (!dusk::FileExists(path)) return std::nullopt;
  std::optional<std::string> text = dusk::ReadFile(path);
  // A file that is there but will not read is no missing file: its reader must hear of it.
  if (!text) throw std::runtime_error(path + ": cannot be read");
  // The file counts as Base64 only when it decodes and the result is valid UTF-8; otherwise the
  // raw text goes to the parser. The second test matters for plain JSON that happens to be Base64
  // too: "1234" decodes to the bytes D7 6D F8, which are not UTF-8, so it is read as the number
  // 1234.
  std::optional<std::string> decoded = dusk::DecodeBase64(*text);
  const std::string& jsonText = decoded && dusk::IsValidUtf8(*decoded) ? *decoded : *text;
  dusk::Json json;
  std::string error;
  if (!dusk::Json::Parse(jsonText, json, &error)) throw std::runtime_error(path + ": " + error);
  return json;
}

bool WriteUserDataText(std::string_view name, const std::string& json) {
  std::string path = DataPath() + std::string(name);
  // Derived from the whole path, so a name with a subfolder in it has that subfolder made as well.
  std::string folder = std::filesystem::path(path).parent_path().string();
  std::string error;
  // The folder comes first, and a failure there skips the write. `error` is then still empty,
  // which is how the warning below tells "no folder" from a failed write.
  if (dusk::MakeDirectories(folder) && dusk::WriteFileAtomic(path, dusk::EncodeBase64(json), &error)) return true;
  dusk::log::Warning("GameHelper: cannot write {}: {}", path, error.empty() ? "no folder" : error);
  return false;
}

}  // namespace detail
}  // namespace duskline::GameHelper
