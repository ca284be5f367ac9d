// Ragdolls, on the walker and the gunner with a rig on their bones: a blast knocks a walker down, it lies, gets up
// and walks on; a body killed while lying stays down; a body that stops being a number is removed as dead; a gunner
// falls as a passive ragdoll; a body knocked down while it moves falls on with its speed; a crawler is struck where
// it is drawn. The shipped bodies carry no rig, and the same blasts leave them as they were.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/BodyPart.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/RagdollBehaviours.h"
#include "game/characters/ragdoll/RagdollController.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/GameHelperShots.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {
namespace {

constexpr int kWalker = 201;
constexpr int kGunner = 205;
constexpr int kGrenade = 1091;
constexpr std::string_view kWalkerRig = "Tests/Walker_Ragdoll";
constexpr std::string_view kGunnerRig = "Tests/Gunner_Ragdoll";

/// What a strip of frames of one body would show: joints pulled apart, bodies below the ground, limbs shaking.
struct Strip {
  float stretch = 0;            ///< m, the largest gap at a limit joint
  float lowest = 10;            ///< m, the lowest point of any rig collider
  float highestStillSpeed = 0;  ///< m/s of any limb while the body stands still
};

class RagdollScene : public SceneFixture {
 protected:
  static std::vector<dusk::RigidBody*> Bodies(Actor& actor) {
    std::vector<dusk::RigidBody*> bodies;
    actor.GetComponent<TvRagdoll>()->RagdollRigid()->Owner().GetComponentsInChildren(bodies, true);
    return bodies;
  }
  /// m: how far any body of the rig has been pulled from its place under its parent bone (a stretched limb).
  static float Stretch(Actor& actor) {
    float worst = 0;
    const dusk::RigidBody* root = actor.GetComponent<TvRagdoll>()->RagdollRigid();
    for (dusk::RigidBody* body : Bodies(actor))
      if (auto it = rest_.find(body); body != root && it != rest_.end())
        worst = std::max(worst, dusk::Distance(body->GetTransform().LocalPosition(), it->second));
    return worst;
  }
  static float Lowest(Actor& actor) {
    float lowest = 10;
    std::vector<dusk::Collider*> colliders;
    actor.GetComponent<TvRagdoll>()->RagdollRigid()->Owner().GetComponentsInChildren(colliders, true);
    for (const dusk::Collider* c : colliders)
      if (!c->IsTrigger()) lowest = std::min(lowest, c->WorldBounds().Min().y);
    return lowest;
  }
  static void NoteRest(Actor& actor) {
    for (dusk::RigidBody* body : Bodies(actor)) rest_[body] = body->GetTransform().LocalPosition();
  }
  /// Frames of 1/60 s, watching the body, until `done` or `seconds`.
  template <typename F>
  bool Watching(Actor& actor, Strip& watch, F done, float seconds) {
    return RunUntil(
        [&] {
          watch.stretch = std::max(watch.stretch, Stretch(actor));
          watch.lowest = std::min(watch.lowest, Lowest(actor));
          return done();
        },
        seconds);
  }
  /// A walker of the table on `prefab`, risen and standing still.
  Actor& Risen(std::string_view prefab, dusk::Vec3 at) {
    Actor& zombie = SpawnEnemy(kWalker, at, prefab);
    // A walker on its feet: a body may draw a crawl at creation.
    zombie.IsCrawling = false;
    if (TvRagdoll* rig = zombie.GetComponent<TvRagdoll>()) rig->SetIsCrawling(false);
    zombie.GetComponent<dusk::Animator>()->Runtime().SetFloat("IdleValue", 0);
    zombie.GetComponent<dusk::Animator>()->Runtime().SetFloat("MoveValue", 0);
    // Standing still where it rose: no graph walks it away from the blast.
    MotorOf(zombie).StopAI();
    Seconds(0.2f);
    EXPECT_TRUE(RunUntil([&] { return !MotorOf(zombie).IsSpawning(); }, 6));
    Seconds(0.5f);
    return zombie;
  }
  void Blast(Actor& player, dusk::Vec3 at, float damage) {
    Hit blast;
    blast.Damage = damage;
    blast.Attacker = &player.Owner();
    blast.Type = HitType::Explosion;
    GameHelper::DoExplosion(at, 3, 400, *GameDataManager::FindWeaponInfo(kGrenade), ShotOwner(&player), blast);
  }

