#pragma once
// A fresh folder under the system's temporary one, removed with everything in it when this goes: the data folder of
// a run that must leave the player's own profile and log alone.

#include <string>

namespace dusk::dev {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// Empty when none could be made.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace dusk::dev
