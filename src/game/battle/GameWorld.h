#pragma once
// The battle world: one component of the persistent first scene, published while it lives (also outside battles,
// when it holds no player). Its battle frame, the battle services' timed teardown and the ragdoll steps stand still
// while the game is paused; the pause itself belongs to the loader.
//
// Each area adds its members in its own section below.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/battle/GunRewardStatistics.h"
#include "game/battle/TalentInfluenceData.h"
#include "game/characters/Cover.h"
#include "game/characters/EffectInfluenceData.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
class Cover;

class GameWorld final : public dusk::Component {
 public:
  /// The battle world, or nullptr before it was created and after it was destroyed.
  static GameWorld* Instance() { return instance_.Get(); }

  // ---- Projectiles, grenades, weapon slots (throwables)
  /// The camera rig that rides a sniper bullet; none outside sniper battles.
  dusk::Ref<dusk::SceneObject> SniperModeBulletCamera;
  /// Thrown grenades in flight.
  std::vector<dusk::Ref<dusk::SceneObject>> FlyingGrenade;
  /// The battle's weapon reward statistics, one entry per weapon id.
  dusk::OrderedMap<int, GunRewardStatistics> AllGunRewardStatistics;
  /// Adds one to the counter of that kind for the weapon (advertised choices are not counted).
  void StatisticsAllGunReward(StatisticsParmType type, int weaponId);
  /// The living enemy whose direction from `origin` is closest to the world object's forward (the first in table
  /// order on a tie); `withoutOrigin` skips an enemy standing at the origin itself. None when none lives.
  Actor* FindAngleClosestEnemy(const dusk::Transform& origin, bool withoutOrigin) const;
  /// The living enemy nearest to `origin`, nearer than `maxDistance` metres.
  Actor* FindDistanceClosestEnemy(const dusk::Transform& origin, bool withoutOrigin, float maxDistance) const;

  // ---- Start-up and pause state
  /// While false the character motors' late frame does nothing.
  bool IsRunning = false;
  /// Written only by GameLoader::CheckPaused: the game is paused (player, tutorial or an advertisement).
  bool IsSuspended = false;

  // ---- Actors of the battle (characters)
  /// The player during a battle; none outside one.
  dusk::Ref<Actor> CurrentPlayer;
  int CurrentAreaIndex = 0;
  dusk::OrderedMap<int, dusk::Ref<Actor>> PlayerDrones;  ///< By UniqueId.
  int DroneCount = 0;
  EffectInfluenceData BuffProperty;
  TalentInfluenceData TalentProperty;
  /// Actors the enemies must attack first; the first living one wins.
  std::vector<dusk::Ref<Actor>> EnemyForceTargets;
  bool NextAreaTargetUsed = true;
  dusk::Ref<Cover> NextAreaTargetCover;
  dusk::Ref<dusk::Transform> NextAreaTarget;
  dusk::Vec3 NextAreaTargetPos{0};
  /// The actors' shared material states, loaded with the world.
  std::shared_ptr<const dusk::Material> TransparentMaterial;
  std::shared_ptr<const dusk::Material> FrozenMaterial;
  std::shared_ptr<const dusk::Material> HologramMaterial;
  dusk::OrderedMap<int, dusk::Ref<Actor>> currentEnemies;  ///< By UniqueId, living and dead until removed.
  dusk::OrderedMap<int, dusk::Ref<Actor>> currentFriends;  ///< By UniqueId.

  /// An ally of `actorId` for a master of the player's group, set up and listed; for any other master an enemy
  /// spawn would be queued instead, and there is no actor.
  Actor* SpawnActor(Actor* master, int actorId, dusk::Vec3 position, dusk::Quat rotation, bool deadWithMaster);
  /// Called by both death flows: the actor leaves the tables, the forced targets and its master's slaves.
  void OnActorDied(Actor& actor);
  /// A destroyed actor leaves every table, without any death effect.
  void ForgetActor(Actor& actor);
  /// At the end of this frame: revives the player with that health.
  void OnBuffRelive(float health);
  void AddEnemyForceTarget(Actor& actor);
  void RemoveEnemyForceTarget(Actor& actor);
  /// Loads the shared transparent, frozen and hologram materials once.
  void LoadActorMaterials();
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

  // ---- Weapons (guns)
  bool IsSniperMode = false;              ///< A sniper battle: sniper shots slow time down while their bullet flies.
  bool IsUsingTempWeapon = false;         ///< The player holds a temporary weapon (loading is refused meanwhile).
  std::vector<std::string> ZombieSounds;  ///< Resource paths of the zombie voices, set in the battle scene.
  /// An effect from the shared pool at a pose, returned after `life` seconds when above 0; none for an empty path
  /// or a missing template.
  dusk::SceneObject* SpawnEffect(std::string_view path, dusk::Vec3 position, dusk::Quat rotation, float life);

 protected:
  void OnCreated() override;
  /// Creates the shared pool (the battle world's first frame).
  void OnStart() override;
  /// Releases the shared pool.
  void OnDestroyed() override;

 private:
  dusk::Routine ReliveAtEndOfFrame(float health);

  static inline dusk::Ref<GameWorld> instance_;
};

}  // namespace duskline