  static inline std::unordered_map<const dusk::RigidBody*, dusk::Vec3> rest_;
};

TEST_F(RagdollScene, ABlastKnocksAWalkerDownItLiesGetsUpAndWalksOnWithoutStretchingOrSinking) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(kWalkerRig, {0, 0, 4});
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  TvBalancerDefault& balancer = *zombie.GetComponent<TvBalancerDefault>();
  ActorRagdollAndIK& driver = *zombie.GetComponent<ActorRagdollAndIK>();
  // Standing, the rig follows the animation as it stands: kinematic until something knocks it down.
  ASSERT_TRUE(rig.IsRagdolled() && rig.IsConnected() && rig.IsKinematic());
  NoteRest(zombie);

  Strip standing;
  const float hipsBefore = rig.RagdollRigid()->GetTransform().Position().y;
  Watching(
      zombie, standing, [] { return false; }, 1);
  // Measured: under 3 cm standing, under 8 cm in the fall and the get-up, at most 6 cm into the ground.
  EXPECT_LT(standing.stretch, 0.04f) << "the driven body holds together";
  EXPECT_GT(standing.lowest, -0.03f) << "its feet on the ground, not in it";
  EXPECT_NE(zombie.state, ActorState::Faint) << "standing still does not knock it over";
  EXPECT_NEAR(rig.RagdollRigid()->GetTransform().Position().y, hipsBefore, 0.1f) << "no sagging";

  EXPECT_TRUE(HealthOf(zombie).IsRegisteringHits) << "standing, its capsule takes shots";

  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
  ASSERT_EQ(zombie.state, ActorState::Faint);
  EXPECT_FALSE(rig.IsConnected());
  EXPECT_TRUE(zombie.IsAlive());
  EXPECT_FALSE(HealthOf(zombie).IsRegisteringHits) << "lying, shots pass the upright capsule for the bones";

  Strip lying;
  ASSERT_TRUE(Watching(
      zombie, lying, [&] { return zombie.state == ActorState::GetUp; }, 10))
      << "gets up again";
  EXPECT_GE(driver.GroundTime(), driver.GetUpDelay);
  EXPECT_LT(lying.stretch, 0.1f) << "a fall does not pull it apart";
  EXPECT_GT(lying.lowest, -0.08f) << "it lies on the ground, not through it";
  EXPECT_TRUE(rig.IsConnected());
  EXPECT_FALSE(rig.IsKinematic()) << "driven by its springs while it gets up";

  Strip rising;
  ASSERT_TRUE(Watching(
      zombie, rising, [&] { return zombie.state == ActorState::Walk; }, 6))
      << "stands and walks";
  EXPECT_TRUE(balancer.IsStanding);
  EXPECT_TRUE(HealthOf(zombie).IsRegisteringHits) << "up again";
  Seconds(0.5f);
  EXPECT_GT(rig.RagdollRigid()->GetTransform().Position().y, 0.8f) << "upright";
  EXPECT_LT(rising.stretch, 0.1f);
  EXPECT_GT(rising.lowest, -0.08f);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, ABodyKnockedDownWhileItMovesFallsOnWithItsSpeed) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalkerRig, {0, 0, 12});
  const TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  // Carried along at a walking pace, as the motor carries a walking body: its standing rig goes with it.
  constexpr float kSpeed = 1.2f;
  dusk::Transform& body = zombie.GetTransform();
  for (int i = 0; i < 60; ++i) {
    body.SetPosition(body.Position() + dusk::Vec3(kSpeed / 60, 0, 0));
    Frames(1, 1.0f / 60);
  }
  // Knocked over with no push of its own: whatever speed it falls with is the one it moved with.
  zombie.ToFaint();
  ASSERT_EQ(zombie.state, ActorState::Faint);
  const dusk::RigidBody& hips = *rig.RagdollRigid();
  EXPECT_GT(hips.Velocity().x, 0.7f * kSpeed) << "the hips go on along the way";
  const float hipsFrom = hips.GetTransform().Position().x;
  Seconds(0.3f);
  EXPECT_GT(hips.GetTransform().Position().x - hipsFrom, 0.15f) << "and so it falls forward, not where it stood";
}

