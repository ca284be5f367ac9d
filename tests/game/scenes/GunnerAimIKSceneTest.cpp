// The real gunner template's upper-body IK: standing, crouching, over a low cover and out of a tall one, its barrel
// points at the player and its support hand holds the rifle's grip for that stance; its head follows the aim. The
// survivors' handguns the same, with both hands. Also the IK switched off, hands switched and the hit flinch.

#include <algorithm>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharacterIK.h"
#include "game/core/Layers.h"
#include "game/weapons/BaseGun.h"

namespace duskline::test {
namespace {

class GunnerAimIKScene : public SceneFixture {
 protected:
  // The street's cover is clearly low: at the tall-cover threshold the gunner's stance over it would turn on
  // rounding.
  GunnerAimIKScene() { coverHeight = 1.0f; }

  /// A body of the actor row `actorId` (the gunner's unless told) standing at `position`, seen, with its graphs off.
  Actor& SpawnGunner(dusk::Vec3 position, int actorId = 205) {
    target_ = &SpawnPlayer({1023});
    HealthOf(*target_).MaxHealth = HealthOf(*target_).Health = 100000;
    Actor& gunner = SpawnEnemy(actorId, position);
    eye_ = &Watch(dusk::Vec3(0, 1.6f, 0), position + dusk::Vec3(0, 1, 0));
    CharacterMotor& motor = MotorOf(gunner);
    // The test is its behaviour: the gunner's own graphs stay off.
    for (const auto& owner : motor.BTOs)
      if (dusk::GraphOwner* graph = owner.Get()) graph->SetEnabled(false);
    for (const auto& owner : motor.FSMOs)
      if (dusk::GraphOwner* graph = owner.Get()) graph->SetEnabled(false);
    return gunner;
  }
  dusk::Vec3 Chest() const { return target_->GetTransform().Position() + dusk::Vec3(0, 1.4f, 0); }
  void Look(CharacterMotor& motor) const {
    motor.SetBodyTarget(Chest(), 8);
    motor.SetAimTarget(Chest());
  }
  /// Runs `frames` frames at 60 a second with the motor looking at the target, aiming and crouching as asked.
  void Hold(CharacterMotor& motor, int frames, bool aim, bool crouch = false) {
    for (int i = 0; i < frames; ++i) {
      Look(motor);
      if (aim) motor.InputAim();
      if (crouch) motor.InputCrouch();
      Frames(1, 1.0f / 60);
    }
  }
  static BaseGun& Rifle(CharacterMotor& motor) { return *motor.EquippedWeapon().Gun(); }
  /// Degrees between the barrel and the line from the muzzle to the player's chest.
  float BarrelError(CharacterMotor& motor) const {
    const dusk::Transform& muzzle = *Rifle(motor).Aim;
    return dusk::Angle(muzzle.Forward(), Chest() - muzzle.Position());
  }
  /// Metres between the support hand's wrist and the grip `name` on the rifle.
  static float HandGap(CharacterMotor& motor, const dusk::Transform* grip) {
    return dusk::Distance(motor.GetBone(dusk::HumanBone::LeftHand)->Position(), grip->Position());
  }
  /// Degrees between the head's sight and the line to the player's chest.
  float HeadError(CharacterMotor& motor) const {
    const dusk::Transform& sight = *motor.GetIK().Sight;
    return dusk::Angle(sight.Forward(), Chest() - sight.Position());
  }
  bool Equip(CharacterMotor& motor) {
    return RunUntil(
        [&] {
          Look(motor);
          return motor.WeaponEquipState() == WeaponEquipState::equipped && motor.EquippedWeapon().Gun();
        },
        3);
  }
  /// Walks ahead (-Z), looking at the target, until the motor takes the cover in front.
  bool WalkIntoCover(CharacterMotor& motor) {
    return RunUntil(
        [&] {
          Look(motor);
          motor.InputMovement(CharacterMovement(dusk::Vec3(0, 0, -1), 0.5f, 0, false));
          motor.InputTakeCover();
          return motor.IsInCover();
        },
        8);
  }

