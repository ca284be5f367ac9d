// A player who holds the first cover of Main Street and never fires: the zone's zombies come down the street, stop
// at the cover and strike over it.

#include "BattleFixture.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharacterMotor.h"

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

}  // namespace
}  // namespace duskline::test
