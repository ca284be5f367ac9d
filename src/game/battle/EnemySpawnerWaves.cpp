// The spawner's routines: the sub-levels in order, each wave, and each spawn entry of a wave.

#include <algorithm>

#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"

namespace duskline {

void EnemySpawner::ResetSubLevelCounts() {
  sublevelSpawnRemain = 0;
  totalSubLevelEnemyExceptBossCount = 0;
}

void EnemySpawner::ForgetFailedSpawn(bool isBoss) {
  --enemySpawnRemain;
  --sublevelSpawnRemain;
  if (!isBoss) --remainSubLevelEnemyExceptBossCount;
}

int EnemySpawner::RemainingEnemies() const { return std::max(sublevelSpawnRemain, 0); }

dusk::Routine EnemySpawner::SpawnEnemies(std::vector<std::vector<WaveInfo>> /*waveInfoLists*/) { co_return; }

dusk::Routine EnemySpawner::SpawnBatchEnemies(std::vector<SpawnInfo> /*spawnInfos*/) { co_return; }

dusk::Routine EnemySpawner::SpawnPlaceEnemies(SpawnInfo /*spawnInfo*/) { co_return; }

}  // namespace duskline
