/*
 * Makes a uniquely named directory on construction and deletes it on destruction, ignoring removal
 * errors; if creation fails, nothing is deleted.
 */
#include "dev/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace dusk::dev {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "duskline-dev-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace dusk::dev
