#include <vector>

#include "PhysicsFixture.h"

namespace dusk::test {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, AForceShowsInTheVelocityAtOnce) {
  auto& body = Add<RigidBody>(Make("body", {0, 10, 0}));
  Add<SphereCollider>(body.Owner());
  body.SetMass(2);
  body.SetUseGravity(false);
  struct Case {
    ForceMode mode;
    float expected;  // m/s along x after adding 10 outside a step
  } cases[] = {
      {ForceMode::Force, 10 * kForceStep / 2},
      {ForceMode::Acceleration, 10 * kForceStep},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    body.SetVelocity(Vec3(0.0f));
    body.AddForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(body.Velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
  }
  // Inside a physics step a force is worth that step, also in slow motion.
  struct Pusher : Component {
    RigidBody* body = nullptr;
    float seen = 0;
    void OnPhysicsStep() override {
      body->SetVelocity(Vec3(0.0f));
      body->AddForce({10, 0, 0});
      seen = body->Velocity().x;
    }
  };
  auto* pusher = body.Owner().AddComponent<Pusher>();
  pusher->body = &body;
  world.SetFixedDeltaTime(0.01f);
  world.SetTimeScale(0.5f);
  Run(0.1f);
  EXPECT_NEAR(pusher->seen, 10 * 0.01f / 2, 1e-5f);
  // A kinematic body ignores forces and reports no velocity.
  body.SetKinematic(true);
  body.AddForce({10, 0, 0}, ForceMode::VelocityChange);
  EXPECT_EQ(body.Velocity(), Vec3(0.0f));
}

TEST_F(BodyTest, ExplosionsFallOffLinearlyAndLiftByTheModifier) {
  auto make = [&](Vec3 at) -> RigidBody& {
    auto& body = Add<RigidBody>(Make("b", at));
    Add<SphereCollider>(body.Owner()).SetRadius(0.1f);
    body.SetUseGravity(false);
    return body;
  };
  RigidBody& near = make({1, 0, 0});
  RigidBody& half = make({5, 0, 0});
  RigidBody& out = make({11, 0, 0});
  for (RigidBody* b : {&near, &half, &out}) b->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  EXPECT_NEAR(near.Velocity().x, 90, 1e-3f);
  EXPECT_NEAR(half.Velocity().x, 50, 1e-3f);
  EXPECT_EQ(out.Velocity(), Vec3(0.0f));
  // The centre lowered by the modifier tilts the push upward.
  RigidBody& lifted = make({0, 0, 3});
  lifted.AddExplosionForce(100, {0, 0, 0}, 10, 3, ForceMode::Impulse);
  EXPECT_NEAR(lifted.Velocity().y, lifted.Velocity().z, 1e-3f);
  EXPECT_GT(lifted.Velocity().y, 0);
  // A kinematic body made simulated in the same call feels it.
  RigidBody& ragdoll = make({0, 0, -2});
  ragdoll.SetKinematic(true);
  world.Step(0.02f);
  ragdoll.SetKinematic(false);
  ragdoll.AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  EXPECT_NEAR(ragdoll.Velocity().z, -80, 1e-3f);
}

TEST_F(BodyTest, ABodyFallsAndRestsOnTheGroundAndKeepsFallingWithItsCollidersOff) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& body = Add<RigidBody>(Make("body", {0, 2, 0}));
  auto& ball = Add<SphereCollider>(body.Owner());
  Run(2);
  EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_LT(Length(body.Velocity()), 0.05f);
  ball.SetEnabled(false);
  Run(0.5f);
  EXPECT_LT(body.GetTransform().Position().y, -0.5f);
  EXPECT_LT(body.Velocity().y, -4.0f);
}

// A character's body: no gravity of its own; its mover adds 10 m/s² to the velocity once a 60 Hz frame and may set
// the walking speed, and the physics steps at 50 Hz.
struct CharacterPress : Component {
  RigidBody* body = nullptr;
  float walk = 0;  // m/s along +Z
  void OnAfterFrame() override {
    Vec3 v = body->Velocity() - Vec3(0, 10, 0) * GameTime().deltaTime;
    if (walk > 0) v = {0, v.y, walk};
    body->SetVelocity(v);
  }
};

