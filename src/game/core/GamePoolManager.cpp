/*
 * Wraps one engine pool and a table of templates by name, so that callers can spawn by name or by
 * template and hand instances back. Both ways of spawning end in the template overload, which
 * records the template and draws from the pool. Initial must come first: until then, and after
 * Release, spawning gives nullptr and the other pool calls do nothing.
 */
#include "game/core/GamePoolManager.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace duskline {

GamePoolManager& GamePoolManager::Instance() {
  static GamePoolManager instance;
  return instance;
}

void GamePoolManager::Initial() {
  // A second Initial starts afresh: the old pool, its root and the recorded templates go first, so
  // no second root is left in the world.
  if (isStarted) Release();
  entityPool = std::make_unique<dusk::Pool>(poolName);
  despawnObjects = &dusk::World::Get().Create("CacheDespawnObjects").GetTransform();
  isStarted = true;
}

void GamePoolManager::Release() {
  // The pool goes before the root, because returned instances are parked below that root and the
  // pool still holds them.
  entityPool.reset();
  if (dusk::Transform* root = despawnObjects.Get()) dusk::World::Get().Destroy(root->Owner());
  despawnObjects.Reset();
  prefabs.clear();
  isStarted = false;
}

void GamePoolManager::CreatePrefabPool(const dusk::SceneObject& prefab, int preload, int maxLimit) {
  if (!entityPool) return;
  // The name is the whole key, so a second template of the same name replaces the first for
  // spawning by name. The cast is needed because the table holds non-const references.
  prefabs[prefab.Name()] = const_cast<dusk::SceneObject*>(&prefab);
  entityPool->Preload(prefab, preload);
  if (maxLimit > 0) entityPool->SetLimit(prefab, maxLimit);
}

bool GamePoolManager::IsSpawned(const dusk::SceneObject& instance) const {
  return entityPool && entityPool->IsSpawned(instance);
}

uint32_t GamePoolManager::SpawnGeneration(const dusk::SceneObject& instance) const {
  // Without a pool the count is 0, so a generation remembered from an earlier pool should be
  // compared only together with IsSpawned.
  return entityPool ? entityPool->SpawnGeneration(instance) : 0;
}

dusk::SceneObject* GamePoolManager::FindPrefab(std::string_view name) const {
  auto it = prefabs.find(std::string(name));
  // Null covers an unknown key and a key whose reference is empty; Spawn treats both alike and
  // tries to load.
  return it == prefabs.end() ? nullptr : it->second.Get();
}

bool GamePoolManager::IsPrefabExists(std::string_view name) const { return FindPrefab(name) != nullptr; }

dusk::Transform* GamePoolManager::Spawn(std::string_view name, dusk::Vec3 position, dusk::Quat rotation,
                                        bool activate) {
  if (!entityPool) return nullptr;
  if (dusk::SceneObject* prefab = FindPrefab(name)) return Spawn(*prefab, position, rotation, activate);
  // The loaded template is recorded under its object's name, not under this path. After
  // "Effects/Spark" has loaded an object named "Spark", the name "Spark" finds it in the table,
  // while "Effects/Spark" misses and comes through here again.
  dusk::Asset<dusk::Template> loaded = dusk::Template::Load(name);
  if (!loaded) {
    dusk::log::Warning("GamePoolManager: no template at \"{}\"", name);
    return nullptr;
  }
  return Spawn(loaded->Prototype(), position, rotation, activate);
}

dusk::Transform* GamePoolManager::Spawn(const dusk::SceneObject& prefab, dusk::Vec3 position, dusk::Quat rotation,
                                        bool activate) {
  if (!entityPool) return nullptr;
  // Recorded on each spawn, so a template that skipped CreatePrefabPool can be found by name from
  // then on.
  prefabs[prefab.Name()] = const_cast<dusk::SceneObject*>(&prefab);
  dusk::SceneObject* instance = entityPool->Spawn(prefab, position, rotation, nullptr, activate);
  return instance ? &instance->GetTransform() : nullptr;
}

void GamePoolManager::Despawn(dusk::SceneObject* object, float seconds, bool useParent) {
  if (object) Despawn(&object->GetTransform(), seconds, useParent);
}

void GamePoolManager::Despawn(dusk::Transform* instance, float seconds, bool useParent) {
  // Objects often outlive the battle that spawned them, so a return after Release is ignored here.
  if (!instance || !entityPool) return;
  // Without `useParent` the instance stays where it is in the hierarchy.
  entityPool->Despawn(instance->Owner(), seconds, despawnObjects.Get(), useParent);
}

void GamePoolManager::RecyleDespawnedObjects() {
  // Instances still in use are left alone, so this may be called in the middle of a battle to free
  // memory.
  if (entityPool) entityPool->DestroyIdle();
}

}  // namespace duskline