  /// A tall cover beside the fixture's low one, 2 m wide at x = -4 and facing -Z: its right end is at -5, its left
  /// at -3.
  Cover* BuildTallCover() {
    dusk::SceneObject& wall = w.Create("TallWall");
    wall.GetTransform().SetPosition({-4, 1, 6.1f});
    wall.AddComponent<dusk::BoxCollider>()->SetSize({2, 2, 0.2f});
    dusk::SceneObject& c = w.Create("TallCover");
    c.SetLayer(Layers::CoverLayer);
    c.GetTransform().SetPosition({-4, 0, 6});
    c.GetTransform().SetRotation(dusk::Euler(0, 180, 0));
    c.GetTransform().SetLocalScale({2, 2, 0.15f});
    auto* box = c.AddComponent<dusk::BoxCollider>();
    box->SetCentre({0, 0.5f, 0});
    box->SetTrigger(true);
    Cover* tall = c.AddComponent<Cover>();
    Frames(1, 1.0f / 60);
    return tall;
  }

  /// A gunner spawned at `position` that walked into the tall cover and holds its rifle; nullptr, with the failure
  /// reported, when it did not get there.
  CharacterMotor* GunnerBehindTallCover(dusk::Vec3 position) {
    Cover* tall = BuildTallCover();
    CharacterMotor& motor = MotorOf(SpawnGunner(position));
    if (!WalkIntoCover(motor) || motor.CurrentCover() != tall || !motor.IsInTallCover()) {
      ADD_FAILURE() << "the gunner did not take the tall cover";
      return nullptr;
    }
    if (!Equip(motor)) {
      ADD_FAILURE() << "the gunner did not equip its rifle";
      return nullptr;
    }
    return &motor;
  }
  /// Aims for `frames` frames and gives the smallest barrel error seen while the arms aimed (180 when they never did).
  float AimForBestBarrelError(CharacterMotor& motor, int frames) {
    float best = 180;
    for (int i = 0; i < frames; ++i) {
      Look(motor);
      motor.InputAim();
      Frames(1, 1.0f / 60);
      if (motor.GetIK().IsAimingArms()) best = std::min(best, BarrelError(motor));
    }
    return best;
  }

