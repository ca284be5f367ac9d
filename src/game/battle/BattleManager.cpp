/*
 * Connects the battle to the shared effect pool, the sound manager and the actor registry. Effects
 * are spawned through the pool and, given a life, scheduled for return at once. The sound switch
 * follows the published instance, and leaving the battle empties the registry.
 */
#include "game/battle/BattleManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/Actor.h"
#include "game/core/GamePoolManager.h"
#include "game/core/SoundFxManager.h"

namespace duskline {

BattleManager::BattleManager() {
  // Reads Current at each call instead of capturing this; with no instance published, sounds count
  // as on.
  SoundFxManager::SetBattleSoundSwitch([] { return !Current || Current->IsEnableSounds; });
}

BattleManager::~BattleManager() {
  // An instance that is not the published one leaves the pointer and the switch alone.
  if (Current == this) {
    Current = nullptr;
    SoundFxManager::SetBattleSoundSwitch({});
  }
}

dusk::Transform* BattleManager::GameFxSpawner(const dusk::SceneObject* prefab, dusk::Vec3 position, dusk::Quat rotation,
                                              float life) {
  GamePoolManager& pool = GamePoolManager::Instance();
  if (!prefab || !pool.IsStarted()) return nullptr;
  dusk::Transform* spawned = pool.Spawn(*prefab, position, rotation);
  if (spawned && life > 0) pool.Despawn(spawned, life);
  return spawned;
}

dusk::Transform* BattleManager::GameFxSpawner(std::string_view path, dusk::Vec3 position, dusk::Quat rotation,
                                              float life) {
  GamePoolManager& pool = GamePoolManager::Instance();
  if (path.empty() || !pool.IsStarted()) return nullptr;
  dusk::Transform* spawned = pool.Spawn(path, position, rotation);
  if (spawned && life > 0) pool.Despawn(spawned, life);
  return spawned;
}

void BattleManager::GameFxDespawner(dusk::SceneObject* object, float delay) {
  GamePoolManager::Instance().Despawn(object, delay);
}

void BattleManager::OnDestroy() {
  // Pausing comes first, since a cleared registry has no actors left to pause.
  ActorManager.PasueAll();
  ActorManager.Clear();
}

}  // namespace duskline