TEST_F(BodyTest, ACharacterPressedOntoThinSlabsStaysOnThem) {
  // Slabs 0.1 m thick with their tops at y = 0, side by side: the walk crosses a seam every 10 m.
  for (int i = 0; i < 4; ++i) {
    BoxCollider& slab = Box("slab", {0, 0, 10.0f * i});
    slab.SetCentre({0, -0.05f, 0});
    slab.SetSize({10, 0.1f, 10});
  }
  for (float walk : {0.0f, 3.0f}) {
    SCOPED_TRACE(walk);
    SceneObject& o = Make("character", {0, 0, 0});
    auto& capsule = Add<CapsuleCollider>(o);
    capsule.SetRadius(0.35f);
    capsule.SetHeight(2);
    capsule.SetCentre({0, 1, 0});
    capsule.SetFriction(0);
    auto& body = Add<RigidBody>(o);
    body.SetMass(70);
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    body.SetCanSleep(false);
    body.SetInterpolate(true);
    auto& press = Add<CharacterPress>(o);
    press.body = &body;
    press.walk = walk;
    for (int frame = 0; frame < 600; ++frame) {  // 10 s
      world.Step(1.0f / 60);
      ASSERT_NEAR(o.GetTransform().Position().y, 0, 0.01f) << "frame " << frame;
    }
    EXPECT_NEAR(o.GetTransform().Position().z, walk * 10, 1.0f);
    world.Destroy(o);
    world.Step(1.0f / 60);
  }
}

TEST_F(BodyTest, WritingTheTransformTeleportsAndKeepsTheVelocity) {
  auto& body = Add<RigidBody>(Make("body", {0, 0, 0}));
  Add<SphereCollider>(body.Owner());
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  Run(0.5f);
  EXPECT_NEAR(body.GetTransform().Position().x, 0.5f, 1e-3f);
  body.GetTransform().SetPosition({0, 5, 0});
  EXPECT_NEAR(body.Position().y, 5, 1e-5f);
  Run(0.5f);
  EXPECT_NEAR(body.GetTransform().Position().x, 0.5f, 1e-3f);
  EXPECT_NEAR(body.GetTransform().Position().y, 5, 1e-3f);
}

TEST_F(BodyTest, KinematicBodiesFollowTheirParentsAndPushDynamicOnes) {
  SceneObject& carrier = Make("carrier", {0, 0, 0});
  auto& paddle = Add<RigidBody>(Make("paddle", {0, 0.5f, 0}, &carrier.GetTransform()));
  paddle.SetKinematic(true);
  Add<BoxCollider>(paddle.Owner());
  auto& ball = Add<RigidBody>(Make("ball", {2, 0.5f, 0}));
  Add<SphereCollider>(ball.Owner()).SetRadius(0.4f);
  ball.SetUseGravity(false);
  for (int i = 0; i < 50; ++i) {
    carrier.GetTransform().SetPosition({i * 0.05f, 0, 0});
    world.Step(0.02f);
  }
  EXPECT_NEAR(paddle.Position().x, 49 * 0.05f, 1e-4f);
  EXPECT_EQ(paddle.Velocity(), Vec3(0.0f));
  EXPECT_GT(ball.GetTransform().Position().x, 2.5f) << "pushed by the moving paddle";
  EXPECT_GT(ball.Velocity().x, 0.5f);
}