  Actor* target_ = nullptr;
  dusk::SceneObject* eye_ = nullptr;  ///< The camera that sees the gunner.
};

TEST_F(GunnerAimIKScene, StandingAndCrouchingTheBarrelPointsAtTheTargetAndTheHandHoldsTheGrip) {
  Actor& gunner = SpawnGunner({1.5f, 0, 12});
  CharacterMotor& motor = MotorOf(gunner);
  ASSERT_TRUE(Equip(motor));
  const GunLeftHandOverwrite& grips = Rifle(motor).LeftHandOverwrite;
  ASSERT_TRUE(grips.Aim && grips.Crouch && Rifle(motor).LeftHandDefault) << "the rifle carries its grips";

  // The arms come up before the gunner may fire, and then the barrel is on the chest.
  bool firedBeforeArms = false;
  const float health = HealthOf(*target_).Health;
  for (int i = 0; i < 180; ++i) {
    Look(motor);
    motor.InputAim();
    motor.InputFire(WeaponFireSlot::Right);
    Frames(1, 1.0f / 60);
    if (!motor.GetIK().IsAimingArms() && HealthOf(*target_).Health < health) firedBeforeArms = true;
  }
  EXPECT_FALSE(firedBeforeArms);
  EXPECT_LT(HealthOf(*target_).Health, health) << "and then it hits";
  // The recoil of the burst climbs the barrel off the mark; holding fire, it settles back on it.
  Hold(motor, 60, true);
  EXPECT_TRUE(motor.GetIK().IsAimingArms());
  EXPECT_LT(BarrelError(motor), 3.0f);
  EXPECT_LT(HandGap(motor, grips.Aim.Get()), 0.04f) << "the support hand on the aim grip";
  EXPECT_LT(HeadError(motor), 10.0f) << "the head looks where the gun aims";

  // Crouched, still aiming: the crouch grip.
  Hold(motor, 120, true, true);
  ASSERT_TRUE(motor.IsCrouching());
  EXPECT_LT(BarrelError(motor), 3.0f);
  EXPECT_LT(HandGap(motor, grips.Crouch.Get()), 0.04f) << "the support hand on the crouch grip";

  // A target off to one side: the body turns to it and the barrel follows.
  target_->GetTransform().SetPosition({-4, 0, 0});
  Hold(motor, 240, true);
  EXPECT_LT(BarrelError(motor), 3.0f);
}

// With its IK off a body's arms never rise (the intensities stay at 0) and nothing waits for them: it fires at once.
TEST_F(GunnerAimIKScene, WithItsIKOffTheArmsStayDownAndTheGunnerFiresWithoutThem) {
  CharacterMotor& motor = MotorOf(SpawnGunner({1.5f, 0, 12}));
  ASSERT_TRUE(Equip(motor));
  motor.IK.Enabled = false;
  const float health = HealthOf(*target_).Health;
  float highest = 0;
  for (int i = 0; i < 120; ++i) {
    Look(motor);
    motor.InputAim();
    motor.InputFire(WeaponFireSlot::Right);
    Frames(1, 1.0f / 60);
    highest = std::max(highest, motor.GetIK().ArmAimIntensity());
  }
  EXPECT_EQ(highest, 0);
  EXPECT_GT(motor.FiredCount, 0);
  EXPECT_LT(HealthOf(*target_).Health, health);
}

// A gunner that has stood aiming since it appeared opens fire: the support hand stays on the grip through every shot,
// the first too, which comes before the body's first idle cycle is over.
TEST_F(GunnerAimIKScene, TheSupportHandHoldsOnThroughTheBurst) {
  CharacterMotor& motor = MotorOf(SpawnGunner({1.5f, 0, 12}));
  Hold(motor, 200, true);
  ASSERT_TRUE(motor.GetIK().IsAimingArms());
  const dusk::Transform* grip = Rifle(motor).LeftHandOverwrite.Aim.Get();
  float worstGap = 0;
  for (int i = 0; i < 60; ++i) {
    Look(motor);
    motor.InputAim();
    motor.InputFire(WeaponFireSlot::Right);
    Frames(1, 1.0f / 60);
    if (!motor.IsReloading()) worstGap = std::max(worstGap, HandGap(motor, grip));
  }
  EXPECT_GT(motor.FiredCount, 1);
  EXPECT_LT(worstGap, 0.04f);
}

// Every freed survivor fights with a handgun: its arms come up onto the target and its support hand cups the firing
// hand while it aims, then lets go when it lowers the gun.
class SurvivorAimScene : public GunnerAimIKScene, public testing::WithParamInterface<int> {};

TEST_P(SurvivorAimScene, ASurvivorAimsItsHandgunWithBothHands) {
  CharacterMotor& motor = MotorOf(SpawnGunner({1.5f, 0, 12}, GetParam()));
  ASSERT_TRUE(Equip(motor));
  const BaseGun& pistol = Rifle(motor);
  ASSERT_EQ(pistol.Type, WeaponType::Pistol);
  ASSERT_TRUE(pistol.LeftHandOverwrite.Aim) << "the handgun carries its support grip";
  const dusk::Transform* grip = pistol.LeftHandOverwrite.Aim.Get();

  Hold(motor, 90, true);
  EXPECT_TRUE(motor.GetIK().IsAimingArms());
  EXPECT_LT(BarrelError(motor), 3.0f);
  EXPECT_LT(HandGap(motor, grip), 0.03f) << "the support hand on the grip";
  EXPECT_LT(HeadError(motor), 10.0f);
  // A target off to one side: the body turns to it, and barrel and hand go with it.
  target_->GetTransform().SetPosition({-4, 0, 0});
  Hold(motor, 180, true);
  EXPECT_LT(BarrelError(motor), 3.0f);
  EXPECT_LT(HandGap(motor, grip), 0.03f);

  // Lowered, the handgun is held in the firing hand alone.
  Hold(motor, 90, false);
  EXPECT_FALSE(motor.GetIK().IsAimingArms());
  EXPECT_GT(HandGap(motor, grip), 0.05f) << "the support hand lets go";
}

INSTANTIATE_TEST_SUITE_P(Survivors, SurvivorAimScene, testing::Values(601, 602, 603, 604, 605, 606));

TEST_F(GunnerAimIKScene, UnseenTheGunnerNeitherRaisesItsArmsNorFiresSeenItDoes) {
  Actor& gunner = SpawnGunner({1.5f, 0, 12});
  CharacterMotor& motor = MotorOf(gunner);
  ASSERT_TRUE(Equip(motor));
  const float health = HealthOf(*target_).Health;
  const auto fire = [&] {
    Look(motor);
    motor.InputAim();
    motor.InputFire(WeaponFireSlot::Right);
  };

  // The camera looks away: the arms stay down and the gun is not allowed to fire.
  eye_->GetTransform().LookAt(dusk::Vec3(0, 1.6f, -10));
  for (int i = 0; i < 120; ++i) {
    fire();
    Frames(1, 1.0f / 60);
  }
  EXPECT_FALSE(motor.GetIK().IsAimingArms());
  EXPECT_EQ(HealthOf(*target_).Health, health);

  // Seen again, it aims and hits.
  eye_->GetTransform().LookAt(gunner.GetTransform().Position() + dusk::Vec3(0, 1, 0));
  EXPECT_TRUE(RunUntil(
      [&] {
        fire();
        return HealthOf(*target_).Health < health;
      },
      3));
}

TEST_F(GunnerAimIKScene, OverALowCoverTheBarrelPointsAtTheTargetAndTheHandHoldsTheGrip) {
  Actor& gunner = SpawnGunner({0.3f, 0, 9});
  CharacterMotor& motor = MotorOf(gunner);
  ASSERT_TRUE(WalkIntoCover(motor));
  ASSERT_TRUE(motor.IsInLowCover());
  ASSERT_TRUE(Equip(motor));
  const GunLeftHandOverwrite& grips = Rifle(motor).LeftHandOverwrite;

  // Ducked behind it: the low-cover grip.
  Hold(motor, 60, false);
  EXPECT_LT(HandGap(motor, grips.LowCover.Get()), 0.04f) << "the support hand on the low-cover grip";

  // Risen over it, aiming.
  Hold(motor, 180, true);
  ASSERT_TRUE(motor.IsAimingGun());
  EXPECT_LT(BarrelError(motor), 3.0f);
  EXPECT_LT(HandGap(motor, grips.Aim.Get()), 0.04f);
}

TEST_F(GunnerAimIKScene, AtATallCoverTheHandHoldsItsGripAndTheBarrelPointsAtTheTargetWhenSteppedOut) {
  // The gunner behind the tall cover's right end.
  CharacterMotor* behind = GunnerBehindTallCover({-4.6f, 0, 9});
  ASSERT_TRUE(behind);
  CharacterMotor& motor = *behind;
  const GunLeftHandOverwrite& grips = Rifle(motor).LeftHandOverwrite;
  Hold(motor, 60, false);
  EXPECT_LT(HandGap(motor, grips.TallCover.Get()), 0.04f) << "the support hand on the tall-cover grip";

  // Stepped out at the corner to aim.
  const float best = AimForBestBarrelError(motor, 240);
  EXPECT_TRUE(motor.IsInCover());
  EXPECT_LT(best, 3.0f) << "at " << motor.GetTransform().Position().x;
  EXPECT_LT(HandGap(motor, grips.Aim.Get()), 0.04f);

  // The corner's hold on the arms lasts its frames only: out in the street, lowered and raised again, they aim.
  ASSERT_TRUE(RunUntil(
      [&] {
        Look(motor);
        motor.InputLeaveCover();
        motor.InputMovement(CharacterMovement(dusk::Vec3(1, 0, 0), 0.5f, 0, false));
        return !motor.IsInCover() && motor.GetIK().ArmAimIntensity() == 0;
      },
      4));
  EXPECT_TRUE(RunUntil(
      [&] {
        Look(motor);
        motor.InputAim();
        return motor.GetIK().IsAimingArms();
      },
      2));
}

}  // namespace
}  // namespace duskline::test

