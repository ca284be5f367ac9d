#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/ContactHandler.h"

namespace dusk::test {
namespace {

std::vector<std::string> g_log;

class Listener : public Component, public ContactHandler {
 public:
  void OnTriggerEnter(Collider& self, Collider& other) override { Note("TriggerEnter", self, other); }
  void OnTriggerStay(Collider&, Collider&) override { ++stays; }
  void OnTriggerExit(Collider& self, Collider& other) override { Note("TriggerExit", self, other); }
  void OnCollisionEnter(Collider& self, const Collision& c) override {
    Note("CollisionEnter", self, *c.collider);
    lastNormal = c.normal;
  }
  void OnCollisionExit(Collider& self, const Collision& c) override { Note("CollisionExit", self, *c.collider); }
  int stays = 0;
  Vec3 lastNormal{0.0f};

 private:
  void Note(const char* what, Collider& self, Collider& other) {
    g_log.push_back(Owner().Name() + ":" + what + ":" + self.Owner().Name() + "-" + other.Owner().Name());
  }
};

// The ground, a crate at rest 3 m along it, and a kinematic arm carried by an object at the origin.
struct CarriedArm {
  RigidBody& crate;
  SceneObject& carrier;
  RigidBody& arm;
};

class ContactTest : public PhysicsTest {
 protected:
  void SetUp() override { g_log.clear(); }
  bool Logged(const std::string& line) const { return std::find(g_log.begin(), g_log.end(), line) != g_log.end(); }
  CarriedArm CrateAndCarriedArm() {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& crate = Add<RigidBody>(Make("crate", {3, 0.5f, 0}));
    Add<BoxCollider>(crate.Owner());
    Add<Listener>(crate.Owner());
    SceneObject& carrier = Make("carrier", {0, 0, 0});
    auto& arm = Add<RigidBody>(Make("arm", {0, 0.5f, 0}, &carrier.GetTransform()));
    arm.SetKinematic(true);
    Add<BoxCollider>(arm.Owner());
    return {crate, carrier, arm};
  }
};

class BoneContactTest : public ContactTest, public ::testing::WithParamInterface<bool> {};

// Pushing or not (a standing ragdoll's bones push nothing and pair with triggers alone), the bone meets the water.
TEST_P(BoneContactTest, AKinematicBoneColliderMovedByItsParentEntersAndLeavesATrigger) {
  BoxCollider& water = Box("water", {0, 0, 0}, Vec3(2.0f));
  water.SetTrigger(true);
  auto& waterListener = Add<Listener>(water.Owner());
  SceneObject& character = Make("character", {5, 0, 0});
  auto& leg = Add<RigidBody>(Make("leg", {5, 0, 0}, &character.GetTransform()));
  leg.SetKinematic(true);
  physics.SetKinematicPushes(leg, GetParam());
  SceneObject& foot = Make("foot", {5, -0.5f, 0}, &leg.GetTransform());
  Add<SphereCollider>(foot).SetRadius(0.2f);
  Add<Listener>(leg.Owner());  // The body's object hears its colliders' contacts.
  Run(0.1f);
  EXPECT_TRUE(g_log.empty());
  character.GetTransform().SetPosition({0.5f, 0, 0});
  world.Step(0.02f);
  EXPECT_TRUE(Logged("water:TriggerEnter:water-foot"));
  EXPECT_TRUE(Logged("leg:TriggerEnter:foot-water"));
  g_log.clear();
  Run(0.1f);
  EXPECT_TRUE(g_log.empty());
  EXPECT_GE(waterListener.stays, 5);
  character.GetTransform().SetPosition({5, 0, 0});
  world.Step(0.02f);
  EXPECT_TRUE(Logged("water:TriggerExit:water-foot"));
  EXPECT_TRUE(Logged("leg:TriggerExit:foot-water"));
}

INSTANTIATE_TEST_SUITE_P(PushingOrNot, BoneContactTest, ::testing::Bool());

TEST_F(ContactTest, ATriggerEnabledWhileOverlappingEntersAndADisabledOneStaysSilent) {
  auto& target = Add<RigidBody>(Make("target", {0, 0, 0}));
  target.SetKinematic(true);
  Add<BoxCollider>(target.Owner());
  Add<Listener>(target.Owner());
  SphereCollider& blade = Ball("blade", {0.5f, 0, 0}, 0.3f);
  blade.SetTrigger(true);
  blade.SetEnabled(false);
  Run(0.1f);
  EXPECT_TRUE(g_log.empty());
  blade.SetEnabled(true);
  world.Step(0.02f);
  EXPECT_TRUE(Logged("target:TriggerEnter:target-blade"));
  g_log.clear();
  blade.SetEnabled(false);
  Run(0.1f);
  EXPECT_TRUE(g_log.empty()) << "no exit, and nothing more from a switched-off volume";
  // A static trigger and a static collider never report each other.
  Box("wall", {0.5f, 0, 0});
  SphereCollider& zone = Ball("zone", {0.5f, 0, 0});
  zone.SetTrigger(true);
  Add<Listener>(zone.Owner());
  Run(0.1f);
  EXPECT_FALSE(Logged("zone:TriggerEnter:zone-wall"));
}

// A trigger that stands still keeps its box through the steps: a ball rolling into it long after is met, one it is
// then moved onto is met, and one it is moved off is left.
TEST_F(ContactTest, ATriggerStandingStillLongMeetsWhatComesToItAndWhatItIsMovedOnto) {
  Box("ground", {0, -0.5f, 0}, {40, 1, 40});
  SphereCollider& zone = Ball("zone", {0, 0.5f, 0}, 0.6f);
  zone.SetTrigger(true);
  Add<Listener>(zone.Owner());
  auto& rolling = Add<RigidBody>(Make("rolling", {-3, 0.3f, 0}));
  Add<SphereCollider>(rolling.Owner()).SetRadius(0.3f);
  auto& resting = Add<RigidBody>(Make("resting", {4, 0.3f, 0}));
  Add<SphereCollider>(resting.Owner()).SetRadius(0.3f);
  Run(1.0f);
  ASSERT_TRUE(g_log.empty());
  rolling.SetVelocity({6, 0, 0});
  Run(0.5f);
  EXPECT_TRUE(Logged("zone:TriggerEnter:zone-rolling"));
  Run(1.0f);
  EXPECT_TRUE(Logged("zone:TriggerExit:zone-rolling")) << "it rolled on through";
  g_log.clear();
  zone.GetTransform().SetPosition({4, 0.5f, 0});
  world.Step(0.02f);
  EXPECT_TRUE(Logged("zone:TriggerEnter:zone-resting"));
  Run(1.0f);
  zone.GetTransform().SetPosition({4, 0.5f, 6});
  world.Step(0.02f);
  EXPECT_TRUE(Logged("zone:TriggerExit:zone-resting"));
}

// Bodies placed by their pose touch neither one another nor the scenery; a simulated body touches them all, and one
// of two overlapping carried bodies turned simulated starts touching the other.
TEST_F(ContactTest, OnlyASimulatedBodyTouchesCarriedBodiesAndTheScenery) {
  auto carried = [&](const char* name, Vec3 at) -> RigidBody& {
    auto& body = Add<RigidBody>(Make(name, at));
    body.SetKinematic(true);
    Add<BoxCollider>(body.Owner());
    Add<Listener>(body.Owner());
    return body;
  };
  carried("arm", {0, 0, 0});
  RigidBody& leg = carried("leg", {0.5f, 0, 0});
  Add<Listener>(Box("wall", {0, 0.5f, 0}).Owner());
  Run(0.1f);
  EXPECT_TRUE(g_log.empty()) << g_log.front();
  auto& ball = Add<RigidBody>(Make("ball", {-0.6f, 0, 0}));
  ball.SetUseGravity(false);
  Add<SphereCollider>(ball.Owner()).SetRadius(0.2f);
  world.Step(0.02f);
  EXPECT_TRUE(Logged("arm:CollisionEnter:arm-ball"));
  EXPECT_FALSE(Logged("leg:CollisionEnter:leg-ball"));
  g_log.clear();
  leg.SetUseGravity(false);
  leg.SetKinematic(false);
  world.Step(0.02f);
  EXPECT_TRUE(Logged("arm:CollisionEnter:arm-leg"));
  EXPECT_TRUE(Logged("wall:CollisionEnter:wall-leg"));
}

// Carried bodies are searched against every simulated one, asleep or not, and keep their boxes while they stand:
// one walked into a crate at rest pushes it, and a ball dropped onto one that stands still lands on it.
TEST_F(ContactTest, ACarriedBodyMeetsASleepingCrateAndABallFallingOntoItWhileStill) {
  const CarriedArm scene = CrateAndCarriedArm();
  RigidBody& crate = scene.crate;
  SceneObject& carrier = scene.carrier;
  Run(3);
  ASSERT_TRUE(crate.IsSleeping());
  for (int i = 1; i <= 60; ++i) {
    carrier.GetTransform().SetPosition({i * 0.05f, 0, 0});
    world.Step(0.02f);
  }
  EXPECT_TRUE(Logged("crate:CollisionEnter:crate-arm"));
  EXPECT_GT(crate.GetTransform().Position().x, 3.5f) << "pushed awake";
  // The arm now stands still for good; a ball dropped from above rests on it, a box above the ground.
  Run(1);
  auto& ball = Add<RigidBody>(Make("ball", {3, 3, 0}));
  Add<SphereCollider>(ball.Owner()).SetRadius(0.2f);
  Run(2);
  EXPECT_NEAR(ball.GetTransform().Position().y, 1.2f, 0.05f);
}

// A carried body on a layer the crate's never meets walks through it at rest and leaves it asleep; let the layers
// meet while the two overlap and they touch at once.
TEST_F(ContactTest, ACarriedBodyOnALayerThatDoesNotCollideLeavesASleepingCrateAsleep) {
  const CarriedArm scene = CrateAndCarriedArm();
  RigidBody& crate = scene.crate;
  SceneObject& carrier = scene.carrier;
  RigidBody& arm = scene.arm;
  arm.Owner().SetLayer(7);
  physics.SetLayerCollision(7, 0, false);
  Run(3);
  ASSERT_TRUE(crate.IsSleeping());
  g_log.clear();
  for (int i = 1; i <= 60; ++i) {
    carrier.GetTransform().SetPosition({i * 0.05f, 0, 0});
    world.Step(0.02f);
    ASSERT_TRUE(crate.IsSleeping()) << "step " << i;
  }
  EXPECT_TRUE(g_log.empty()) << g_log.front();
  EXPECT_NEAR(crate.GetTransform().Position().x, 3, 1e-4f);
  physics.SetLayerCollision(7, 0, true);
  world.Step(0.02f);
  EXPECT_TRUE(Logged("crate:CollisionEnter:crate-arm"));
}

// Neither moves: the trigger of a body that starts detecting collisions meets the carried body standing in it.
TEST_F(ContactTest, TheTriggerOfABodyThatStartsDetectingMeetsACarriedBodyItStandsIn) {
  auto& arm = Add<RigidBody>(Make("arm", {0, 0, 0}));
  arm.SetKinematic(true);
  Add<BoxCollider>(arm.Owner());
  Add<Listener>(arm.Owner());
  auto& probe = Add<RigidBody>(Make("probe", {0.5f, 0, 0}));
  probe.SetKinematic(true);
  probe.SetDetectCollisions(false);
  Add<SphereCollider>(probe.Owner()).SetTrigger(true);
  Run(0.1f);
  EXPECT_TRUE(g_log.empty());
  probe.SetDetectCollisions(true);
  Run(0.1f);
  EXPECT_TRUE(Logged("arm:TriggerEnter:arm-probe"));
}

TEST_F(ContactTest, AVolumeTurnedSolidLeavesAsATriggerAndEntersAsACollision) {
  BoxCollider& floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  floor.SetTrigger(true);
  Add<Listener>(floor.Owner());
  auto& ball = Add<RigidBody>(Make("ball", {0, 0.45f, 0}));
  ball.SetUseGravity(false);
  Add<SphereCollider>(ball.Owner());
  world.Step(0.02f);
  EXPECT_TRUE(Logged("floor:TriggerEnter:floor-ball"));
  g_log.clear();
  floor.SetTrigger(false);
  world.Step(0.02f);
  EXPECT_TRUE(Logged("floor:TriggerExit:floor-ball"));
  EXPECT_TRUE(Logged("floor:CollisionEnter:floor-ball"));
}

TEST_F(ContactTest, CollisionsEnterAndExitAlsoForTeleportedBodies) {
  BoxCollider& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  Add<Listener>(ground.Owner());
  auto& ball = Add<RigidBody>(Make("ball", {0, 0.6f, 0}));
  Add<SphereCollider>(ball.Owner());
  auto& listener = Add<Listener>(ball.Owner());
  Run(0.5f);
  EXPECT_TRUE(Logged("ball:CollisionEnter:ball-ground"));
  EXPECT_TRUE(Logged("ground:CollisionEnter:ground-ball"));
  EXPECT_GT(listener.lastNormal.y, 0.9f) << "the normal points from the other side toward this one";
  g_log.clear();
  ball.GetTransform().SetPosition({0, 5, 0});
  world.Step(0.02f);
  EXPECT_TRUE(Logged("ball:CollisionExit:ball-ground"));
  g_log.clear();
  ball.GetTransform().SetPosition({3, 0.5f, 0});
  world.Step(0.02f);
  EXPECT_TRUE(Logged("ball:CollisionEnter:ball-ground"));
}

TEST_F(ContactTest, ACapsuleResizedEveryFrameKeepsItsContact) {
  BoxCollider& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  Add<Listener>(ground.Owner());
  auto& body = Add<RigidBody>(Make("character", {0, 1, 0}));
  body.SetFreezeRotation(true);
  auto& capsule = Add<CapsuleCollider>(body.Owner());
  Run(1);
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0], "ground:CollisionEnter:ground-character");
  g_log.clear();
  // Crouching and standing, the capsule's foot kept on the ground.
  for (int i = 0; i < 100; ++i) {
    float height = 1.5f + 0.5f * std::cos(i * 0.1f);
    capsule.SetHeight(height);
    capsule.SetCentre({0, height / 2 - 1, 0});
    world.Step(0.02f);
  }
  EXPECT_TRUE(g_log.empty()) << g_log.front();
  EXPECT_NEAR(body.GetTransform().Position().y, 1, 0.02f);
  EXPECT_NEAR(capsule.WorldBounds().Min().y, 0, 0.02f);
}

