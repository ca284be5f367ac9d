// GameWorld: what ties the battle to the screen: the map's camera rig, the crosshair canvas and its template, the
// viewport test and off-screen enemy list the HUD's pointers read, and the shadow culling of scenery.

#include <algorithm>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/AIMovement.h"
#include "game/battle/GameWorld.h"
#include "game/battle/LevelObjects.h"
#include "game/characters/Actor.h"
#include "game/data/BigMapInfo.h"
#include "game/data/StaticDatas.h"
#include "game/hud/ThirdPersonCamera.h"

namespace duskline {

// Builds the camera rig and the crosshair from templates, then works out what the screen needs
// from the camera's current pose: which enemies lie outside the view, where the crosshair sits,
// and which scenery is drawn or only casts its shadow. SetUpView fills the rig and crosshair
// references that the other methods read, so it belongs before them. The camera is looked up
// through the rig on each request and may be null, which the callers here check.
void GameWorld::SetUpView() {
  // A map's own preview camera would draw the battle a second time.
  for (dusk::SceneObject* preview : dusk::World::Get().FindAllWithTag("PreviewCamera")) preview->SetActive(false);
  // A rig that is already set is kept, so a second call does not create another; the crosshair
  // root below is guarded the same way.
  if (!CameraBase) {
    std::string path = BigMapInfo ? BigMapInfo->SceneCameraPath : std::string();
    if (path.empty()) path = "ScenePrefabs/SceneCamera";
    if (dusk::Asset<dusk::Template> rig = dusk::Template::Load(path))
      CameraBase = &rig->Instantiate();
    else
      dusk::log::Error("camera rig \"{}\" is missing", path);
  }
  if (dusk::SceneObject* rig = CameraBase.Get()) CurrentCamera = rig->GetOrAddComponent<ThirdPersonCamera>();
  for (dusk::SceneObject* volume : dusk::World::Get().FindAllWithTag("DeadZone")) volume->GetOrAddComponent<Shrink>();
  if (!CrossHairRoot) {
    if (dusk::Asset<dusk::Template> canvas = dusk::Template::Load("ScenePrefabs/CrossHair")) {
      dusk::SceneObject& root = canvas->Instantiate();
      CrossHairRoot = &root;
      CrossHairCanvas = root.GetComponent<dusk::Canvas>();
      dusk::SceneObject* group = root.FindDeep("CrossHairGroup");
      CrossHairGroup = group ? group->GetComponent<dusk::CanvasGroup>() : nullptr;
      dusk::SceneObject* inst = group ? group->FindDeep("CrossHair") : nullptr;
      CrossHairInst = inst ? &inst->GetTransform() : nullptr;
      if (!CrossHairGroup || !CrossHairInst)
        dusk::log::Warning("\"ScenePrefabs/CrossHair\" lacks \"CrossHairGroup\" or its child \"CrossHair\"");
    } else {
      // The battle plays on without a crosshair.
      dusk::log::Warning("crosshair canvas \"ScenePrefabs/CrossHair\" is missing");
    }
  }
}

dusk::Camera* GameWorld::MainCamera() {
  const dusk::SceneObject* rig = CameraBase.Get();
  return rig ? rig->GetComponentInChildren<dusk::Camera>() : nullptr;
}

// viewPos is written even when the answer is false, because the off-screen list uses it to place
// its pointers. The view spans 0 to 1 on both axes, edges included.
bool GameWorld::IsInView(dusk::Vec3 worldPos, dusk::Vec3& viewPos) {
  const dusk::Camera* camera = MainCamera();
  if (!camera) {
    viewPos = dusk::Vec3(0.0f);
    return false;
  }
  viewPos = camera->WorldToViewportPoint(worldPos);
  // A point behind the camera projects mirrored, so both axes are flipped about the centre: x 0.2
  // becomes 0.8. The flipped point may fall within 0 to 1, which is why the separate front test
  // below is needed.
  if (viewPos.z < 0) {
    viewPos.x = 1 - viewPos.x;
    viewPos.y = 1 - viewPos.y;
  }
  const dusk::Transform& t = camera->GetTransform();
  const bool inFront = dusk::Dot(t.Forward(), dusk::Normalize(worldPos - t.Position())) > 0;
  return inFront && viewPos.x >= 0 && viewPos.x <= 1 && viewPos.y >= 0 && viewPos.y <= 1;
}

void GameWorld::UpdateOutOfViewEnemies() {
  // The two lists run in parallel: entry i of both belongs to the same enemy. They are cleared
  // together, and nothing may skip an enemy between the two appends.
  OutOfViewPosList.clear();
  OutOfViewEnemyDistanceList.clear();
  const Actor* player = CurrentPlayer.Get();
  for (const auto& [id, ref] : currentEnemies) {
    const Actor* enemy = ref.Get();
    if (!enemy || !enemy->IsAlive()) continue;
    dusk::Vec3 viewPos;
    const dusk::Vec3 position = enemy->GetTransform().Position();
    if (IsInView(position, viewPos)) continue;
    OutOfViewPosList.emplace_back(viewPos.x, viewPos.y);
    // Without a player to measure from, the enemy is listed at the minimum distance.
    float distance = StaticDatas::EnemyTipDistanceMin;
    if (player) {
      // A body without a movement component has no path: its length counts as 0.
      const AIMovement* movement = AIMovement::GetMovement(enemy);
      const float path = movement && movement->Path().corners.size() >= 2 ? movement->Path().Length() : 0.0f;
      // The longer of walking path and straight line counts: a path of 18 around a wall against 11
      // in a straight line gives 18, and a missing path falls back to 11. The clamp below then
      // bounds the result.
      distance = std::max(path, dusk::Distance(position, player->GetTransform().Position()));
    }
    OutOfViewEnemyDistanceList.push_back(
        std::clamp(distance, StaticDatas::EnemyTipDistanceMin, StaticDatas::EnemyTipDistanceMax));
  }
}

void GameWorld::UpdateCrossHair(dusk::Vec3 aimPosition, float alpha) {
  dusk::CanvasGroup* group = CrossHairGroup.Get();
  if (!group) return;
  // The projection is redone only when the aim point changes, while the alpha at the end is
  // written on each call that has a group.
  if (aimPosition != lastCrossHairPosition) {
    lastCrossHairPosition = aimPosition;
    const dusk::Camera* camera = MainCamera();
    const dusk::Canvas* canvas = CrossHairCanvas.Get();
    const dusk::RectTransform* rect = canvas ? &canvas->Rect() : nullptr;
    const dusk::CameraView* ui = canvas ? canvas->View() : nullptr;
    if (camera && rect && ui) {
      // The aim point goes from the world to the screen through the battle camera, then back to a
      // world position on the canvas through the canvas's own view.
      const dusk::Vec3 screen = camera->WorldToScreenPoint(aimPosition);
      dusk::Vec3 world;
      if (rect->ScreenToWorldPoint(dusk::Vec2(screen.x, screen.y), *ui, world))
        group->GetTransform().SetPosition(world);
    }
  }
  group->Alpha = alpha;
}

void GameWorld::ChangeCrossHair(const std::string& id) {
  const std::string path = "UIPrefab/CrossHair/" + (id.empty() ? std::string("1001") : id);
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
  dusk::Transform* holder = CrossHairInst.Get();
  // Both are checked before anything is destroyed, so a missing template leaves the current
  // crosshair in place.
  if (!prefab || !holder) return;
  // The loop walks a copy, so destroying a child cannot upset the iteration.
  const std::vector<dusk::Transform*> children = holder->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) dusk::Destroy((*it)->Owner());
  dusk::SceneObject& crosshair = prefab->Instantiate(holder);
  // Resetting the local values puts the crosshair on the holder's origin, unrotated and at scale
  // 1, whatever the template stores.
  crosshair.GetTransform().SetLocalPosition(dusk::Vec3(0.0f));
  crosshair.GetTransform().SetLocalRotation(dusk::kIdentity);
  crosshair.GetTransform().SetLocalScale(dusk::Vec3(1.0f));
}

