/*
 * Drops the render system's GPU resources first, then resets the UI system.
 */
#include "dev/Graphics.h"

#include "engine/render/components/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace dusk::dev {

void ReleaseGraphics() {
  RenderSystem::Get().ReleaseGpu();
  UiSystem::Reset();
}

}  // namespace dusk::dev