TEST_F(ContactTest, FrictionCombinesByTheStrongerMode) {
  Box("ground", {0, -0.5f, 0}, {200, 1, 200});
  struct Case {
    float friction;
    CombineMode mode;
    bool slides;
  } cases[] = {{0, CombineMode::Average, false}, {0, CombineMode::Minimum, true}, {1, CombineMode::Maximum, false}};
  for (const Case& c : cases) {
    auto& body = Add<RigidBody>(Make("slider", {0, 0.5f, 0}));
    auto& box = Add<BoxCollider>(body.Owner());
    box.SetFriction(c.friction);
    box.SetFrictionCombine(c.mode);
    Run(0.2f);
    body.SetVelocity({5, 0, 0});
    Run(1);
    EXPECT_EQ(body.Velocity().x > 4.9f, c.slides) << static_cast<int>(c.mode) << " " << body.Velocity().x;
    Destroy(body.Owner());
    world.Step(0.02f);
  }
}

TEST_F(ContactTest, ABodySlidingOverMeshSeamsDoesNotCatch) {
  // A floor of 1 m quads, clockwise seen from above.
  auto mesh = std::make_shared<MeshData>();
  const int n = 20;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      MeshVertex v;
      v.position = {x - n / 2.0f, 0, z - n / 2.0f};
      mesh->vertices.push_back(v);
    }
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, d, a, d, b});
    }
  mesh->RecomputeBounds();
  Add<MeshCollider>(Make("floor", {0, 0, 0})).SetMesh(Asset<MeshData>(mesh, "floor"));
  auto& body = Add<RigidBody>(Make("character", {-8, 1, 0.3f}));
  body.SetFreezeRotation(true);
  body.SetCanSleep(false);
  auto& capsule = Add<CapsuleCollider>(body.Owner());
  capsule.SetFriction(0);
  capsule.SetFrictionCombine(CombineMode::Minimum);
  Run(0.5f);
  float worstLift = 0, slowest = kInfinity;
  for (int i = 0; i < 100; ++i) {
    body.SetVelocity({6, body.Velocity().y, 0});
    world.Step(0.02f);
    worstLift = std::max(worstLift, std::abs(body.Velocity().y));
    slowest = std::min(slowest, body.Velocity().x);
  }
  EXPECT_LT(worstLift, 0.05f);
  EXPECT_GT(slowest, 5.9f);
  EXPECT_NEAR(body.GetTransform().Position().y, 1, 0.02f);
}

