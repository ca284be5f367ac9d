#pragma once
// The battle world: one component of the persistent first scene, published while it lives (also outside battles,
// when it holds no player). Its battle frame, the battle services' timed teardown and the ragdoll steps stand still
// while the game is paused; the pause itself belongs to the loader.
//
// Each area adds its members in its own section below.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/Cover.h"

namespace duskline {

class GameWorld final : public dusk::Component {
 public:
  /// The battle world, or nullptr before it was created and after it was destroyed.
  static GameWorld* Instance() { return instance_.Get(); }

  // ---- Start-up and pause state
  /// While false the character motors' late frame does nothing.
  bool IsRunning = false;
  /// Written only by GameLoader::CheckPaused: the game is paused (player, tutorial or an advertisement).
  bool IsSuspended = false;

  // ---- Zones and covers (locomotion)
  /// The current zone is cleared: bodies stop stepping out at cover corners.
  bool IsZoneCompleted = false;
  /// The covers the battle puts the player in, by cover index; replaced per zone.
  std::vector<dusk::Ref<Cover>> PlayerCovers;
  /// The player cover of that index; none out of range or once destroyed.
  Cover* GetPlayerCover(int index) const {
    return index >= 0 && index < static_cast<int>(PlayerCovers.size()) ? PlayerCovers[index].Get() : nullptr;
  }

  static void Describe(dusk::Schema<GameWorld>&) {}

  // ---- Characters (motor)
  /// Hits on the player by enemies holding an explosive gun.
  int HitByExplosiveEnemyTimes = 0;

 protected:
  void OnCreated() override;
  /// Creates the shared pool (the battle world's first frame).
  void OnStart() override;
  /// Releases the shared pool.
  void OnDestroyed() override;

 private:
  static inline dusk::Ref<GameWorld> instance_;
};

}  // namespace duskline
