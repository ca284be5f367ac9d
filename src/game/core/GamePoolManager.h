#pragma once
// The game's one object pool, "GameEntities": effects, drops, props and other short-lived objects are spawned from
// templates through it and returned to it. It exists between Initial and Release (the life of a battle world).
//
// Templates are keyed by their object's name, which for a template file is its file name. Spawning by name uses
// the template held under that exact key, else loads the template with the name as resource path.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class GamePoolManager {
 public:
  static GamePoolManager& Instance();

  /// (Re)creates the pool and the despawn root "CacheDespawnObjects".
  void Initial();
  /// Destroys the pool with every instance it holds, and the despawn root.
  void Release();

  /// Registers a template with instances made in advance and, when `maxLimit` > 0, at most that many live ones
  /// (beyond it the oldest is taken back and reused).
  void CreatePrefabPool(const dusk::SceneObject& prefab, int preload, int maxLimit);
  bool IsSpawned(const dusk::SceneObject& instance) const;
  /// Counts the uses of an instance, so that a remembered one can tell it was returned and spawned again.
  uint32_t SpawnGeneration(const dusk::SceneObject& instance) const;
  bool IsPrefabExists(std::string_view name) const;

  /// Places an instance and activates it unless told not to; nullptr without a pool or a template.
  dusk::Transform* Spawn(std::string_view name, dusk::Vec3 position, dusk::Quat rotation, bool activate = true);
  dusk::Transform* Spawn(const dusk::SceneObject& prefab, dusk::Vec3 position, dusk::Quat rotation,
                         bool activate = true);

  /// Returns one of this pool's instances after `seconds` of scaled time (0: now), parked under the despawn root
  /// when `useParent`, else left under its parent. Missing objects and objects this pool did not spawn are ignored.
  void Despawn(dusk::SceneObject* object, float seconds = 0, bool useParent = true);
  void Despawn(dusk::Transform* instance, float seconds = 0, bool useParent = true);
  /// Destroys the instances currently waiting in the pool.
  void RecyleDespawnedObjects();

  bool IsStarted() const { return isStarted; }
  const std::string poolName = "GameEntities";

 private:
  dusk::SceneObject* FindPrefab(std::string_view name) const;

  std::unique_ptr<dusk::Pool> entityPool;
  dusk::Ref<dusk::Transform> despawnObjects;
  bool isStarted = false;
  /// Templates this pool has spawned from, by key.
  std::unordered_map<std::string, dusk::Ref<dusk::SceneObject>> prefabs;
};

}  // namespace duskline
