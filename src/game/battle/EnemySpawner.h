#pragma once
// The enemies of one battle. The battle world puts a spawner variant on a fresh object "EnemySpawner" when a battle
// starts, calls `Init` once and destroys the object when the battle ends. `Init` turns the map's zones into a level
// plan (entry i holds the waves of sub-level i); one routine then plays the sub-levels in order, each wave as
// parallel spawn routines, one per spawn entry, and waits until every enemy of the wave is spawned and dead.
//
// The menu state steers every routine: Playing spawns, Lost makes everything wait (await-dead time is not counted),
// Ready means the battle was left (waves are skipped, spawn routines end).

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/data/ActorInfo.h"
#include "game/data/BigMapInfo.h"

namespace duskline {

class Actor;

/// A spawn request of an enemy-side summoner, kept until the sub-level ends (never turned into an enemy: a summon
/// is not counted by the sub-level, so spawning it would take the remaining count below zero).
struct EnemySpawnQueueInfo {
  int ActorName = 0;  ///< Actor id.
  dusk::Vec3 Position{0};
  dusk::Quat PointRot = dusk::kIdentity;
  dusk::Quat Rotation = dusk::kIdentity;
  AIConfig AiConfig;
  int PresetAnchorId = 0;
};

class EnemySpawner : public dusk::Component {
 public:
  /// The level plan: entry i holds the waves of sub-level i, in playing order.
  std::vector<std::vector<WaveInfo>> levelInfoLists;
  std::vector<WaveInfo> currentEnemySpawnInfos;  ///< The waves of the running sub-level.
  int enemySpawnRemain = 0;                      ///< Enemies of the running wave not spawned yet.
  int sublevelSpawnRemain = 0;                   ///< Enemies of the running sub-level not spawned yet.
  int totalSubLevelEnemyExceptBossCount = 0;
  int remainSubLevelEnemyExceptBossCount = 0;  ///< Non-boss enemies of the running sub-level not spawned yet.
  dusk::RoutineHandle enemySpawner;            ///< The sub-level routine.
  dusk::RoutineHandle placeEnemiesSpawner;     ///< The spawn-place routine started last.
  std::vector<EnemySpawnQueueInfo> waitToSpawned;
  int spawningEnemyCount = 0;
  /// Value of `sublevelSpawnRemain` at which the air drop falls; -1: no air drop.
  int airDropIndex = -1;
  dusk::Ref<Actor> survival;  ///< The captive survivor of the running sub-level.

  // Special variants, rebuilt by `Init` at every battle start from the roll rules and the player level.
  std::vector<EnemyType> SpecialEnemyTypes;
  std::vector<float> SpecialEnemyProb;
  std::vector<EnemyType> SpecialBossTypes;
  std::vector<float> SpecialBossProb;
  /// The variants already given in this battle; never cleared while the battle runs.
  std::vector<EnemyType> specialEnemyTypeTempList;

  /// Resets the spawner; each variant then builds the level plan and starts the sub-level routine.
  virtual void Init();
  /// Stops the routines and empties the queue; the battle world destroys the object next.
  void ExitBattle();

  /// Creates one enemy at once: the record's template (raised by its flight height and put on the ground), listed
  /// in the battle world's enemies and set up. None, logged, for an unknown actor or a missing template.
  Actor* AddEnemyToWorld(int actorName, const std::string& anchorId, dusk::Vec3 position, dusk::Quat pointRot,
                         dusk::Quat rotation, const AIConfig* aiConfig, int presetAnchorId);
  void AddEnemyToWorldQueue(int actorName, dusk::Vec3 position, dusk::Quat pointRot, dusk::Quat rotation,
                            const AIConfig* aiConfig, int presetAnchorId);

