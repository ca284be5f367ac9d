#include <gtest/gtest.h>

#include "game/characters/CoverAimState.h"

namespace duskline::test {
namespace {

void Pass(CoverAimState& aim, float seconds) {
  for (float t = 0; t < seconds - 1e-4f; t += 0.05f) aim.Update(0.05f);
}

TEST(CoverAimState, EnteringTakesItsTimeAndLeavingWaitsForTheLastShot) {
  CoverAimState aim;
  aim.CoverAim(30);
  EXPECT_EQ(aim.Step, AimStep::Enter);
  EXPECT_TRUE(aim.IsAiming());
  EXPECT_EQ(aim.Angle, 30);
  Pass(aim, 0.2f);
  EXPECT_EQ(aim.Step, AimStep::Enter) << "0.2 s have not run out yet";
  Pass(aim, 0.05f);
  EXPECT_EQ(aim.Step, AimStep::Aiming);

  Pass(aim, 0.5f);
  aim.Leave();
  EXPECT_TRUE(aim.LeaveAfterAiming);
  Pass(aim, 0.1f);
  aim.CoverAim(10);  // another shot before the wait ran out keeps the aim
  EXPECT_FALSE(aim.LeaveAfterAiming);
  Pass(aim, 1);
  EXPECT_EQ(aim.Step, AimStep::Aiming);

  aim.Leave();
  aim.Leave();  // a second leave does not restart the wait
  Pass(aim, 0.15f);
  EXPECT_EQ(aim.Step, AimStep::Aiming);
  Pass(aim, 0.05f);
  EXPECT_EQ(aim.Step, AimStep::None);
  EXPECT_FALSE(aim.IsAiming());

  // Leaving while still entering finishes the entry and holds the aim for its wait.
  aim.CoverAim(0);
  aim.Leave();
  Pass(aim, 0.25f);
  EXPECT_EQ(aim.Step, AimStep::Aiming);
  Pass(aim, 0.15f);
  EXPECT_EQ(aim.Step, AimStep::Aiming);
  Pass(aim, 0.05f);
  EXPECT_EQ(aim.Step, AimStep::None);
}

TEST(CoverAimState, WaitingFreeAndImmediateSteps) {
  CoverAimState aim;
  aim.WaitAim(5);
  Pass(aim, 60);
  EXPECT_EQ(aim.Step, AimStep::Enter) << "waits for an explicit step";
  aim.ImmediateEnter();
  EXPECT_EQ(aim.Step, AimStep::Aiming);
  EXPECT_EQ(aim.TimeLeftForNextStep, 0);
  aim.ImmediateLeave();
  EXPECT_EQ(aim.Step, AimStep::None);
  aim.FreeAim(-20);
  EXPECT_EQ(aim.Step, AimStep::Aiming);
  EXPECT_EQ(aim.Angle, -20);
}

}  // namespace
}  // namespace duskline::test
