#include <vector>

#include "CoverFixture.h"
#include "game/characters/CoverSearch.h"
#include "game/characters/CoverState.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

using CoverGeometry = CoverFixture;

TEST_F(CoverGeometry, SizeHeightsAndStandLineComeFromTheScaledBox) {
  Ground();
  Cover& cover = MakeCover("cover", {2, 0, 5}, 90, 3, 1.0f, 0.2f);
  Frame();
  EXPECT_NEAR(cover.Width(), 3, 1e-4f);
  EXPECT_NEAR(cover.Height(), 1, 1e-4f);
  EXPECT_NEAR(cover.Depth(), 0.2f, 1e-4f);
  EXPECT_NEAR(cover.Top(), 1, 1e-4f);
  EXPECT_NEAR(cover.Bottom(), 0, 1e-4f);
  EXPECT_NEAR(cover.Angle(), 90, 1e-3f);
  EXPECT_FALSE(cover.IsTall());
  ExpectNear(cover.Forward(), {1, 0, 0});
  ExpectNear(cover.Right(), {0, 0, -1});

  // Facing +x: the rear face is at x = 1.9, the line runs along z from 6.5 (left) to 3.5 (right).
  ExpectNear(cover.ClosestPointTo({0, 0.3f, 5.2f}, 0, 0), {1.9f, 0.3f, 5.2f});
  ExpectNear(cover.ClosestPointTo({0, 0, 9}, 0, 0), {1.9f, 0, 6.5f});
  ExpectNear(cover.ClosestPointTo({0, 0, 9}, 0.4f, 0.35f), {1.55f, 0, 6.1f});
  ExpectNear(cover.ClosestPointTo({0, 0, 9}, 0.4f, 0.1f, 0), {1.9f, 0, 6.1f});
  ExpectNear(cover.ClosestPointTo({0, 0, 0}, 0.4f, 0.1f, 0), {1.9f, 0, 3.6f});
  // A negative side radius lets the line run past the end.
  ExpectNear(cover.ClosestPointTo({0, 0, 9}, -1000, -1000, 0), {1.9f, 0, 9});

  ExpectNear(cover.LeftCorner(0.5f, 0.2f), {1.9f, 0.5f, 6.7f});
  ExpectNear(cover.RightCorner(0, -0.5f), {1.9f, 0, 4});
  EXPECT_NEAR(cover.LeftCornerDistance({1.9f, 0, 6}), 0.5f, 1e-4f);
  EXPECT_TRUE(cover.IsByLeftCorner({1.9f, 0, 6}, 0.5f));
  EXPECT_FALSE(cover.IsByRightCorner({1.9f, 0, 6}, 0.5f));
  Vec3 corner;
  EXPECT_EQ(cover.ClosestCornerTo({0, 0, 4.9f}, 0.3f, corner), 1);
  ExpectNear(corner, {1.9f, 0, 3.8f});
  EXPECT_EQ(cover.ClosestCornerToSegment({0, 0, 9}, {0, 0, 7}, 0.3f, corner), -1);
  ExpectNear(corner, {1.9f, 0, 6.2f});

  // Teleport stand points: 0.5 in from each end, 0.5 behind the centre, 0.1 above the bottom.
  ExpectNear(cover.LeftCornerPosition, {1.5f, 0.1f, 6});
  ExpectNear(cover.RightCornerPosition, {1.5f, 0.1f, 4});
}

