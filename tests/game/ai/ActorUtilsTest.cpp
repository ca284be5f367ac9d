// Target finding: who an agent targets, view-cone checks with and without a line of sight, counts in a radius.

#include "AIFixture.h"
#include "game/ai/ActorUtils.h"
#include "game/core/GameHelper.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

class TargetFinding : public AIFixture {
 protected:
  /// A standing body of that group; its head is 1.5 m above its feet.
  Actor& Body(Vec3 feet, int group) {
    CharacterMotor& motor = MakeBody(feet);
    Actor& actor = *motor.Owner().AddComponent<Actor>();
    actor.GroupId = group;
    actor.UniqueId = Actor::_uniqueId++;
    return actor;
  }
  static void Kill(Actor& actor) { actor.Motor()->IsAlive = false; }

  const Vec3 eye{0, 1.5f, 0};
  const Vec3 forward{0, 0, 1};
};

TEST_F(TargetFinding, PlayerFindingTakesALivingForceTargetFirstAndNeverAMissingOrSeeThroughPlayer) {
  Actor& player = Body({0, 0, 3}, GameHelper::GroupPlayerId);
  Actor& survivor = Body({0, 0, -30}, GameHelper::GroupFriendId);
  // The limits are 10 degrees and 1 m. The player stands at 3 m and the survivor 30 m behind, so
  // any hit found here has ignored them.
  auto find = [&](FindType type) { return ActorUtils::FindTargetByAngleDistance(type, eye, forward, 10, 1, false); };

  EXPECT_EQ(find(FindType::Player), nullptr) << "no player: none";
  World().CurrentPlayer = &player;
  EXPECT_EQ(find(FindType::Player), &player) << "angle and distance do not matter";
  player.IsTransparent = true;
  EXPECT_EQ(find(FindType::Player), nullptr);
  // ForcePlayer skips the transparency check that has just made Player return null.
  EXPECT_EQ(find(FindType::ForcePlayer), &player) << "forced: always the player";
  player.IsTransparent = false;

  World().EnemyForceTargets.push_back(&survivor);
  EXPECT_EQ(find(FindType::Player), &survivor) << "behind the agent and far away, still first";
  Kill(survivor);
  EXPECT_EQ(find(FindType::Player), &player);
  // Finding and counting differ here. With the one force target dead, finding falls back to the
  // player, while counting stays with the list as long as it is not empty.
  EXPECT_EQ(ActorUtils::FindTargetAmountByDistance(FindType::Player, eye, 10), 0)
      << "a list of dead force targets counts none, not the player standing close";
  World().EnemyForceTargets.clear();
  EXPECT_EQ(ActorUtils::FindTargetAmountByDistance(FindType::Player, eye, 10), 1);
  // The player is 3 m away, so unlike the search above, the count does respect the distance.
  EXPECT_EQ(ActorUtils::FindTargetAmountByDistance(FindType::Player, eye, 2), 0);
}

TEST_F(TargetFinding, EnemyFindingPicksTheSmallestAngleAndKeepsTheFirstOfEqualOnes) {
  // The wide enemy is about 21.8 degrees off, the left and right ones about 11.3 each. Left is
  // created before right, which decides the tie.
  Actor& wide = Body({2, 0, 5}, GameHelper::GroupEnemyId);
  Actor& left = Body({-1, 0, 5}, GameHelper::GroupEnemyId);
  Actor& right = Body({1, 0, 5}, GameHelper::GroupEnemyId);
  Body({0, 0, 4}, GameHelper::GroupFriendId);  // straight ahead, but a friend
  Actor& behind = Body({0, 0, -4}, GameHelper::GroupEnemyId);
  Run(0.1f);
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::Enemy, eye, forward, 60, 10, false), &left)
      << "the first of the two at the same smallest angle";
  Kill(left);
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::Enemy, eye, forward, 60, 10, false), &right);
  // The nearest enemy inside the cone is about 5.1 m away. The one behind is 4 m away, also beyond
  // the limit of 3.
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::Enemy, eye, forward, 60, 3, false), nullptr)
      << "all beyond the distance";
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::Enemy, eye, -forward, 60, 10, false), &behind);
  // Wide, right and behind are counted whatever their angle; the killed one and the friend are
  // not.
  EXPECT_EQ(ActorUtils::FindTargetAmountByDistance(FindType::Enemy, eye, 10), 3) << "the living enemies";

  float angle = 0;
  // This call takes the distance before the angle, the reverse of FindTargetByAngleDistance. Both
  // are plain numbers, so swapping them would still compile.
  ASSERT_TRUE(ActorUtils::CheckTargetInAngleDistance(&wide, eye, forward, 10, 60, false, angle));
  EXPECT_NEAR(angle, dusk::Angle(forward, Vec3(2, 0, 5)), 0.01f);
  float again = 0;
  EXPECT_FALSE(ActorUtils::CheckTargetInAngleDistance(&wide, eye, forward, 10, angle, false, again))
      << "a target exactly at the limit is outside";
  // The measured angle is written even when the check fails, so a filled-in angle does not mean
  // that the target was accepted.
  EXPECT_EQ(again, angle);
  EXPECT_FALSE(ActorUtils::CheckTargetInAngleDistance(nullptr, eye, forward, 10, 60, false, again));
}

TEST_F(TargetFinding, FriendFindingLeavesOutThePlayerUnlessAskedAndTargetsThatCannotBeTargeted) {
  Actor& player = Body({0, 0, 3}, GameHelper::GroupPlayerId);
  Actor& guard = Body({1, 0, 6}, GameHelper::GroupFriendId);
  World().CurrentPlayer = &player;
  Run(0.1f);
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::Friend, eye, forward, 60, 10, false), &guard);
  // The player is straight ahead and the guard about 9.5 degrees off, so once the player is
  // allowed the smaller angle wins.
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::PlayerAndFriend, eye, forward, 60, 10, false), &player);
  ActorInfo record;
  record.CantBeTarget = true;
  guard.Info = &record;
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::Friend, eye, forward, 60, 10, false), nullptr);
  // The record is a local of this test and the actor outlives it, so the pointer is cleared before
  // the record goes.
  guard.Info = nullptr;
}

TEST_F(TargetFinding, TheRayCheckRejectsAWallButNotTheTargetsOwnBody) {
  Actor& enemy = Body({0, 0, 6}, GameHelper::GroupEnemyId);
  Run(0.1f);
  float angle = 0;
  EXPECT_TRUE(ActorUtils::CheckTargetInAngleDistance(&enemy, eye, forward, 10, 30, true, angle))
      << "the line ends inside the target's own capsule";
  Solid("wall", {0, 1, 3}, {3, 3, 0.3f});
  // A frame runs after the wall is placed and before the next line of sight is tested.
  Run(0.02f);
  EXPECT_FALSE(ActorUtils::CheckTargetInAngleDistance(&enemy, eye, forward, 10, 30, true, angle));
  // The same call without the ray check still succeeds, so it is the wall, and not angle or
  // distance, that made the one above fail.
  EXPECT_TRUE(ActorUtils::CheckTargetInAngleDistance(&enemy, eye, forward, 10, 30, false, angle));
  EXPECT_EQ(ActorUtils::FindTargetByAngleDistance(FindType::Enemy, eye, forward, 30, 10, true), nullptr);
}

}  // namespace
}  // namespace duskline::test