TEST_F(ContactTest, IgnoredPairsAndLayersThatDoNotCollidePassThrough) {
  BoxCollider& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto drop = [&](const char* name, float x) -> RigidBody& {
    auto& body = Add<RigidBody>(Make(name, {x, 1, 0}));
    Add<SphereCollider>(body.Owner());
    return body;
  };
  RigidBody& kept = drop("kept", 0);
  RigidBody& ignored = drop("ignored", 3);
  RigidBody& layered = drop("layered", 6);
  physics.IgnoreCollision(*ignored.GetComponent<Collider>(), ground);
  EXPECT_TRUE(physics.IsIgnoring(ground, *ignored.GetComponent<Collider>()));
  layered.Owner().SetLayer(7);
  physics.SetLayerCollision(7, 0, false);
  Run(1);
  EXPECT_NEAR(kept.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_LT(ignored.GetTransform().Position().y, -1);
  EXPECT_LT(layered.GetTransform().Position().y, -1);
}

enum class Arm { Pushing, NotPushing, Scenery };
class IgnoredTriggerTest : public ContactTest, public ::testing::WithParamInterface<Arm> {};

// A claw inside the arm that holds it, never moving: only the pair's rule changes. No pair is made while it is
// ignored, so taking it back must bring the pair about wherever the arm pairs: as a carried body, a bone that pushes
// nothing, or scenery the claw's own body meets, all of them at rest.
TEST_P(IgnoredTriggerTest, AnIgnoredTriggerPairStaysSilentUntilTakenBackWhileOverlapping) {
  SceneObject& armObject = Make("arm", {0, 0, 0});
  if (GetParam() != Arm::Scenery) {
    auto& arm = Add<RigidBody>(armObject);
    arm.SetKinematic(true);
    physics.SetKinematicPushes(arm, GetParam() == Arm::Pushing);
  }
  CapsuleCollider& armCollider = Add<CapsuleCollider>(armObject);
  Add<Listener>(armObject);
  SphereCollider& claw = Ball("claw", {0.2f, 0, 0}, 0.3f);
  claw.SetTrigger(true);
  if (GetParam() == Arm::Scenery) Add<RigidBody>(claw.Owner()).SetKinematic(true);
  physics.IgnoreCollision(claw, armCollider);
  Run(0.2f);
  EXPECT_TRUE(g_log.empty());
  physics.IgnoreCollision(claw, armCollider, false);
  world.Step(0.02f);
  EXPECT_TRUE(Logged("arm:TriggerEnter:arm-claw"));
  g_log.clear();
  physics.IgnoreCollision(claw, armCollider);
  world.Step(0.02f);
  EXPECT_TRUE(Logged("arm:TriggerExit:arm-claw"));
  g_log.clear();
  Run(0.2f);
  EXPECT_TRUE(g_log.empty());
}

INSTANTIATE_TEST_SUITE_P(Arms, IgnoredTriggerTest, ::testing::Values(Arm::Pushing, Arm::NotPushing, Arm::Scenery));

TEST_F(ContactTest, ADestroyedColliderTakesItsIgnoredPairsWithIt) {
  // A limb ignoring two parts goes; the parts keep ignoring each other, and whatever takes the limb's handle slot
  // meets them both.
  SphereCollider& chest = Ball("chest", {0, 0, 0});
  SphereCollider& head = Ball("head", {0, 1, 0});
  SphereCollider& arm = Ball("arm", {1, 0, 0});
  physics.IgnoreCollision(arm, chest);
  physics.IgnoreCollision(head, arm);
  physics.IgnoreCollision(chest, head);
  const uint32_t slot = arm.HandleSlot();
  Destroy(arm.Owner());
  world.Step(0.02f);
  EXPECT_TRUE(physics.IsIgnoring(head, chest));
  Collider* heir = nullptr;
  for (int i = 0; i < 64 && !heir; ++i) {
    SphereCollider& c = Ball("part", {2, 0, 0});
    if (c.HandleSlot() == slot) heir = &c;
  }
  ASSERT_NE(heir, nullptr);
  EXPECT_FALSE(physics.IsIgnoring(*heir, chest));
  EXPECT_FALSE(physics.IsIgnoring(head, *heir));
  // Taking back a pair clears it from both sides: the chest, destroyed, leaves the head ignoring nothing.
  physics.IgnoreCollision(chest, head, false);
  EXPECT_FALSE(physics.IsIgnoring(head, chest));
  physics.IgnoreCollision(head, *heir);
  Destroy(chest.Owner());
  world.Step(0.02f);
  EXPECT_TRUE(physics.IsIgnoring(*heir, head));
  physics.IgnoreCollision(*heir, head, false);
  EXPECT_FALSE(physics.IsIgnoring(head, *heir));
}

TEST_F(ContactTest, AKinematicBodyThatDoesNotPushPassesThroughSimulatedBodiesButQueriesFindIt) {
  Box("ground", {0, -0.5f, 0}, {40, 1, 40});
  // Two rows alike: a kinematic box swept through a resting ball, once pushing and once not.
  auto row = [&](const char* name, float z, bool pushes) {
    auto& ball = Add<RigidBody>(Make((std::string(name) + "Ball").c_str(), {0, 0.5f, z}));
    Add<SphereCollider>(ball.Owner());
    auto& mover = Add<RigidBody>(Make((std::string(name) + "Mover").c_str(), {-3, 0.5f, z}));
    mover.SetKinematic(true);
    Add<BoxCollider>(mover.Owner());
    physics.SetKinematicPushes(mover, pushes);
    return std::pair<RigidBody*, RigidBody*>{&ball, &mover};
  };
  auto [shoved, pusher] = row("shoved", 0, true);
  auto [kept, ghost] = row("kept", 5, false);
  for (int i = 0; i < 60; ++i) {
    for (RigidBody* mover : {pusher, ghost})
      mover->GetTransform().SetPosition(mover->GetTransform().Position() + Vec3(0.1f, 0, 0));
    Run(1.0f / 60);
  }
  EXPECT_GT(shoved->GetTransform().Position().x, 1.0f) << "a kinematic body pushes by default";
  EXPECT_NEAR(kept->GetTransform().Position().x, 0, 0.01f);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray{ghost->GetTransform().Position() + Vec3(0, 3, 0), -kUp}, 5, &hit));
  EXPECT_EQ(&hit.collider->Owner(), &ghost->Owner());

  // Simulated again, it meets the ball like any body.
  const float before = kept->GetTransform().Position().x;
  ghost->GetTransform().SetPosition(kept->GetTransform().Position() - Vec3(1.5f, 0, 0));
  ghost->SetKinematic(false);
  ghost->SetVelocity({4, 0, 0});
  Run(1);
  EXPECT_GT(kept->GetTransform().Position().x, before + 0.2f);
}

TEST_F(ContactTest, AHandlerThatDestroysTheOtherSideEndsItsEvents) {
  struct Killer : Component, ContactHandler {
    int hits = 0;
    void OnCollisionEnter(Collider&, const Collision& c) override {
      ++hits;
      Destroy(c.collider->Owner());
    }
  };
  BoxCollider& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* killer = ground.Owner().AddComponent<Killer>();
  for (int i = 0; i < 3; ++i) {
    auto& body = Add<RigidBody>(Make("ball", {i * 2.0f, 0.6f, 0}));
    Add<SphereCollider>(body.Owner());
  }
  Run(0.5f);
  EXPECT_EQ(killer->hits, 3);
  EXPECT_EQ(world.Find("ball"), nullptr);
}

}  // namespace
}  // namespace dusk::test
