/*
 * Drives a character's grenade throw from input to release and checks what leaves the hand and
 * what is used up. InputThrowGrenade starts a throw, either from explicit vectors or from a
 * sampled path, and puts a copy of the hand's model in hand. InputThrow or DropGrenade then lets
 * that copy go and takes one from the controller's RemainCount, while a death or a cancelled fire
 * ends the throw. The motor finds its model through Grenade.Right, so a test hangs one there
 * before it expects a copy.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/CoreFixture.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/Grenade.h"

namespace duskline {
namespace {

using dusk::Vec3;

class MotorGrenadeTest : public test::CoreFixture {
 protected:
  WeaponInfo frag;
  Actor* actor = nullptr;
  CharacterMotor* motor = nullptr;
  CharacterGrenade* controller = nullptr;

  void SetUp() override {
    CoreFixture::SetUp();
    frag.ID = 1091;
    frag.ThrowItemMaxCount = 3;
    GameDataManager::WeaponInfoDic.Set(frag.ID, &frag);
    dusk::SceneObject& body = w.Create("thrower");
    body.AddComponent<dusk::CapsuleCollider>();
    body.AddComponent<dusk::RigidBody>()->SetKinematic(true);
    actor = body.AddComponent<Actor>();
    motor = body.AddComponent<CharacterMotor>();
    controller = body.AddComponent<CharacterGrenade>();
    // Links the count to the actor by hand; the last test links its second body to this same
    // controller.
    actor->GrenadeController = controller;
    // Two, so that one use leaves 1 and can be told from no use (2) and a double use (0).
    controller->RemainCount = 2;
  }
  void TearDown() override {
    // The weapon table was handed the address of the member frag, so it is emptied while the
    // fixture still exists.
    GameDataManager::Clear();
    CoreFixture::TearDown();
  }
  /// A grenade model in the right hand, as the controller hangs one.
  dusk::SceneObject& RightHandModel() {
    dusk::SceneObject& hand = w.Create("hand", &motor->GetTransform());
    hand.GetTransform().SetLocalPosition({0.3f, 1.4f, 0.2f});
    dusk::SceneObject& model = w.Create("grenade", &hand.GetTransform());
    model.AddComponent<dusk::SphereCollider>()->SetRadius(0.05f);
    model.AddComponent<dusk::RigidBody>()->SetKinematic(true);
    model.AddComponent<Grenade>()->WeaponInfo = &frag;
    // The hand's model stays inactive, as it is only the pattern for the copy that is thrown.
    model.SetActive(false);
    motor->Grenade.Right = &model;
    return model;
  }
};

TEST_F(MotorGrenadeTest, APathOfFewerThanTwoPointsThrowsNothing) {
  RightHandModel();
  const std::array<Vec3, 1> one = {Vec3(0, 1, 0)};
  // The array has one point; the explicit lengths 0 and 1 give the empty path and the single
  // point, neither of which has a segment to take a velocity from.
  motor->InputThrowGrenade(std::span<const Vec3>(one.data(), 0), 0.05f);
  motor->InputThrowGrenade(std::span<const Vec3>(one.data(), 1), 0.05f);
  EXPECT_FALSE(motor->IsThrowingGrenade());
  const std::array<Vec3, 2> two = {Vec3(0, 1, 0), Vec3(0, 1.1f, 0.5f)};
  motor->InputThrowGrenade(std::span<const Vec3>(two.data(), 2), 0.05f);
  EXPECT_TRUE(motor->IsThrowingGrenade());
  // First segment over the time step: (0, 0.1, 0.5) ÷ 0.05 s = (0, 2, 10).
  EXPECT_NEAR(dusk::Distance(motor->ThrowVelocity(), Vec3(0, 2, 10)), 0.0f, 1e-4f);
}

TEST_F(MotorGrenadeTest, AReleaseThrowsTheCopyInHandAndUsesOneUp) {
  dusk::SceneObject& model = RightHandModel();
  motor->InputThrowGrenade({0, 1.5f, 0}, {0, 3, 8}, {0, 0, 10});
  ASSERT_NE(motor->CurrentGrenade(), nullptr);
  Grenade* thrown = motor->CurrentGrenade();
  // The model must stay in the hand for the next throw, so what is held is another object.
  EXPECT_NE(&thrown->Owner(), &model);
  motor->InputThrow();
  EXPECT_FALSE(motor->HasGrenadeInHand());
  EXPECT_TRUE(thrown->IsFlying());
  EXPECT_TRUE(thrown->IsActivated());
  // Released from the hand, the copy has no parent left that could carry it along.
  EXPECT_EQ(thrown->Owner().Parent(), nullptr);
  EXPECT_EQ(controller->RemainCount, 1);
}

TEST_F(MotorGrenadeTest, ADropUsesOneUpAndAHandWithoutAModelEndsTheThrowWithoutUsingOne) {
  RightHandModel();
  motor->InputThrowGrenade({0, 1.5f, 0}, {0, 3, 8}, {0, 0, 10});
  Grenade* dropped = motor->CurrentGrenade();
  ASSERT_NE(dropped, nullptr);
  motor->DropGrenade();
  EXPECT_EQ(controller->RemainCount, 1);
  EXPECT_TRUE(dropped->IsFlying());
  // No model, no copy: the throw ends, nothing flies, nothing is used up.
  motor->Grenade.Right.Reset();
  motor->InputThrowGrenade({0, 1.5f, 0}, {0, 3, 8}, {0, 0, 10});
  // The throw starts even without a model; it is the release that finds nothing to let go.
  ASSERT_TRUE(motor->IsThrowingGrenade());
  motor->InputThrow();
  EXPECT_FALSE(motor->HasGrenadeInHand());
  // Still the 1 left by the drop above.
  EXPECT_EQ(controller->RemainCount, 1);
}

TEST_F(MotorGrenadeTest, ADeathOrACancelledFireEndsTheThrowOfABodyWithoutInput) {
  dusk::SceneObject& body = w.Create("zombie thrower");
  body.AddComponent<dusk::CapsuleCollider>();
  body.AddComponent<dusk::RigidBody>()->SetKinematic(true);
  // Replaces the fixture's motor, and must do so before RightHandModel, which hangs the hand on
  // whatever motor points to. The motor is also added before the Actor here, the reverse of SetUp.
  motor = body.AddComponent<CharacterMotor>();
  Actor& thrower = *body.AddComponent<Actor>();
  thrower.GrenadeController = controller;
  RightHandModel();
  motor->InputThrowGrenade({0, 1.5f, 0}, {0, 3, 8}, {0, 0, 10});
  ASSERT_TRUE(motor->IsThrowingGrenade());
  thrower.OnDead(false);
  EXPECT_FALSE(motor->IsThrowingGrenade());
  // A second throw can start after the death, so the cancel is tested on the same body.
  motor->InputThrowGrenade({0, 1.5f, 0}, {0, 3, 8}, {0, 0, 10});
  ASSERT_TRUE(motor->IsThrowingGrenade());
  thrower.CancelFire();
  EXPECT_FALSE(motor->IsThrowingGrenade());
}

}  // namespace
}  // namespace duskline