// A chain as a rig hangs its bodies, with a plain bone between two of them and a kinematic body carried at its end:
// each simulated body shows its own pose, and what hangs below moves with it.
TEST_F(BodyTest, NestedBodiesAreWrittenBackParentFirst) {
  auto& parent = Add<RigidBody>(Make("parent", {0, 5, 0}));
  Add<SphereCollider>(parent.Owner());
  auto& child = Add<RigidBody>(Make("child", {3, 5, 0}, &parent.GetTransform()));
  Add<SphereCollider>(child.Owner());
  SceneObject& bone = Make("bone", {3, 7, 0}, &child.GetTransform());
  auto& grandchild = Add<RigidBody>(Make("grandchild", {3, 9, 0}, &bone.GetTransform()));
  Add<SphereCollider>(grandchild.Owner());
  auto& carried = Add<RigidBody>(Make("carried", {3, 9, 3}, &grandchild.GetTransform()));
  carried.SetKinematic(true);
  for (RigidBody* b : {&parent, &child, &grandchild}) b->SetUseGravity(false);
  parent.SetVelocity({1, 0, 0});
  child.SetVelocity({0, 0, 1});
  grandchild.SetVelocity({0, -1, 0});
  Run(1);
  EXPECT_NEAR(Distance(parent.GetTransform().Position(), {1, 5, 0}), 0, 1e-3f);
  EXPECT_NEAR(Distance(child.GetTransform().Position(), {3, 5, 1}), 0, 1e-3f);
  EXPECT_NEAR(Distance(bone.GetTransform().Position(), {3, 7, 1}), 0, 1e-3f) << "moved with the child";
  EXPECT_NEAR(Distance(grandchild.GetTransform().Position(), {3, 8, 0}), 0, 1e-3f);
  EXPECT_NEAR(Distance(carried.GetTransform().Position(), {3, 8, 3}), 0, 1e-3f);
  EXPECT_NEAR(Distance(carried.Position(), {3, 8, 3}), 0, 1e-3f) << "the carried body follows in the physics";
  // Moving the root while putting the child back keeps the child in its world place.
  parent.GetTransform().SetPosition({10, 5, 0});
  child.GetTransform().SetPosition({3, 5, 1});
  world.Step(0.02f);
  EXPECT_NEAR(child.GetTransform().Position().x, 3, 1e-3f);
  EXPECT_NEAR(parent.GetTransform().Position().x, 10.02f, 1e-3f);
}

TEST_F(BodyTest, CentreOfMassFollowsThePartsAndMassCanChange) {
  auto& body = Add<RigidBody>(Make("body", {0, 0, 0}));
  auto& part = Add<BoxCollider>(Make("part", {2, 0, 0}, &body.GetTransform()));
  part.SetSize(Vec3(0.5f));
  body.SetUseGravity(false);
  EXPECT_NEAR(Distance(body.WorldCentreOfMass(), {2, 0, 0}), 0, 1e-4f);
  EXPECT_EQ(part.AttachedBody(), &body);
  body.SetCentreOfMass({0, 1, 0});
  EXPECT_NEAR(Distance(body.WorldCentreOfMass(), {0, 1, 0}), 0, 1e-4f);
  body.SetMass(4);
  body.AddForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body.Velocity().x, 1, 1e-5f);
  // A torque in the body's own frame spins it about its own axis.
  body.GetTransform().SetRotation(Euler(0, 0, 90));
  body.AddRelativeTorque({0, 1, 0}, ForceMode::VelocityChange);
  Vec3 w = body.AngularVelocity();
  EXPECT_NEAR(w.x, -1, 1e-4f);
  EXPECT_NEAR(w.y, 0, 1e-4f);
}

TEST_F(BodyTest, BodiesLeavingBeforeTheyAreWeighedAreWeighedAgainWhenTheyComeBack) {
  // Parts join three bodies with no query between; the middle one leaves before any is weighed.
  std::vector<RigidBody*> bodies;
  for (float x : {0.0f, 10.0f, 20.0f}) {
    auto& body = Add<RigidBody>(Make("body", {x, 0, 0}));
    body.SetUseGravity(false);
    Add<BoxCollider>(Make("part", {x + 1, 0, 0}, &body.GetTransform())).SetSize(Vec3(0.5f));
    bodies.push_back(&body);
  }
  bodies[1]->SetEnabled(false);
  EXPECT_NEAR(Distance(bodies[0]->WorldCentreOfMass(), {1, 0, 0}), 0, 1e-4f);
  EXPECT_NEAR(Distance(bodies[2]->WorldCentreOfMass(), {21, 0, 0}), 0, 1e-4f);
  bodies[1]->SetEnabled(true);
  world.Step(0.02f);
  EXPECT_NEAR(Distance(bodies[1]->WorldCentreOfMass(), {11, 0, 0}), 0, 1e-4f);
}

