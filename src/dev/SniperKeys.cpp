// The keys of a sniper battle's slow motion: `timeScale` is the world's, `bulletCamera` is 1 while the camera rides
// a round and 0 otherwise, and `bulletRides` counts the rides begun since the game started; the last two read as
// absent outside a sniper battle.

#include "dev/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"

namespace dusk::dev {
namespace {

int64_t rides = 0;
bool riding = false;

const SceneObject* BulletCamera() {
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  if (!world || !world->IsSniperMode) return nullptr;
  return world->SniperModeBulletCamera.Get();
}

/// Counts a ride when the camera is seen taken up, once a frame.
void Follow() {
  const SceneObject* camera = BulletCamera();
  const bool now = camera && camera->ActiveSelf();
  if (now && !riding) ++rides;
  riding = now;
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  r.AddStartHook([](Driver&, std::string&) {
    rides = 0;
    riding = false;
    return true;
  });
  r.AddFrameHook([](Driver&) { Follow(); });
  r.AddStateKey("timeScale", [](Driver&) -> std::optional<Json> { return Json(World::Get().GetTime().timeScale); });
  r.AddStateKey("bulletCamera", [](Driver&) -> std::optional<Json> {
    const SceneObject* camera = BulletCamera();
    if (!camera) return std::nullopt;
    return Json(camera->ActiveSelf() ? 1 : 0);
  });
  r.AddStateKey("bulletRides", [](Driver&) -> std::optional<Json> {
    if (!BulletCamera()) return std::nullopt;
    return Json(rides);
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
