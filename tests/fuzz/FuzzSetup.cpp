/*
 * Prepares a fuzzing process once, however often its targets ask: the first call does the work and
 * static locals remember it.
 */
#include "fuzz/FuzzSetup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "game/data/GameDataManager.h"

namespace duskline::fuzz {

void StartOnce() {
  static const bool started = [] {
    dusk::log::SetConsoleLevel(dusk::LogLevel::Exception);
    // Set before the tables are loaded, since they are read from the shipped assets.
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
    std::string error;
    if (!GameDataManager::LoadStaticDatas(error)) {
      std::fprintf(stderr, "the shipped tables do not load: %s\n", error.c_str());
      std::abort();
    }
    return true;
  }();
  (void)started;
}

const std::string& ScratchFolder(const std::string& name) {
  static std::map<std::string, std::string> folders;
  auto it = folders.find(name);
  if (it != folders.end()) return it->second;
  // The process id keeps parallel runs apart; clearing the folder removes leftovers from an
  // earlier process with the same id.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("duskline-fuzz-" + name + "-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Map entries never move, so references returned earlier stay valid.
  return folders.emplace(name, folder.string()).first->second;
}

}  // namespace duskline::fuzz
