// The first survivor on its real template: it stays in its cage until freed, gives the player its buff when
// freed, and leaves the battle when sent away. Its cage stops the bodies about it, the dead too, but not shots. Freed
// in the player's line of fire, it steps off it, and the player's shots reach the zombie behind it.

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavTestMaps.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/ai/tasks/MovementTasks.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/hud/ThirdPersonController.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/IGunAction.h"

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

// The player's shots stop at a friend in their way and hurt it not; a freed survivor that stands there steps off the
// line, and the shots reach the zombie behind it.
TEST_F(SurvivorScene, AFreedSurvivorStepsOutOfThePlayersLineOfFireAndTheShotsGetThrough) {
  // The street's walkable ground, for the step aside.
  dusk::NavMeshInput ground;
  dusk::navtest::AddFloor(ground, 0, {-2, -4}, {10, 18});
  w.Create("Map").AddComponent<dusk::NavMeshSurface>()->Build(ground);
  // Beside the street's cover, with nothing in the way but what the test puts there.
  const dusk::Vec3 side(4, 0, 0);
  Actor& player = SpawnPlayer({1023}, side);
  BaseGun* gun = GunIn(player, 0);
  ASSERT_TRUE(gun && gun->GunAction);
  gun->GunAction->OnEnterArmsViewing();
  ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun); }, 6));
  Actor& zombie = SpawnEnemy(201, side + dusk::Vec3(0, 0, 11));
  ASSERT_TRUE(RunUntil([&] { return !MotorOf(zombie).IsSpawning(); }, 6));
  // It stands where it came in.
  MotorOf(zombie).StopAI();
  if (AIMovement* movement = AIMovement::GetMovement(&zombie)) movement->ToStopMoving();
  Seconds(1.0f);
  const dusk::Vec3 aim = zombie.GetTransform().Position() + dusk::Vec3(0, 1.3f, 0);
  const dusk::Vec3 eye = MotorOf(player).HeadPosition();
  // Half way down the line from the player's head to the zombie's middle.
  const dusk::Vec3 spot = dusk::Vec3(eye.x + aim.x, 0, eye.z + aim.z) * 0.5f + dusk::Vec3(0.2f, 0, 0);
  Actor& survivor = CagedSurvivor(player, spot);
  Seconds(0.5f);
  const float full = HealthOf(zombie).Health;
  const float survivorFull = HealthOf(survivor).Health;

  // Shots from the head at the zombie, as the battle camera fires them down its aim.
  ThirdPersonController* controls = player.GetComponent<ThirdPersonController>();
  const auto shoot = [&] {
    int shots = 0;
    gun->Fired = [&shots] { ++shots; };
    const bool fired = RunUntil(
        [&] {
          if (controls) controls->BodyTargetInput = controls->AimTargetInput = aim;
          MotorOf(player).SetBodyTarget(aim, 8);
          MotorOf(player).SetAimTarget(aim);
          MotorOf(player).InputAim();
          MotorOf(player).InputFire(WeaponFireSlot::Right);
          gun->SetupRaycastThisFrame(eye, aim);
          return shots > 0;
        },
        2);
    gun->Fired = nullptr;
    MotorOf(player).InputCanceFire();
    Seconds(0.5f);
    return fired;
  };
  const auto onLine = [&] { return ClearLineOfFire::IsOnLine(eye, aim, survivor.GetTransform().Position(), 1.0f); };
  ASSERT_TRUE(onLine());
  ASSERT_TRUE(shoot());
  EXPECT_EQ(HealthOf(zombie).Health, full) << "the survivor in the way takes the shot";
  EXPECT_EQ(HealthOf(survivor).Health, survivorFull) << "and is not hurt by it";

  survivor.SurvivalBeRescued();
  ASSERT_TRUE(RunUntil([&] { return !onLine(); }, 4)) << "the freed survivor stays in the line of fire";
  // It steps aside, not off somewhere else.
  EXPECT_LT(dusk::Distance(survivor.GetTransform().Position(), spot), 3.5f);
  MotorOf(survivor).StopAI();  // its own shots at the zombie are not the player's
  Seconds(0.5f);
  const float before = HealthOf(zombie).Health;
  ASSERT_TRUE(shoot());
  EXPECT_LT(HealthOf(zombie).Health, before) << "the player's shot reaches the zombie";
}

// A body counts as on the line between the eye and a little past the aim point, within the clearance, seen from
// above.
TEST(ClearLineOfFire, ABodyIsOnTheLineBetweenTheEyeAndJustPastTheAim) {
  const dusk::Vec3 eye(0, 1.6f, 0);
  const dusk::Vec3 aim(0, 1.2f, 10);
  struct Case {
    dusk::Vec3 position;
    bool on;
  };
  const Case cases[] = {{{0, 0, 5}, true},      {{0.9f, 0, 5}, true}, {{-1.1f, 0, 5}, false}, {{0, 0, 10.8f}, true},
                        {{0, 0, 11.2f}, false}, {{0, 0, -2}, false},  {{0, 0, 0.2f}, false},  {{0, 3, 5}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(ClearLineOfFire::IsOnLine(eye, aim, c.position, 1.0f), c.on)
        << c.position.x << ", " << c.position.y << ", " << c.position.z;
}

}  // namespace
}  // namespace duskline::test
