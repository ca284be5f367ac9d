#pragma once
// The part of the window the game uses. The game is portrait: a window wider than 3:4 keeps it in a centred area of
// that shape, full height, with dark bars at the sides. The engine works the area out once a frame and hands it to
// drawing, the UI and the pointer, which all measure "the screen" in it.

#include "engine/math/Math.h"

namespace dusk {

struct ScreenArea {
  /// Width over height beyond which the sides become bars.
  static constexpr float kWidestAspect = 3.0f / 4.0f;

  IVec2 origin{0, 0};  ///< Window pixels of its bottom-left corner.
  IVec2 size{0, 0};    ///< Pixels.

  bool operator==(const ScreenArea&) const = default;

  static ScreenArea Whole(IVec2 window) { return {{0, 0}, window}; }
  /// The whole window up to kWidestAspect; wider, the centred area of that aspect (rounded to whole pixels).
  static ScreenArea Fit(IVec2 window);
  bool HasBars() const { return origin != IVec2(0); }
  /// A point in window pixels, y up, as area pixels (outside 0..size over the bars).
  Vec2 FromWindow(Vec2 window) const { return window - Vec2(origin); }
};

}  // namespace dusk
