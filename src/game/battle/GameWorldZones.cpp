// GameWorld: the map's zones, the current zone's points and cover points, and the area units placed at them.

#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/battle/LevelObjects.h"
#include "game/battle/ScenePointHandler.h"
#include "game/characters/Actor.h"
#include "game/characters/Cover.h"
#include "game/core/GameRandom.h"
#include "game/data/BigMapInfo.h"
#include "game/data/GameDataManager.h"

namespace duskline {

// Reads the zone list from the anchor object, then turns the current zone into lookup tables:
// cover points to the covers near them, and object names to anchors. InitPoints builds these from
// CurrentTemplateInfo and, in carrier mode, PlayerSpawnAnchor, so both must be set before it is
// called. Area units are placed last because they find their place by anchor name. The cover and
// anchor getters read these tables.
bool GameWorld::GetTemplateInfos() {
  // Cleared first, so that a failure below leaves no zones of an earlier load behind.
  zoneTemplateInfos.clear();
  const dusk::SceneObject* anchors = AnchorInfo.Get();
  ScenePointHandler* handler = anchors ? anchors->GetComponent<ScenePointHandler>() : nullptr;
  if (!handler) {
    dusk::log::Error("anchor object has no ScenePointHandler");
    return false;
  }
  if (!handler->Error.empty()) {
    dusk::log::Error("anchor object \"{}\": {}", anchors->Name(), handler->Error);
    return false;
  }
  zoneTemplateInfos = handler->Datas.Infos;
  return true;
}

bool GameWorld::InitPoints(bool /*activeCovers*/, bool /*isBoss*/) {
  PlayerCovers = CurrentTemplateInfo.CoverPoints;
  PlayerCoversDict.clear();
  // In carrier mode the spawn anchor replaces the zone's own points and is the only cover point.
  if (IsCarrierMode) PlayerCovers = {PlayerSpawnAnchor};
  // Only the first point is required, as the player's next target is taken from it; later empty
  // entries are passed over.
  if (PlayerCovers.empty() || !PlayerCovers.front()) {
    dusk::log::Error("zone {} has no cover point", CurrentAreaIndex + 1);
    return false;
  }
  FillPlayerCoversDict();

  const dusk::Ref<dusk::Transform>& first = PlayerCovers.front();
  const dusk::Ref<Cover>* cover = PlayerCoversDict.Find(first.Key());
  // A point with no cover in reach still becomes the target, with an empty cover reference.
  NextAreaTargetCover = cover ? *cover : dusk::Ref<Cover>();
  NextAreaTarget = first;
  NextAreaTargetPos = first->Position();
  NextAreaTargetUsed = false;

  Anchors.clear();
  AnchorsInSurvivalArea.clear();
  AnchorsOutSurvivalArea.clear();
  const auto add = [this](const dusk::Ref<dusk::Transform>& point) {
    // Anchors are keyed by object name, so of two points with the same name the one added later
    // stays: an enemy point replaces a cover point.
    if (const dusk::Transform* t = point.Get()) Anchors[t->Owner().Name()] = point;
  };
  add(CurrentTemplateInfo.SpawnPoint);
  add(CurrentTemplateInfo.ExitPoint);
  for (const auto& point : CurrentTemplateInfo.CoverPoints) add(point);
  for (const auto& point : CurrentTemplateInfo.EnemyPoints) add(point);

  // Units are looked up by the map's UnitsId, then by zone index counted from 0. A map or zone
  // without units places none and still succeeds.
  if (BigMapInfo)
    if (const auto* zones = GameDataManager::AreaUnits.Find(BigMapInfo->UnitsId))
      if (CurrentAreaIndex < static_cast<int>(zones->size()))
        if (const auto* units = zones->Find(CurrentAreaIndex); units && !units->empty()) LoadObstacles(*units);
  return true;
}

void GameWorld::FillPlayerCoversDict() {
  for (const auto& pointRef : PlayerCovers) {
    const dusk::Transform* point = pointRef.Get();
    if (!point) continue;
    const dusk::Vec3 p = point->Position();
    Cover* nearest = nullptr;
    // The search starts at the greatest distance allowed and shrinks: with a reach of 2, covers at
    // 1.5 and 0.8 leave the one at 0.8. A cover exactly at the limit counts, and on a tie the
    // later one wins.
    float best = CoverPointReach;
    for (const auto& coverRef : Cover::All()) {
      Cover* cover = coverRef.Get();
      if (!cover) continue;
      const float d = dusk::Distance(cover->ClosestPointTo(p, 0.0f, 0.0f), p);
      if (d <= best) {
        best = d;
        nearest = cover;
      }
    }
    // A point without a cover gets no entry, which the getters below report as null.
    if (nearest) PlayerCoversDict[pointRef.Key()] = nearest;
  }
}

void GameWorld::LoadObstacles(const std::vector<UnitInfo>& unitInfos) {
  for (const UnitInfo& unit : unitInfos) {
    if (unit.ObstaclePath.empty()) continue;
    dusk::Asset<dusk::Template> prefab = dusk::Template::Load(unit.ObstaclePath);
    if (!prefab) {
      dusk::log::Error("area unit {}: template \"{}\" is missing", unit.Id, unit.ObstaclePath);
      continue;
    }
    const dusk::Transform& anchor = GetAnchorById(std::to_string(unit.AnchorId));
    dusk::SceneObject& object = prefab->Instantiate(anchor.Position(), anchor.Rotation());
    // Only units marked for it join the list that ZoneComplete destroys when the player moves on;
    // the others are not removed there.
    if (unit.CloseByAreaClear) AreaObstacles.emplace_back(&object);
    // Only a door unit answers the bus's door events under its id, and only a trigger unit is one.
    if (unit.Type == UnitType::Door) {
      if (Door* door = object.GetComponentInChildren<Door>()) door->unitInfo = unit;
    } else if (unit.Type == UnitType::Trigger) {
      if (Trigger* trigger = object.GetComponentInChildren<Trigger>()) trigger->unitInfo = unit;
    }
  }
}

// An unknown id, or an anchor whose object is gone, yields the world's own transform, so a unit
// with a bad anchor is placed there instead of being skipped.
dusk::Transform& GameWorld::GetAnchorById(const std::string& id) {
  const dusk::Ref<dusk::Transform>* point = Anchors.Find(id);
  dusk::Transform* t = point ? point->Get() : nullptr;
  return t ? *t : GetTransform();
}

std::string GameWorld::GetRandomAnchorIdFromOutSurvivalArea() const {
  if (AnchorsOutSurvivalArea.empty()) return {};
  // The index must stay below the size, so this relies on the integer Range leaving out its upper
  // end: 3 anchors give 0 to 2.
  const int index = GameRandom().Range(0, static_cast<int>(AnchorsOutSurvivalArea.size()));
  return std::next(AnchorsOutSurvivalArea.begin(), index)->first;
}

// Null means either that the zone has no enemy points or that the chosen point no longer exists,
// so callers have to check.
dusk::Transform* GameWorld::GetRandomEnemySpawnPoint() const {
  const auto& points = CurrentTemplateInfo.EnemyPoints;
  if (points.empty()) return nullptr;
  return points[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(points.size())))].Get();
}

