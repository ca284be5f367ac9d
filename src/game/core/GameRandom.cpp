/*
 * Holds the one generator, built with seed 1 on the first call.
 */
#include "game/core/GameRandom.h"

namespace duskline {

dusk::Random& GameRandom() {
  static dusk::Random random(1);
  return random;
}

}  // namespace duskline
