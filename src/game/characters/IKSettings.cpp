/*
 * Grades a setting by distance, given directly or measured from the main camera to a position.
 */
#include "game/characters/IKSettings.h"

#include "engine/render/components/Camera.h"

namespace duskline {

float DistanceRange::Get(float distance) const {
  if (MaxDistance <= MinDistance) return distance <= MinDistance ? Min : Max;
  // With Min 0, Max 1 and distances 10 to 30, 15 gives 0.25.
  return dusk::LerpUnclamped(Min, Max, dusk::Clamp01((distance - MinDistance) / (MaxDistance - MinDistance)));
}

float DistanceRange::Get(dusk::Vec3 position) const {
  const dusk::Camera* camera = dusk::Camera::Main();
  return camera ? Get(dusk::Distance(position, camera->GetTransform().Position())) : Min;
}

}  // namespace duskline
