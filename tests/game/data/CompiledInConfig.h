#pragma once
// A configuration record holding the compiled-in values of every constant a configuration overwrites: applied, it
// puts the constants back as a new process has them.

#include "game/data/GameConfig.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {

/// Read while the constants are still at their compiled-in values (the record's own defaults are those of the rest).
inline GameConfig CompiledInConfig() {
  namespace S = StaticDatas;
  GameConfig c;
  c.BaseEnemyDropCoin = S::BaseEnemyDropCoin;
  c.AssignDropPropIds = S::AssignDropPropIds;
  c.DropPropBuffIds = S::DropPropBuffIds;
  c.RescueBuffIds = S::RescueBuffIds;
  c.ScopeInfos = S::ScopeInfos;
  c.SpecialEnemyRollInfos = S::SpecialEnemyRollInfos;
  c.WeaponLevelStarLibrary = S::WeaponLevelStarLibrary;
  return c;
}

}  // namespace duskline::test
