#pragma once
// The names that content and code give to assets, and what they resolve against: the resource paths of the checked
// folder's files and of the folders holding them. A name is a resource path under one of the asset folders' top
// levels ("Audio/coin", "Models/Zombie#Head", "Audio/Shot.wav"); a folder is named only by code that loads every
// file in it.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dev/Checks.h"

namespace dusk::dev {

class AssetIndex {
 public:
  /// The files of the checked folder; the top levels of the project's own folder count as asset folders too, so
  /// that a name into a folder the checked copy lacks is still seen as a name.
  explicit AssetIndex(const std::vector<AssetEntry>& all);

  /// True when the text has the form of a resource path under one of the asset folders.
  bool IsName(std::string_view text) const;
  /// True when a file answers to the name, less a model's "#piece" and a sound's ".wav".
  bool HasFile(std::string_view name) const;
  bool HasFolder(std::string_view name) const;

 private:
  std::set<std::string, std::less<>> files_, folders_, roots_;
};

/// With the game's tables loaded: the names the game builds from table rows (an actor's template and graphs, a
/// weapon's template, icon and crosshair, a map's scene, a temporary weapon's crate model, a translated sprite).
void CheckTableNames(const AssetIndex& index, const std::vector<AssetEntry>& all, std::vector<std::string>& errors);

}  // namespace dusk::dev