Cover* GameWorld::GetFreeCover(const Actor& actor, bool isRandom) const {
  const Actor* player = CurrentPlayer.Get();
  // Covers are handed out to the current player only; other actors get null.
  if (&actor != player || PlayerCovers.empty()) return nullptr;
  const int count = static_cast<int>(PlayerCovers.size());
  const int start = isRandom ? GameRandom().Range(0, count) : 0;
  for (int i = 0; i < count; ++i) {
    // The modulo wraps the walk so that each point is tried once: with 4 points and a start of 3
    // the order is 3, 0, 1, 2. The first cover without users is taken.
    const dusk::Ref<Cover>* cover = PlayerCoversDict.Find(PlayerCovers[static_cast<size_t>((start + i) % count)].Key());
    if (cover && cover->Get() && (*cover)->UserCount() == 0) return cover->Get();
  }
  return nullptr;
}

// Null stands for an index out of range, a point with no cover in reach, or a cover that is gone.
Cover* GameWorld::GetPlayerCover(int index) const {
  if (index < 0 || index >= static_cast<int>(PlayerCovers.size())) return nullptr;
  const dusk::Ref<Cover>* cover = PlayerCoversDict.Find(PlayerCovers[static_cast<size_t>(index)].Key());
  return cover ? cover->Get() : nullptr;
}

}  // namespace duskline
