/*
 * Provides one random generator, seeded on first use, for all callers.
 */
#include "game/hud/VisualRandom.h"

namespace duskline {

dusk::Random& VisualRandom() {
  static dusk::Random random(kVisualRandomSeed);
  return random;
}

}  // namespace duskline
