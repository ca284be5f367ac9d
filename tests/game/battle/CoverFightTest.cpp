// A player who holds the first cover of Main Street and never fires: the zone's zombies come down the street, stop
// at the cover and strike over it; and the same when the player stands behind the cover out of it.

#include "BattleFixture.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharacterMotor.h"
#include "game/hud/ThirdPersonInput.h"

namespace duskline::test {
namespace {

using CoverFight = BattleFixture;

TEST_F(CoverFight, ZombiesStrikeAPlayerInCoverFromTheFront) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  const float full = player.Health();
  const dusk::Vec3 cover = world->GetAnchorById("101").Position();
  float nearest = 1e9f;
  dusk::Vec3 nearestAt;
  for (int i = 0; i < 50 * 60 && player.Health() >= full; ++i) {
    Frames(1);
    const dusk::Vec3 p = player.GetTransform().Position();
    for (const auto& [id, enemy] : world->currentEnemies) {
      if (!enemy || !enemy->IsAlive()) continue;
      const dusk::Vec3 e = enemy->GetTransform().Position();
      if (dusk::Distance(e, p) < nearest) nearest = dusk::Distance(e, p), nearestAt = e;
    }
  }
  const dusk::Vec3 p = player.GetTransform().Position();
  EXPECT_LT(player.Health(), full) << "nearest zombie " << nearest << " m away at " << nearestAt.x << ", "
                                   << nearestAt.z << "; player at " << p.x << ", " << p.z;
  EXPECT_GT(nearestAt.z, cover.z) << "it came from the front";
  EXPECT_TRUE(player.Motor()->IsInCover());
}

// Risen from the cover and left standing on its point behind the obstacle (no input takes the player back), the
// player is no longer in cover, and the zombies make for the player himself: they come up to the obstacle and strike
// over it from the end of the way, as they strike a player hiding there.
TEST_F(CoverFight, ZombiesStrikeAPlayerStandingOutOfCoverBehindTheObstacle) {
  ASSERT_TRUE(StartMainStreet());
  Actor& player = *world->CurrentPlayer;
  CharacterMotor& motor = *player.Motor();
  for (int i = 0; i < 50 * 10 && !motor.IsInCover(); ++i) Frames(1);
  ASSERT_TRUE(motor.IsInCover());
  player.GetComponent<ThirdPersonInput>()->SetEnabled(false);
  motor.InputLeaveCover();
  Frames(50);
  ASSERT_FALSE(motor.IsInCover());
  const float full = player.Health();
  const dusk::Vec3 stand = player.GetTransform().Position();
  bool inCover = false;
  for (int i = 0; i < 50 * 60 && player.Health() >= full; ++i) {
    Frames(1);
    inCover = inCover || motor.IsInCover();
  }
  EXPECT_LT(player.Health(), full) << "struck";
  EXPECT_FALSE(inCover) << "out of cover throughout";
  EXPECT_LT(dusk::Distance(player.GetTransform().Position(), stand), 0.3f) << "where it stood behind the obstacle";
}

}  // namespace
}  // namespace duskline::test
