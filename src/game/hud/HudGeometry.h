#pragma once
// Screen and canvas conversions shared by the HUD's pads and markers.

#include "engine/math/Math.h"

namespace dusk {
class RectTransform;
}

namespace duskline::HudGeometry {

/// The local point of `rect` under a screen point (pixels, y up), through the view that draws its canvas; false
/// when the rectangle has no drawn canvas or the ray misses its plane.
bool ScreenToLocal(const dusk::RectTransform& rect, dusk::Vec2 screen, dusk::Vec2& local);

}  // namespace duskline::HudGeometry
