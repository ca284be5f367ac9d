// The first survivor on its real template: it stays in its cage until freed, gives the player its buff when
// freed, and leaves the battle when sent away. Its cage stops the bodies about it, the dead too, but not shots.

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"

namespace duskline::test {
namespace {

class SurvivorScene : public SceneFixture {
 protected:
  /// The first survivor, in its cage at `spot`, as the spawner places it.
  Actor& CagedSurvivor(Actor& player, dusk::Vec3 spot) {
    const RescueInfo* record = GameDataManager::RescueInfoDic.Find(StaticDatas::FirstLevelRescueId);
    EXPECT_TRUE(record);
    Actor* survivor = record ? world->SpawnActor(&player, record->ActorId, spot, dusk::kIdentity, false) : nullptr;
    if (!survivor) throw std::runtime_error("no survivor");
    survivor->OnSurvivalSpawn(record);
    EXPECT_TRUE(survivor->SurvivalCage);
    return *survivor;
  }
};

TEST_F(SurvivorScene, ACagedSurvivorStaysInItsCageIsFreedAndLeaves) {
  Actor& player = SpawnPlayer({});
  const dusk::Vec3 spot(3, 0, 18);
  Actor* survivor = &CagedSurvivor(player, spot);
  Seconds(1.5f);
  // The cage's bars stand round the body without pushing it away.
  EXPECT_LT(dusk::Distance(survivor->GetTransform().Position(), spot), 0.3f);
  EXPECT_TRUE(survivor->IsAlive());

  survivor->SurvivalBeRescued();
  EXPECT_TRUE(survivor->IsRescued);
  EXPECT_FALSE(survivor->SurvivalHpBar);
  const dusk::Ref<Actor> ref(survivor);
  survivor->SurvivalLeave();
  Seconds(5.5f);
  EXPECT_FALSE(ref) << "a survivor sent away leaves the battle";
}

// A zombie shot dead as it stands at the cage falls against its bars and lies outside them; shots and the aim pass
// the bars.
TEST_F(SurvivorScene, AZombieKilledAgainstTheCageLiesOutsideItAndShotsPassItsBars) {
  Actor& player = SpawnPlayer({});
  const dusk::Vec3 spot(4, 0, 14);
  dusk::SceneObject* cage = CagedSurvivor(player, spot).SurvivalCage.Get();
  ASSERT_TRUE(cage);
  Actor& zombie = SpawnEnemy(201, spot + dusk::Vec3(0, 0, 1.1f));
  ASSERT_TRUE(RunUntil([&] { return !MotorOf(zombie).IsSpawning(); }, 6));
  MotorOf(zombie).StopAI();
  Seconds(0.3f);

  const dusk::Bounds bars = cage->GetComponent<dusk::BoxCollider>()->WorldBounds();
  // Across the cage over the captive's head, its bars and nothing else in the way.
  const dusk::Vec3 over = spot + dusk::Vec3(0, 2.25f, 0);
  for (int mask : {Layers::FireObjectsLayerMasks, Layers::InputAimLayerMasks}) {
    dusk::RaycastHit hit;
    EXPECT_FALSE(dusk::PhysicsWorld::Get().Linecast(over - dusk::Vec3(2, 0, 0), over + dusk::Vec3(2, 0, 0), &hit, mask,
                                                    dusk::QueryTriggers::Ignore))
        << "met " << hit.collider->Owner().Name();
  }

  // It stands behind the cage; a heavy round from the player's side lays it down forward, onto the bars.
  ShootDead(player, zombie, 2000);
  ASSERT_FALSE(zombie.IsAlive());
  Seconds(1.3f);  // it lies a while before it is taken away
  std::vector<dusk::Collider*> parts;
  zombie.Owner().GetComponentsInChildren(parts);
  std::string inside;
  for (const dusk::Collider* part : parts) {
    // The rig's limbs; the standing body's capsule stays where it stood.
    const auto* limb = part->Owner().GetComponent<dusk::RigidBody>();
    if (part->IsTrigger() || !limb || limb->IsKinematic()) continue;
    const dusk::Vec3 c = part->WorldBounds().center;
    if (std::abs(c.x - bars.center.x) < bars.extents.x && std::abs(c.z - bars.center.z) < bars.extents.z)
      inside += fmt::format(" {} ({:.2f}, {:.2f}, {:.2f})", part->Owner().Name(), c.x, c.y, c.z);
  }
  EXPECT_EQ(inside, "") << "in the cage at (" << bars.center.x << ", " << bars.center.z << ")";
}

}  // namespace
}  // namespace duskline::test
