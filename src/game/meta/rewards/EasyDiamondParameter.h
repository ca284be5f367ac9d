#pragma once
// A request for a reward fly effect, the payload of EventSpawnUIDiamonds: icons burst out of one place and fly into
// the currency counter. Purely visual; the raiser credits the reward itself.

#include "engine/math/Math.h"

namespace duskline {

enum class DiamondSpawnerType { Diamond = 0, Coin = 1, Exp = 2 };

struct EasyDiamondParameter {
  dusk::Vec3 SpawnPosition{0};   ///< World space.
  dusk::Vec3 TargetPosition{0};  ///< World space.
  DiamondSpawnerType Type = DiamondSpawnerType::Coin;
  int Count = 0;  ///< Icons in the burst.
  bool IsLevelFly = false;

  EasyDiamondParameter() = default;
  /// A count of 0 becomes a random 8 to 11.
  EasyDiamondParameter(dusk::Vec3 spawnPosition, dusk::Vec3 targetPosition, DiamondSpawnerType type, int count,
                       bool levelFly);
};

}  // namespace duskline
