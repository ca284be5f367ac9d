#pragma once
// The battle services: a plain object made once per process by the launcher's set-up and published in `Current`.
// It keeps the registry of live actors and the battle's sound switch, and spawns and returns pooled effects.
//
// Each area adds its members in its own section below.

#include <string_view>

#include "engine/math/Math.h"
#include "game/core/AgentManager.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;

class BattleManager {
 public:
  /// The battle services, or nullptr before the launcher's set-up.
  static inline BattleManager* Current = nullptr;

  BattleManager();
  ~BattleManager();
  BattleManager(const BattleManager&) = delete;
  BattleManager& operator=(const BattleManager&) = delete;

  // ---- Start-up, registry and effects
  /// Every live actor of the battle by UniqueId.
  AgentManager<Actor> ActorManager;
  /// The battle's sound switch: off, SoundFxManager plays no named sound.
  bool IsEnableSounds = true;

  /// Takes `prefab` (a template object) from the shared pool at that place; back to the pool after `life` seconds
  /// (scaled) when it is > 0. None without a pool or a template.
  dusk::Transform* GameFxSpawner(const dusk::SceneObject* prefab, dusk::Vec3 position, dusk::Quat rotation,
                                 float life = 0);
  /// The same by template resource path or pooled name.
  dusk::Transform* GameFxSpawner(std::string_view path, dusk::Vec3 position, dusk::Quat rotation, float life = 0);
  /// Returns the object to the shared pool after `delay` scaled seconds.
  void GameFxDespawner(dusk::SceneObject* object, float delay = 0);

  // ---- Battle lifecycle (battle)
  /// The battle is left: every registered actor is paused and the registry emptied.
  void OnDestroy();
};

}  // namespace duskline
