// The game's rules over the content: its tables load whole and agree with each other.

#include <algorithm>

#include "dev/Checks.h"
#include "game/data/GameDataManager.h"

namespace dusk::dev {
namespace {

const bool kRegistered = [] {
  Checks::Get().AddRule({"tables", [](const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
                           const bool tables = std::any_of(all.begin(), all.end(), [](const AssetEntry& e) {
                             return e.resource.starts_with("Datas/");
                           });
                           if (!tables) return;
                           duskline::GameDataManager::Clear();
                           std::string error;
                           if (!duskline::GameDataManager::LoadStaticDatas(error)) errors.push_back(error);
                           duskline::GameDataManager::Clear();
                         }});
  return true;
}();

}  // namespace
}  // namespace dusk::dev
