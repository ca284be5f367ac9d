#include "game/Game.h"

#include "engine/behaviour/Graph.h"
#include "game/core/GameRandom.h"
#include "game/core/Register.h"
#include "game/data/GameConfigUpdate.h"

namespace duskline {

void StartGame(uint64_t seed) {
  RegisterCore();
  RegisterGameConfig();
  GameRandom().Seed(seed);
  dusk::SetGraphRandom(&GameRandom());
}

}  // namespace duskline
