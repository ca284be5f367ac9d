// The maps' rules over their points: every point a zone's enemies come in at has a way over the navigation mesh to
// the cover the player fights the zone from, with the zone's area units standing as the battle places them. A point
// cut off from the cover (on a roof, behind a fence, past a block) gives a zombie that stands where it came in for
// good, and a wave that never ends while it stands out of sight.

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "dev/Checks.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/StaticTriangles.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/ScenePointHandler.h"
#include "game/data/GameDataManager.h"

namespace dusk::dev {
namespace {

using duskline::GameDataManager;

/// Metres from the cover point within which a way's end counts as reaching it. The cover's obstacle stands between
/// the two, and the mesh stops at its front: the shipped ways end 1.5 to 2.3 m from their covers, while a point of
/// another part of the mesh ends its way wherever that part comes nearest.
constexpr float kCoverReach = 3.0f;
/// Metres a path's ends are snapped onto the mesh, as the battle's paths are.
constexpr float kSnap = 3.0f;

NavMeshSurface* BuildMesh(Scene& scene) {
  for (SceneObject* root : scene.Roots()) {
    NavMeshSurface* surface = root->GetComponentInChildren<NavMeshSurface>();
    if (!surface) continue;
    TriangleSoup soup;
    for (const SceneObject* r : scene.Roots()) CollectStaticTriangles(*r, soup);
    NavMeshInput input;
    input.vertices = std::move(soup.vertices);
    input.indices = std::move(soup.indices);
    input.walkable.assign(input.indices.size() / 3, 1);
    surface->Build(input);
    return surface;
  }
  return nullptr;
}

Vec3 Snapped(const NavMesh& mesh, Vec3 p) {
  Vec3 nearest;
  return mesh.FindNearestPoint(p, kSnap, nearest) ? nearest : p;
}

void CheckMap(const duskline::BigMapInfo& map, std::vector<std::string>& errors) {
  const std::string scenePath = "Maps/" + map.SceneName + "/" + map.SceneName;
  Scene* scene = SceneLoader::LoadNow(scenePath, true);
  if (!scene) return errors.push_back(scenePath + ": the scene does not load");
  NavMeshSurface* surface = BuildMesh(*scene);
  if (!surface || !surface->Mesh()) return errors.push_back(scenePath + ": no navigation surface");
  Asset<Template> anchors = Template::Load(map.SceneAnchorPath);
  if (!anchors) return errors.push_back(map.SceneAnchorPath + ": the anchor template does not load");
  SceneObject& root = anchors->Instantiate(Vec3(0.0f), kIdentity);
  const duskline::ScenePointHandler* handler = root.GetComponent<duskline::ScenePointHandler>();
  if (!handler) return errors.push_back(map.SceneAnchorPath + ": no point handler");
  const auto* zones = GameDataManager::AreaUnits.Find(map.UnitsId);
  for (size_t i = 0; i < handler->Datas.Infos.size(); ++i) {
    const duskline::ZoneTemplateInfo& zone = handler->Datas.Infos[i];
    if (zone.CoverPoints.empty() || !zone.CoverPoints.front()) continue;
    // The zone's area units, carving the mesh as they do in its fight.
    std::vector<SceneObject*> units;
    if (zones)
      if (const auto* list = zones->Find(static_cast<int>(i)))
        for (const duskline::UnitInfo& unit : *list) {
          Asset<Template> prefab = Template::Load(unit.ObstaclePath);
          if (!prefab) continue;
          const std::string name = std::to_string(unit.AnchorId);
          const Transform* at = nullptr;
          const auto find = [&](const Ref<Transform>& p) {
            if (p && p->Owner().Name() == name) at = p.Get();
          };
          find(zone.SpawnPoint);
          find(zone.ExitPoint);
          for (const auto& p : zone.CoverPoints) find(p);
          for (const auto& p : zone.EnemyPoints) find(p);
          if (at) units.push_back(&prefab->Instantiate(at->Position(), at->Rotation()));
        }
    surface->SyncObstacles();
    surface->SyncObstacles();
    const NavMesh& mesh = *surface->Mesh();
    const Vec3 cover = zone.CoverPoints.front()->Position();
    for (const auto& ref : zone.EnemyPoints) {
      const Transform* point = ref.Get();
      if (!point) continue;
      NavPath path;
      mesh.CalculatePath(Snapped(mesh, point->Position()), Snapped(mesh, cover), path);
      const std::string where =
          fmt::format("{} zone A{} point \"{}\"", map.SceneAnchorPath, i + 1, point->Owner().Name());
      const std::string to = zone.CoverPoints.front()->Owner().Name();
      if (path.status == NavPathStatus::Invalid || path.corners.empty()) {
        errors.push_back(fmt::format("{}: no way leads from it to the cover \"{}\": it lies off the mesh", where, to));
        continue;
      }
      const float end = Length(Flat(path.corners.back() - cover));
      if (end > kCoverReach)
        errors.push_back(fmt::format("{}: its way ends {:.1f} m from the cover \"{}\"", where, end, to));
    }
    for (SceneObject* unit : units) unit->SetActive(false);
    surface->SyncObstacles();
    surface->SyncObstacles();
    for (SceneObject* unit : units) World::Get().Destroy(*unit);
  }
  World::Get().Destroy(root);
}

const bool kRegistered = [] {
  Checks::Get().AddRule({"enemy ways", [](const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
                           bool tables = false;
                           for (const AssetEntry& e : all) tables = tables || e.resource == "Datas/BigMapData";
                           if (!tables) return;
                           GameDataManager::Clear();
                           std::string error;
                           if (!GameDataManager::LoadStaticDatas(error)) return errors.push_back(error);
                           std::set<std::string> done;
                           for (const duskline::BigMapInfo& map : GameDataManager::BigMapInfos)
                             if (done.insert(map.SceneName).second) CheckMap(map, errors);
                           GameDataManager::Clear();
                         }});
  return true;
}();

}  // namespace
}  // namespace dusk::dev