namespace duskline::test {
namespace {

using GunnerMirrorScene = GunnerAimIKScene;

TEST_F(GunnerMirrorScene, TheRifleMovesToTheOtherHandAndBackUnlessItWasTakenAwayMeanwhile) {
  Actor& gunner = SpawnGunner({1.5f, 0, 12});
  CharacterMotor& motor = MotorOf(gunner);
  ASSERT_TRUE(Equip(motor));
  CharacterIK ik;
  ik.Setup(motor);
  dusk::SceneObject& rifle = *motor.EquippedWeapon().RightItem;
  dusk::Transform& t = rifle.GetTransform();
  dusk::Transform* weaponPoint = t.Parent();
  const dusk::Vec3 position = t.LocalPosition();
  const dusk::Quat rotation = t.LocalRotation();

  // Guns hang under the weapon point, which has no mirror: the hand above it does.
  ik.Mirror(&rifle, nullptr, false);
  ASSERT_TRUE(ik.HasSwitchedHands());
  EXPECT_EQ(t.Parent(), motor.GetBone(dusk::HumanBone::LeftHand));
  EXPECT_LT(t.LocalScale().y, 0) << "mirrored";
  ik.Unmirror();
  EXPECT_FALSE(ik.HasSwitchedHands());
  EXPECT_EQ(t.Parent(), weaponPoint);
  EXPECT_LT(dusk::Distance(t.LocalPosition(), position), 1e-5f);
  EXPECT_LT(dusk::Angle(t.LocalRotation(), rotation), 0.01f);
  EXPECT_GT(t.LocalScale().y, 0);

  // Handed elsewhere while switched: restoring leaves it there and clears the record.
  ik.Mirror(&rifle, nullptr, false);
  dusk::SceneObject& rack = w.Create("Rack");
  t.SetParent(&rack.GetTransform(), false);
  ik.Unmirror();
  EXPECT_FALSE(ik.HasSwitchedHands());
  EXPECT_EQ(t.Parent(), &rack.GetTransform());

  // Swapped with an item that is no gun: places exchange, grips stay.
  t.SetParent(weaponPoint, false);
  t.SetLocalPose(position, rotation);
  dusk::SceneObject& knife = w.Create("Knife", motor.GetBone(dusk::HumanBone::LeftHand));
  const dusk::Vec3 grip = Rifle(motor).LeftHandDefault->LocalPosition();
  ik.Mirror(&rifle, &knife, true);
  EXPECT_EQ(t.Parent(), motor.GetBone(dusk::HumanBone::LeftHand));
  EXPECT_EQ(knife.GetTransform().Parent(), weaponPoint);
  EXPECT_EQ(Rifle(motor).LeftHandDefault->LocalPosition(), grip);
  ik.Unmirror();
  EXPECT_EQ(t.Parent(), weaponPoint);
  EXPECT_EQ(knife.GetTransform().Parent(), motor.GetBone(dusk::HumanBone::LeftHand));
}

TEST_F(GunnerMirrorScene, AFlinchFadesInAFifthOfASecondAndASecondHitWithinItsWaitDoesNotRestartIt) {
  CharacterMotor& motor = MotorOf(SpawnGunner({1.5f, 0, 12}));
  CharacterIK ik;
  ik.Setup(motor);
  dusk::Transform& bone = w.Create("HitBone").GetTransform();
  IKConfig config;
  config.HitBone = &bone;
  config.AimTarget = config.BodyTarget = Chest();
  // Degrees the hit bone turns from rest in one frame of 0.02 s.
  const auto flinch = [&] {
    float angle = 0;
    InFrame([&] {
      bone.SetLocalRotation(dusk::kIdentity);
      ik.Update(config);
      angle = dusk::Angle(bone.LocalRotation(), dusk::kIdentity);
    });
    return angle;
  };

  ik.Hit(bone.Forward(), 20, 0.5f);
  EXPECT_NEAR(flinch(), 30, 0.1f) << "strength 1 whatever the hit's";
  std::vector<float> fade;
  for (int i = 0; i < 4; ++i) fade.push_back(flinch());
  ik.Hit(bone.Forward(), 1, 0.5f);  // within the first one's wait
  for (int i = 0; i < 10; ++i) fade.push_back(flinch());
  EXPECT_NEAR(fade[0], 27, 0.1f);
  for (size_t i = 1; i < fade.size(); ++i) EXPECT_LE(fade[i], fade[i - 1] + 1e-3f) << "not restarted, frame " << i;
  EXPECT_NEAR(fade.back(), 0, 0.01f) << "gone after 0.2 s";

  for (int i = 0; i < 15; ++i) flinch();  // the wait of 0.5 s runs out
  ik.Hit(bone.Forward(), 1, 0.5f);
  EXPECT_NEAR(flinch(), 30, 0.1f);
}

TEST_F(GunnerMirrorScene, ASkeletonWithoutALowerArmIsLoggedAndTheHeadStillHasItsSight) {
  CharacterMotor& motor = MotorOf(SpawnGunner({1.5f, 0, 12}));
  dusk::Transform* arm = motor.GetBone(dusk::HumanBone::LeftLowerArm);
  ASSERT_NE(arm, nullptr);
  dusk::Destroy(arm->Owner());
  Frames(1, 1.0f / 60);
  ASSERT_EQ(motor.GetBone(dusk::HumanBone::LeftLowerArm), nullptr);
  logged.clear();
  CharacterIK ik;
  ik.Setup(motor);
  EXPECT_TRUE(Logged("has no LeftLowerArm"));
  EXPECT_FALSE(Logged("has no Head"));
  EXPECT_TRUE(ik.Sight) << "the head's chain does not depend on the arm";
}

TEST_F(GunnerMirrorScene, AimingFromTheLeftEndOfATallCoverTheRifleIsInTheLeftHandUntilTheGunnerLeaves) {
  CharacterMotor* behind = GunnerBehindTallCover({-3.4f, 0, 9});
  ASSERT_TRUE(behind);
  CharacterMotor& motor = *behind;
  const dusk::Transform& rifle = motor.EquippedWeapon().RightItem->GetTransform();
  const dusk::Transform* leftHand = motor.GetBone(dusk::HumanBone::LeftHand);
  const auto inLeftHand = [&] {
    for (const dusk::Transform* t = rifle.Parent(); t; t = t->Parent())
      if (t == leftHand) return true;
    return false;
  };

  // Lowered behind the cover, standing by its left end: the rifle stays in the right hand.
  Hold(motor, 60, false);
  ASSERT_TRUE(motor.IsStandingLeftInCover());
  EXPECT_FALSE(motor.GetIK().HasSwitchedHands());
  EXPECT_FALSE(inLeftHand());

  // Aiming round the left end: the left hand holds it and the barrel is on the target.
  const float best = AimForBestBarrelError(motor, 240);
  ASSERT_TRUE(motor.IsInTallCover());
  EXPECT_TRUE(motor.GetIK().HasSwitchedHands());
  EXPECT_TRUE(inLeftHand());
  EXPECT_LT(best, 3.0f);

  // Lowered again it stays in that hand while the gunner holds the cover, and goes back once it leaves.
  Hold(motor, 30, false);
  EXPECT_TRUE(inLeftHand());
  EXPECT_TRUE(RunUntil(
      [&] {
        Look(motor);
        motor.InputLeaveCover();
        motor.InputMovement(CharacterMovement(dusk::Vec3(1, 0, 0), 0.5f, 0, false));
        return !motor.IsInCover() && !motor.GetIK().HasSwitchedHands();
      },
      2));
  EXPECT_FALSE(inLeftHand());
}

}  // namespace
}  // namespace duskline::test
