// The movement component turning requests into the motor's inputs: paths round walls, arrival, flight, stops.

#include <cmath>

#include "AIFixture.h"
#include "game/core/GameRandom.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

using AIMovementPaths = AIFixture;

// The wall spans x -2 to 2 across the straight line to the target. Walls must be placed before
// BuildMesh, which builds from the boxes gathered up to then.
TEST_F(AIMovementPaths, AMoverWalksItsPathRoundAWallAndStopsExactlyOnTheTarget) {
  Wall({0, 1, 3}, {4, 2, 0.4f});
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  const Vec3 target{0, 0, 6};
  mover.ToRunTo(target);
  float widest = 0;
  float seconds = RunUntil(20, [&] {
    Vec3 p = Position(mover);
    // Sideways distance is recorded just while the mover is level with the wall. A value above 2
    // there means that it passed beyond the wall's end.
    if (std::abs(p.z - 3) < 0.3f) widest = std::max(widest, std::abs(p.x));
    // Mode none ends the loop early. If the mover never arrived, RunUntil would use up its time
    // and return 20, which the first check below rejects.
    return mover.CurrentMode() == AIMovement::Mode::none;
  });
  EXPECT_LT(seconds, 20) << "arrived";
  EXPECT_GT(widest, 2) << "went round the wall's end, not through it";
  // The start, at least one corner and the target make three points; a straight path would have
  // two.
  EXPECT_GE(mover.PathLength(), 3) << "a corner at the wall's end";
  // A tolerance of 0.1 mm leaves no room for stopping somewhere inside an arrival radius.
  EXPECT_NEAR(Position(mover).x, target.x, 1e-4f);
  EXPECT_NEAR(Position(mover).z, target.z, 1e-4f);
  MovementMessages& messages = Messages(mover);
  EXPECT_EQ(messages.Count("OnMoving"), 1);
  EXPECT_EQ(messages.Count("OnStopMoving"), 1);
  EXPECT_EQ(messages.Count("OnPositionUnreachable"), 0);
  EXPECT_TRUE(MotorOf(mover).NavPoints.empty()) << "no path corners once arrived";
}

TEST_F(AIMovementPaths, ARequestNearTheCurrentTargetKeepsThePathAndOnlyChangesTheSpeed) {
  Wall({0, 1, 3}, {4, 2, 0.4f});
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  mover.ToRunTo({0, 0, 6});
  // The path is found in the frame after the request, so its length and corners can be read only
  // once a frame has run.
  Frame();
  const int length = mover.PathLength();
  const Vec3 corner = mover.PathPoint(1);
  ASSERT_GE(length, 3);
  // This target is 0.2 m from the current one and counts as the same: the speed changes while
  // destination and path stay. The request 1 m away further down counts as new.
  mover.ToWalkTo({0.2f, 0, 6});
  EXPECT_EQ(mover.Speed(), AIMovement::WalkSpeed);
  EXPECT_EQ(mover.Destination(), Vec3(0, 0, 6));
  EXPECT_EQ(mover.PathLength(), length);
  // Another frame runs because a path dropped by the request would be found again here, and its
  // corner might then differ.
  Frame();
  EXPECT_EQ(mover.PathPoint(1), corner);

  mover.ToSprintTo({1, 0, 6}, Vec3(0));
  EXPECT_EQ(mover.Destination(), Vec3(1, 0, 6));
  EXPECT_EQ(mover.PathLength(), 0) << "a new destination empties the path until the next frame";
}

TEST_F(AIMovementPaths, AnUnreachableDestinationIsReportedOnceAndThePartialPathIsStillWalked) {
  // A closed pen round the destination.
  Wall({0, 1, 6}, {3, 2, 0.3f});
  Wall({0, 1, 9}, {3, 2, 0.3f});
  // The side walls are 3.3 m long and reach from z 5.85 to 9.15, the outer faces of the end walls,
  // so the pen has no gap at its corners.
  Wall({-1.5f, 1, 7.5f}, {0.3f, 2, 3.3f});
  Wall({1.5f, 1, 7.5f}, {0.3f, 2, 3.3f});
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  const Vec3 inside{0, 0, 7.5f};
  mover.ToRunTo(inside);
  // A fixed time is run, as the mover does not give up and waiting for mode none would not end
  // sooner. The long run also gives a repeated report time to show up in the count.
  Run(10);
  MovementMessages& messages = Messages(mover);
  EXPECT_EQ(messages.Count("OnPositionUnreachable"), 1) << "also while the blocked last leg finds its path anew";
  EXPECT_EQ(messages.Unreachable, inside);
  EXPECT_GT(Position(mover).z, 4) << "walked up to the pen";
  EXPECT_LT(Position(mover).z, 6) << "and stays outside, still trying";
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::toPosition);
}

