// GameWorld: the effect service the weapons use.
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/GameWorld.h"
#include "game/core/GamePoolManager.h"

namespace duskline {

dusk::SceneObject* GameWorld::SpawnEffect(std::string_view path, dusk::Vec3 position, dusk::Quat rotation, float life) {
  if (path.empty()) return nullptr;
  GamePoolManager& pool = GamePoolManager::Instance();
  if (!pool.IsStarted()) return nullptr;
  // Pooled under the file name, as every template of the shared pool.
  const size_t slash = path.find_last_of('/');
  const std::string_view key = slash == std::string_view::npos ? path : path.substr(slash + 1);
  dusk::Transform* spawned = nullptr;
  if (pool.IsPrefabExists(key)) {
    spawned = pool.Spawn(key, position, rotation);
  } else {
    dusk::Asset<dusk::Template> effect = dusk::Template::Load(path);
    if (!effect) return nullptr;
    spawned = pool.Spawn(effect->Prototype(), position, rotation);
  }
  if (!spawned) return nullptr;
  if (life > 0) pool.Despawn(spawned, life);
  return &spawned->Owner();
}

}  // namespace duskline
