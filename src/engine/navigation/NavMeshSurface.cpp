/*
 * Keeps a navigation mesh in step with the enabled obstacles. Enabling a surface adds an
 * after-frame stage that runs SyncObstacles(), which matches live obstacles to mesh ids through
 * carves_, adds, updates or removes them, then has the mesh apply the changes. Until Build() has
 * made a mesh, syncing does nothing.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace dusk {
namespace {

std::vector<Ref<NavMeshSurface>>& EnabledSurfaces() {
  static std::vector<Ref<NavMeshSurface>> enabled;
  return enabled;
}

}  // namespace

void NavMeshSurface::Build(const NavMeshInput& input) {
  NavMeshSettings settings;
  settings.agentRadius = AgentRadius;
  settings.agentHeight = AgentHeight;
  settings.maxClimb = MaxClimb;
  settings.maxSlope = MaxSlope;
  mesh_ = NavMesh::Build(input, settings);
  // The ids belonged to the replaced mesh; with the list empty, the next sync adds every live
  // obstacle to the new one.
  carves_.clear();
}

NavMeshSurface* NavMeshSurface::Current() {
  std::erase_if(EnabledSurfaces(), [](const Ref<NavMeshSurface>& r) { return !r; });
  return EnabledSurfaces().empty() ? nullptr : EnabledSurfaces().back().Get();
}

void NavMeshSurface::SyncObstacles() {
  if (!mesh_) return;
  const std::vector<NavMeshObstacle*> live = NavMeshObstacle::Live();
  std::vector<Carve> kept;
  kept.reserve(live.size());
  for (NavMeshObstacle* obstacle : live) {
    NavObstacleShape shape;
    const bool carving = obstacle->Carving(shape);
    auto it = std::find_if(carves_.begin(), carves_.end(), [&](const Carve& c) { return c.obstacle == obstacle; });
    if (it == carves_.end()) {
      kept.push_back({obstacle, mesh_->AddObstacle(shape, carving)});
      continue;
    }
    mesh_->SetObstacleShape(it->id, shape);
    mesh_->SetObstacleCarving(it->id, carving);
    kept.push_back(*it);
    // The copy in kept already holds the id; clearing it here makes the removal loop skip this
    // entry.
    it->id = kNoNavObstacle;
  }
  // What is left stands for obstacles disabled or gone since the last frame.
  for (const Carve& gone : carves_) {
    if (gone.id != kNoNavObstacle) mesh_->RemoveObstacle(gone.id);
  }
  carves_ = std::move(kept);
  mesh_->Update();
}

void NavMeshSurface::OnEnabled() {
  EnabledSurfaces().emplace_back(this);
  stage_ = World::Get().AddStage(Stage::AfterFrame, [this] { SyncObstacles(); });
}

void NavMeshSurface::OnDisabled() {
  World::Get().RemoveStage(stage_);
  std::erase(EnabledSurfaces(), Ref<NavMeshSurface>(this));
}

}  // namespace dusk