TEST_F(AIMovementPaths, NothingMovesWhileTheWorldIsSuspendedAndARequestTakesEffectAfter) {
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  World().IsSuspended = true;
  mover.ToRunTo({0, 0, 4});
  // Fifty frames pass with the request pending. Neither the movement nor its OnMoving message may
  // start, yet the request has to survive until the world resumes.
  Run(1);
  EXPECT_NEAR(Position(mover).z, 0, 0.01f);
  EXPECT_EQ(Messages(mover).Count("OnMoving"), 0);
  World().IsSuspended = false;
  RunUntil(10, [&] { return mover.CurrentMode() == AIMovement::Mode::none; });
  EXPECT_NEAR(Position(mover).z, 4, 1e-4f);
}

using AIMovementRequests = AIFixture;

TEST_F(AIMovementRequests, FleeingStoresTheWalkingSpeedButRunsAwayAtFullMagnitude) {
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  mover.ToRunFrom({0, 0, -1});
  // The stored speed and the gait differ during flight: Speed() gives the walking speed while the
  // motor is told to run. Code that reads Speed() cannot tell from it how fast a fleeing body
  // goes.
  EXPECT_EQ(mover.Speed(), AIMovement::WalkSpeed);
  Run(1);
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::fromPosition) << "flight lasts until another request";
  EXPECT_EQ(MotorOf(mover).LastWalkMode(), WalkMode::run);
  // The threat is 1 m behind the mover, so straight away from it means along +Z with x unchanged.
  EXPECT_GT(Position(mover).z, 0.3f);
  EXPECT_NEAR(Position(mover).x, 0, 0.05f) << "straight away";
  EXPECT_GT(mover.CurrentMoveDirection().z, 0.9f);

  mover.ToStopMoving();
  // The stop request is carried out by the next frame, so mode and message are checked after it.
  Frame();
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::none);
  EXPECT_EQ(Messages(mover).Count("OnStopMoving"), 1);
}

TEST_F(AIMovementRequests, KeepSprintingFromFliesForExactlyThreeFrames) {
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  mover.ToKeepSprintingFrom({0, 0, -1});
  for (int frame = 1; frame <= 3; ++frame) {
    // Checking before each frame pins the count from both sides: the flight must still be on
    // before the third frame and be over after it.
    EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::fromPosition) << "before frame " << frame;
    Frame();
  }
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::none);
  // A later flight is not cut short by the finished one.
  mover.ToWalkFrom({0, 0, -1});
  // Ten frames are more than three, so a frame counter left over from the sprint would have ended
  // this flight by now.
  Run(0.2f);
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::fromPosition);
}

TEST_F(AIMovementRequests, ZeroVectorsNeverPoisonThePosition) {
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  // Fleeing from the very point one stands on, circling it, walking along no direction, and arriving where one is.
  mover.ToSprintFrom(Position(mover));
  // Threat and mover share one point, so the direction between them has no length. Normalizing it
  // carelessly would give NaN, which would then spread into the position and stay there.
  Run(0.3f);
  mover.ToCircle(Position(mover));
  Run(0.3f);
  mover.ToWalkInDirection(Vec3(0));
  Run(0.5f);
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::none) << "a direction request ends after 0.3 s";
  mover.ToRunTo(Position(mover) + Vec3(0.5f, 0, 0));
  mover.ToRunTo(Position(mover));
  Run(0.5f);
  Vec3 p = Position(mover);
  // isfinite rejects both NaN and infinity. The walk that follows shows that the mover's inner
  // state has survived as well as its position.
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(std::isfinite(mover.CurrentMoveDirection().x));
  mover.ToRunTo({0, 0, 3});
  RunUntil(10, [&] { return mover.CurrentMode() == AIMovement::Mode::none; });
  EXPECT_NEAR(Position(mover).z, 3, 1e-4f) << "still moves normally";
}

TEST_F(AIMovementRequests, AnInvalidPositionStopsTheMover) {
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  mover.ToRunTo({0, 0, 5});
  Run(0.5f);
  // The mover must have started, since the single OnStopMoving expected below belongs to this
  // walk.
  ASSERT_EQ(Messages(mover).Count("OnMoving"), 1);
  mover.GetTransform().SetPosition({NAN, 0, 0});
  Frame();
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::none);
  EXPECT_EQ(Messages(mover).Count("OnStopMoving"), 1);
  mover.ToRunTo({0, 0, 5});
  Frame();
  EXPECT_EQ(mover.CurrentMode(), AIMovement::Mode::none) << "no request runs from an invalid position";
  // The count stays at 1: a request turned down at an invalid position does not send a second stop
  // message.
  EXPECT_EQ(Messages(mover).Count("OnStopMoving"), 1);
}