TEST_F(CoverGeometry, YawsAreClassifiedAgainstTheCoversFacing) {
  Cover& cover = MakeCover("cover", {0, 0, 0}, 350, 2, 1.5f);
  Frame();
  EXPECT_TRUE(cover.IsTall());
  EXPECT_TRUE(cover.CheckTall(0.2f));
  EXPECT_FALSE(cover.CheckTall(0.4f));
  struct Case {
    float yaw;
    bool front, back, left, right;
  };
  // Relative to 350: 10 is 20 to the right of the facing, 280 is 70 to its left, 160 behind on the right.
  for (Case c : std::vector<Case>{{10, true, false, false, true},
                                  {280, true, false, true, false},
                                  {160, false, true, false, true},
                                  {240, false, true, true, false}}) {
    SCOPED_TRACE(c.yaw);
    EXPECT_EQ(cover.IsFront(c.yaw, 0), c.front);
    EXPECT_EQ(cover.IsBack(c.yaw, 0), c.back);
    EXPECT_EQ(cover.IsLeft(c.yaw, 0), c.left);
    EXPECT_EQ(cover.IsRight(c.yaw, 0), c.right);
  }
  EXPECT_TRUE(cover.IsFrontField(40, 160));  // 50 off the facing, inside 80
  EXPECT_TRUE(cover.IsFrontField(70, 160));  // 80 off: on the edge
  EXPECT_FALSE(cover.IsFrontField(80, 160));
  EXPECT_TRUE(cover.IsRight(20, 20));
  EXPECT_FALSE(cover.IsRight(0, 20));
}

TEST_F(CoverGeometry, NeighboursLinkWithinTheirDistanceAndTurn) {
  struct Case {
    const char* what;
    float gap;    // metres between the facing ends
    float turn;   // yaw of the second cover relative to the first
    bool linked;  // second is the first's right neighbour and back
  };
  const std::vector<Case> cases{{"collinear, 0.8 m", 0.8f, 0, true},
                                {"collinear, 1.2 m", 1.2f, 0, false},
                                {"turned 90 to the right", 0.5f, 90, true},
                                {"turned 90 to the left", 0.5f, -90, false}};
  // Each pair 20 m from the next. The first runs 2 m to x = 0 facing +z; the second starts right of it, turned
  // about its own left end.
  std::vector<std::pair<Cover*, Cover*>> pairs;
  for (size_t i = 0; i < cases.size(); ++i) {
    Vec3 origin(0, 0, 20.0f * static_cast<float>(i));
    Cover& first = MakeCover("first", origin + Vec3(-1, 0, 0), 0, 2, 1);
    dusk::Quat turn = dusk::Euler(0, cases[i].turn, 0);
    Vec3 leftEnd = origin + Vec3(cases[i].gap, 0, -0.075f);
    pairs.emplace_back(&first, &MakeCover("second", leftEnd + turn * Vec3(1, 0, 0.075f), cases[i].turn, 2, 1));
  }
  Frame();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    auto [first, second] = pairs[i];
    EXPECT_EQ(first->RightAdjacent == second, c.linked);
    EXPECT_EQ(second->LeftAdjacent == first, c.linked);
    EXPECT_FALSE(first->LeftAdjacent);
    EXPECT_FALSE(second->RightAdjacent);
    Vec3 behind(0, 0, 20.0f * static_cast<float>(i) - 0.5f);
    EXPECT_EQ(first->IsRightAdjacent(second, behind), c.linked);
    EXPECT_EQ(first->IsLeftAdjacent(second, behind), c.gap < 1 && c.turn <= 0);
  }
}

TEST_F(CoverGeometry, ClimbOrVaultNeedsRoomAboveAndSaysWhatLiesBeyond) {
  Ground();
  Cover& low = MakeCover("low", {0, 0, 0}, 0, 2, 1.0f);
  Cover& high = MakeCover("high", {10, 0, 0}, 0, 2, 3.5f);
  Cover& roofed = MakeCover("roofed", {20, 0, 0}, 0, 2, 1.0f);
  Solid("roof", {20, 2.5f, 0}, {3, 0.2f, 3});
  Frame();
  Vec3 behind(0, 0, -0.5f);
  EXPECT_EQ(low.GetClimbAt(behind, 0.35f, 3, 1.05f, 1.1f), CoverClimb::Vault);
  EXPECT_EQ(low.GetClimbAt(behind, 0.35f, 3, 0.9f, 1.1f), CoverClimb::Climb) << "too high to vault";
  EXPECT_EQ(high.GetClimbAt(behind + Vec3(10, 0, 0), 0.35f, 3, 1.05f, 1.1f), CoverClimb::No);
  EXPECT_EQ(roofed.GetClimbAt(behind + Vec3(20, 0, 0), 0.35f, 3, 1.05f, 1.1f), CoverClimb::No);
  EXPECT_EQ(low.GetClimbAt({-3, 0, -0.5f}, 0.35f, 3, 1.05f, 1.1f), CoverClimb::No) << "past the open end";

  Solid("platform", {0, 0.4f, 1.0f}, {3, 0.8f, 1});  // something to stand on 0.2 below the top
  EXPECT_EQ(low.GetClimbAt(behind, 0.35f, 3, 1.05f, 1.1f), CoverClimb::Climb);
  Solid("wall", {0, 1.5f, 0.5f}, {3, 1, 0.2f});  // blocks the way over
  EXPECT_EQ(low.GetClimbAt(behind, 0.35f, 3, 1.05f, 1.1f), CoverClimb::No);
}

