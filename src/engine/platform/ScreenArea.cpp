/*
 * Fits the game's area into the window, cutting only the width.
 */
#include "engine/platform/ScreenArea.h"

#include <cmath>

namespace dusk {

ScreenArea ScreenArea::Fit(IVec2 window) {
  const int widest = static_cast<int>(std::lround(static_cast<float>(window.y) * kWidestAspect));
  if (window.y <= 0 || window.x <= widest) return Whole(window);
  // A 1000 by 800 window gives a width of 600 starting at x 200.
  return {{(window.x - widest) / 2, 0}, {widest, window.y}};
}

}  // namespace dusk
