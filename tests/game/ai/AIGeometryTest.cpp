// The geometry helpers: headings, segments, bounded moves, free-way rays through crowds and covers, and the search
// for a free direction.

#include <cmath>

#include "AIFixture.h"
#include "game/ai/AIUtil.h"
#include "game/ai/Util.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

// Yaw is measured in degrees from +Z towards +X and ignores height: {1, 5, 1} reads 45, as {1, 0,
// 1} would. A vertical or zero vector has no heading, and the table fixes the answer for it at 0.
TEST(AIGeometry, HeadingsAndPitchesOfDirectionsIncludingNone) {
  struct Case {
    Vec3 v;
    float yaw;
  };
  for (const Case& c : {Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, 90}, Case{{-1, 0, 0}, -90}, Case{{0, 0, -1}, 180},
                        Case{{1, 5, 1}, 45}, Case{{0, 1, 0}, 0}, Case{{0, 0, 0}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y << "," << c.v.z);
    EXPECT_NEAR(Util::HorizontalAngle(c.v), c.yaw, 1e-4f);
    // Vectors without a horizontal part are left out, since their 0 is a fallback and not a
    // heading to rebuild. DeltaAngle does the comparing because 180 and -180 are the same heading,
    // and rounding may give either.
    if (dusk::LengthSq(dusk::Flat(c.v)) > 0) {
      EXPECT_NEAR(dusk::DeltaAngle(Util::HorizontalAngle(Util::HorizontalVector(c.yaw)), c.yaw), 0, 1e-3f)
          << "round trip";
    }
  }
  EXPECT_EQ(Util::SafeNormalize(Vec3(0)), Vec3(0));
  // A NaN length fails an ordinary comparison with a small limit, so this case needs the
  // normalizing to reject it and return a real zero vector.
  EXPECT_EQ(Util::SafeNormalize(Vec3(NAN, 0, 0)), Vec3(0));
  Vec3 up = Util::Vector(0, -90);
  EXPECT_NEAR(up.y, 1, 1e-6f) << "a negative pitch points up";

  // Pitches read off directions share that sign: a direction built from a pitch reads back on the same side.
  struct Pitch {
    Vec3 v;
    float pitch;
  };
  // Rising 1 over a run of 1 gives -45 and falling gives 45. The level {3, 0, 4} and the zero
  // vector both read 0.
  for (const Pitch& c : {Pitch{{0, 1, 1}, -45}, Pitch{{0, -1, 1}, 45}, Pitch{{0, 1, 0}, -90}, Pitch{{3, 0, 4}, 0},
                         Pitch{{0, 0, 0}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y << "," << c.v.z);
    EXPECT_NEAR(Util::VerticalAngle(c.v), c.pitch, 1e-4f);
  }
  // The product is positive just when both pitches have the same sign, so this checks the side and
  // not the size of the angle.
  for (float pitch : {-60.0f, -10.0f, 30.0f})
    EXPECT_GT(Util::VerticalAngle(Util::Vector(20, pitch)) * pitch, 0) << pitch;
}

TEST(AIGeometry, SegmentsAndBoundedMoves) {
  // The horizontal projection onto a segment keeps the segment's height, and clamps to its ends.
  EXPECT_EQ(Util::FindClosestToPath({0, 0, 0}, {0, 2, 10}, {3, 7, 5}), Vec3(0, 1, 5));
  // The point lies 4 m before the start, so the projection is clamped to the start and does not
  // follow the line backwards.
  EXPECT_EQ(Util::FindClosestToPath({0, 0, 0}, {0, 0, 10}, {0, 0, -4}), Vec3(0, 0, 0));
  // The ends differ in height alone. Projecting would divide by a horizontal length of zero, so
  // the start is the expected answer.
  EXPECT_EQ(Util::FindClosestToPath({1, 0, 1}, {1, 3, 1}, {5, 0, 5}), Vec3(1, 0, 1)) << "no horizontal length";
  // The vector runs from the point to the segment: the closest point {0, 0, 5} minus {1, 0, 5}
  // gives {-1, 0, 0}.
  EXPECT_EQ(Util::VectorToSegment({1, 0, 5}, {0, 0, 0}, {0, 0, 10}), Vec3(-1, 0, 0));
  // Past the end the closest point is {0, 0, 10}, and taking {1, 0, 12} from it leaves {-1, 0,
  // -2}.
  EXPECT_EQ(Util::VectorToSegment({1, 0, 12}, {0, 0, 0}, {0, 0, 10}), Vec3(-1, 0, -2));
  EXPECT_EQ(Util::VectorToSegment({1, 1, 1}, {2, 2, 2}, {2, 2, 2}), Vec3(1, 1, 1)) << "a point segment";
  EXPECT_FLOAT_EQ(Util::DistanceToSegment({3, 0, 4}, {0, 0, 0}, {0, 0, 0}), 5);

  float f = 1;
  // The remaining 0.3 is less than the step of 0.5, so the value must land on the target without
  // overshooting. The exact comparison depends on the target itself being assigned.
  Util::Move(f, 1.3f, 0.5f);
  EXPECT_EQ(f, 1.3f) << "lands exactly on the target";
  Util::Move(f, 5, 0);
  EXPECT_EQ(f, 1.3f) << "no step";
  Vec3 v{0, 0, 0};
  Util::Move(v, {0, 0, 1}, 0.25f);
  EXPECT_EQ(v, Vec3(0, 0, 0.25f));
  // 0.75 is left and the step is 2, so the vector form clamps in the same way as the scalar one.
  Util::Move(v, {0, 0, 1}, 2);
  EXPECT_EQ(v, Vec3(0, 0, 1));
}

class FreeWays : public AIFixture {};

TEST_F(FreeWays, ARayThroughACrowdIsFreeWhenActorsCountAsFreeWhateverLiesBehind) {
  CharacterMotor& self = MakeBody({0, 0, 0});
  // Three bodies stand abreast 2 m ahead, with the wall behind them at 4 m. A ray of 6 m could
  // therefore meet both.
  for (float x : {-0.5f, 0.0f, 0.5f}) MakeMover({x, 0, 2});
  Solid("wall", {0, 1, 4}, {4, 2, 0.3f});
  Run(0.02f);
  const Vec3 origin{0, 1, 0};
  EXPECT_TRUE(Util::IsFree(self.Owner(), origin, {0, 0, 1}, 6, false, true)) << "an actor hit frees the whole way";
  EXPECT_FALSE(Util::IsFree(self.Owner(), origin, {0, 0, 1}, 6, false, false));
  EXPECT_TRUE(Util::IsFree(self.Owner(), origin, {0, 0, 1}, 1, false, false)) << "short of the crowd";
  EXPECT_TRUE(Util::IsFree(self.Owner(), origin, {0, 0, -1}, 6, false, false)) << "its own capsule never blocks";

  // The same layout with a cover in place of the crowd, 5 m to the side so that the first wall and
  // the bodies stay out of the ray.
  MakeCover("cover", {5, 0, 2}, 0, 2, 1);
  Solid("far wall", {5, 1, 4}, {4, 2, 0.3f});
  Run(0.02f);
  const Vec3 side{5, 0.5f, 0};
  EXPECT_TRUE(Util::IsFree(self.Owner(), side, {0, 0, 1}, 6, true, false)) << "a cover frees the way";
  EXPECT_FALSE(Util::IsFree(self.Owner(), side, {0, 0, 1}, 6, false, false)) << "else the wall blocks";
  // A length of 3 passes the cover at z 2 and ends before the wall's face at 3.85, so the cover is
  // the one thing that could block here.
  EXPECT_TRUE(Util::IsFree(self.Owner(), side, {0, 0, 1}, 3, false, false)) << "another trigger never blocks";
}

TEST_F(FreeWays, TheNearestFreeYawIsTriedAlternatelyOnBothSides) {
  AIMovement& mover = MakeMover({0, 0, 0});
  Actor& actor = ActorOf(mover);
  // A wall ahead, ending just right of the way: 0, -10, +10 and -20 degrees meet it, +20 passes its end.
  Solid("wall", {-0.8f, 1, 2}, {2.0f, 2, 0.2f});
  Run(0.02f);
  float yaw = 0;
  // The wall's near face is at z 1.9 and its right end at x 0.2. A line at +10 degrees crosses
  // that depth at about x 0.34, already past the end, so the expected 20 depends on the probe
  // having some width. At +20 it crosses at about 0.69.
  ASSERT_TRUE(Util::TryUnobstructedAngle(actor, {0, 0.1f, 0}, yaw, 30, 3, 3));
  EXPECT_NEAR(yaw, 20, 1e-4f);

  // Each box is 6 m long and stands 1.5 m from the mover, so they overlap at the corners and leave
  // no gap. Even a corner is about 2 m away, within the 3 m searched.
  Solid("box north", {0, 1, 1.5f}, {6, 2, 0.2f});
  Solid("box south", {0, 1, -1.5f}, {6, 2, 0.2f});
  Solid("box east", {1.5f, 1, 0}, {0.2f, 2, 6});
  Solid("box west", {-1.5f, 1, 0}, {0.2f, 2, 6});
  Run(0.02f);
  // 7 is neither the old result nor a starting 0, so a write to the yaw on failure would show.
  yaw = 7;
  EXPECT_FALSE(Util::TryUnobstructedAngle(actor, {0, 0.1f, 0}, yaw, 30, 3, 3));
  EXPECT_EQ(yaw, 7) << "unchanged when every direction is blocked";
}

TEST_F(FreeWays, AnActorsMoveIsBlockedByOtherCharactersAlone) {
  AIMovement& mover = MakeMover({0, 0, 0});
  Actor& actor = ActorOf(mover);
  MakeMover({0, 0, 1.5f});
  Solid("wall", {3, 1, 0}, {0.2f, 2, 4});
  Run(0.02f);
  EXPECT_FALSE(Util::IsFreeActorMove(actor, {0, 0, 0}, {0, 0, 1}, 1.5f)) << "another body ahead";
  EXPECT_TRUE(Util::IsFreeActorMove(actor, {0, 0, 0}, {0, 0, 1}, 0.3f)) << "short of it";
  EXPECT_TRUE(Util::IsFreeActorMove(actor, {0, 0, 0}, {0, 0, -1}, 1.5f)) << "its own body never blocks";
  // The wall's face is at x 2.9, well within the 4 m asked for. The next line sends the same
  // arguments to IsSphereFree, so the two answers differ by what each test counts as an obstacle.
  EXPECT_TRUE(Util::IsFreeActorMove(actor, {0, 0, 0}, {1, 0, 0}, 4)) << "walls are not characters";
  EXPECT_FALSE(Util::IsSphereFree(actor, {0, 0, 0}, {1, 0, 0}, 4)) << "though they block the roll test";
}

TEST_F(FreeWays, FindActorsStopsAtItsBufferAndSkipsTheAskerAndTheDead) {
  AIMovement& asker = MakeMover({0, 0, 0});
  AIMovement& dead = MakeMover({1, 0, 0});
  MotorOf(dead).IsAlive = false;
  // The crowd starts at {-20, 0, 10} and spreads away from the origin, so the queries of 1.5 m
  // around the asker see just the asker and the dead actor.
  for (int i = 0; i < 140; ++i) {
    const int row = i / 12;  // twelve a row
    CharacterMotor& body =
        MakeBody({-20.0f + static_cast<float>(i % 12) * 0.8f, 0, 10.0f + static_cast<float>(row) * 0.8f});
    body.Owner().AddComponent<Actor>();
  }
  Run(0.02f);
  EXPECT_EQ(AIUtil::FindActors({0, 0, 0}, 1.5f, &ActorOf(asker)), 0);
  // The overload with a bool takes in the dead when it is false, so the body 1 m away is now
  // counted. The asker is still left out.
  EXPECT_EQ(AIUtil::FindActors({0, 0, 0}, 1.5f, false, &ActorOf(asker)), 1);
  EXPECT_EQ(AIUtil::FindActors({0, 0, 0}, 1.5f, nullptr), 1) << "the asker itself when none is ignored";
  // A radius of 40 reaches the whole crowd: 140 bodies and the asker make 141, and the count stops
  // at 128. Code that reads the result must not take it for the true size of a crowd.
  EXPECT_EQ(AIUtil::FindActors({-16, 0, 14}, 40, nullptr), 128) << "a crowd of 141 living actors";
}

}  // namespace
}  // namespace duskline::test
