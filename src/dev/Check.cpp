/*
 * Runs the registered checkers over the regular files below an asset folder and turns what they
 * find into printed lines and an exit code. RunCheck starts an offscreen engine on a temporary
 * data folder and the game's parts before it calls CheckAssets, because checks may need both.
 * ReadFolder reads the whole folder first, then each entry is offered to each checker, and the
 * rules get all the entries together. Errors from reading, from checks and from the log meet in
 * one list, and any error makes the exit code 1.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "dev/Checks.h"
#include "dev/GameParts.h"
#include "dev/TemporaryFolder.h"
#include "dev/Tool.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/runtime/Engine.h"

namespace dusk::dev {
namespace fs = std::filesystem;

Checks& Checks::Get() {
  // Built on the first call, so code that registers during static initialization finds it ready
  // whatever the order of the files.
  static Checks checks;
  return checks;
}

bool HoldsAny(const AssetEntry& entry, std::initializer_list<const char*> members) {
  if (!entry.parsed || !entry.json.IsObject()) return false;
  return std::any_of(members.begin(), members.end(), [&](const char* m) { return entry.json.Find(m) != nullptr; });
}

AssetEntry ReadAssetEntry(const std::string& file, const std::string& resource, std::string& error) {
  AssetEntry e;
  e.file = file;
  e.resource = resource;
  e.extension = fs::path(file).extension().string();
  // Another extension is no error: the entry goes on with its paths alone and `parsed` false.
  if (e.extension != ".json") return e;
  std::optional<std::string> text = ReadFile(file);
  std::string reason;
  if (!text) {
    error = file + ": cannot be read";
  } else if (!Json::Parse(*text, e.json, &reason)) {
    error = file + ": " + reason;
  } else {
    e.parsed = true;
  }
  return e;
}

namespace {

std::vector<AssetEntry> ReadFolder(const std::string& folder, std::vector<std::string>& errors) {
  std::vector<std::pair<std::string, std::string>> files;  // File and resource path.
  std::error_code ec;
  // A failed step of the iterator ends the walk without throwing; the files found until then are
  // still checked, and the failure is reported after the loop.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    fs::path relative = fs::relative(it->path(), folder);
    files.emplace_back(it->path().string(), relative.replace_extension().generic_string());
  }
  if (ec) errors.push_back(folder + ": " + ec.message());
  // A directory is walked in no specified order; sorting keeps the report the same from run to
  // run.
  std::sort(files.begin(), files.end());
  std::vector<AssetEntry> entries;
  for (const auto& [file, resource] : files) {
    std::string error;
    entries.push_back(ReadAssetEntry(file, resource, error));
    if (!error.empty()) errors.push_back(error);
  }
  return entries;
}

/// Runs `work`, adding what it logs as errors to `errors`.
void Collecting(std::vector<std::string>& errors, const std::function<void()>& work) {
  log::SetObserver([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error || level == LogLevel::Exception) errors.emplace_back(message);
  });
  // The observer holds `errors` by reference, so it is taken off again before this returns.
  work();
  log::SetObserver({});
}

}  // namespace

CheckResult CheckAssets(const std::string& folder) {
  CheckResult result;
  std::vector<AssetEntry> entries = ReadFolder(folder, result.errors);
  result.files = static_cast<int>(entries.size());
  const std::vector<Checker>& checkers = Checks::Get().Checkers();
  std::vector<int> counts(checkers.size(), 0);
  for (const AssetEntry& e : entries) {
    for (size_t i = 0; i < checkers.size(); ++i) {
      // A file may be claimed by several checkers or by none, so the counts need not add up to
      // `files`.
      if (!checkers[i].claims(e)) continue;
      ++counts[i];
      Collecting(result.errors, [&] { checkers[i].check(e, result.errors); });
    }
  }
  for (const ContentRule& rule : Checks::Get().Rules())
    Collecting(result.errors, [&] { rule.check(entries, result.errors); });
  for (size_t i = 0; i < checkers.size(); ++i) result.kinds.emplace_back(checkers[i].kind, counts[i]);
  // A file loaded through another (a base template) may report the same fault twice.
  std::vector<std::string> unique;
  // The first of each text stays in its place, so the report keeps the order in which errors were
  // found.
  for (std::string& e : result.errors)
    if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.push_back(std::move(e));
  result.errors = std::move(unique);
  return result;
}

int RunCheck(const std::string& assetsDir) {
  const std::string folder = assetsDir.empty() ? std::string(source_tree::AssetsDir()) : assetsDir;
  if (!fs::is_directory(folder)) {
    std::cerr << folder << ": no such folder\n";
    return 1;
  }
  // Declared before the engine so that it is destroyed after it.
  TemporaryFolder data;
  EngineOptions options;
  options.dataFolder = data.Path();
  options.offscreen = true;
  options.virtualClock = true;
  options.size = {64, 64};
  options.assetRoot = folder;
  Engine engine(options);
  std::string error;
  if (!engine.Start(error)) {
    std::cerr << "the engine did not start: " << error << '\n';
    return 1;
  }
  // The game's components, which templates may name.
  StartGameParts(1);
  CheckResult result = CheckAssets(folder);
  for (const std::string& e : result.errors) std::cerr << e << '\n';
  std::cout << result.files << " files";
  for (const auto& [kind, count] : result.kinds) std::cout << ", " << count << ' ' << kind;
  for (const ContentRule& rule : Checks::Get().Rules()) std::cout << ", rule " << rule.name;
  std::cout << ": " << result.errors.size() << (result.errors.size() == 1 ? " error" : " errors") << '\n';
  return result.errors.empty() ? 0 : 1;
}

}  // namespace dusk::dev