// ---- The search and the state

class CoverSearchTest : public CoverFixture {
 protected:
  static constexpr float kRadius = 0.35f;  ///< The body's capsule radius.

  /// A search as the motor runs it, from a body at `position`.
  void Search(Vec3 position) {
    CoverSettings settings;
    search.Update(state, position, position + Vec3(0, 1.6f, 0),
                  settings.EnterDistance + settings.CornerAimTriggerDistance, settings.MaxCrouchDistance, 0, kRadius,
                  settings);
  }

  CoverSearch search;
  CoverState state;
};

TEST_F(CoverSearchTest, ANewCoverIsTakenCloserThanAHeldOneIsKept) {
  Cover& cover = MakeCover("cover", {0, 0, 0}, 0, 3, 1.5f);
  Frame();
  // The rear face is at z = -0.075; q (the body plus one radius forward) lies 0.2 behind it.
  Vec3 body(0, 0, -0.075f - kRadius - 0.2f);
  Search(body);
  EXPECT_EQ(search.FindClosest(), nullptr) << "0.2 m is beyond the enter distance";
  EXPECT_FALSE(state.Take(search, body, nullptr));

  Search(body + Vec3(0, 0, 0.1f));
  EXPECT_TRUE(state.Take(search, body, nullptr));
  EXPECT_EQ(state.Main, &cover);
  EXPECT_TRUE(state.IsTall());

  Search(body);
  state.Maintain(search, body);
  EXPECT_EQ(state.Main, &cover) << "0.2 m is within the leave distance";
  Search(body - Vec3(0, 0, 0.1f));
  state.Maintain(search, body);
  EXPECT_FALSE(state.In());

  // A take while holding a cover drops it.
  Search(body + Vec3(0, 0, 0.1f));
  ASSERT_TRUE(state.Take(search, body, nullptr));
  EXPECT_FALSE(state.Take(search, body, nullptr));
  EXPECT_FALSE(state.In());
  // The last cover is not taken again.
  EXPECT_FALSE(state.Take(search, body, &cover));
}

TEST_F(CoverSearchTest, FitNeedsHeightAFacingBodyAndTheStandLineBesideIt) {
  Cover& shallow = MakeCover("shallow", {0, 0, 0}, 0, 3, 0.45f);
  MakeCover("lone", {10, 0, 0}, 0, 2, 1.5f);
  Cover& left = MakeCover("left", {19.5f, 0, 0}, 0, 2, 1.5f);
  Cover& right = MakeCover("right", {21.5f, 0, 0}, 0, 2, 1.5f);
  MakeCover("crate", {30, 0, 0}, 0, 2, 1.0f);
  Frame();
  ASSERT_EQ(left.RightAdjacent, &right);
  float z = -0.075f - kRadius;
  Search({0, 0, z});
  EXPECT_EQ(search.FindClosest(), nullptr) << "the top is less than 0.5 above the feet";
  EXPECT_EQ(search.Count(), 1);
  EXPECT_EQ(search.Found(0), &shallow);

  // The lone cover ends at x = 11; the tall side probe reaches 0.15 beyond the body.
  Search({10.9f, 0, z});
  EXPECT_NE(search.FindClosest(), nullptr);
  Search({11.0f, 0, z});
  EXPECT_EQ(search.FindClosest(), nullptr) << "the right probe falls past the open end";
  Search({20.45f, 0, z});
  EXPECT_EQ(search.FindClosest(), &left) << "the neighbour carries the line on";

  Vec3 point;
  Search({10, 0, z - 0.1f});
  EXPECT_FALSE(search.FindClosestCrouchPosition(point)) << "a tall cover gives no crouch point";
  Search({30.5f, 0, z - 0.6f});
  ASSERT_TRUE(search.FindClosestCrouchPosition(point));
  ExpectNear(point, {30.5f, 0, -0.075f});
}

