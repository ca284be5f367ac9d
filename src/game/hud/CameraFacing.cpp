/*
 * Components that rewrite their own transform every frame from the current pose of a camera, the
 * player or themselves, and leave it as it was when that source is absent. SpriteFull also writes
 * to the main camera, resetting its rotation before it sizes the sprite to the view.
 */
#include "game/hud/CameraFacing.h"

#include <cmath>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {
constexpr int kBackdropQueue = 2980;  // Just before the transparent queues: behind every effect.
}

void CameraBase::OnFrame() {
  const GameWorld* world = GameWorld::Instance();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (player) GetTransform().SetPosition(player->GetTransform().Position());
}

void LookAtCamera::OnStart() { GetTransform().SetLocalScale(dusk::Vec3(-1, 1, 1)); }

void LookAtCamera::OnFrame() {
  if (const dusk::Camera* camera = dusk::Camera::Main()) {
    const dusk::Vec3 target = camera->GetTransform().Position();
    // At zero distance there is no direction to look in, so the old rotation stays.
    if (dusk::LengthSq(target - GetTransform().Position()) > 0) GetTransform().LookAt(target);
  }
}

void FaceToBattleCamera::OnFrame() {
  const GameMenu* menu = GameMenu::Instance();
  GameWorld* world = GameWorld::Instance();
  if (!menu || menu->state == GameState::Ready || !world) return;
  const dusk::Camera* camera = world->MainCamera();
  if (!camera) return;
  const dusk::Quat rotation = camera->GetTransform().Rotation();
  if (GetTransform().Rotation() != rotation) GetTransform().SetRotation(rotation);
}

void FaceToMoveDir::OnStart() { last_ = GetTransform().Position(); }

void FaceToMoveDir::OnFrame() {
  const dusk::Vec3 position = GetTransform().Position();
  if (position == last_) return;
  // The return above rules out a zero step, so there is a direction to normalize. Moving from (0,
  // 0, 0) to (0, 0, 2) gives forward (0, 0, 1) and a look target of (0, 0, 3).
  const dusk::Vec3 forward = dusk::Normalize(position - last_);
  // Straight up or down has no heading to turn to; the rotation stays.
  if (dusk::LengthSq(dusk::Flat(forward)) > 0) GetTransform().LookAt(position + forward);
  last_ = position;
}

void SpriteFull::OnStart() {
  auto* sprite = Owner().GetComponent<dusk::SpriteRenderer>();
  if (!sprite) return;
  if (dusk::Material* material = sprite->MaterialInstance(0)) material->renderQueue = kBackdropQueue;
}

void SpriteFull::OnFrame() {
  dusk::Camera* camera = dusk::Camera::Main();
  const auto* sprite = Owner().GetComponent<dusk::SpriteRenderer>();
  if (!camera || !sprite) return;
  // The scale below is worked out along x and y, which match the view's width and height only
  // while the camera is unrotated.
  camera->GetTransform().SetRotation(dusk::kIdentity);
  const dusk::IVec2 screen = dusk::UiSystem::Get().ScreenSize();
  float h = 0, w = 0;
  if (camera->Orthographic) {
    h = 2 * camera->OrthographicSize;
    // An orthographic size of 5 on a 1920 by 1080 screen gives h = 10 and w = 17.8. A screen of
    // zero height falls back to a square.
    w = screen.y > 0 ? h / static_cast<float>(screen.y) * static_cast<float>(screen.x) : h;
  } else {
    // The view height at that distance: 60 degrees at distance 1 gives 2 * tan(30) = 1.15.
    h = 2 * distance * std::tan(camera->FieldOfView * dusk::kDegToRad / 2);
    w = h * camera->Aspect();
  }
  const dusk::Vec3 eye = camera->GetTransform().Position();
  GetTransform().SetLocalPosition(dusk::Vec3(eye.x, eye.y, distance));
  const dusk::Vec2 size = sprite->Size;
  // Dividing by the sprite's own size turns a wanted length into a scale, so 10 over a sprite 4
  // high gives 2.5. An empty size gives 0 instead of a division by zero.
  GetTransform().SetLocalScale(dusk::Vec3(size.x > 0 ? w / size.x : 0, size.y > 0 ? h / size.y : 0, 0));
}

}  // namespace duskline