  /// Whether the zone changes after sub-level `subLevel` (from 0) of `subLevelCount`: after every multiple of
  /// `changeAreaWaveCount` sub-levels, never for 0, and never after the last.
  static bool ChangesZoneAfter(int subLevel, int subLevelCount, int changeAreaWaveCount);
  /// The size library a draw uses at player level `level`, by the weights of `RandomSubLevelDic`.
  static int GetRandomLibraryIndex(int level);
  /// An element of `list`, redrawn at most `maxLastCount` times while it is one of `lastIds`; the result joins
  /// `lastIds`, which keeps at most `maxLastCount` elements. -1 for an empty list.
  static int GetRandomId(const std::vector<int>& list, std::vector<int>& lastIds, int maxLastCount);

  /// The data-driven variant roll of an enemy of record `actorInfo` spawned at anchor `anchorId`; a rolled
  /// variant whose models do not include `actorId` replaces `prefab` by one of its own.
  EnemyType DoRollActorType(int actorId, const std::string& anchorId, const ActorInfo& actorInfo, std::string& prefab);
  /// Creates the carrier of `type` for `actor` at that pose and binds it, before the actor's own `Init`; Normal adds
  /// nothing.
  static void AttachCarrier(Actor& actor, EnemyType type, dusk::Vec3 position, dusk::Quat rotation);
  /// At a sub-level start: may bring in a caged survivor; true when a survivor area was set up.
  bool SpawnSurvival(Actor* player);

  static void Describe(dusk::Schema<EnemySpawner>&) {}

 protected:
  /// The sub-level routine over the level plan, from the menu's current sub-level.
  dusk::Routine SpawnEnemies(std::vector<std::vector<WaveInfo>> waveInfoLists);
  /// One wave; stepped by the sub-level routine itself.
  dusk::Routine SpawnBatchEnemies(std::vector<SpawnInfo> spawnInfos);
  /// One spawn entry; started on the spawner by the wave.
  dusk::Routine SpawnPlaceEnemies(SpawnInfo spawnInfo);

  /// The position of the battle's map in the map table (0 without one) and the number of its zones.
  int PlanMapIndex() const;
  int PlanZoneCount() const;
  /// The level wave of zone `zone` on the map at `mapIndex`: in table order on the first maps, else drawn at random
  /// avoiding the recent draws. The boss wave likewise, at table position `position`.
  WaveInfo LevelWave(int mapIndex, int zone);
  WaveInfo BossWave(int mapIndex, int position);
  /// Starts the sub-level routine over `levelInfoLists`.
  void StartSpawning();
  /// Reads every template a spawn of the plan may take, so that none is first read in mid-battle.
  void ReadPlanTemplates() const;
  /// Reads the template of every weapon the waves may put in the player's slots: a slot lent on trial gets its own
  /// weapon back after a wave, which the battle's start did not make, and a weapon unlocked from the offer between
  /// sub-levels is armed at the next wave.
  static void ReadSlotWeaponTemplates();
  /// Rebuilds the variant roll tables for the player level.
  void InitRollTables();
  /// The template an enemy of record `info` wears and the variant it becomes at anchor `anchorId`.
  EnemyType ChooseModelAndVariant(int actorId, const std::string& anchorId, const ActorInfo& info, std::string& prefab);
  /// After the wave is cleared: frees the survivor, and on a new rescue level rebuilds the player's bonuses.
  dusk::Routine RescueSurvival();
  /// At a sub-level start: whether, and after which spawn, the crate falls.
  void DrawAirDrop();
  /// Drops the crate over a random enemy point of the zone.
  void DropAirCrate();

 private:
  void OnDestroyed() override;
  /// Takes a spawn that could not be made off every count of the wave and the sub-level.
  void ForgetFailedSpawn(bool countedNonBoss);
  void ResetSubLevelCounts();
};

/// Each sub-level plays one level wave and then one boss wave.
class EnemySpawnerSubLevelOneBoss final : public EnemySpawner {
 public:
  void Init() override;
  static void Describe(dusk::Schema<EnemySpawnerSubLevelOneBoss>&) {}
};

/// Every sub-level but the last plays one level wave; the last plays one boss wave.
class EnemySpawnerBigLevelOneBoss final : public EnemySpawner {
 public:
  void Init() override;
  static void Describe(dusk::Schema<EnemySpawnerBigLevelOneBoss>&) {}
};

}  // namespace duskline