TEST_F(CoverSearchTest, TheStateReadsNeighboursSidesAndCorners) {
  Cover& low = MakeCover("low", {0, 0, 0}, 0, 2, 1.0f);
  Cover& tall = MakeCover("tall", {2.3f, 0, 0}, 0, 2, 2.0f);
  Frame();
  ASSERT_EQ(low.RightAdjacent, &tall);
  Vec3 body(0, 0, -0.075f - kRadius);
  Search(body);
  ASSERT_TRUE(state.Take(search, body, nullptr));
  EXPECT_EQ(state.Main, &low);
  EXPECT_EQ(state.RightAdjacent, &tall);
  EXPECT_FALSE(state.IsTall());
  EXPECT_TRUE(state.IsRightAdjacentTall());
  EXPECT_TRUE(state.HasLeftCorner());
  EXPECT_FALSE(state.HasRightCorner()) << "a neighbour closes the end";
  state.StandRight();
  EXPECT_TRUE(state.IsStandingRight());
  EXPECT_NEAR(state.MovementAngle(), 90, 1e-4f);
  EXPECT_NEAR(state.FaceAngle(false), 90, 1e-4f);

  state.MoveToRightAdjacent();
  EXPECT_EQ(state.Main, &tall);
  EXPECT_EQ(state.LeftAdjacent, &low);
  EXPECT_TRUE(state.IsTall());
  EXPECT_NEAR(state.FaceAngle(false), 180, 1e-4f) << "back to a tall cover";
  EXPECT_NEAR(state.FaceAngle(true), 90, 1e-4f);
  EXPECT_TRUE(state.HasLeftCorner()) << "a tall cover may step out past a low neighbour";

  // Off the end of the tall cover the closest fit is its low neighbour: Maintain keeps the held one.
  Vec3 beside(0.95f, 0, -0.075f - kRadius);
  Search(beside);
  ASSERT_EQ(search.FindClosest(), &low);
  state.Maintain(search, beside);
  EXPECT_EQ(state.Main, &tall);
}

TEST_F(CoverSearchTest, ADestroyedCoverReadsAsNoneEverywhere) {
  Cover& first = MakeCover("first", {0, 0, 0}, 0, 2, 1.5f);
  Cover& second = MakeCover("second", {2.5f, 0, 0}, 0, 2, 1.5f);
  Frame();
  Vec3 body(0, 0, -0.075f - kRadius);
  Search(body);
  ASSERT_TRUE(state.Take(search, body, nullptr));
  ASSERT_EQ(state.RightAdjacent, &second);
  dusk::SceneObject& secondObject = second.Owner();
  EXPECT_EQ(CoverSearch::GetCover(secondObject), &second);

  dusk::Destroy(first.Owner());
  dusk::Destroy(secondObject);
  Frame();
  EXPECT_FALSE(state.In());
  EXPECT_FALSE(state.HasRightAdjacent());
  EXPECT_EQ(state.Width(), 0);
  EXPECT_FALSE(state.HasLeftCorner());
  EXPECT_EQ(search.FindClosest(), nullptr) << "the found covers are gone";
  EXPECT_TRUE(Cover::All().empty());
  Search(body);
  EXPECT_EQ(search.Count(), 0);
}

}  // namespace
}  // namespace duskline::test
