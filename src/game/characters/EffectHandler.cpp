/*
 * Spawns pooled effects and ties each one to an effect point of an actor. SpawnBound takes an
 * instance from the pool, Bind looks up its handler and the point, Init hides it until the delay
 * has passed, and OnAfterFrame keeps an attached one on its point or sends it back. The use
 * counter joins these steps: handles and the delayed show compare it with the value they captured,
 * so they leave an instance alone once it has gone back to the pool.
 */
#include "game/characters/EffectHandler.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/GamePoolManager.h"
#include "game/meta/GameMenu.h"

namespace duskline {

EffectHandle::EffectHandle(EffectHandler* handler) : handler_(handler), use_(handler ? handler->Use() : 0) {}

EffectHandler* EffectHandle::Get() const {
  EffectHandler* h = handler_.Get();
  // Both the spawn and the return raise the counter. A handle made in use 3 sees 4 after the
  // return and 5 after the next spawn, so it stays stale even when the same object is live again.
  return h && h->Use() == use_ ? h : nullptr;
}

void EffectHandler::Init(dusk::Transform* ep) {
  cacheEP = ep;
  Owner().SetActive(false);
  const uint32_t use = use_;
  // The delayed show belongs to this use: a return and re-spawn in the meantime cancels it.
  Invoke(Delay, [this, use] {
    if (use_ == use) DoDelayActive();
  });
}

void EffectHandler::DoDelayActive() {
  dusk::Transform* ep = cacheEP.Get();
  // The point may have gone during the delay; the effect then stays hidden.
  if (!ep || ep->Owner().IsDestroying()) return;
  GetTransform().SetPosition(ep->Position());
  GetTransform().SetRotation(ep->Rotation());
  Owner().SetActive(true);
}

void EffectHandler::DespawnNow() {
  GamePoolManager& pool = GamePoolManager::Instance();
  if (pool.IsStarted()) pool.Despawn(&Owner(), 0);
}

void EffectHandler::OnAfterFrame() {
  if (Attach) {
    dusk::Transform* ep = cacheEP.Get();
    // An attached effect does not outlive its point: once the point is destroyed or switched off,
    // itself or through a parent, the effect goes back to the pool.
    if (ep && !ep->Owner().IsDestroying() && ep->Owner().ActiveSelf() && ep->Owner().ActiveInHierarchy()) {
      GetTransform().SetPosition(ep->Position());
      GetTransform().SetRotation(ep->Rotation());
    } else {
      DespawnNow();
      return;
    }
  }
  if (!FaceToCamera) return;
  // Only in battle, and only toward the battle camera.
  const GameMenu* menu = GameMenu::Instance();
  GameWorld* world = GameWorld::Instance();
  if (!menu || menu->state == GameState::Ready || !world) return;
  if (const dusk::Camera* camera = world->MainCamera()) {
    const dusk::Quat facing = camera->GetTransform().Rotation();
    if (GetTransform().Rotation() != facing) GetTransform().SetRotation(facing);
  }
}

EffectHandle EffectHandler::SpawnBound(std::string_view path, const Actor& owner, dusk::Vec3 position,
                                       dusk::Quat rotation) {
  GamePoolManager& pool = GamePoolManager::Instance();
  dusk::Transform* spawned = pool.IsStarted() ? pool.Spawn(path, position, rotation) : nullptr;
  if (!spawned) {
    dusk::log::Warning("effect \"{}\" for {} cannot be spawned: no such template", path, owner.Owner().Name());
    return {};
  }
  return Bind(spawned, path, owner);
}

EffectHandle EffectHandler::SpawnBound(const dusk::SceneObject& prefab, const Actor& owner, dusk::Vec3 position,
                                       dusk::Quat rotation) {
  GamePoolManager& pool = GamePoolManager::Instance();
  dusk::Transform* spawned = pool.IsStarted() ? pool.Spawn(prefab, position, rotation) : nullptr;
  if (!spawned) {
    dusk::log::Warning("effect \"{}\" for {} cannot be spawned", prefab.Name(), owner.Owner().Name());
    return {};
  }
  return Bind(spawned, prefab.Name(), owner);
}

EffectHandle EffectHandler::Bind(dusk::Transform* spawned, std::string_view what, const Actor& owner) {
  GamePoolManager& pool = GamePoolManager::Instance();
  EffectHandler* handler = spawned->Owner().GetComponent<EffectHandler>();
  if (!handler) {
    dusk::log::Warning("effect \"{}\" has no EffectHandler and cannot be bound to {}", what, owner.Owner().Name());
    pool.Despawn(spawned, 0);
    return {};
  }
  dusk::Transform* ep = owner.EffectPoint(handler->EP);
  if (!ep) {
    dusk::log::Warning("effect \"{}\" names effect point \"{}\", which {} lacks", what, handler->EP,
                       owner.Owner().Name());
    pool.Despawn(spawned, 0);
    return {};
  }
  handler->Init(ep);
  // The life runs from binding, not from showing: with Delay 1 and Life 3 the effect is visible
  // for about 2 seconds. The caller gets an empty handle because the pool already has the return
  // in hand.
  if (handler->Life > 0) {
    // The pool's timed return belongs to this use of the instance.
    pool.Despawn(spawned, handler->Life);
    return {};
  }
  return EffectHandle(handler);
}

}  // namespace duskline
