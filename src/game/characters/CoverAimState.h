#pragma once
// The state of a body's step-out offsets and of its aim timing in cover.

namespace duskline {

/// One offset channel (side or back) of a body in cover.
enum class CoverOffsetState { None = 0, Entering = 1, Using = 2, Exiting = 3 };

enum class AimStep { None = 0, Enter = 1, Aiming = 2 };

/// When a body in cover starts and stops aiming: entering takes a moment, and leaving waits a little so that
/// bursts of fire do not pop the body in and out.
struct CoverAimState {
  static constexpr float TimeEnterToAim = 0.2f;   ///< Seconds.
  static constexpr float TimeAimToLeave = 0.15f;  ///< Seconds.

  AimStep Step = AimStep::None;
  float Angle = 0;  ///< The yaw aimed at, degrees.
  bool IsZoomed = false;
  float TimeLeftForNextStep = 0;  ///< Seconds.
  bool LeaveAfterAiming = false;

  bool IsAiming() const { return Step == AimStep::Enter || Step == AimStep::Aiming; }

  /// Counts down and moves on to the next step; once a frame.
  void Update(float deltaTime);
  void CoverAim(float angle);
  /// As CoverAim, but the entering step waits for an explicit step.
  void WaitAim(float angle);
  void FreeAim(float angle);
  void Leave();
  void ImmediateEnter();
  void ImmediateLeave();
};

}  // namespace duskline
