/*
 * Turns a map's anchor hierarchy into the list of zones kept in Datas. The scan runs once at
 * creation and again whenever ResetPointData is called, collecting zones locally and publishing
 * them sorted only when each zone name has parsed. Scanned points end up inactive until ShowPoints
 * reactivates the hierarchy.
 */
#include "game/battle/ScenePointHandler.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace duskline {

namespace {

/// The zone number of a child named "A<number>"; false for any other name.
bool ZoneNumber(std::string_view name, int& number) {
  // The whole rest of the name must parse: "A12" gives 12, while "A", "A1b" and a number too large
  // for int are refused.
  if (name.size() < 2 || name.front() != 'A') return false;
  const std::string_view digits = name.substr(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

void ScenePointHandler::OnCreated() { ResetPointData(); }

bool ScenePointHandler::ResetPointData() {
  Datas.Infos.clear();
  Error.clear();
  std::vector<std::pair<int, ZoneTemplateInfo>> zones;
  for (dusk::Transform* zone : GetTransform().Children()) {
    int number = 0;
    if (!ZoneNumber(zone->Owner().Name(), number)) {
      Error = "zone child \"" + zone->Owner().Name() + "\" is not named A<number>";
      return false;
    }
    ZoneTemplateInfo info;
    for (dusk::Transform* point : zone->Children()) {
      const std::string& name = point->Owner().Name();
      point->Owner().SetActive(true);
      // "100" is tested before the cover rule, which it would match too; "101" goes on to become a
      // cover point.
      if (name == "100")
        info.SpawnPoint = point;
      else if (name.size() == 3 && name.front() == '1')
        info.CoverPoints.emplace_back(point);
      else if (name == "99")
        info.ExitPoint = point;
      else
        info.EnemyPoints.emplace_back(point);
      point->Owner().SetActive(false);
    }
    zones.emplace_back(number, std::move(info));
  }
  // Numeric order puts A2 before A10, and equal numbers such as A1 and A01 keep their child order.
  std::stable_sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [number, info] : zones) Datas.Infos.push_back(std::move(info));
  return true;
}

void ScenePointHandler::ShowPoints() {
  std::vector<dusk::Transform*> open(GetTransform().Children().begin(), GetTransform().Children().end());
  while (!open.empty()) {
    dusk::Transform* t = open.back();
    open.pop_back();
    t->Owner().SetActive(true);
    open.insert(open.end(), t->Children().begin(), t->Children().end());
  }
}

}  // namespace duskline
