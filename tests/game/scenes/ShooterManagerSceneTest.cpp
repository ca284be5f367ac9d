// The simple arm-aiming controller and its head track on the real gunner template (its motor's own IK off): when
// it may aim, what blocks it, the support hand on the grip and the head's angle limits.

#include "SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/characters/ShooterManager.h"
#include "game/weapons/BaseGun.h"

namespace duskline::test {
namespace {

class ShooterManagerScene : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SpawnPlayer({1023});
    gunner = &SpawnEnemy(205, {6, 0, 10});
    motor = &MotorOf(*gunner);
    // Risen first: while its spawn plays the motor leaves the animator alone, and the rifle's pose never comes.
    const dusk::AnimatorRuntime& animation = gunner->GetComponent<dusk::Animator>()->Runtime();
    ASSERT_TRUE(RunUntil([&] { return animation.CurrentState(0).Tag() != "Spawn"; }, 6));
    for (const auto& owner : motor->BTOs)
      if (dusk::GraphOwner* graph = owner.Get()) graph->SetEnabled(false);
    for (const auto& owner : motor->FSMOs)
      if (dusk::GraphOwner* graph = owner.Get()) graph->SetEnabled(false);
    motor->IK.Enabled = false;  // the controller does the aiming here
    ASSERT_TRUE(RunUntil([&] { return motor->WeaponEquipState() == WeaponEquipState::equipped; }, 3));
    shooter = std::make_unique<ShooterManager>(*gunner);
    shooter->OnStart();
    shooter->IsAiming = true;
  }
  /// Frames with the controller run after each, as its owner would.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1, 1.0f / 60);
      shooter->OnLateUpdate();
    }
  }
  dusk::Vec3 Ahead(float metres, float height = 1.4f) const {
    const dusk::Transform& t = gunner->GetTransform();
    return t.Position() + t.Forward() * metres + dusk::Vec3(0, height, 0);
  }

  Actor* gunner = nullptr;
  CharacterMotor* motor = nullptr;
  std::unique_ptr<ShooterManager> shooter;
};

TEST_F(ShooterManagerScene, AimsInFrontHoldsTheGripAndRefusesBehindUnlessHipFiring) {
  shooter->AimPosition = Ahead(10, 1.0f);
  Run(60);
  EXPECT_TRUE(shooter->aimConditions);
  EXPECT_GT(shooter->AimWeight(), 0.95f);
  EXPECT_FALSE(shooter->IsAimBlocking);
  EXPECT_EQ(shooter->AimBlockPosition, shooter->AimPosition);
  const BaseGun& gun = *motor->EquippedWeapon().Gun();
  EXPECT_LT(dusk::Distance(motor->GetBone(dusk::HumanBone::LeftHand)->Position(), gun.LeftHandDefault->Position()),
            0.01f)
      << "the support hand on the grip";

  shooter->AimPosition = Ahead(-10);
  Run(1);
  EXPECT_FALSE(shooter->aimConditions) << "behind the body";
  shooter->hipfireShot = true;
  Run(1);
  EXPECT_TRUE(shooter->aimConditions) << "hip fire aims anywhere";
}

TEST_F(ShooterManagerScene, ReloadingKeepsTheWeightAndAnObstacleBlocksTheAim) {
  shooter->AimPosition = Ahead(10);
  Run(30);
  const float weight = shooter->AimWeight();
  motor->EquippedWeapon().Gun()->SetLoadedBulletsLeft(0);
  motor->InputReload();
  ASSERT_TRUE(RunUntil([&] { return motor->IsReloading(); }, 1));
  shooter->OnLateUpdate();
  EXPECT_FALSE(shooter->aimConditions);
  EXPECT_FLOAT_EQ(shooter->AimWeight(), weight);
  ASSERT_TRUE(RunUntil([&] { return !motor->IsReloading(); }, 5));

  // A wall half a metre in front of the head; the arms and spine hold still, so that the muzzle stays where the
  // test was measured from.
  shooter->IsAiming = false;
  shooter->GetHeadTrack().freeBodyWeight = 0;
  shooter->GetHeadTrack().freeHeadWeight = 0;
  dusk::SceneObject& wall = w.Create("Wall");
  wall.GetTransform().SetPosition(Ahead(0.6f, 1.7f));
  wall.GetTransform().SetRotation(gunner->GetTransform().Rotation());
  wall.AddComponent<dusk::BoxCollider>()->SetSize({2, 2, 0.1f});
  Run(2);
  EXPECT_TRUE(shooter->IsAimBlocking);
  const BaseGun& gun = *motor->EquippedWeapon().Gun();
  const dusk::Vec3 muzzle = gun.CurrentAim()->Position();
  EXPECT_NEAR(dusk::Distance(shooter->AimBlockPosition, muzzle), 0.5f, 1e-3f);
}

TEST_F(ShooterManagerScene, TheHeadFollowsWithinItsLimitsAndRelaxesOutsideThem) {
  HeadTrack& head = shooter->GetHeadTrack();
  ASSERT_TRUE(head.head) << "the rig's head";
  EXPECT_EQ(head.spines.size(), 3u) << "neck, chest and spine below it";
  const dusk::Transform& t = gunner->GetTransform();
  shooter->AimPosition = t.Position() + t.Right() * 6.0f + t.Forward() * 6.0f + dusk::Vec3(0, 1.7f, 0);
  Run(60);
  EXPECT_GT(head.HeadWeight(), 0.55f);
  EXPECT_LT(dusk::Angle(head.head->Forward(), shooter->AimPosition - head.head->Position()), 20.0f);

  // Straight up is outside the vertical limit: the weights fall back to neutral.
  shooter->AimPosition = t.Position() + dusk::Vec3(0, 50, 0);
  Run(60);
  EXPECT_LT(head.HeadWeight(), 0.01f);
  EXPECT_LT(head.BodyWeight(), 0.01f);
}

// A rig whose head bone the animator cannot find: nothing is hung under the head, no one turns it, the miss is
// logged, and the arm still aims, measured from the body.
TEST_F(ShooterManagerScene, ARigWithoutAHeadBoneSkipsOnlyWhatNeedsIt) {
  dusk::Animator& animator = *gunner->GetComponent<dusk::Animator>();
  dusk::Transform& head = *animator.Bone(dusk::HumanBone::Head);
  head.Owner().SetName("Unmapped");
  animator.BindBones();
  ASSERT_EQ(animator.Bone(dusk::HumanBone::Head), nullptr);
  const size_t children = head.Children().size();
  logged.clear();
  ShooterManager headless(*gunner);
  headless.OnStart();
  EXPECT_EQ(head.Children().size(), children) << "nothing made under the head";
  EXPECT_FALSE(headless.GetHeadTrack().head);
  EXPECT_FLOAT_EQ(headless.GetHeadTrack().headHeight, 1.0f);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged.front().find("head"), std::string::npos) << logged.front();

  headless.IsAiming = true;
  headless.AimPosition = Ahead(10, 1.0f);
  const dusk::Quat pose = head.LocalRotation();
  for (int i = 0; i < 30; ++i) {
    Frames(1, 1.0f / 60);
    headless.OnLateUpdate();
  }
  EXPECT_TRUE(headless.aimConditions);
  EXPECT_GT(headless.AimWeight(), 0.9f);
  EXPECT_EQ(head.LocalRotation(), pose) << "the head is turned by no one";
  EXPECT_EQ(logged.size(), 1u) << logged.back();
}

}  // namespace
}  // namespace duskline::test
