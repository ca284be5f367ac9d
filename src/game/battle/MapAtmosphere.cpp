/*
 * Writes a map's fog and sky values into the render system's shared environment when enabled and
 * restores the earlier ones when disabled.
 */
#include "game/battle/MapAtmosphere.h"

#include "engine/render/components/RenderSystem.h"

namespace duskline {

void MapAtmosphere::OnEnabled() {
  dusk::Environment& environment = dusk::RenderSystem::Get().environment;
  // Saved only when no copy is held, so a repeated enable cannot store this map's own values as
  // the earlier ones.
  if (!applied_) before_ = environment;
  applied_ = true;
  environment.fogStart = FogStart;
  environment.fogEnd = FogEnd;
  environment.fog = Fog;
  environment.skyZenith = SkyZenith;
  environment.skyHorizon = SkyHorizon;
  environment.skyline = Skyline;
  environment.skylineHeight = SkylineHeight;
}

void MapAtmosphere::OnDisabled() {
  if (!applied_) return;
  applied_ = false;
  dusk::Environment& environment = dusk::RenderSystem::Get().environment;
  // Restored field by field, leaving other environment settings as they now are.
  environment.fogStart = before_.fogStart;
  environment.fogEnd = before_.fogEnd;
  environment.fog = before_.fog;
  environment.skyZenith = before_.skyZenith;
  environment.skyHorizon = before_.skyHorizon;
  environment.skyline = before_.skyline;
  environment.skylineHeight = before_.skylineHeight;
}

}  // namespace duskline
