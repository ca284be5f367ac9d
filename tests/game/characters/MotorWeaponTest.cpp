/*
 * Drives an armed body through input calls and fixed frames and checks how its weapon state
 * follows: equipping, switching, reloading, pumping and aiming. A gun is parented to the body and
 * named as the wanted weapon before Init, and it reaches the hands only after frames have run the
 * equip animation. Armed packs that sequence for the tests that need a gun in hand. The tests
 * count motor events through captured locals and compare the counts with the gun's bullets and the
 * motor's state. Frame counts stand for time, at 0.02 s a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/Skeleton.h"
#include "game/characters/MotorFixture.h"

namespace duskline::test {
namespace {

// Hands change only on the ground.
class MotorWeaponTest : public GroundedMotorFixture {
 protected:
  /// A body that has taken `gun` through its equip animation.
  Body Armed(Gun& gun) {
    // The gun is parented and wanted before Init, and the 80 frames (1.6 s) then cover the equip.
    // A test that shortens this wait would start with empty hands.
    Body b = MakeBody("Gunner");
    gun.GetTransform().SetParent(&b.object->GetTransform(), false);
    b.motor->SetEquipWeapon(SlotOf(gun));
    b.motor->Init();
    Frames(80);
    // These are EXPECT checks because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a Body.
    EXPECT_EQ(b.motor->WeaponEquipState(), WeaponEquipState::equipped);
    EXPECT_EQ(b.motor->EquippedWeapon().RightItem, dusk::Ref<dusk::SceneObject>(&gun.Owner()));
    return b;
  }
};

TEST_F(MotorWeaponTest, TheFirstWeaponArrivesThroughTheEquipAnimation) {
  Gun* gun = MakeGun("Rifle");
  Body b = MakeBody("Gunner");
  gun->GetTransform().SetParent(&b.object->GetTransform(), false);
  // The listeners are added before Init so that the counts take in every change from set-up on.
  // That is why both end at two although a single gun arrives.
  int started = 0, changed = 0;
  b.motor->WeaponChangeStarted.Add([&] { ++started; });
  b.motor->WeaponChanged.Add([&] { ++changed; });
  b.motor->SetEquipWeapon(SlotOf(*gun));
  b.motor->Init();
  // Set-up grabs the slot whose equip started last, none yet: the hands hold an empty slot.
  EXPECT_EQ(b.motor->WeaponEquipState(), WeaponEquipState::equipped);
  EXPECT_TRUE(b.motor->EquippedWeapon().IsNull());
  Frames(1);
  EXPECT_EQ(b.motor->WeaponEquipState(), WeaponEquipState::unequipped) << "an empty slot is put away at once";
  Frames(5);
  EXPECT_TRUE(b.motor->IsChangingWeapon());
  Frames(80);
  EXPECT_EQ(b.motor->WeaponEquipState(), WeaponEquipState::equipped);
  EXPECT_FALSE(b.motor->IsChangingWeapon());
  EXPECT_EQ(started, 2);
  EXPECT_EQ(changed, 2);
  EXPECT_TRUE(gun->Owner().ActiveSelf());
}

TEST_F(MotorWeaponTest, SetUpPutsTheBodyValueInAtOnceOnAnyAnimator) {
  Gun* rifle = MakeGun("Rifle");
  rifle->Type = WeaponType::Rifle;
  Body b = Armed(*rifle);
  // The graph over a skeleton that is no humanoid: "Body" and "BodyValue" still go in at set-up.
  auto plain = std::make_shared<dusk::Skeleton>();
  std::string error;
  ASSERT_TRUE(dusk::Skeleton::Parse(dusk::test::ParseJson(R"({"bones": [{"name": "Spine"}]})"), *plain, &error))
      << error;
  dusk::AnimatorRuntime& graph = b.animator->Runtime();
  graph.SetSkeleton(plain);
  ASSERT_FALSE(b.animator->IsHumanoid());
  // A value the rifle would not give, so the 2 read below must have been written by the second
  // Init. No frame runs in between, so an update cannot have written it either.
  graph.SetFloat("BodyValue", -1);
  b.motor->Init();  // a second set-up grabs the rifle again
  EXPECT_EQ(graph.GetInteger("Body"), 2);
  EXPECT_FLOAT_EQ(graph.GetFloat("BodyValue"), 2);
}

TEST_F(MotorWeaponTest, AMagazineLoadEndsThroughItsStateAndSwitchingAwayCancelsIt) {
  Gun* rifle = MakeGun("Rifle", 5);
  Gun* pistol = MakeGun("Pistol", 7);
  Body b = Armed(*rifle);
  pistol->GetTransform().SetParent(&b.object->GetTransform(), false);
  int full = 0;
  b.motor->FullyLoaded.Add([&] { ++full; });

  // Emptied by hand, so that the reload has a whole magazine to load.
  rifle->LoadedBullets = 0;
  b.motor->InputReload();
  EXPECT_TRUE(b.motor->IsLoadingMagazine());
  Frames(60);
  EXPECT_FALSE(b.motor->IsReloading());
  EXPECT_EQ(rifle->LoadedBullets, 5);
  EXPECT_EQ(full, 1);

  rifle->LoadedBullets = 0;
  b.motor->InputReload();
  // Ten frames are 0.2 s, which leaves the load under way when the switch is asked for.
  Frames(10);
  ASSERT_TRUE(b.motor->IsLoadingMagazine());
  b.motor->SetEquipWeapon(SlotOf(*pistol));
  // 150 frames, 3 s, cover putting the rifle away and equipping the pistol. They also far exceed
  // the 60 frames in which the first load finished, so a load that survived the switch would have
  // raised the count to 2.
  Frames(150);
  EXPECT_EQ(b.motor->WeaponEquipState(), WeaponEquipState::equipped);
  EXPECT_EQ(b.motor->EquippedWeapon().RightItem, dusk::Ref<dusk::SceneObject>(&pistol->Owner()));
  EXPECT_FALSE(b.motor->IsReloading());
  EXPECT_EQ(full, 1) << "the cancelled load filled nothing";
  EXPECT_FALSE(rifle->Owner().ActiveSelf()) << "the rifle was put away";
}

TEST_F(MotorWeaponTest, AWeaponOnItsWayToTheHandsGivesTheAnimatorItsKind) {
  Gun* pistol = MakeGun("Pistol");
  Gun* rifle = MakeGun("Rifle");
  rifle->Type = WeaponType::Rifle;
  Body b = Armed(*pistol);
  rifle->GetTransform().SetParent(&b.object->GetTransform(), false);
  b.motor->SetEquipWeapon(SlotOf(*rifle));
  // Between putting the pistol away and grabbing the rifle the hands are empty, but the equip animation is the
  // rifle's.
  int emptyHanded = 0, namedRifle = 0;
  // Ends as soon as the rifle is in hand. The limit of 300 frames keeps a stuck equip from looping
  // forever.
  for (int frame = 0; frame < 300 && b.motor->EquippedWeapon().RightItem.Get() != &rifle->Owner(); ++frame) {
    Frames(1);
    if (b.motor->WeaponEquipState() != WeaponEquipState::unequipped) continue;
    ++emptyHanded;
    if (b.animator->Runtime().GetInteger("WeaponType") == static_cast<int>(WeaponType::Rifle)) ++namedRifle;
  }
  // Without this the next check could pass on nothing: with no empty-handed frame it would compare
  // 0 with -1. With ten such frames, nine must already name the rifle.
  ASSERT_GT(emptyHanded, 2);
  EXPECT_GE(namedRifle, emptyHanded - 1) << "only the frame the pistol goes may still name it";
  EXPECT_EQ(b.animator->Runtime().GetInteger("WeaponType"), static_cast<int>(WeaponType::Rifle));
}

TEST_F(MotorWeaponTest, ABodyAimsAsSoonAsItStopsSprinting) {
  Gun* rifle = MakeGun("Rifle");
  Body b = Armed(*rifle);
  // One frame with this input brings the body into the sprint pose. Both inputs are then given
  // again and the aim is read before another frame runs.
  b.motor->InputMovement(CharacterMovement(dusk::Vec3(0, 0, 1), 2, 0, false));
  b.motor->InputAim();
  Frames(1);
  b.motor->InputMovement(CharacterMovement(dusk::Vec3(0, 0, 1), 2, 0, false));
  b.motor->InputAim();
  EXPECT_FALSE(b.motor->IsAimingGun()) << "no aim while running in the sprint pose";
  // Three frames end well inside the lingering pose, so aiming here shows that the body does not
  // wait for the pose to run out.
  Frames(3);  // 0.05 s after the input stopped: the sprint pose lingers 0.2 s
  b.motor->InputAim();
  EXPECT_TRUE(b.motor->IsAimingGun());
}

TEST_F(MotorWeaponTest, APumpBetweenShellsLetsTheBodyAimAgainOnceFull) {
  Gun* shotgun = MakeGun("Shotgun", 2);
  // Shells go in one at a time, so the reload reports a loading bullet and not a magazine. With
  // room for two the order is shell, pump, shell.
  shotgun->ReloadWithMagazines = false;
  shotgun->PumpAfterBulletLoad = true;
  Body b = Armed(*shotgun);
  int shells = 0, pumps = 0;
  b.motor->BulletLoaded.Add([&] { ++shells; });
  b.motor->Pumped.Add([&] { ++pumps; });

  shotgun->LoadedBullets = 0;
  b.motor->InputReload();
  EXPECT_TRUE(b.motor->IsLoadingBullet());
  Frames(250);
  EXPECT_EQ(shotgun->LoadedBullets, 2);
  EXPECT_EQ(shells, 2);
  EXPECT_EQ(pumps, 1) << "one pump after the first shell; the last shell needs none";
  EXPECT_FALSE(b.motor->IsReloading());
  EXPECT_FALSE(b.motor->IsReloadingAndNotAiming()) << "no reload is left waiting for a pump";
}

TEST_F(MotorWeaponTest, AfterAPumpTheGunWaitsAndAReloadAskedMeanwhileWaitsForThePump) {
  Gun* gun = MakeGun("Rifle", 4);
  Body b = Armed(*gun);

  bool pumped = false;
  b.motor->Pumped.Add([&] { pumped = true; });
  b.motor->InputPump(0);
  EXPECT_TRUE(b.motor->IsPumping());
  // Runs up to the frame in which the event fires, so that the wait counted below starts at the
  // event and does not depend on the length of the animation.
  for (int i = 0; i < 100 && !pumped; ++i) Frames(1);
  ASSERT_TRUE(pumped);
  int waited = 0;
  // The motor still counts as pumping after the event. A delay of 0.2 s is ten frames, and the
  // bounds of 9 and 11 allow one frame either way.
  while (b.motor->IsPumping() && waited < 100) {
    Frames(1);
    ++waited;
  }
  EXPECT_GE(waited, 9) << "0.2 s of post-pump delay in frames of 0.02 s";
  EXPECT_LE(waited, 11);

  // One bullet of four, so the reload has something to do.
  gun->LoadedBullets = 1;
  b.motor->InputPump(0.3f);
  b.motor->InputReload();
  EXPECT_FALSE(b.motor->IsLoadingMagazine()) << "the reload waits for the pending pump";
  Frames(10);
  EXPECT_FALSE(b.motor->IsLoadingMagazine());
  Frames(60);
  // By now the load may be under way or already over, depending on how long the pump took, so
  // either is accepted.
  EXPECT_TRUE(b.motor->IsLoadingMagazine() || gun->LoadedBullets == 4) << "the reload started once the pump ended";
  Frames(60);
  EXPECT_EQ(gun->LoadedBullets, 4);
  EXPECT_FALSE(b.motor->IsReloadingAndNotAiming());
}

}  // namespace
}  // namespace duskline::test
