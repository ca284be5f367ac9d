// The real gunner template driven through its motor's inputs as its behaviour tasks drive it: it walks up to the low
// cover in front of it and takes it, rises over it to aim and fire its rifle at the player, and ducks back when it
// stops.

#include <algorithm>

#include "SceneFixture.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/characters/CoverAimState.h"
#include "game/weapons/BaseGun.h"

namespace duskline::test {
namespace {

// The fixture's cover stands exactly at the tall-cover threshold, 1.2 m, and is low: the gunner's feet settling a
// hair under the ground must not turn it tall (it would step out to a corner instead of rising over it).
using GunnerCoverScene = SceneFixture;

TEST_F(GunnerCoverScene, TheGunnerTakesCoverRisesToFireAtThePlayerAndDucksBack) {
  Actor& player = SpawnPlayer({1023});
  CharacterHealth& target = HealthOf(player);
  target.MaxHealth = target.Health = 100000;
  Actor& gunner = SpawnEnemy(205, {0.3f, 0, 9});
  Watch(dusk::Vec3(0, 1.6f, 0), dusk::Vec3(0.3f, 1, 9));
  CharacterMotor& motor = MotorOf(gunner);
  // This test is its behaviour: the gunner's own graphs stay off.
  for (const auto& owner : motor.BTOs)
    if (dusk::GraphOwner* graph = owner.Get()) graph->SetEnabled(false);
  for (const auto& owner : motor.FSMOs)
    if (dusk::GraphOwner* graph = owner.Get()) graph->SetEnabled(false);
  const dusk::CapsuleCollider& capsule = *gunner.GetComponent<dusk::CapsuleCollider>();
  const dusk::Vec3 chest = player.GetTransform().Position() + dusk::Vec3(0, 1.4f, 0);
  const auto look = [&] {
    motor.SetBodyTarget(chest, 8);
    motor.SetAimTarget(chest);
  };

  // Walks up to the cover and takes it.
  ASSERT_TRUE(RunUntil(
      [&] {
        look();
        motor.InputMovement(CharacterMovement(dusk::Vec3(0, 0, -1), 0.5f, 0, false));
        motor.InputTakeCover();
        return motor.IsInCover();
      },
      8))
      << "the gunner stands at z " << gunner.GetTransform().Position().z;
  EXPECT_EQ(motor.CurrentCover(), cover);
  EXPECT_TRUE(motor.IsInLowCover());
  ASSERT_TRUE(RunUntil([&] { return motor.WeaponEquipState() == WeaponEquipState::equipped; }, 3))
      << "the rifle is in hand";
  Seconds(0.5f);
  const float ducked = capsule.Height();

  // Rises over the cover, aims and fires until a shot lands on the player.
  const float before = target.Health;
  bool aimedFromCover = false;
  float risen = ducked;
  EXPECT_TRUE(RunUntil(
      [&] {
        look();
        motor.InputAim();
        motor.InputFire(WeaponFireSlot::Right);
        aimedFromCover |= motor.CoverAim().Step == AimStep::Aiming;
        risen = std::max(risen, capsule.Height());
        return target.Health < before;
      },
      6))
      << "the gunner's shots reach the player";
  EXPECT_TRUE(aimedFromCover) << "it fired through the cover aim";
  EXPECT_TRUE(motor.IsInCover()) << "without leaving its cover";
  EXPECT_GT(risen, ducked) << "risen over the cover to aim";

  // Stops, and ducks back behind the same cover.
  EXPECT_TRUE(RunUntil(
      [&] {
        look();
        return motor.CoverAim().Step == AimStep::None && !motor.IsAimingGun() && capsule.Height() <= ducked + 0.01f;
      },
      3))
      << "ducked back";
  EXPECT_EQ(motor.CurrentCover(), cover);
  const float after = target.Health;
  Seconds(1);
  EXPECT_EQ(target.Health, after) << "no shots without the wish to fire";
}

}  // namespace
}  // namespace duskline::test
