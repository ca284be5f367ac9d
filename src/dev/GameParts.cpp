#include "dev/GameParts.h"

#include "app/demo/Register.h"
#include "engine/behaviour/Graph.h"
#include "game/core/GameRandom.h"
#include "game/core/Register.h"

namespace dusk::dev {

void StartGameParts(uint64_t seed) {
  duskline::RegisterCore();
  RegisterDemo();  // Stands in for the battle until the game's own code arrives.
  duskline::GameRandom().Seed(seed);
  SetGraphRandom(&duskline::GameRandom());
}

}  // namespace dusk::dev
