/*
 * Writes its colours and distances over the shared environment when enabled and restores the
 * earlier values when disabled, with applied_ telling which state holds.
 */
#include "engine/render/components/Sky.h"

#include "engine/render/components/RenderSystem.h"

namespace dusk {

void Sky::OnEnabled() {
  Environment& env = RenderSystem::Get().environment;
  // Saved only when not yet applied, or found_ would take in this sky's own values.
  if (!applied_) found_ = env;
  applied_ = true;
  env.skyZenith = Zenith;
  env.skyHorizon = Horizon;
  env.skyGround = Below;
  env.sunGlow = SunGlow;
  env.skyline = Skyline;
  env.skylineHeight = SkylineHeight;
  env.fog = Fog;
  env.fogStart = FogStart;
  env.fogEnd = FogEnd;
  env.skyLight = SkyLight;
  env.groundLight = GroundLight;
}

void Sky::OnDisabled() {
  if (!applied_) return;
  applied_ = false;
  Environment& env = RenderSystem::Get().environment;
  // Field by field, not the whole environment, so that changes made meanwhile to other settings
  // survive.
  env.skyZenith = found_.skyZenith;
  env.skyHorizon = found_.skyHorizon;
  env.skyGround = found_.skyGround;
  env.sunGlow = found_.sunGlow;
  env.skyline = found_.skyline;
  env.skylineHeight = found_.skylineHeight;
  env.fog = found_.fog;
  env.fogStart = found_.fogStart;
  env.fogEnd = found_.fogEnd;
  env.skyLight = found_.skyLight;
  env.groundLight = found_.groundLight;
}

}  // namespace dusk
