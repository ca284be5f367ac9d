// The battle world's searches over its living enemies and friends: the nearest within a distance, and the one
// closest to the world's forward direction.

#include "SpawnerFixture.h"

namespace duskline::test {
namespace {

class TargetSearch : public SpawnerFixture {
 protected:
  /// A living actor of that group at `position`, listed in `table` as the spawner or the world would list it.
  Actor& Body(dusk::Vec3 position, int group, dusk::OrderedMap<int, dusk::Ref<Actor>>& table) {
    dusk::SceneObject& object = w.Create("Body");
    for (const char* point : Actor::EffectPointNames) w.Create(point, &object.GetTransform());
    object.GetTransform().SetPosition(position);
    object.AddComponent<CharacterHealth>();
    Actor& actor = *object.AddComponent<Actor>();
    actor.GroupId = group;
    actor.Init(&GameDataManager::ActorInfos[kZombie], nullptr);
    table[actor.UniqueId] = &actor;
    return actor;
  }
};

TEST_F(TargetSearch, TheNearestIsTakenOnlyStrictlyWithinTheDistanceAndTheOriginsOwnBodyCanBeSkipped) {
  dusk::Transform& origin = w.Create("Origin").GetTransform();
  Actor& near = Body({0, 0, 2}, GameHelper::GroupEnemyId, world->currentEnemies);
  Actor& atLimit = Body({0, 0, 3}, GameHelper::GroupEnemyId, world->currentEnemies);
  Actor& ally = Body({0, 0, 1}, GameHelper::GroupFriendId, world->currentFriends);

  EXPECT_EQ(world->FindDistanceClosestEnemy(origin, false, 0), nullptr);
  EXPECT_EQ(world->FindDistanceClosestEnemy(origin, false, 3), &near);
  EXPECT_EQ(world->FindDistanceClosestFriend(origin, false, 3), &ally) << "friends are searched apart";
  Kill(near);
  EXPECT_EQ(world->FindDistanceClosestEnemy(origin, false, 3), nullptr) << "exactly at the limit is not taken";
  EXPECT_EQ(world->FindDistanceClosestEnemy(origin, false, 3.01f), &atLimit);
  EXPECT_EQ(world->FindDistanceClosestEnemy(atLimit.GetTransform(), true, 10), nullptr);
  EXPECT_EQ(world->FindDistanceClosestFriend(ally.GetTransform(), true, 10), nullptr);
}

TEST_F(TargetSearch, TheAngleIsMeasuredFromTheWorldsForwardAndTheFirstListedWinsATie) {
  // The origin looks along -X; the world object, and so the search, along +Z.
  dusk::Transform& origin = w.Create("Origin").GetTransform();
  origin.SetRotation(dusk::Euler(0, -90, 0));
  EXPECT_EQ(world->FindAngleClosestEnemy(origin, false), nullptr);
  Actor& ahead = Body({5, 0, 5}, GameHelper::GroupEnemyId, world->currentEnemies);
  Actor& left = Body({-5, 0, 1}, GameHelper::GroupEnemyId, world->currentEnemies);
  Body({5, 0, 1}, GameHelper::GroupEnemyId, world->currentEnemies);  // as far off the forward on the right
  EXPECT_EQ(world->FindAngleClosestEnemy(origin, false), &ahead);
  Kill(ahead);
  EXPECT_EQ(world->FindAngleClosestEnemy(origin, false), &left);
}

}  // namespace
}  // namespace duskline::test