void GameWorld::UpdateShadowCulling() {
  if (!playStarted) return;
  if (!StaticDatas::IsCameraCull) {
    // Culling was switched off (a configuration update): what it left shadows-only is drawn again.
    if (shadowCulled_) {
      for (auto* table : {&Renderers, &FarRenderers})
        for (const auto& [key, ref] : *table)
          if (dusk::Renderer* renderer = ref.Get()) renderer->Shadows = dusk::ShadowMode::On;
      // With the flag cleared the restore runs once, and switching culling on again forces a full
      // pass even if the camera has not moved.
      shadowCulled_ = false;
    }
    return;
  }
  const dusk::Camera* camera = MainCamera();
  if (!camera || (Renderers.empty() && FarRenderers.empty())) return;
  const dusk::Transform& t = camera->GetTransform();
  const dusk::Vec3 position = t.Position();
  const dusk::Quat rotation = t.Rotation();
  // An unmoved camera would give the same result. The flag is tested too, because before the first
  // pass the stored pose describes no culling at all.
  if (shadowCulled_ && position == lastCameraPosition && rotation == lastCameraRotation) return;
  lastCameraPosition = position;
  lastCameraRotation = rotation;
  shadowCulled_ = true;

  dusk::Plane planes[6];
  camera->FrustumPlanes(planes);
  // The larger distance wins: 60 from the map against a general 40 gives 60, and a battle without
  // map info uses the general one.
  const float reach = std::max(StaticDatas::CameraCullDistance, BigMapInfo ? BigMapInfo->CullDistance : 0.0f);
  // Half the field of view reaches from the centre to the edge, and the extension adds a margin:
  // 60 with an extension of 15 gives a limit of 45.
  const float angleLimit = camera->FieldOfView / 2 + StaticDatas::CameraCullAngleExtend;
  const auto flat = [](dusk::Vec3 v) { return dusk::Vec3(v.x, 0, v.z); };
  for (const auto& [key, ref] : Renderers) {
    dusk::Renderer* renderer = ref.Get();
    if (!renderer) continue;
    dusk::Bounds bounds;
    const bool hasBounds = renderer->WorldBounds(bounds);
    const bool near = dusk::Length(flat(renderer->GetTransform().Position() - position)) <= reach;
    // The frustum test runs only for near renderers with known bounds; one without bounds counts
    // as unseen.
    const bool seen = near && hasBounds && dusk::TestPlanesAABB(planes, bounds);
    // ShadowsOnly, unlike switching the renderer off, lets an unseen object still cast its shadow
    // into the picture.
    renderer->Shadows = seen ? dusk::ShadowMode::On : dusk::ShadowMode::ShadowsOnly;
  }
  const dusk::Vec3 forward = flat(t.Forward());
  for (const auto& [key, ref] : FarRenderers) {
    dusk::Renderer* renderer = ref.Get();
    if (!renderer) continue;
    // Far scenery is judged by horizontal direction alone, with neither the reach nor the bounds
    // applied, so distance never hides it.
    const float angle = dusk::Angle(forward, flat(renderer->GetTransform().Position() - position));
    renderer->Shadows = angle > angleLimit ? dusk::ShadowMode::ShadowsOnly : dusk::ShadowMode::On;
  }
}

}  // namespace duskline
