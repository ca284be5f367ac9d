#include "dev/GameParts.h"

#include "app/demo/Register.h"
#include "game/Game.h"

namespace dusk::dev {

void StartGameParts(uint64_t seed) {
  duskline::StartGame(seed);
  RegisterDemo();  // Stands in for the battle until the game's own code arrives.
}

}  // namespace dusk::dev
