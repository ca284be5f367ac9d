#pragma once
// What `check` proves of the assets. It walks the folder, parses every JSON file and hands each file to the checkers
// that claim it; each asset kind registers its own checker (by a member its files hold, or by extension), and rules
// between files run once the walk is done. A checker reports errors as text naming the file and the place, and
// anything it logs as an error counts too.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace dusk::dev {

struct AssetEntry {
  std::string file;       ///< Full path.
  std::string resource;   ///< Resource path: "Prefabs/Zombie" for assets/Prefabs/Zombie.json.
  std::string extension;  ///< ".json", ".svg".
  Json json;              ///< The parsed contents of a JSON file that parses; null otherwise.
  bool parsed = false;
};

struct Checker {
  std::string kind;  ///< "template", "scene", "graph": for the summary.
  std::function<bool(const AssetEntry&)> claims;
  std::function<void(const AssetEntry&, std::vector<std::string>& errors)> check;
};

/// A rule over the whole content, after every file was checked.
struct ContentRule {
  std::string name;
  std::function<void(const std::vector<AssetEntry>&, std::vector<std::string>& errors)> check;
};

class Checks {
 public:
  static Checks& Get();
  void Add(Checker checker) { checkers_.push_back(std::move(checker)); }
  void AddRule(ContentRule rule) { rules_.push_back(std::move(rule)); }
  const std::vector<Checker>& Checkers() const { return checkers_; }
  const std::vector<ContentRule>& Rules() const { return rules_; }

 private:
  std::vector<Checker> checkers_;
  std::vector<ContentRule> rules_;
};

/// A file as the checkers see it; a JSON file that does not parse has `parsed` false and the reason in `error`.
AssetEntry ReadAssetEntry(const std::string& file, const std::string& resource, std::string& error);

/// True when a JSON file's top level is an object holding any of these members.
bool HoldsAny(const AssetEntry& entry, std::initializer_list<const char*> members);

struct CheckResult {
  std::vector<std::string> errors;
  int files = 0;
  std::vector<std::pair<std::string, int>> kinds;  ///< Files checked by each kind, in registration order.
};

/// Walks `folder` (already the asset root, with the engine running) and runs every checker and rule.
CheckResult CheckAssets(const std::string& folder);

}  // namespace dusk::dev
