/*
 * Runs once at the start: it sorts the eligible renderers below the root into groups, builds a
 * merged mesh from each group, gives it to a new child and disables the members. Visibility, mesh
 * and bounds are read before anything is disabled.
 */
#include "engine/render/components/StaticBatchRoot.h"

#include <map>
#include <tuple>

#include "engine/render/StaticBatch.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/scene/World.h"

namespace dusk {

void StaticBatchRoot::OnStart() {
  std::vector<MeshRenderer*> renderers;
  Owner().GetComponentsInChildren(renderers);
  // Cell, shadows, shadow receiving and layer must agree within a batch.
  using Key = std::tuple<int, int, int, bool, int>;
  std::map<Key, std::vector<MeshRenderer*>> groups;
  // At least one metre, which also keeps a zero CellSize out of the divisions below.
  const float cell = std::max(CellSize, 1.0f);
  for (MeshRenderer* renderer : renderers) {
    const MeshData* mesh = renderer->GetMesh();
    if (!renderer->IsActiveAndEnabled() || mesh == nullptr || mesh->IsSkinned()) continue;
    if (renderer->MaterialCount() > mesh->subMeshes.size()) continue;
    Bounds bounds;
    if (!renderer->WorldBounds(bounds)) continue;
    // With cells of 12 metres, a centre at x = 30, z = -5 gives 2.5 and -0.42, so cell (2, -1).
    // The height plays no part.
    const Key key{FloorToInt(bounds.center.x / cell), FloorToInt(bounds.center.z / cell),
                  static_cast<int>(renderer->Shadows), renderer->ReceiveShadows, renderer->Owner().Layer()};
    groups[key].push_back(renderer);
  }
  BatchViewers viewers;
  // All three sides must be positive, or no view area is set. Bounds takes half sizes: a side of
  // 40 reaches 20 each way from the centre.
  if (ViewSize.x > 0.0f && ViewSize.y > 0.0f && ViewSize.z > 0.0f)
    viewers.viewArea = Bounds{ViewCentre, ViewSize * 0.5f};
  viewers.towardSun = RenderSystem::Get().TowardSun();
  for (const auto& [key, members] : groups) {
    std::vector<BatchPart> parts;
    for (MeshRenderer* renderer : members) {
      parts.push_back({renderer->GetMesh(), renderer->GetTransform().LocalToWorld(), renderer->SharedMaterials()});
    }
    StaticBatch batch = BuildStaticBatch(parts, viewers);
    SceneObject& holder = World::Get().Create("Static Batch", &GetTransform());
    // The parts were given with their world matrices, so the holder must add no movement or turn
    // of its own.
    holder.GetTransform().SetPose(kZero3, kIdentity);
    holder.SetLayer(std::get<4>(key));
    auto* drawn = holder.AddComponent<MeshRenderer>();
    drawn->Shadows = static_cast<ShadowMode>(std::get<2>(key));
    drawn->ReceiveShadows = std::get<3>(key);
    drawn->SetSharedMaterials(std::move(batch.materials));
    auto merged = std::make_shared<MeshData>(std::move(batch.mesh));
    merged->coarse = batch.coarse;
    // Drawn alone, never read: the GPU's copy of the vertices is the only one kept.
    RenderSystem::Get().DropVerticesOnUpload(merged);
    if (batch.coarse != nullptr) RenderSystem::Get().DropVerticesOnUpload(batch.coarse);
    // Comes last because the move empties merged, which the lines above still need; from here the
    // new renderer keeps the batch alive.
    drawn->SetMesh(std::move(merged));
    for (MeshRenderer* renderer : members) renderer->SetEnabled(false);
    merged_ += members.size();
    ++batches_;
  }
}

}  // namespace dusk
