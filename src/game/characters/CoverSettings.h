#pragma once
// How a body takes and holds covers. Each motor holds one; a character template may override every value.

#include "engine/scene/Schema.h"

namespace duskline {

/// Seconds between two cover searches, by whether the body moves and whether it is in cover.
struct CoverUpdateSettings {
  float IdleNonCover = 10;
  float IdleCover = 2;
  float MovingNonCover = 0.5f;
  float MovingCover = 0.1f;

  static CoverUpdateSettings Default() { return {}; }
  static void Describe(dusk::Schema<CoverUpdateSettings>& s) {
    s.Field("IdleNonCover", &CoverUpdateSettings::IdleNonCover)
        .Field("IdleCover", &CoverUpdateSettings::IdleCover)
        .Field("MovingNonCover", &CoverUpdateSettings::MovingNonCover)
        .Field("MovingCover", &CoverUpdateSettings::MovingCover);
  }
};

struct CoverSettings {
  bool CanUseTallCorners = true;  ///< Stand points of tall covers may be pulled to an open end.
  bool CanUseLowCorners = false;
  float ExitBack = 120;               ///< Degrees of the sector behind a cover whose walking directions leave it.
  float LowCapsuleHeight = 0.75f;     ///< Metres.
  float LowAimCapsuleHeight = 1.25f;  ///< Metres, aiming over a low cover.
  float LowRotationSpeed = 10;
  float TallRotationSpeed = 15;
  float EnterDistance = 0.15f;  ///< Metres from a new cover at which it is taken.
  float LeaveDistance = 0.25f;  ///< Metres from the held cover within which it stays held.
  float ClimbDistance = 0.5f;   ///< Metres of reach for climbing and vaulting.
  float MinCrouchDistance = 0.2f;
  float MaxCrouchDistance = 1.5f;         ///< Metres: crouch radius near a low cover.
  float CornerAimTriggerDistance = 0.6f;  ///< Metres from an open end that count as at the corner.
  float TallSideEnterRadius = 0.15f;
  float TallSideLeaveRadius = 0.05f;
  float LowSideEnterRadius = 0.3f;
  float LowSideLeaveRadius = 0.2f;
  float DirectionChangeDelay = 0.25f;  ///< Seconds after a take before the stand direction may change.
  CoverUpdateSettings Update;

  static CoverSettings Default() { return {}; }
  static void Describe(dusk::Schema<CoverSettings>& s) {
    s.Field("CanUseTallCorners", &CoverSettings::CanUseTallCorners)
        .Field("CanUseLowCorners", &CoverSettings::CanUseLowCorners)
        .Field("ExitBack", &CoverSettings::ExitBack)
        .Field("LowCapsuleHeight", &CoverSettings::LowCapsuleHeight)
        .Field("LowAimCapsuleHeight", &CoverSettings::LowAimCapsuleHeight)
        .Field("LowRotationSpeed", &CoverSettings::LowRotationSpeed)
        .Field("TallRotationSpeed", &CoverSettings::TallRotationSpeed)
        .Field("EnterDistance", &CoverSettings::EnterDistance)
        .Field("LeaveDistance", &CoverSettings::LeaveDistance)
        .Field("ClimbDistance", &CoverSettings::ClimbDistance)
        .Field("MinCrouchDistance", &CoverSettings::MinCrouchDistance)
        .Field("MaxCrouchDistance", &CoverSettings::MaxCrouchDistance)
        .Field("CornerAimTriggerDistance", &CoverSettings::CornerAimTriggerDistance)
        .Field("TallSideEnterRadius", &CoverSettings::TallSideEnterRadius)
        .Field("TallSideLeaveRadius", &CoverSettings::TallSideLeaveRadius)
        .Field("LowSideEnterRadius", &CoverSettings::LowSideEnterRadius)
        .Field("LowSideLeaveRadius", &CoverSettings::LowSideLeaveRadius)
        .Field("DirectionChangeDelay", &CoverSettings::DirectionChangeDelay)
        .Field("Update", &CoverSettings::Update);
  }
};

}  // namespace duskline
