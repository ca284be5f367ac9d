/*
 * Collects the renderers once at creation, lists them in one of the world's two tables on enable,
 * and erases them from both on disable.
 */
#include "game/hud/CameraCulling.h"

#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/GameWorld.h"
#include "game/data/StaticDatas.h"

namespace duskline {

void CameraCulling::OnCreated() {
  std::vector<dusk::Renderer*> found;
  Owner().GetComponentsInChildren(found, true);
  for (dusk::Renderer* renderer : found) renderers_.emplace_back(renderer);
}

void CameraCulling::OnEnabled() {
  GameWorld* world = GameWorld::Instance();
  if (!StaticDatas::IsCameraCull || !world) return;
  auto& table = IsCullDistance ? world->Renderers : world->FarRenderers;
  for (const auto& ref : renderers_)
    if (ref) table[ref.Key()] = ref;
}

void CameraCulling::OnDisabled() {
  // A renderer left listed would stay shadows-only, or be switched after it is gone.
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  for (const auto& ref : renderers_) {
    // Both tables are cleared because IsCullDistance may have changed since the renderers were
    // listed.
    world->Renderers.Erase(ref.Key());
    world->FarRenderers.Erase(ref.Key());
  }
}

}  // namespace duskline
