/*
 * Runs a small timed cycle from not aiming, through entering, to aiming and back. The aim calls
 * and Leave record a request and set the timer where one is needed, and Update spends that timer
 * and makes the timed changes. The two Immediate calls skip the timing altogether.
 */
#include "game/characters/CoverAimState.h"

namespace duskline {

namespace {
constexpr float kWaitForStep = 10000;  ///< Seconds: an entering step that only an explicit step ends.
}

void CoverAimState::Update(float deltaTime) {
  if (TimeLeftForNextStep >= 0) TimeLeftForNextStep -= deltaTime;
  if (TimeLeftForNextStep >= 0) return;
  if (Step == AimStep::Enter) {
    Step = AimStep::Aiming;
    TimeLeftForNextStep = TimeAimToLeave;
  } else if (Step == AimStep::Aiming && LeaveAfterAiming) {
    Step = AimStep::None;
    LeaveAfterAiming = false;
  }
}

void CoverAimState::CoverAim(float angle) {
  Angle = angle;
  if (Step == AimStep::None) {
    Step = AimStep::Enter;
    TimeLeftForNextStep = TimeEnterToAim;
  } else if (Step == AimStep::Aiming) {
    LeaveAfterAiming = false;
  }
}

void CoverAimState::WaitAim(float angle) {
  Angle = angle;
  if (Step == AimStep::None) {
    Step = AimStep::Enter;
    TimeLeftForNextStep = kWaitForStep;
  } else if (Step == AimStep::Aiming) {
    LeaveAfterAiming = false;
  }
}

void CoverAimState::FreeAim(float angle) {
  Angle = angle;
  Step = AimStep::Aiming;
}

void CoverAimState::Leave() {
  if (Step == AimStep::Enter) {
    // A leave during entering is only noted. After CoverAim the body still finishes entering, then
    // aims for 0.15 s before Update ends it.
    LeaveAfterAiming = true;
  } else if (Step == AimStep::Aiming && !LeaveAfterAiming) {
    // Reached only with no leave pending, so repeated calls do not restart the countdown.
    LeaveAfterAiming = true;
    TimeLeftForNextStep = TimeAimToLeave;
  }
}

void CoverAimState::ImmediateEnter() {
  Step = AimStep::Aiming;
  TimeLeftForNextStep = 0;
  LeaveAfterAiming = false;
}

void CoverAimState::ImmediateLeave() {
  Step = AimStep::None;
  TimeLeftForNextStep = 0;
  LeaveAfterAiming = false;
}

}  // namespace duskline
