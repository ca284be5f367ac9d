/*
 * Steps bodies frame by frame and checks what the motor keeps, clears or announces as a frame
 * ends. Wishes, recoil and late camera requests are made by direct calls and must be gone after
 * one frame, provided the world is running. The other tests cover state that lasts: the view in
 * grass, the body and aim targets, the capsule's height and the lookup from an animator to its
 * motor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/VisibilityZones.h"
#include "game/characters/MotorFixture.h"

namespace duskline::test {
namespace {

/// Writes down the moments of the motor's frame it sees.
class FrameRecorder final : public dusk::Component, public ICharacterLateCamera, public ICharacterHealthListener {
 public:
  // Not owned. It must be set before the body is activated, because the callbacks write through it
  // unchecked.
  std::vector<std::string>* log = nullptr;
  void OnCharacterLateUpdate() override { log->push_back("camera"); }
  void OnDead() override { log->push_back("listener dead"); }
  void OnResurrect() override { log->push_back("listener resurrect"); }
};

class MotorFrameTest : public MotorFixture {};

TEST_F(MotorFrameTest, WishesLastOneFrame) {
  Body b = MakeBody("Body");
  b.motor->InputAim();
  EXPECT_TRUE(b.motor->wantsToAim());
  Frames(1);
  EXPECT_FALSE(b.motor->wantsToAim());

  // While the battle does not run, the motor does nothing, so the wish stays.
  world->IsRunning = false;
  b.motor->InputAim();
  Frames(1);
  EXPECT_TRUE(b.motor->wantsToAim());
}

TEST_F(MotorFrameTest, GrassShortensTheViewOfACrouchingBodyOnly) {
  Body b = MakeBody("Body");
  GrassZone* grass = w.Create("Grass").AddComponent<GrassZone>();
  grass->Type = VisibilityType::Multiplier;
  b.actor->OnEnterGrass(grass);
  Frames(1);
  // The zone alone changes nothing for a standing body. Once it crouches, the same distance of 10
  // shrinks to 5, or to 8 when the second argument is true.
  EXPECT_FLOAT_EQ(b.actor->GetViewDistance(10, false), 10);
  b.motor->InputCrouch();
  Frames(1);
  ASSERT_TRUE(b.motor->IsCrouching());
  EXPECT_FLOAT_EQ(b.actor->GetViewDistance(10, false), 5);
  EXPECT_FLOAT_EQ(b.actor->GetViewDistance(10, true), 8);
}

TEST_F(MotorFrameTest, DeathIsAnnouncedAtTheEndOfTheFrameBeforeTheLateCamera) {
  std::vector<std::string> log;
  // Built by hand because MakeBody returns a body that is already active, and the recorder has to
  // be on the object before the motor wakes.
  dusk::SceneObject& o = w.Create("Body");
  o.SetActive(false);
  o.AddComponent<dusk::CapsuleCollider>();
  o.AddComponent<dusk::RigidBody>()->SetUseGravity(false);
  o.AddComponent<dusk::Animator>();
  Actor* actor = o.AddComponent<Actor>();
  FrameRecorder* recorder = o.AddComponent<FrameRecorder>();
  recorder->log = &log;
  CharacterMotor* motor = o.AddComponent<CharacterMotor>();
  o.SetActive(true);
  world->CurrentPlayer = actor;  // the player's body is not removed when it dies
  motor->Died.Add([&] { log.push_back("died"); });
  motor->Resurrected.Add([&] { log.push_back("resurrected"); });

  // Asked for before the death, yet the camera must come last in the log: the order follows the
  // frame's steps, not the order of the calls.
  motor->AskForLateUpdate(*recorder);
  motor->ForceDead();
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"listener dead", "died", "camera"}));
  log.clear();
  // The request was used up by the first frame, so with no new one the log stays empty.
  Frames(1);
  EXPECT_TRUE(log.empty()) << "a camera asks again every frame";
}

TEST_F(MotorFrameTest, RecoilIsClampedAndRecoversOnlyWithAGun) {
  Body b = MakeBody("Body");
  // Both directions are limited to 30, so 40 becomes 30 and -50 becomes -30.
  b.motor->InputRecoil(40, -50);
  EXPECT_FLOAT_EQ(b.motor->VerticalRecoil(), 30);
  EXPECT_FLOAT_EQ(b.motor->HorizontalRecoil(), -30);
  Frames(1);
  EXPECT_FLOAT_EQ(b.motor->VerticalRecoil(), 0) << "no gun, no recoil";
}

TEST_F(MotorFrameTest, BodyTargetsFeedTheAimTargetOnce) {
  Body b = MakeBody("Body");
  b.motor->SetBodyTarget(dusk::Vec3(0, 1, 10), 5);
  EXPECT_EQ(b.motor->AimTarget(), dusk::Vec3(0, 1, 10)) << "the first body target also becomes the aim target";
  // Once an aim target exists, a new body target no longer moves it, so the body can turn while
  // the aim stays.
  b.motor->SetBodyTarget(dusk::Vec3(10, 1, 0), 5);
  EXPECT_EQ(b.motor->AimTarget(), dusk::Vec3(0, 1, 10));
  EXPECT_EQ(b.motor->BodyTarget(), dusk::Vec3(10, 1, 0));

  Body fixed = MakeBody("Fixed", dusk::Vec3(5, 0, 0));
  fixed.motor->IsIgnoreBodyRotation = true;
  const dusk::Vec3 before = fixed.motor->BodyTarget();
  // A body that ignores rotation drops the call altogether, so it does not gain an aim target
  // either.
  fixed.motor->SetBodyTarget(dusk::Vec3(0, 1, 10), 5);
  EXPECT_EQ(fixed.motor->BodyTarget(), before);
  EXPECT_FALSE(fixed.motor->HasAimTarget());
}

TEST_F(MotorFrameTest, TheBigHeadExitRestoresTheStoredCapsule) {
  Body b = MakeBody("Body");
  // The height grows by the full 0.4, while the centre and the crouch height grow by half of it: 1
  // + 0.2 = 1.2 and 1.5 + 0.2 = 1.7. Raising the centre by half keeps the capsule's bottom at the
  // feet.
  b.motor->bigHeadHeightAdd = 0.4f;
  b.motor->EnterBigHeadChangeHeight();
  EXPECT_FLOAT_EQ(b.motor->Capsule()->Height(), 2.4f);
  EXPECT_FLOAT_EQ(b.motor->Capsule()->Centre().y, 1.2f);
  EXPECT_FLOAT_EQ(b.motor->CrouchHeight, 1.7f);
  b.motor->ExitBigHeadChangeHeight();
  EXPECT_FLOAT_EQ(b.motor->Capsule()->Height(), 2);
  EXPECT_FLOAT_EQ(b.motor->Capsule()->Centre().y, 1);
  EXPECT_FLOAT_EQ(b.motor->CrouchHeight, 1.5f);

  // A body that never had a big head still takes the stored values (the template's, 2 and 1 here).
  Body small = MakeBody("Small", dusk::Vec3(3, 0, 0));
  small.motor->Capsule()->SetHeight(1.6f);
  small.motor->ExitBigHeadChangeHeight();
  EXPECT_FLOAT_EQ(small.motor->Capsule()->Height(), 2);

  Body ragdoll = MakeBody("Ragdoll", dusk::Vec3(6, 0, 0));
  // A ragdoll motor must ignore the change even though an added height is set.
  ragdoll.motor->IsRagdollMotor = true;
  ragdoll.motor->bigHeadHeightAdd = 0.4f;
  ragdoll.motor->EnterBigHeadChangeHeight();
  EXPECT_FLOAT_EQ(ragdoll.motor->Capsule()->Height(), 2);
}

TEST_F(MotorFrameTest, ADestroyedBodyLeavesTheAnimatorMap) {
  Body b = MakeBody("Body");
  const dusk::AnimatorRuntime* runtime = &b.animator->Runtime();
  EXPECT_EQ(CharacterMotor::FromAnimator(*runtime), b.motor);
  dusk::Destroy(*b.object);
  Frames(1);
  // The motor has to take its entry out when it is destroyed, otherwise the lookup would hand out
  // a pointer to a dead motor.
  EXPECT_EQ(CharacterMotor::FromAnimator(*runtime), nullptr);
}

}  // namespace
}  // namespace duskline::test