TEST_F(BodyTest, BodiesAddedAndRemovedAtRunTimeTakeOverTheCollidersBelowThem) {
  auto& root = Add<RigidBody>(Make("root", {0, 0, 0}));
  root.SetKinematic(true);
  SceneObject& bone = Make("bone", {0, 1, 0}, &root.GetTransform());
  auto& hitBox = Add<SphereCollider>(bone);
  EXPECT_EQ(hitBox.AttachedBody(), &root);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({{0, 1, -5}, {0, 0, 1}}, 10, &hit));
  EXPECT_EQ(hit.body, &root);
  auto* anchor = bone.AddComponent<RigidBody>();
  anchor->SetKinematic(true);
  ASSERT_TRUE(physics.Raycast({{0, 1, -5}, {0, 0, 1}}, 10, &hit));
  EXPECT_EQ(hit.body, anchor);
  EXPECT_EQ(hit.collider, &hitBox);
  Destroy(*anchor);
  world.Step(0.02f);
  ASSERT_TRUE(physics.Raycast({{0, 1, -5}, {0, 0, 1}}, 10, &hit));
  EXPECT_EQ(hit.body, &root);
  root.SetEnabled(false);
  ASSERT_TRUE(physics.Raycast({{0, 1, -5}, {0, 0, 1}}, 10, &hit));
  EXPECT_EQ(hit.body, nullptr) << "static without a body";
}

TEST_F(BodyTest, ASleepingBodyWakesWhenMovedOrTouched) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& body = Add<RigidBody>(Make("crate", {0, 0.5f, 0}));
  Add<BoxCollider>(body.Owner());
  Run(2);
  EXPECT_TRUE(body.IsSleeping());
  body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(body.IsSleeping());
  Run(3);
  EXPECT_TRUE(body.IsSleeping());
  auto& ball = Add<RigidBody>(Make("ball", {-3, 0.5f, 0}));
  Add<SphereCollider>(ball.Owner());
  ball.SetVelocity({8, 0, 0});
  Run(0.5f);
  EXPECT_GT(body.GetTransform().Position().x, 0.1f) << "pushed awake";
  auto& awake = Add<RigidBody>(Make("character", {5, 0.5f, 0}));
  Add<SphereCollider>(awake.Owner());
  awake.SetCanSleep(false);
  Run(3);
  EXPECT_FALSE(awake.IsSleeping());
}

TEST_F(BodyTest, InterpolationShowsPosesBetweenSteps) {
  auto& body = Add<RigidBody>(Make("body", {0, 0, 0}));
  Add<SphereCollider>(body.Owner());
  body.SetUseGravity(false);
  body.SetInterpolate(true);
  body.SetVelocity({1, 0, 0});
  world.Step(0.02f);  // One step: from 0 to 0.02.
  world.Step(0.01f);  // Half-way to the next step: shows half the way from the last pose to this one.
  EXPECT_NEAR(body.GetTransform().Position().x, 0.01f, 1e-4f);
  EXPECT_NEAR(body.Position().x, 0.02f, 1e-4f);
  world.Step(0.01f);
  EXPECT_NEAR(body.GetTransform().Position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(body.Position().x, 0.04f, 1e-4f);
}

TEST_F(BodyTest, WritingAnInterpolatedTransformKeepsTheSimulatedPoseItLeftAlone) {
  // Frames of one step exactly show the previous step's pose; turning the body each frame must not set it back.
  RigidBody* bodies[2];
  for (int i = 0; i < 2; ++i) {
    bodies[i] = &Add<RigidBody>(Make(i ? "interpolated" : "plain", {0, 0, i * 5.0f}));
    Add<SphereCollider>(bodies[i]->Owner());
    bodies[i]->SetUseGravity(false);
    bodies[i]->SetFreezeRotation(true);
    bodies[i]->SetInterpolate(i == 1);
  }
  for (int frame = 0; frame < 10; ++frame) {
    for (RigidBody* b : bodies) {
      b->SetVelocity({1, 0, 0});
      Transform& t = b->GetTransform();
      t.SetRotation(AngleAxis(1, kUp) * t.Rotation());
    }
    world.Step(0.02f);
  }
  EXPECT_NEAR(bodies[0]->Position().x, 0.2f, 1e-3f);
  EXPECT_NEAR(bodies[1]->Position().x, bodies[0]->Position().x, 1e-4f) << "moves as the plain body does";
  EXPECT_NEAR(bodies[1]->GetTransform().Position().x, 0.18f, 1e-3f) << "and shows the step before";
  bodies[1]->GetTransform().SetPosition({3, 0, 5});  // a new place is taken as written
  EXPECT_NEAR(bodies[1]->Position().x, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace dusk::test
