/*
 * Settles which folder the program keeps its data in and makes sure it exists, trying the caller's
 * path, then the environment, then the user's home. The first candidate that applies is final: if
 * it cannot be created, the next is not tried.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Files.h"

namespace dusk {
namespace {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, and the password database is asked instead.
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

std::optional<std::string> PrepareDataFolder(const std::string& given, std::string* error) {
  std::string folder = given;
  if (folder.empty()) {
    // The base directory standard ignores a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
      folder = std::string(xdg) + "/duskline";
    } else {
      std::string home = HomeFolder();
      if (home.empty()) {
        if (error) *error = "no data folder: neither XDG_DATA_HOME nor a home folder is known";
        return std::nullopt;
      }
      folder = home + "/.local/share/duskline";
    }
  }
  if (!MakeDirectories(folder)) {
    if (error) *error = "cannot create the data folder " + folder;
    return std::nullopt;
  }
  return folder;
}

}  // namespace dusk