TEST_F(RagdollScene, ABodyKilledWhileLyingStaysDownAndIsRemoved) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(kWalkerRig, {0, 0, 4});
  const dusk::Ref<dusk::SceneObject> body(&zombie.Owner());
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  // Lifted off its feet, the standing body comes back down to the ground it walks on.
  zombie.GetTransform().SetPosition(zombie.GetTransform().Position() + dusk::Vec3(0, 0.4f, 0));
  Seconds(0.5f);
  EXPECT_NEAR(zombie.GetTransform().Position().y, 0, 0.02f) << "kept to the ground";
  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.4f, 0.3f, 0.4f), 1);
  ASSERT_EQ(zombie.state, ActorState::Faint);
  Seconds(1);
  Blast(player, zombie.GetTransform().Position(), 100000);
  EXPECT_FALSE(zombie.IsAlive());
  for (int i = 0; i < 60 * 2 && body; ++i) {
    Frames(1, 1.0f / 60);
    if (!body) break;
    EXPECT_FALSE(rig.IsConnected()) << "never reconnected";
    EXPECT_NE(zombie.state, ActorState::GetUp) << "never gets up";
  }
  Seconds(1);
  EXPECT_FALSE(body) << "the body is removed";
}

TEST_F(RagdollScene, ABodyWhosePositionStopsBeingANumberIsRemovedAsDead) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalkerRig, {0, 0, 4});
  const dusk::Ref<dusk::SceneObject> body(&zombie.Owner());
  zombie.GetTransform().SetPosition(dusk::Vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
  EXPECT_TRUE(RunUntil([&] { return !body; }, 0.1f)) << "removed at its next physics step";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, AGunnerFallsAsAPassiveRagdollAndItsHitBoxesTurnBackToTriggers) {
  Actor& player = SpawnPlayer({1023});
  Actor& gunner = SpawnEnemy(kGunner, {0, 0, 8}, kGunnerRig);
  RagdollController& ragdoll = *gunner.GetComponent<RagdollController>();
  ASSERT_FALSE(ragdoll.bodyParts.empty());
  Seconds(1);
  EXPECT_LT(dusk::Distance(gunner.GetTransform().Position(), dusk::Vec3(0, 0, 8)), 0.1f)
      << "its own hit boxes do not shove it";
  for (const auto& part : ragdoll.bodyParts) {
    EXPECT_TRUE(part->Collider()->IsTrigger());
    EXPECT_TRUE(part->Rigidbody()->IsKinematic());
  }
  Blast(player, gunner.GetTransform().Position(), 100000);
  ASSERT_FALSE(gunner.IsAlive());
  EXPECT_TRUE(ragdoll.isRagdoll);
  for (const auto& part : ragdoll.bodyParts) {
    EXPECT_FALSE(part->Collider()->IsTrigger()) << part->Name();
    EXPECT_FALSE(part->Rigidbody()->IsKinematic()) << part->Name();
  }
  Seconds(1.2f);
  EXPECT_TRUE(ragdoll.isRagdoll);
  Seconds(1);
  EXPECT_FALSE(ragdoll.isRagdoll) << "two seconds after death";
}

