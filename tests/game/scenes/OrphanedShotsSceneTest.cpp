// A grenade thrown by the real player flies on after its thrower is destroyed, and its blast still lands for the
// thrower's side.

#include "SceneFixture.h"
#include "game/weapons/CharacterGrenade.h"

namespace duskline::test {
namespace {

using OrphanedShotsScene = SceneFixture;

TEST_F(OrphanedShotsScene, AGrenadeWhosePlayerWasDestroyedInFlightStillHurtsTheZombie) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  player.GrenadeController->RemainCount = 2;
  Seconds(1);  // the rifle is drawn
  CharacterMotor& motor = MotorOf(player);
  motor.InputThrowGrenade(zombie.GetTransform().Position());
  ASSERT_TRUE(motor.IsThrowingGrenade());
  ASSERT_TRUE(RunUntil([&] { return player.GrenadeController->RemainCount < 2; }, 4)) << "released";
  const float before = HealthOf(zombie).Health;
  dusk::Destroy(player.Owner());
  world->CurrentPlayer.Reset();
  Seconds(5);
  EXPECT_LT(HealthOf(zombie).Health, before) << "the blast of the orphaned grenade";
}

}  // namespace
}  // namespace duskline::test
