/*
 * Fills the camera presets in code and registers their fields with the schema by name. GetDefault
 * assigns four of the presets, so Default and Aim keep the member initializers of CameraState.
 */
#include "game/hud/CameraStates.h"

namespace duskline {

void CameraState::Describe(dusk::Schema<CameraState>& s) {
  // A member added to CameraState needs its own entry here, or the schema will not know it.
  s.Field("Offset", &CameraState::Offset)
      .Field("Orientation", &CameraState::Orientation)
      .Field("Pivot", &CameraState::Pivot)
      .Field("ConstantPivot", &CameraState::ConstantPivot)
      .Field("FOV", &CameraState::FOV)
      .Field("MinAngle", &CameraState::MinAngle)
      .Field("MaxAngle", &CameraState::MaxAngle)
      .Field("NearClip", &CameraState::NearClip)
      .Field("FollowVelocity", &CameraState::FollowVelocity)
      .Field("CustomMirror", &CameraState::CustomMirror)
      .Field("MirrorOffset", &CameraState::MirrorOffset)
      .Field("MirrorPivot", &CameraState::MirrorPivot)
      .Field("MirrorConstantPivot", &CameraState::MirrorConstantPivot);
}

CameraStates CameraStates::GetDefault() {
  CameraStates s;
  // Each call starts from a fresh CameraState, so the angle limits, follow share and mirror
  // settings keep their defaults. Climb, for example, ends with FOV 65 and NearClip 0.1 instead of
  // 0.5, while MaxAngle is still (45, 65).
  auto constant = [](dusk::Vec3 offset, float fov, dusk::Vec3 pivot) {
    CameraState state;
    state.Offset = offset;
    state.Pivot = CameraPivot::constant;
    state.ConstantPivot = pivot;
    state.FOV = fov;
    state.NearClip = 0.1f;
    return state;
  };
  s.Melee = constant({0.3f, -0.3f, -5}, 65, {0, 2, 0});
  s.Crouch = constant({0, 0.55f, -5}, 65, {0, 2, 0});
  s.Climb = constant({0.75f, -0.25f, -1.7f}, 65, {0, 2, 0});
  s.Dead = constant({0, 0.65f, -4.5f}, 75, {0, 0, 0});
  return s;
}

void CameraStates::Describe(dusk::Schema<CameraStates>& s) {
  s.Field("Default", &CameraStates::Default)
      .Field("Aim", &CameraStates::Aim)
      .Field("Melee", &CameraStates::Melee)
      .Field("Crouch", &CameraStates::Crouch)
      .Field("Climb", &CameraStates::Climb)
      .Field("Dead", &CameraStates::Dead);
}

}  // namespace duskline
