#pragma once
// The battle camera's per-situation settings. Only the presets the first-person battle uses carry values of their
// own; the others keep the Default look.

#include "engine/math/Math.h"
#include "engine/scene/Schema.h"

namespace duskline {

enum class CameraPivot { constant = 0, rightShoulder = 1, leftShoulder = 2 };

struct CameraState {
  dusk::Vec3 Offset{0, 0.65f, -5};
  dusk::Vec3 Orientation{0};  ///< Degrees.
  CameraPivot Pivot = CameraPivot::rightShoulder;
  dusk::Vec3 ConstantPivot{0};
  float FOV = 60;                          ///< Degrees, vertical.
  dusk::Vec2 MinAngle{-45, -65};           ///< Degrees: x pitch, y yaw.
  dusk::Vec2 MaxAngle{45, 65};             ///< Degrees.
  float NearClip = 0.5f;                   ///< Metres.
  dusk::Vec2 FollowVelocity{0.3f, 0.35f};  ///< Share of the aim angles the view itself turns by: x pitch, y yaw.
  bool CustomMirror = false;
  dusk::Vec3 MirrorOffset{0};
  CameraPivot MirrorPivot = CameraPivot::constant;
  dusk::Vec3 MirrorConstantPivot{0};

  static void Describe(dusk::Schema<CameraState>& s);
};

struct CameraStates {
  CameraState Default, Aim, Melee, Crouch, Climb, Dead;

  /// The presets: Default and Aim at the shoulder, the others at a constant pivot.
  static CameraStates GetDefault();
  static void Describe(dusk::Schema<CameraStates>& s);
};

}  // namespace duskline
