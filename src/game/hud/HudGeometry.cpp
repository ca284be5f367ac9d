/*
 * Looks up the canvas, then its view, either possibly null; without both, `local` stays as the
 * caller set it.
 */
#include "game/hud/HudGeometry.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace duskline::HudGeometry {

bool ScreenToLocal(const dusk::RectTransform& rect, dusk::Vec2 screen, dusk::Vec2& local) {
  const dusk::Canvas* canvas = rect.GetCanvas();
  const dusk::CameraView* view = canvas ? canvas->View() : nullptr;
  return view && rect.ScreenToLocal(screen, *view, local);
}

}  // namespace duskline::HudGeometry