TEST_F(AIMovementRequests, CirclingWaitsBeforeTurningToTheFreeSideAndReportsWhenBothAreBlocked) {
  // The threat's cover lies straight ahead, so the circling side is the one toward -X: walled off.
  MakeCover("cover", {0, 0, 1.6f}, 0, 2, 1);
  Wall({-1.1f, 1, 0}, {0.3f, 2, 4});
  BuildMesh();
  AIMovement& mover = MakeMover({0, 0, 0});
  Run(0.1f);
  // The threat is 1.5 m ahead, just in front of the cover. The wall's near face is about 0.95 m to
  // the left, which blocks the side chosen first.
  mover.ToCircle({0, 0, 1.5f});
  EXPECT_EQ(mover.Speed(), AIMovement::WalkSpeed);
  Run(1.5f);
  EXPECT_NEAR(Position(mover).x, 0, 0.15f) << "stands while the switch is pending";
  // The switch is still pending after 1.5 s and has moved the body by 3 s, so the two runs bracket
  // the delay without fixing its exact length.
  Run(1.5f);
  EXPECT_GT(Position(mover).x, 0.3f) << "then circles the other way";
  EXPECT_EQ(Messages(mover).Count("OnCircleFail"), 0);

  // Walled in on both sides.
  AIMovement& boxed = MakeMover({10, 0, 0});
  Wall({8.9f, 1, 0}, {0.3f, 2, 4});
  Wall({11.1f, 1, 0}, {0.3f, 2, 4});
  // The mesh is built anew from all boxes gathered so far, the first wall included, because the
  // new walls were not in the earlier one.
  BuildMesh();
  Run(0.1f);
  boxed.ToCircle({10, 0, 3});
  Run(0.2f);
  // 0.2 s is ten frames of 0.02 s, with one message in each. A listener has to cope with the
  // repeats.
  EXPECT_EQ(Messages(boxed).Count("OnCircleFail"), 10) << "every frame";
}

TEST_F(AIMovementRequests, GetMovementFindsOnlyEnabledComponents) {
  AIMovement& mover = MakeMover({0, 0, 0});
  Actor& actor = ActorOf(mover);
  EXPECT_EQ(AIMovement::GetMovement(&actor), &mover);
  mover.SetEnabled(false);
  // A disabled component is treated like a missing one, so callers must expect null even for an
  // actor that has a movement component.
  EXPECT_EQ(AIMovement::GetMovement(&actor), nullptr);
  EXPECT_EQ(AIMovement::GetMovement(nullptr), nullptr);
}

TEST_F(AIMovementRequests, TheBodyTurnsAlongItsWalkFromTheWalksFirstFrameAndStopsTurningWhenItStands) {
  BuildMesh();
  // The fixture's SetUp registers AIMovement and MovementMessages but not this type, so the test
  // adds it before creating one.
  dusk::ComponentTypes::Add<AIWalkDirection>("AIWalkDirection");
  AIMovement& mover = MakeMover({0, 0, 0});
  mover.Owner().AddComponent<AIWalkDirection>();
  CharacterMotor& motor = MotorOf(mover);
  Run(0.1f);
  ASSERT_FALSE(motor.IsMoving());
  const Vec3 before = motor.BodyTarget();

  // A walk to the right faces right: the body target lies 10 m along the walk, from the walk's first frame on.
  const Vec3 start = Position(mover);
  // The start is read before the request, as the frame that sets the body target may also move the
  // body.
  mover.ToRunInDirection({1, 0, 0});
  Frame();
  EXPECT_NEAR(motor.BodyTarget().x, start.x + 10, 0.01f);
  EXPECT_NEAR(motor.BodyTarget().z, start.z, 0.01f);

  // Standing again, the walk no longer turns the body: a target given now stays.
  Run(0.5f);
  ASSERT_FALSE(motor.IsMoving());
  // The old target is set by hand. If the component still steered the body, the next frame would
  // overwrite it with a point along the walk.
  motor.SetBodyTarget(before, 6);
  Frame();
  EXPECT_NEAR(dusk::Distance(motor.BodyTarget(), before), 0, 0.01f);
}

}  // namespace
}  // namespace duskline::test
