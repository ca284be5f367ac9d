// The real player's body, never drawn, behind a cover taller than its eyes: holding the finger down it steps out at
// the cover's open corner and fires round it, and steps back behind the cover when the finger lifts.

#include <algorithm>
#include <cmath>
#include <functional>

#include "SceneFixture.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/CoverAimState.h"
#include "game/core/Layers.h"
#include "game/hud/ThirdPersonController.h"
#include "game/weapons/BaseGun.h"

namespace duskline::test {
namespace {

class PlayerCoverScene : public SceneFixture {
 protected:
  /// A 2 m high, 2 m wide cover at (12, 0, 6) facing -Z, built as the fixture builds its low one.
  Cover& TallCover() {
    dusk::SceneObject& wall = w.Create("TallWall");
    wall.GetTransform().SetPosition({12, 1, 6.1f});
    wall.AddComponent<dusk::BoxCollider>()->SetSize({2, 2, 0.2f});
    dusk::SceneObject& c = w.Create("TallCover");
    c.SetLayer(Layers::CoverLayer);
    c.GetTransform().SetPosition({12, 0, 6});
    c.GetTransform().SetRotation(dusk::Euler(0, 180, 0));
    c.GetTransform().SetLocalScale({2, 2, 0.15f});
    auto* box = c.AddComponent<dusk::BoxCollider>();
    box->SetCentre({0, 0.5f, 0});
    box->SetTrigger(true);
    Cover& tall = *c.AddComponent<Cover>();
    Frames(1, 1.0f / 60);
    return tall;
  }
};

TEST_F(PlayerCoverScene, BehindATallCoverThePlayerStepsOutAtTheCornerToFire) {
  Cover& tall = TallCover();
  ASSERT_TRUE(tall.IsTall());
  // Its back to the wall near the cover's +X end.
  Actor& player = SpawnPlayer({1001}, {12.7f, 0, 6.55f});
  CharacterMotor& motor = MotorOf(player);
  ASSERT_FALSE(player.IsShowAvatar);
  ASSERT_TRUE(RunUntil([&] { return motor.IsInCover(); }, 2));
  ASSERT_EQ(motor.CurrentCover(), &tall);
  ASSERT_TRUE(motor.IsInTallCover());
  BaseGun* gun = GunIn(player, 0);
  ASSERT_TRUE(gun);
  ASSERT_TRUE(RunUntil([&] { return motor.WeaponEquipState() == WeaponEquipState::equipped; }, 4));
  const dusk::Vec3 behind = player.GetTransform().Position();

  // The finger held down on a zombie down the street beyond the cover.
  int shots = 0;
  const std::function<void()> previous = gun->Fired;
  gun->Fired = [&shots, previous] {
    ++shots;
    if (previous) previous();
  };
  ThirdPersonController* controls = player.GetComponent<ThirdPersonController>();
  const dusk::Vec3 zombie(12, 1.5f, -14);
  float stepped = 0;
  const auto hold = [&] {
    if (controls) controls->BodyTargetInput = controls->AimTargetInput = zombie;
    motor.SetBodyTarget(zombie, 8);
    motor.SetAimTarget(zombie);
    motor.InputAim();
    motor.InputFire(WeaponFireSlot::Right);
    stepped = std::max(stepped, std::abs(player.GetTransform().Position().x - behind.x));
  };
  EXPECT_TRUE(RunUntil(
      [&] {
        hold();
        return shots > 0;
      },
      4))
      << "side offset " << static_cast<int>(motor.SideOffsetState()) << ", cover aim "
      << static_cast<int>(motor.CoverAim().Step);
  EXPECT_TRUE(motor.IsInCover()) << "it fires from the cover, not out of it";
  EXPECT_EQ(motor.SideOffsetState(), CoverOffsetState::Using);
  // Out past the cover's end (x 13), so that its eyes and gun see round the corner.
  EXPECT_GT(player.GetTransform().Position().x, 13.0f + motor.BodyRadius() * 0.5f);
  EXPECT_GT(stepped, 0.8f);

  // The finger lifts: it steps back behind the cover.
  gun->Fired = previous;
  motor.InputCanceFire();
  EXPECT_TRUE(RunUntil(
      [&] {
        motor.SetBodyTarget(zombie, 8);
        motor.SetAimTarget(zombie);
        return motor.SideOffsetState() == CoverOffsetState::None;
      },
      4));
  EXPECT_LT(std::abs(player.GetTransform().Position().x - behind.x), 0.3f);
  EXPECT_TRUE(motor.IsInCover());
}

}  // namespace
}  // namespace duskline::test
