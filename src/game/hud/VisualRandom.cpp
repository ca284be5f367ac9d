#include "game/hud/VisualRandom.h"

namespace duskline {

dusk::Random& VisualRandom() {
  static dusk::Random random(0x5eed1005);
  return random;
}

}  // namespace duskline
