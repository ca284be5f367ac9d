#pragma once
// The motor's movement records: turning, climbing and vaulting, jumping, rolling and aiming. Each motor holds one
// of each; a character template may override every value.

#include "engine/scene/Schema.h"

namespace duskline {

/// The walking mode last reported to the walk listeners.
enum class WalkMode { none = 0, walk = 1, run = 2, sprint = 3 };

/// Body turn speeds out of cover (in cover the cover settings give them).
struct TurnSettings {
  float StandingRotationSpeed = 5;  ///< Unarmed and slow; also aiming during a cover offset animation.
  float RunningRotationSpeed = 5;
  float MeleeIdleRotationSpeed = 7;
  float MeleeAttackRotationSpeed = 10;
  float SprintingRotationSpeed = 20;
  float GrenadeRotationSpeed = 20;  ///< While a grenade has not left the hand.

  static TurnSettings Default() { return {}; }
  static void Describe(dusk::Schema<TurnSettings>& s) {
    s.Field("StandingRotationSpeed", &TurnSettings::StandingRotationSpeed)
        .Field("RunningRotationSpeed", &TurnSettings::RunningRotationSpeed)
        .Field("MeleeIdleRotationSpeed", &TurnSettings::MeleeIdleRotationSpeed)
        .Field("MeleeAttackRotationSpeed", &TurnSettings::MeleeAttackRotationSpeed)
        .Field("SprintingRotationSpeed", &TurnSettings::SprintingRotationSpeed)
        .Field("GrenadeRotationSpeed", &TurnSettings::GrenadeRotationSpeed);
  }
};

/// How the climb animation moves the body. Progress values are the animation's normalised time.
struct ClimbSettings {
  float CapsuleHeight = 1.5f;  ///< Metres, during the first half of the animation.
  float VerticalScale = 1;
  float HorizontalScale = 1.05f;
  float Push = 0.5f;  ///< m/s along the cover's forward inside the push window.
  float PushOn = 0.6f;
  float PushOff = 0.9f;
  float CollisionOff = 0.3f;  ///< The capsule is off from this progress...
  float CollisionOn = 0.7f;   ///< ...until this one.

  static ClimbSettings Default() { return {}; }
  static void Describe(dusk::Schema<ClimbSettings>& s) {
    s.Field("CapsuleHeight", &ClimbSettings::CapsuleHeight)
        .Field("VerticalScale", &ClimbSettings::VerticalScale)
        .Field("HorizontalScale", &ClimbSettings::HorizontalScale)
        .Field("Push", &ClimbSettings::Push)
        .Field("PushOn", &ClimbSettings::PushOn)
        .Field("PushOff", &ClimbSettings::PushOff)
        .Field("CollisionOff", &ClimbSettings::CollisionOff)
        .Field("CollisionOn", &ClimbSettings::CollisionOn);
  }
};

/// The same fields for a vault, with the vault's defaults.
struct VaultSettings : ClimbSettings {
  VaultSettings() {
    VerticalScale = 1.3f;
    HorizontalScale = 1.4f;
    Push = 0;
    PushOn = 0;
    PushOff = 1;
    CollisionOff = 0.1f;
  }

  static VaultSettings Default() { return {}; }
  static void Describe(dusk::Schema<VaultSettings>& s) { s.Inherit<ClimbSettings>(); }
};

struct JumpSettings {
  float Strength = 6;            ///< Upward speed, m/s.
  float Speed = 5;               ///< Forward speed, m/s.
  float CapsuleHeight = 1;       ///< Metres.
  float HeightDuration = 0.75f;  ///< Seconds the jump capsule lasts.
  float RotationSpeed = 50;      ///< Turn speed while airborne.

  static JumpSettings Default() { return {}; }
  static void Describe(dusk::Schema<JumpSettings>& s) {
    s.Field("Strength", &JumpSettings::Strength)
        .Field("Speed", &JumpSettings::Speed)
        .Field("CapsuleHeight", &JumpSettings::CapsuleHeight)
        .Field("HeightDuration", &JumpSettings::HeightDuration)
        .Field("RotationSpeed", &JumpSettings::RotationSpeed);
  }
};

struct RollSettings {
  float CapsuleHeight = 1;  ///< Metres.
  float RotationSpeed = 10;

  static RollSettings Default() { return {}; }
  static void Describe(dusk::Schema<RollSettings>& s) {
    s.Field("CapsuleHeight", &RollSettings::CapsuleHeight).Field("RotationSpeed", &RollSettings::RotationSpeed);
  }
};

struct AimSettings {
  float MaxAimAngle = 60;  ///< Degrees: the largest aim heading relative to the body.
  float WalkError = 2.5f;  ///< Aim error while walking, running and sprinting (`MovementError`).
  float RunError = 4;
  float SprintError = 6;
  float RotationSpeed = 4;  ///< Interpolation speed of the "AimRotation" parameter.

  static AimSettings Default() { return {}; }
  static void Describe(dusk::Schema<AimSettings>& s) {
    s.Field("MaxAimAngle", &AimSettings::MaxAimAngle)
        .Field("WalkError", &AimSettings::WalkError)
        .Field("RunError", &AimSettings::RunError)
        .Field("SprintError", &AimSettings::SprintError)
        .Field("RotationSpeed", &AimSettings::RotationSpeed);
  }
};

}  // namespace duskline