TEST_F(RagdollScene, NoBodyTheTablesNameCarriesARigAndTheBlastsThatFellARiggedOneLeaveAShippedWalkerAsItWas) {
  std::string error;
  for (const auto& [id, info] : GameDataManager::ActorInfos) {
    if (info.Prefab.empty()) continue;
    auto prefab = dusk::Asset<dusk::Template>::Load("Avatars/" + info.Prefab, &error);
    ASSERT_TRUE(prefab) << error;
    dusk::SceneObject& body = prefab->Prototype();
    std::vector<dusk::LimitJoint*> joints;
    body.GetComponentsInChildren(joints, true);
    EXPECT_FALSE(body.GetComponent<TvRagdoll>() || body.GetComponent<RagdollController>() ||
                 body.GetComponent<ActorRagdollAndIK>() || !joints.empty())
        << info.Prefab;
  }

  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(GameDataManager::FindActorInfo(kWalker)->Prefab, {0, 0, 4});
  const dusk::Ref<dusk::SceneObject> body(&zombie.Owner());
  CharacterMotor& motor = MotorOf(zombie);
  EXPECT_FALSE(zombie.RagdollAndIK);
  // The knock-down blast of the rigged walker: it neither faints nor loses its animated bones.
  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
  EXPECT_NE(zombie.state, ActorState::Faint);
  EXPECT_TRUE(zombie.IsAlive());
  EXPECT_EQ(motor.GetBone(dusk::HumanBone::Hips), zombie.GetComponent<dusk::Animator>()->Bone(dusk::HumanBone::Hips));
  // Killed, it falls by its clips and is removed as before.
  Blast(player, zombie.GetTransform().Position(), 100000);
  EXPECT_FALSE(zombie.IsAlive());
  EXPECT_TRUE(RunUntil([&] { return !body; }, 10)) << "the body is removed";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, AShotFromBehindALowCoverStrikesACrawlerWhereItIsDrawn) {
  // The player behind the low cover, the crawler coming at it head first.
  Actor& player = SpawnPlayer({1023}, {0, 0, 6.6f});
  Actor& crawler = SpawnEnemy(kWalker, {0, 0, 3}, kWalkerRig);
  crawler.GetTransform().SetRotation(dusk::kIdentity);
  crawler.IsCrawling = true;
  if (TvRagdoll* rig = crawler.GetComponent<TvRagdoll>()) rig->SetIsCrawling(true);
  crawler.GetComponent<dusk::Animator>()->Runtime().SetFloat("IdleValue", 13);
  MotorOf(crawler).StopAI();
  ASSERT_TRUE(RunUntil([&] { return !MotorOf(crawler).IsSpawning(); }, 6));
  Seconds(0.5f);
  // The middle of the head the mesh is drawn with: low, and out in front of the capsule.
  const dusk::Transform* head = MotorOf(crawler).GetBone(dusk::HumanBone::Head);
  ASSERT_TRUE(head);
  const auto drawn = [head] { return head->Position() + head->Rotation() * dusk::Vec3(0, 0.2f, 0.02f); };
  ASSERT_LT(drawn().y, 0.8f) << "crawling";
  ASSERT_GT(drawn().z - crawler.GetTransform().Position().z, 0.5f) << "beyond the capsule";

  BaseGun* gun = GunIn(player, 0);
  ASSERT_TRUE(gun);
  // Drawn as the battle's camera draws it; the shot goes from the camera, behind and above the player, through
  // the crosshair on the drawn head.
  if (IGunAction* view = gun->GunAction.Get(); view && !view->IsArmsViewing()) view->OnEnterArmsViewing();
  ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun); }, 4));
  const dusk::Vec3 camera = player.GetTransform().Position() + dusk::Vec3(0, 2, 1.6f);
  CharacterHealth& health = HealthOf(crawler);
  const float full = health.Health;
  int shots = 0;
  gun->Fired = [&shots] { ++shots; };
  CharacterMotor& motor = MotorOf(player);
  RunUntil(
      [&] {
        motor.SetAimTarget(drawn());
        motor.InputAim();
        gun->SetupRaycastThisFrame(camera, drawn());
        motor.InputFire(WeaponFireSlot::Right);
        return shots >= 3;
      },
      4);
  gun->Fired = nullptr;
  EXPECT_GE(shots, 3);
  EXPECT_LT(health.Health, full) << "the shots at the drawn head land";
}

}  // namespace
}  // namespace duskline::test
