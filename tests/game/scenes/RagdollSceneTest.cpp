// Ragdolls on the shipped bodies: every zombie and boss carries the active rig, the gunner and the survivors the
// passive one. A blast knocks a walker or a boss down, it lies, gets up and walks on; a shot that kills lays it down
// limp; neither pulls a body apart or sinks it into the ground. A body killed while lying stays down; a body that
// stops being a number is removed as dead; a gunner falls as a passive ragdoll; a crawler is struck where it is
// drawn.

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "SceneFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/ai/AIMovement.h"
#include "game/characters/BodyPart.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/RagdollBehaviours.h"
#include "game/characters/ragdoll/RagdollController.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/GameHelperShots.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {
namespace {

constexpr int kWalker = 201;
constexpr int kGunner = 205;
constexpr int kButcher = 301;
constexpr int kGrenade = 1091;
constexpr int kPistol = 1001;
constexpr float kPistolPush = 5;     // a gun's ray round
constexpr float kSniperPush = 2000;  // the sniper round's

/// What a strip of frames of one body would show: joints pulled apart, bodies below the ground, limbs shaking.
struct Strip {
  float stretch = 0;  ///< m, the largest gap at a limit joint
  float lowest = 10;  ///< m, the lowest point of any rig collider
  float jitter = 0;   ///< m, the largest change of a body's offset from its animated bone from one frame to the next
};

/// Degrees the animated pose turns a limit joint from where it was built (the rig's rest pose): about its twist axis,
/// then its secondary axis (swing 1), then the third (swing 2), as the physics decomposes the turn it limits.
dusk::Vec3 AnimatedJointAngles(const TvRagdoll& rig, const dusk::Animator& animator, const dusk::LimitJoint& joint) {
  const dusk::Skeleton& skeleton = *animator.GetSkeleton();
  dusk::Transform& own = joint.GetTransform();
  dusk::Transform& other = joint.ConnectedBody()->GetTransform();
  // At rest: the turn from the parent body's bone down to this one.
  dusk::Quat rest = dusk::kIdentity;
  for (int i = skeleton.FindBone(own.Owner().Name()), stop = skeleton.FindBone(other.Owner().Name());
       i >= 0 && i != stop; i = skeleton.Parent(i))
    rest = skeleton.GetBone(i).rest.rotation * rest;
  const dusk::Quat now =
      dusk::Inverse(rig.GetSkeletonTransform(&other)->Rotation()) * rig.GetSkeletonTransform(&own)->Rotation();
  const dusk::Vec3 axis = dusk::Normalize(joint.axis);
  const dusk::Vec3 secondary = dusk::Normalize(joint.secondaryAxis - axis * dusk::Dot(joint.secondaryAxis, axis));
  const dusk::Quat frame = glm::quat_cast(dusk::Mat3(axis, secondary, dusk::Cross(axis, secondary)));
  const dusk::Mat3 m = glm::mat3_cast(dusk::Inverse(frame) * dusk::Inverse(rest) * now * frame);
  auto at = [&](int row, int column) { return m[column][row]; };
  return dusk::Vec3(std::atan2(-at(1, 2), at(2, 2)), std::asin(std::clamp(at(0, 2), -1.0f, 1.0f)),
                    std::atan2(-at(0, 1), at(0, 0))) *
         dusk::kRadToDeg;
}

class RagdollScene : public SceneFixture {
 protected:
  /// The rig's bodies on the bones (not what the hands hold).
  static std::vector<dusk::RigidBody*> Bodies(Actor& actor) {
    std::vector<dusk::RigidBody*> bodies;
    actor.GetComponent<TvRagdoll>()->RagdollRigid()->Owner().GetComponentsInChildren(bodies, true);
    std::erase_if(bodies, [](const dusk::RigidBody* body) { return !body->Owner().GetComponent<BodyPart>(); });
    return bodies;
  }
  static dusk::RigidBody* BodyNamed(Actor& actor, std::string_view name) {
    for (dusk::RigidBody* body : Bodies(actor))
      if (body->Owner().Name() == name) return body;
    return nullptr;
  }
  /// m: how far any body of the rig has been pulled from its place under its parent bone (a stretched limb), in
  /// the body's own scale.
  static float Stretch(Actor& actor) {
    float worst = 0;
    const float scale = actor.GetTransform().LossyScale().x;
    const dusk::RigidBody* root = actor.GetComponent<TvRagdoll>()->RagdollRigid();
    for (dusk::RigidBody* body : Bodies(actor))
      if (auto it = rest_.find(body); body != root && it != rest_.end())
        worst = std::max(worst, dusk::Distance(body->GetTransform().LocalPosition(), it->second) * scale);
    return worst;
  }
  static float Lowest(Actor& actor) {
    float lowest = 10;
    std::vector<dusk::Collider*> colliders;
    const TvRagdoll& rig = *actor.GetComponent<TvRagdoll>();
    rig.RagdollRigid()->Owner().GetComponentsInChildren(colliders, true);
    // A carried rig's colliders are out of the physics, and still where the body shows.
    for (const dusk::Collider* c : colliders)
      if (!c->IsTrigger() && (c->Enabled() || rig.IsCarried())) lowest = std::min(lowest, c->WorldBounds().Min().y);
    return lowest;
  }
  /// Each body's offset from its animated bone, by body.
  static std::unordered_map<const dusk::RigidBody*, dusk::Vec3> Offsets(Actor& actor) {
    std::unordered_map<const dusk::RigidBody*, dusk::Vec3> out;
    const TvRagdoll& rig = *actor.GetComponent<TvRagdoll>();
    for (dusk::RigidBody* body : Bodies(actor))
      if (const dusk::Transform* animated = rig.GetSkeletonTransform(&body->GetTransform()))
        out[body] = body->GetTransform().Position() - animated->Position();
    return out;
  }
  static void NoteRest(Actor& actor) {
    for (dusk::RigidBody* body : Bodies(actor)) rest_[body] = body->GetTransform().LocalPosition();
  }
  /// Frames of 1/60 s, watching the body, until `done` or `seconds`.
  template <typename F>
  bool Watching(Actor& actor, Strip& watch, F done, float seconds) {
    auto before = Offsets(actor);
    return RunUntil(
        [&] {
          if (!actor.GetComponent<TvRagdoll>()->IsRagdolled()) return done();
          watch.stretch = std::max(watch.stretch, Stretch(actor));
          watch.lowest = std::min(watch.lowest, Lowest(actor));
          auto now = Offsets(actor);
          for (const auto& [body, offset] : now)
            if (auto it = before.find(body); it != before.end())
              watch.jitter = std::max(watch.jitter, dusk::Distance(offset, it->second));
          before = std::move(now);
          return done();
        },
        seconds);
  }
  /// An enemy of the table's row `actorId` (on `prefab`, if given), risen and standing still.
  Actor& Risen(int actorId, dusk::Vec3 at, std::string_view prefab = {}) {
    Actor& zombie = SpawnEnemy(actorId, at, prefab);
    // A body on its feet: a body may draw a crawl at creation.
    zombie.IsCrawling = false;
    if (TvRagdoll* rig = zombie.GetComponent<TvRagdoll>()) rig->SetIsCrawling(false);
    zombie.GetComponent<dusk::Animator>()->Runtime().SetFloat("IdleValue", 0);
    zombie.GetComponent<dusk::Animator>()->Runtime().SetFloat("MoveValue", 0);
    // Standing still where it rose: no graph walks it away from the blast.
    MotorOf(zombie).StopAI();
    Seconds(0.2f);
    // Its graphs start with its first frame, and the run they order goes on without them.
    MotorOf(zombie).StopAI();
    if (AIMovement* mover = AIMovement::GetMovement(&zombie)) mover->ToStopMoving();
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
  /// A walker risen and standing 12 m ahead, too tough for a round to kill: rounds push it, they do not lay it down.
  Actor& ToughWalker() {
    Actor& zombie = Risen(kWalker, {0, 0, 12});
    HealthOf(zombie).Health = HealthOf(zombie).MaxHealth = 100000;
    NoteRest(zombie);
    return zombie;
  }
  /// A round from the player's eyes into the chest (`aside` from its middle), met on its capsule, with the round's
  /// push and a scratch of damage.
  static void ShootChest(Actor& player, Actor& body, float pow, dusk::Vec3 aside = dusk::Vec3(0.0f)) {
    const dusk::Transform* chest = MotorOf(body).GetBone(dusk::HumanBone::Chest);
    ASSERT_TRUE(chest);
    const dusk::Vec3 normal =
        dusk::Normalize(player.GetTransform().Position() + dusk::Vec3(0, 1.5f, 0) - chest->Position());
    Hit shot;
    shot.Attacker = &player.Owner();
    shot.Target = &body.Owner();
    shot.Type = HitType::Pistol;
    shot.Position = chest->Position() + aside + normal * 0.15f;
    shot.Normal = normal;
    shot.Pow = pow;
    shot.Damage = 1;
    body.Owner().SendMessage("OnHit", shot);
  }

  static inline std::unordered_map<const dusk::RigidBody*, dusk::Vec3> rest_;
};

/// A body of the shipped tables: its row, and the template in place of the row's, if any.
struct Body {
  int actorId;
  std::string_view prefab;
  const char* name;
};
constexpr Body kBodies[] = {
    {kWalker, {}, "Walker"}, {kButcher, {}, "Boss"}, {kButcher, "Boss_Butcher_BigBoss", "BigBoss"}};

class RagdollBodies : public RagdollScene, public ::testing::WithParamInterface<Body> {};

INSTANTIATE_TEST_SUITE_P(Shipped, RagdollBodies, ::testing::ValuesIn(kBodies),
                         [](const auto& info) { return std::string(info.param.name); });

// Measured on the walker, the boss and its big twin: no gap standing, under 8 cm in the fall, the get-up and a death,
// at most 7 cm into the ground.
TEST_P(RagdollBodies, ABlastKnocksItDownItLiesGetsUpAndWalksOnWithoutStretchingShakingOrSinking) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(GetParam().actorId, {0, 0, 12}, GetParam().prefab);
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  TvBalancerDefault& balancer = *zombie.GetComponent<TvBalancerDefault>();
  ActorRagdollAndIK& driver = *zombie.GetComponent<ActorRagdollAndIK>();
  // Risen, the rig is carried by the animation, out of the physics until the blast.
  ASSERT_TRUE(rig.IsRagdolled() && rig.IsConnected() && rig.IsCarried());
  NoteRest(zombie);

  Strip standing;
  const float hipsBefore = rig.RagdollRigid()->GetTransform().Position().y;
  Watching(
      zombie, standing, [] { return false; }, 1);
  EXPECT_LT(standing.stretch, 0.02f) << "the driven body holds together";
  EXPECT_LT(standing.jitter, 0.01f) << "and stands without shaking";
  EXPECT_GT(standing.lowest, -0.03f) << "its feet on the ground, not in it";
  EXPECT_NE(zombie.state, ActorState::Faint) << "standing still does not knock it over";
  EXPECT_NEAR(rig.RagdollRigid()->GetTransform().Position().y, hipsBefore, 0.1f) << "no sagging";

  EXPECT_TRUE(HealthOf(zombie).IsRegisteringHits) << "standing, its capsule takes shots";

  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
  ASSERT_EQ(zombie.state, ActorState::Faint);
  EXPECT_FALSE(rig.IsConnected());
  EXPECT_TRUE(rig.RagdollRigid()->Enabled() && !rig.RagdollRigid()->IsKinematic())
      << "the blast hands it to the physics";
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
  EXPECT_TRUE(rig.IsCarried()) << "on its feet, the animation carries it again";
  Seconds(0.5f);
  EXPECT_GT(rig.RagdollRigid()->GetTransform().Position().y, 0.8f) << "upright";
  EXPECT_LT(rising.stretch, 0.1f);
  EXPECT_GT(rising.lowest, -0.08f);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// Risen, the rig is carried by the animation. As it walks up to the player and stands there its hips stay on their
// animated bone, no body leaves its place under its parent bone and none sinks into the ground. (The bodies above
// the hips show the aim's bend of the spine and the head, which the animated skeleton does not take.)
TEST_P(RagdollBodies, RisenItWalksAndStandsCarriedByItsAnimationWithEveryBodyInPlace) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(GetParam().actorId, {0, 0, 12}, GetParam().prefab);
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  ASSERT_TRUE(rig.IsConnected());
  ASSERT_TRUE(rig.IsCarried()) << "the rise has ended: the animation carries the body";
  NoteRest(zombie);
  const dusk::RigidBody* hips = rig.RagdollRigid();
  float drift = 0, stretch = 0, lowest = 10;
  constexpr int kFrames = 60 * 4;  // it reaches the player and stands there
  for (int i = 0; i < kFrames; ++i) {
    Frames(1, 1.0f / 60);
    drift = std::max(drift, dusk::Length(Offsets(zombie).at(hips)));
    stretch = std::max(stretch, Stretch(zombie));
    lowest = std::min(lowest, Lowest(zombie));
  }
  EXPECT_TRUE(rig.IsCarried());
  // Carried, the rig is out of the physics but for the head's hit box, which stands above the capsule.
  for (const dusk::RigidBody* body : Bodies(zombie))
    EXPECT_EQ(body->Enabled(), body->Owner().Name().find("Head") != std::string::npos) << body->Owner().Name();
  EXPECT_LT(drift, 0.01f) << "the hips left their bone";
  EXPECT_LT(stretch, 0.02f) << "a body was pulled from its place";
  EXPECT_GT(lowest, -0.03f) << "its feet on the ground, not in it";
  EXPECT_NE(zombie.state, ActorState::Faint) << "nothing knocks it over";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// Getting up, the animated skeleton starts on the lying body and turns into the get-up animation, so that the
// drives raise the body from where it lies: started on the animation's first frame, they had a body lying 0.13 m
// high yanked 0.3 m up in a fifth of a second, flung above its target and dropped again.
TEST_P(RagdollBodies, GettingUpItRisesFromWhereItLiesWithoutAJump) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(GetParam().actorId, {0, 0, 12}, GetParam().prefab);
  const TvBalancerDefault& balancer = *zombie.GetComponent<TvBalancerDefault>();
  const dusk::Transform& hips = zombie.GetComponent<TvRagdoll>()->RagdollRigid()->GetTransform();
  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
  ASSERT_EQ(zombie.state, ActorState::Faint);
  ASSERT_TRUE(RunUntil([&] { return zombie.state == ActorState::GetUp; }, 10));
  EXPECT_LT(balancer.PoseError(), 0.02f) << "the animated skeleton begins on the lying body";
  const float scale = zombie.GetTransform().LossyScale().y;
  float fastest = 0;  // m/s up
  float last = hips.Position().y;
  for (int i = 0; i < 36; ++i) {
    Frames(1, 1.0f / 60);
    fastest = std::max(fastest, (hips.Position().y - last) * 60 / scale);
    last = hips.Position().y;
  }
  EXPECT_LT(fastest, 4.0f) << "the hips rise as the body pushes itself up";
  EXPECT_TRUE(RunUntil([&] { return zombie.state == ActorState::Walk; }, 6)) << "and it stands";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// A shelf over the legs of a body getting up: its feet lie under it where the get-up animation has them, and
// probing for the ground there found the shelf and lifted the whole body onto it. Only a body on its feet is placed
// by them.
TEST_P(RagdollBodies, AShelfOverTheLegsOfABodyGettingUpLeavesItOnTheGround) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(GetParam().actorId, {0, 0, 12}, GetParam().prefab);
  const TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  const ActorRagdollAndIK& driver = *zombie.GetComponent<ActorRagdollAndIK>();
  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
  ASSERT_EQ(zombie.state, ActorState::Faint);
  ASSERT_TRUE(RunUntil([&] { return driver.GroundTime() > driver.GetUpDelay - 0.5f; }, 10));
  // Either way it lies, it gets up with its legs on the side away from its head.
  const dusk::Vec3 hips = rig.RagdollRigid()->GetTransform().Position();
  const dusk::Vec3 head = MotorOf(zombie).GetBone(dusk::HumanBone::Head)->Position();
  const float scale = zombie.GetTransform().LossyScale().y;
  dusk::Vec3 away = hips - head;
  away.y = 0;
  dusk::SceneObject& shelf = dusk::World::Get().Create("Shelf");
  shelf.GetTransform().SetPosition(hips + dusk::Normalize(away) * scale + dusk::Vec3(0, 0.7f * scale, 0));
  shelf.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(scale, 0.1f, scale));
  float highest = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (zombie.state == ActorState::GetUp) highest = std::max(highest, zombie.GetTransform().Position().y);
        return zombie.state == ActorState::Walk;
      },
      10));
  EXPECT_LT(highest, 0.02f) << "kept to the ground under it";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// The floor a body gets up on is the highest under its hips that it lies on: knocked down on a crate's top, it gets
// up there; one lying back over a crate's edge with its feet on the street gets up on the street (the heap layouts).
TEST_F(RagdollScene, ABodyKnockedDownOnACrateTopGetsUpThere) {
  Actor& player = SpawnPlayer({1023});
  dusk::SceneObject& crate = dusk::World::Get().Create("Crate");
  crate.GetTransform().SetPosition({0, 0.4f, 12});
  crate.AddComponent<dusk::BoxCollider>()->SetSize({4, 0.8f, 4});
  Actor& zombie = Risen(kWalker, {0, 0.8f, 12});
  ASSERT_NEAR(zombie.GetTransform().Position().y, 0.8f, 0.02f) << "stands on the crate";
  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
  ASSERT_EQ(zombie.state, ActorState::Faint);
  ASSERT_TRUE(RunUntil([&] { return zombie.state == ActorState::GetUp; }, 10));
  float lowest = 10;
  ASSERT_TRUE(RunUntil(
      [&] {
        lowest = std::min(lowest, zombie.GetTransform().Position().y);
        return zombie.state == ActorState::Walk;
      },
      6));
  EXPECT_GT(lowest, 0.75f) << "got up on the crate";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_P(RagdollBodies, AShotThatKillsLaysItDownLimpInOnePieceUntilItIsRemoved) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(GetParam().actorId, {0, 0, 12}, GetParam().prefab);
  const dusk::Ref<dusk::SceneObject> body(&zombie.Owner());
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  NoteRest(zombie);
  ShootDead(player, zombie);
  ASSERT_FALSE(zombie.IsAlive());
  EXPECT_FALSE(rig.IsConnected()) << "limp";
  Strip dying;
  // The body removal lets it drop through the ground 1.5 s after the death; until then it lies on it.
  Watching(
      zombie, dying, [] { return false; }, 1.4f);
  EXPECT_LT(dying.stretch, 0.1f) << "no neck or limb pulled out of its joint";
  EXPECT_GT(dying.lowest, -0.08f) << "it falls onto the ground, not into it";
  EXPECT_LT(rig.RagdollRigid()->GetTransform().Position().y, 0.6f) << "it has fallen";
  EXPECT_TRUE(RunUntil([&] { return !body; }, 2)) << "removed";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// A grenade among walkers: they fall against each other, lie tangled and get up side by side, and none is pulled
// apart or pushed into the ground by its neighbour.
TEST_F(RagdollScene, WalkersKnockedDownTogetherLieAndGetUpSideBySideInOnePiece) {
  Actor& player = SpawnPlayer({1023});
  Actor* walkers[] = {&Risen(kWalker, {-0.45f, 0, 12}), &Risen(kWalker, {0.45f, 0, 12.3f}),
                      &Risen(kWalker, {0, 0, 13.1f})};
  for (Actor* walker : walkers) NoteRest(*walker);
  Blast(player, {0, 0.3f, 11.8f}, 1);
  for (Actor* walker : walkers) ASSERT_EQ(walker->state, ActorState::Faint);
  Strip strips[3];
  auto allUp = [&] {
    return std::ranges::all_of(walkers, [](const Actor* w) { return w->state == ActorState::Walk; });
  };
  // Each frame watches every walker.
  ASSERT_TRUE(RunUntil(
      [&] {
        for (int i = 0; i < 3; ++i) {
          Actor& walker = *walkers[i];
          if (!walker.GetComponent<TvRagdoll>()->IsRagdolled()) continue;
          strips[i].stretch = std::max(strips[i].stretch, Stretch(walker));
          strips[i].lowest = std::min(strips[i].lowest, Lowest(walker));
        }
        return allUp();
      },
      12))
      << "all three get up and walk";
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(strips[i].stretch, 0.1f) << "walker " << i;
    EXPECT_GT(strips[i].lowest, -0.08f) << "walker " << i;
  }
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// Crowds knocked down in a heap, laid out from a seed: three to five walkers within two metres of one another, a crate
// among them or not, the grenade in front. Rising from however they lie, none is pressed more than 8 cm further into
// the ground than it lay, nor pulled apart. Over forty such layouts the worst went 5.8 cm further; the first five are
// ones where a limb once swept through the ground as the body rose (8 to 16 cm further under). In the next two,
// walkers stood with their heads in another's head or capsule; let go, the heads met them at once: one was thrown
// 0.19 m off its neck in the blast's third step, and in the other layout a neck was torn 0.12 m as it got up. In the
// next four, walkers stood inside one another, hips in hips and arms in chests, and the blast let them go together:
// the limbs were pushed apart through their joints in the first steps, 0.10 to 0.24 m. In the next five a rising
// walker's neck, forearm or leg met the capsule of a neighbour that lay or got up beside it, upright where that body
// had stood or carried over where it rose, and was held there against its drives, 0.11 to 0.20 m from its joint.
// In the next one nothing else was near: the hips, rising, parted 0.11 m from the thigh of a leg still lying on the
// ground, pulled by the drives at full strength while the get-up lifted the body out of it. In the next, an arm
// pressed under the chest was turned on into the ground by its own drive as the chest rose, and left its shoulder by
// 0.104 m. In the next a walker lay back over the crate's edge with its feet on the street: stood up on the crate
// top, it walked off the edge as it rose and dropped 0.8 m, a thigh pulled 0.097 m from the hips. In the last, a
// forearm lying at the end of its roll was spun up by its elbow's limits and turned 9.3 cm into the ground. In the
// next, a shin lying on the ground let go of its drive as its knee sank onto it, and was pressed 7.0 cm in as the
// joint drew it back. A body never falls while it gets up.
class RagdollHeaps : public RagdollScene, public ::testing::WithParamInterface<uint32_t> {};

INSTANTIATE_TEST_SUITE_P(Layouts, RagdollHeaps,
                         ::testing::Values(1u, 15u, 31u, 34u, 38u, 132u, 152u, 12u, 124u, 138u, 145u, 42u, 57u, 65u,
                                           140u, 156u, 181u, 5u, 198u, 376u, 391u));

TEST_P(RagdollHeaps, WalkersKnockedDownInAHeapGetUpWithoutSinkingOrStretching) {
  uint32_t seed = GetParam();
  auto random = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
  };
  const int count = 3 + static_cast<int>(random() * 3);
  const bool crate = random() < 0.5f;
  Actor& player = SpawnPlayer({1023});
  std::vector<Actor*> walkers;
  for (int i = 0; i < count; ++i) walkers.push_back(&Risen(kWalker, {random() * 2 - 1, 0, 12 + random() * 1.6f}));
  for (Actor* walker : walkers) NoteRest(*walker);
  if (crate) {
    dusk::SceneObject& box = dusk::World::Get().Create("Crate");
    box.GetTransform().SetPosition({random() * 2 - 1, 0.4f, 13.8f});
    box.AddComponent<dusk::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
  }
  Blast(player, {random() - 0.5f, 0.3f, 11.8f}, 1);
  // By walker: its lowest part in the fall and while it lay, as it began to get up, and then while it got up; how far
  // it was pulled apart from the blast until it walked; how far its character came down, getting up, from the
  // highest it had been.
  std::vector<float> fall(count, 1), lay(count, 1), rising(count, 1), stretch(count, 0), highest(count, -10),
      dropped(count, 0);
  ASSERT_TRUE(RunUntil(
      [&] {
        for (int i = 0; i < count; ++i) {
          Actor& walker = *walkers[i];
          if (!walker.GetComponent<TvRagdoll>()->IsRagdolled()) continue;
          stretch[i] = std::max(stretch[i], Stretch(walker));
          if (walker.state != ActorState::GetUp) {
            if (lay[i] > 0.5f) fall[i] = std::min(fall[i], Lowest(walker));
            continue;
          }
          if (lay[i] > 0.5f) lay[i] = Lowest(walker);
          rising[i] = std::min(rising[i], Lowest(walker));
          const float height = walker.GetTransform().Position().y;
          highest[i] = std::max(highest[i], height);
          dropped[i] = std::max(dropped[i], highest[i] - height);
        }
        return std::ranges::all_of(walkers, [](const Actor* w) { return w->state == ActorState::Walk; });
      },
      14))
      << "every walker gets up and walks";
  for (int i = 0; i < count; ++i) {
    EXPECT_GT(fall[i], -0.08f) << "walker " << i << " in the fall";
    EXPECT_GT(rising[i], std::min(lay[i], 0.0f) - 0.08f) << "walker " << i << " lay at " << lay[i];
    EXPECT_LT(stretch[i], 0.1f) << "walker " << i;
    EXPECT_LT(dropped[i], 0.05f) << "walker " << i << " fell as it got up";
  }
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// Lying or getting up, the body is its rig: its capsule, upright where it stood and then carried over where it
// rises, is in the way of nothing the physics moves. On its feet again, the capsule is the body and stops them.
TEST_F(RagdollScene, ACapsuleStopsWhatFallsOnItOnlyWhileItsBodyStands) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 12});
  const dusk::CapsuleCollider& capsule = *zombie.GetComponent<dusk::CapsuleCollider>();
  // A small box dropped from half a metre over the capsule: its height 0.6 s later, on the capsule's top if that
  // stops it, else well below.
  auto drop = [&] {
    const dusk::Vec3 top = zombie.GetTransform().Position() + dusk::kUp * (capsule.Height() + 0.5f);
    dusk::SceneObject& box = dusk::World::Get().Create("Box");
    box.GetTransform().SetPosition(top);
    box.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(0.1f));
    box.AddComponent<dusk::RigidBody>();
    Seconds(0.6f);
    const float y = box.GetTransform().Position().y - zombie.GetTransform().Position().y;
    dusk::Destroy(box);
    return y;
  };
  Blast(player, zombie.GetTransform().Position() + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
  ASSERT_EQ(zombie.state, ActorState::Faint);
  Seconds(1);
  EXPECT_LT(drop(), capsule.Height() - 0.3f) << "lying, the box falls through its capsule";
  ASSERT_TRUE(RunUntil([&] { return zombie.state == ActorState::GetUp; }, 10));
  Seconds(0.3f);
  EXPECT_LT(drop(), capsule.Height() - 0.3f) << "getting up, through the capsule carried over it";
  ASSERT_TRUE(RunUntil([&] { return zombie.state == ActorState::Walk; }, 6));
  Seconds(0.5f);
  EXPECT_GT(drop(), capsule.Height() - 0.05f) << "standing, it comes to rest on the capsule";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// Dead, the body lies where it fell until its removal 1.5 s later; its capsule still stands there, on the dead's layer,
// and is in the way of nothing: a living body inside it is not shoved out, and a shot meant for the living behind it
// passes.
TEST_F(RagdollScene, ADeadBodysCapsuleShovesNoLivingBodyAndStopsNoShotMeantForThem) {
  Actor& player = SpawnPlayer({1023});
  Actor& dead = Risen(kWalker, {0, 0, 8});
  Actor& behind = Risen(kWalker, {0, 0, 11});
  Actor& gunner = SpawnEnemy(kGunner, {3, 0, 8});
  MotorOf(gunner).StopAI();
  Seconds(0.5f);
  ShootDead(player, dead);
  ASSERT_FALSE(dead.IsAlive());
  const dusk::Collider& capsule = *dead.GetComponent<dusk::Collider>();
  Seconds(0.3f);
  dusk::RaycastHit hit;
  ASSERT_TRUE(dusk::PhysicsWorld::Get().Raycast({dusk::Vec3(0, 1.2f, 0), dusk::kForward}, 20, &hit,
                                                static_cast<uint32_t>(Layers::FireObjectsLayerMasks),
                                                dusk::QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider->Owner().GetComponentInParent<Actor>(), &behind) << hit.collider->Owner().Name();
  // The gunner's body is moved by the physics: a capsule that shoved would put it out past both radii.
  const dusk::Vec3 inside(0.15f, 0, 8);
  gunner.GetTransform().SetPosition(inside);
  Seconds(1);
  ASSERT_TRUE(capsule.Enabled()) << "not yet removed";
  const dusk::Vec3 moved = gunner.GetTransform().Position() - inside;
  EXPECT_LT(dusk::Length(dusk::Vec3(moved.x, 0, moved.z)), 0.2f) << "shoved out of the dead body's capsule";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, ABodyKnockedDownWhileItMovesFallsOnWithItsSpeed) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 12});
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
  Actor& zombie = Risen(kWalker, {0, 0, 4});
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
  // The farthest any limb lies from the hips.
  auto spread = [&rig, &zombie] {
    std::vector<dusk::RigidBody*> limbs;
    zombie.Owner().GetComponentsInChildren(limbs, true);
    const dusk::Vec3 hips = rig.RagdollRigid()->GetTransform().Position();
    float farthest = 0;
    for (const dusk::RigidBody* limb : limbs)
      if (limb != zombie.GetComponent<dusk::RigidBody>())
        farthest = std::max(farthest, dusk::Length(limb->GetTransform().Position() - hips));
    return farthest;
  };
  float lowest = dusk::kInfinity, dropSpread = -1;
  for (int i = 0; i < 60 * 3 && body; ++i) {
    Frames(1, 1.0f / 60);
    if (!body) break;
    EXPECT_FALSE(rig.IsConnected()) << "never reconnected";
    EXPECT_NE(zombie.state, ActorState::GetUp) << "never gets up";
    lowest = std::min(lowest, rig.RagdollRigid()->GetTransform().Position().y);
    // Below the street it is past bending: it falls on in the pose it lay in.
    if (lowest < -0.3f) {
      if (dropSpread < 0) dropSpread = spread();
      EXPECT_NEAR(spread(), dropSpread, 0.01f) << "it drops in one piece";
    }
  }
  EXPECT_FALSE(body) << "the body is removed";
  // Its last second it falls freely with its colliders off: kept on the ground, the character lifted the rig with it.
  EXPECT_LT(lowest, -2.0f) << "it drops through the floor before it goes";
}

TEST_F(RagdollScene, ABodyWhosePositionStopsBeingANumberIsRemovedAsDead) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 4});
  const dusk::Ref<dusk::SceneObject> body(&zombie.Owner());
  zombie.GetTransform().SetPosition(dusk::Vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
  EXPECT_TRUE(RunUntil([&] { return !body; }, 0.1f)) << "removed at its next physics step";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, AGunnerFallsAsAPassiveRagdollAndItsHitBoxesTurnBackToTriggers) {
  Actor& player = SpawnPlayer({1023});
  Actor& gunner = SpawnEnemy(kGunner, {0, 0, 8});
  RagdollController& ragdoll = *gunner.GetComponent<RagdollController>();
  ASSERT_FALSE(ragdoll.bodyParts.empty());
  Seconds(1);
  EXPECT_LT(dusk::Distance(gunner.GetTransform().Position(), dusk::Vec3(0, 0, 8)), 0.1f)
      << "its own hit boxes do not shove it";
  // Both thighs overlap at the hips: as triggers they ignore each other, fallen limp they meet again.
  const CharacterMotor& motor = MotorOf(gunner);
  dusk::Collider* left = motor.GetBone(dusk::HumanBone::LeftUpperLeg)->Owner().GetComponent<dusk::Collider>();
  dusk::Collider* right = motor.GetBone(dusk::HumanBone::RightUpperLeg)->Owner().GetComponent<dusk::Collider>();
  for (const auto& part : ragdoll.bodyParts) {
    EXPECT_TRUE(part->Collider()->IsTrigger());
    EXPECT_TRUE(part->Rigidbody()->IsKinematic());
  }
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(dusk::PhysicsWorld::Get().IsIgnoring(*left, *right));
  Blast(player, gunner.GetTransform().Position(), 100000);
  ASSERT_FALSE(gunner.IsAlive());
  EXPECT_TRUE(ragdoll.isRagdoll);
  for (const auto& part : ragdoll.bodyParts) {
    EXPECT_FALSE(part->Collider()->IsTrigger()) << part->Name();
    EXPECT_FALSE(part->Rigidbody()->IsKinematic()) << part->Name();
  }
  EXPECT_FALSE(dusk::PhysicsWorld::Get().IsIgnoring(*left, *right)) << "the limp limbs meet one another";
  Seconds(1.2f);
  EXPECT_TRUE(ragdoll.isRagdoll);
  Seconds(1);
  EXPECT_FALSE(ragdoll.isRagdoll) << "two seconds after death";
}

TEST_F(RagdollScene, EveryZombieAndBossCarriesTheActiveRigTheGunnerAndSurvivorsThePassiveOneAndNoOneElseARig) {
  enum class Rig { None, Active, Passive };
  const auto expected = [](std::string_view prefab) {
    if (prefab == "Zombie_Gunner" || prefab.starts_with("Survivor_")) return Rig::Passive;
    if (prefab.starts_with("Zombie_") || prefab.starts_with("Boss_")) return Rig::Active;
    return Rig::None;  // the player, its drone, the gunship
  };
  std::string error;
  int active = 0;
  for (const auto& [id, info] : GameDataManager::ActorInfos) {
    if (info.Prefab.empty()) continue;
    for (const std::string& prefab : {info.Prefab, info.Prefab + "_BigBoss"}) {
      auto loaded = dusk::Asset<dusk::Template>::Load("Avatars/" + prefab, &error);
      if (prefab != info.Prefab && !loaded) continue;
      ASSERT_TRUE(loaded) << error;
      dusk::SceneObject& body = loaded->Prototype();
      std::vector<dusk::LimitJoint*> joints;
      body.GetComponentsInChildren(joints, true);
      const CharacterMotor* motor = body.GetComponent<CharacterMotor>();
      const bool isActive = body.GetComponent<TvRagdoll>() && body.GetComponent<ActorRagdollAndIK>() &&
                            body.GetComponent<TvBalancerDefault>() && motor && motor->IsRagdollMotor;
      const bool isPassive = body.GetComponent<RagdollController>() && !body.GetComponent<TvRagdoll>();
      const Rig rig = isActive ? Rig::Active : isPassive ? Rig::Passive : Rig::None;
      EXPECT_EQ(rig, expected(prefab)) << prefab;
      if (rig == Rig::None) {
        EXPECT_TRUE(joints.empty()) << prefab;
      } else {
        EXPECT_GE(joints.size(), 10u) << prefab;
      }
      active += rig == Rig::Active;
    }
  }
  EXPECT_GT(active, 20);
}

// A boss's big twin is the boss scaled up, with the boss's masses: getting up, its bodies keep as close to their
// bones, for its size, as the boss's do. With the springs of a body of the ordinary size, its limbs trailed a
// seventh further behind.
TEST_F(RagdollScene, ABigTwinFollowsItsGetUpAsCloselyForItsSizeAsItsBoss) {
  Actor& player = SpawnPlayer({1023});
  // m per m of height: how far, on the mean over the get-up, the body farthest from its bone trails it.
  auto trailing = [&](std::string_view prefab, dusk::Vec3 at) {
    Actor& boss = Risen(kButcher, at, prefab);
    const TvRagdoll& rig = *boss.GetComponent<TvRagdoll>();
    const float scale = boss.GetTransform().LossyScale().y;
    Blast(player, at + dusk::Vec3(0.5f, 0.3f, 0.5f), 1);
    EXPECT_TRUE(RunUntil([&] { return boss.state == ActorState::GetUp; }, 10)) << prefab;
    float sum = 0;
    int frames = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
          if (boss.state != ActorState::GetUp) return true;
          sum += rig.LargestOffset() / scale;
          ++frames;
          return false;
        },
        8))
        << prefab << " stands";
    return sum / std::max(frames, 1);
  };
  const float boss = trailing({}, {-4, 0, 12});
  const float twin = trailing("Boss_Butcher_BigBoss", {4, 0, 12});
  EXPECT_GT(boss, 0.05f) << "the springs fade in: the bodies trail their bones";
  EXPECT_LT(twin, boss * 1.05f);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, EachRiggedKindRisesAndStandsInOnePiece) {
  for (const auto& [id, info] : GameDataManager::ActorInfos) {
    const std::string_view prefab = info.Prefab;
    if (!(prefab.starts_with("Zombie_") || prefab.starts_with("Boss_")) || prefab == "Zombie_Gunner") continue;
    Actor& zombie = Risen(id, {0, 0, 12});
    const dusk::Ref<dusk::SceneObject> body(&zombie.Owner());
    NoteRest(zombie);
    Strip standing;
    Watching(
        zombie, standing, [] { return false; }, 0.5f);
    EXPECT_LT(standing.stretch, 0.02f) << prefab;
    EXPECT_LT(standing.jitter, 0.01f) << prefab;
    EXPECT_GT(standing.lowest, -0.03f) << prefab;
    EXPECT_EQ(zombie.state != ActorState::Faint, true) << prefab;
    dusk::Destroy(zombie.Owner());
    Frames(1, 1.0f / 60);
    EXPECT_FALSE(body);
  }
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, AShotFromBehindALowCoverStrikesACrawlerWhereItIsDrawn) {
  // The player behind the low cover, the crawler coming at it head first.
  Actor& player = SpawnPlayer({1023}, {0, 0, 6.6f});
  Actor& crawler = SpawnEnemy(kWalker, {0, 0, 3});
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

// Both get-up animations begin with the body lying on the ground, where a fallen body lies (its hips 0.1 to 0.2 m
// up): begun on straight arms, the belly's lifted the hips 0.47 m at once.
TEST_F(RagdollScene, EachGetUpAnimationBeginsLyingOnTheGround) {
  for (const char* name : {"GetUpFromBelly", "GetUpFromBack"}) {
    std::string error;
    auto clip = dusk::AnimationClip::Load(std::string("Animations/Characters/") + name, &error);
    ASSERT_TRUE(clip) << error;
    const int hips = clip->FindBone("Hips");
    ASSERT_GE(hips, 0) << name;
    EXPECT_LT(clip->SampleBone(hips, 0, {}).position.y, 0.2f) << name;
  }
}

// Every pose the shipped animations give a rig on its feet or crawling (its rise, its walk, run and blows, its
// get-up) lies within its limit joints: a body let go outside them is wrenched into them at once and flies apart,
// and one held outside them by its springs is pulled off its bones.
TEST_F(RagdollScene, EveryShippedPoseOfARiggedKindLiesWithinItsJointLimits) {
  SpawnPlayer({1023});
  for (const bool crawling : {false, true})
    for (const auto& [id, info] : GameDataManager::ActorInfos) {
      const std::string_view prefab = info.Prefab;
      if (!(prefab.starts_with("Zombie_") || prefab.starts_with("Boss_")) || prefab == "Zombie_Gunner") continue;
      Actor& zombie = SpawnEnemy(id, {0, 0, 12});
      const dusk::Ref<dusk::SceneObject> body(&zombie.Owner());
      zombie.IsCrawling = crawling;
      zombie.GetComponent<TvRagdoll>()->SetIsCrawling(crawling);
      zombie.GetComponent<dusk::Animator>()->Runtime().SetFloat("IdleValue", crawling ? 13 : 0);
      const TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
      const dusk::Animator& animator = *zombie.GetComponent<dusk::Animator>();
      std::vector<dusk::LimitJoint*> joints;
      zombie.Owner().GetComponentsInChildren(joints, true);
      std::string outside;
      // It rises, goes for the player and strikes; knocked down, it lies and gets up again.
      for (int i = 0; i < 60 * 14 && body && outside.empty(); ++i) {
        if (i == 60 * 5) zombie.ToFaint();
        Frames(1, 1.0f / 60);
        // The get-up's first moments turn from the lying body's own pose into the animation's: no shipped pose.
        if (!body || !rig.IsRagdolled() || !rig.IsConnected() || rig.IsBlending()) continue;
        for (const dusk::LimitJoint* joint : joints) {
          const dusk::Vec3 turn = AnimatedJointAngles(rig, animator, *joint);
          const bool free = joint->swing2 >= 180;
          if (turn.x < joint->lowTwist || turn.x > joint->highTwist ||
              std::abs(turn.y) > std::min(joint->swing1, 85.0f) || (!free && std::abs(turn.z) > joint->swing2))
            outside = joint->Owner().Name() + " at " + std::to_string(turn.x) + ", " + std::to_string(turn.y) + ", " +
                      std::to_string(turn.z) + " in " + std::string(animator.Runtime().CurrentState(0).Path());
        }
      }
      EXPECT_EQ(outside, "") << prefab << (crawling ? ", crawling" : "");
      if (body) dusk::Destroy(zombie.Owner());
      Frames(1, 1.0f / 60);
    }
}

/// What a call was refused with; empty when it was not.
template <typename F>
std::string Refusal(F call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST_F(RagdollScene, TheRigRefusesChangesOutOfTurnAndARigWithASecondLooseBodyBeforeItMakesAnything) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 12});
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  ASSERT_TRUE(rig.IsRagdolled() && rig.IsConnected());
  EXPECT_EQ(Refusal([&] { rig.SetIsRagdolled(false); }),
            "You cannot change IsRagdoll property while it is connected to skeleton");
  zombie.Owner().SetActive(false);
  EXPECT_NE(Refusal([&] { rig.SetIsConnected(false); }).find("must be active"), std::string::npos);
  zombie.Owner().SetActive(true);
  // None looks up none; a bone outside the map is named.
  EXPECT_EQ(rig.GetRagdollTransform(nullptr), nullptr);
  EXPECT_EQ(rig.GetSkeletonTransform(nullptr), nullptr);
  EXPECT_EQ(Refusal([&] { rig.GetSkeletonTransform(&zombie.GetTransform()); }),
            "Key '" + zombie.Owner().Name() + "' not found");

  rig.SetIsConnected(false);
  rig.SetIsRagdolled(false);
  dusk::Transform* hips = &rig.RagdollRigid()->GetTransform();
  dusk::Transform* parent = hips->Parent();
  EXPECT_EQ(Refusal([&] { rig.SetIsConnected(true); }), "You cannot change this property while it is not ragdolled");
  EXPECT_EQ(Refusal([&] { rig.GetRagdollTransform(hips); }), "Ragdoll must be ragdolled");

  // A bone given a body with no joint: a second loose body, refused with the character left as it was.
  dusk::Transform* bare = nullptr;
  std::vector<dusk::Transform*> bones;
  hips->Owner().GetComponentsInChildren(bones, true);
  const dusk::Skeleton& skeleton = *zombie.GetComponent<dusk::Animator>()->GetSkeleton();
  for (dusk::Transform* bone : bones)
    if (!bare && skeleton.FindBone(bone->Owner().Name()) >= 0 && !bone->Owner().GetComponent<dusk::RigidBody>())
      bare = bone;
  ASSERT_TRUE(bare);
  const size_t children = parent->Children().size();
  auto* loose = bare->Owner().AddComponent<dusk::RigidBody>();
  EXPECT_EQ(Refusal([&] { rig.SetIsRagdolled(true); }),
            "You must have only one rigid without joint attached. And it must be a root bone");
  EXPECT_FALSE(rig.IsRagdolled());
  EXPECT_EQ(hips->Parent(), parent) << "the rig stays where it hung";
  EXPECT_EQ(parent->Children().size(), children) << "no skeleton clone or rig root is left behind";
  dusk::Destroy(*loose);
  Frames(1, 1.0f / 60);
  rig.SetIsRagdolled(true);
  EXPECT_TRUE(rig.IsRagdolled()) << "mended, the rig is made once more";
  EXPECT_EQ(parent->Children().size(), children + 1) << "one clone beside the one rig root";
}

// The lean is the rig's shift off its animated pose (the whole rig moved by it leans by just that much).
TEST_F(RagdollScene, ABodyLeaningPastItsThresholdFaintsACrawlerOnlyPastTwiceIt) {
  SpawnPlayer({1023});
  struct Case {
    float lean;
    bool faints;
  };
  for (const bool crawling : {false, true}) {
    Actor& zombie = Risen(kWalker, {crawling ? 2.0f : -2.0f, 0, 12});
    TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
    ActorRagdollAndIK& driver = *zombie.GetComponent<ActorRagdollAndIK>();
    rig.SetIsCrawling(crawling);
    rig.SetKinematik(false);  // on its springs, not carried
    ASSERT_TRUE(rig.IsConnected() && !rig.IsCarried());
    dusk::Transform& hips = rig.RagdollRigid()->GetTransform();
    const dusk::Vec3 stood = hips.Position();
    const Case cases[] = {{0.8f, false}, {crawling ? 1.9f : 1.2f, crawling ? false : true}, {2.1f, true}};
    for (const Case& c : cases) {
      if (zombie.state == ActorState::Faint) break;
      hips.SetPosition(stood + dusk::Vec3(c.lean, 0, 0));
      driver.OnLateUpdate();
      EXPECT_EQ(zombie.state == ActorState::Faint, c.faints) << "lean " << c.lean << (crawling ? ", crawling" : "");
      if (!c.faints) hips.SetPosition(stood);
    }
    EXPECT_EQ(zombie.state, ActorState::Faint);
    dusk::Destroy(zombie.Owner());
    Frames(1, 1.0f / 60);
  }
}

TEST_F(RagdollScene, AReconnectedBodyStandsAtOnceNearItsPoseElseGetsUpFromTheSideItLiesOn) {
  SpawnPlayer({1023});
  struct Case {
    bool onBack;
    const char* state;
  };
  for (const Case& c : {Case{true, "GetUp.GetUpFromBack"}, Case{false, "GetUp.GetUpFromBelly"}}) {
    Actor& zombie = Risen(kWalker, {c.onBack ? -2.0f : 2.0f, 0, 12});
    TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
    TvBalancerDefault& balancer = *zombie.GetComponent<TvBalancerDefault>();
    dusk::Animator& animator = *zombie.GetComponent<dusk::Animator>();
    const dusk::AnimatorRuntime& runtime = animator.Runtime();
    auto playing = [&](std::string_view state) {
      return runtime.CurrentState(0).IsName(state) || runtime.NextState(0).IsName(state);
    };
    dusk::Transform& hips = rig.RagdollRigid()->GetTransform();
    const dusk::Quat hipsInBody = dusk::Inverse(zombie.GetTransform().Rotation()) * hips.Rotation();

    // Knocked down and connected again before it has moved: no get-up.
    zombie.ToFaint();
    ASSERT_FALSE(balancer.IsStanding);
    rig.SetIsConnected(true);
    EXPECT_TRUE(balancer.IsStanding);
    Frames(1, 1.0f / 60);
    EXPECT_FALSE(playing("GetUp.GetUpFromBack") || playing("GetUp.GetUpFromBelly"));
    EXPECT_EQ(rig.SpringRate(), 1);

    // Laid on its back or belly, head toward the world's right: it turns to rise from that side.
    zombie.ToFaint();
    ASSERT_FALSE(rig.IsConnected());
    const dusk::Quat lying = dusk::LookRotation(c.onBack ? dusk::kUp : -dusk::kUp, dusk::kRight);
    hips.SetPose(dusk::Vec3(hips.Position().x, 0.2f, hips.Position().z), lying * hipsInBody);
    const dusk::Transform* head = rig.GetRagdollTransform(animator.Bone(dusk::HumanBone::Head));
    ASSERT_GT(dusk::Dot(head->Position() - hips.Position(), dusk::kRight), 0.3f) << "laid head to the right";
    EXPECT_EQ(zombie.GetComponent<GetUpAnimationBehaviour>()->IsOnBack(), c.onBack);
    rig.SetIsConnected(true);
    Frames(1, 1.0f / 60);
    EXPECT_TRUE(playing(c.state)) << c.state;
    EXPECT_FALSE(balancer.IsStanding) << "up only once the get-up has played";
    // On the belly it faces where its head lies; on its back away from it.
    EXPECT_GT(dusk::Dot(zombie.GetTransform().Forward(), c.onBack ? -dusk::kRight : dusk::kRight), 0.9f) << c.state;
    dusk::Destroy(zombie.Owner());
    Frames(1, 1.0f / 60);
  }
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(RagdollScene, TheStabiliserDampsOnlyALimbNearItsBoneThatMovesTowardIt) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 12});
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  auto& stabiliser = *zombie.GetComponent<JointBounceStabilizerBehaviour>();
  rig.SetKinematik(false);
  dusk::Transform* arm = MotorOf(zombie).GetBone(dusk::HumanBone::LeftLowerArm);
  ASSERT_TRUE(arm);
  dusk::RigidBody& body = *arm->Owner().GetComponent<dusk::RigidBody>();
  const dusk::Transform& bone = *rig.GetSkeletonTransform(arm);
  dusk::RigidBody& centre = *rig.RagdollRigid();
  struct Case {
    float offset;  ///< m from the bone
    bool toward;
    bool damped;
  };
  const float factor = 40 * dusk::GameTime().deltaTime;
  ASSERT_GT(factor, 0);
  for (const Case& c : {Case{0.1f, true, true}, Case{0.1f, false, false}, Case{0.3f, true, false}}) {
    body.GetTransform().SetPosition(bone.Position() - dusk::kUp * c.offset);
    const dusk::Vec3 v = dusk::kUp * (c.toward ? 2.0f : -2.0f);
    body.SetVelocity(v);
    centre.SetVelocity(dusk::Vec3(0.5f, 0, 0));
    stabiliser.OnFixedUpdate();
    const dusk::Vec3 expected = c.damped ? dusk::Lerp(v, centre.Velocity(), factor) : v;
    EXPECT_LT(dusk::Distance(body.Velocity(), expected), 1e-4f) << c.offset << " m, " << (c.toward ? "toward" : "away");
  }
}

// Put away while a pass still holds it, a lying body neither gets up nor refuses: the pass goes on for the others.
TEST_F(RagdollScene, ABodyPutAwayMidPassNeitherGetsUpNorEndsThePass) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 12});
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  ActorRagdollAndIK& driver = *zombie.GetComponent<ActorRagdollAndIK>();
  driver.GetUpDelay = 100;
  zombie.ToFaint();
  Seconds(1);
  ASSERT_GT(driver.GroundTime(), 0.5f);
  driver.GetUpDelay = 0.1f;
  zombie.Owner().SetActive(false);
  const float lain = driver.GroundTime();
  EXPECT_EQ(Refusal([&] {
              driver.OnFixedUpdate();
              driver.OnLateUpdate();
            }),
            "");
  EXPECT_EQ(zombie.state, ActorState::Faint);
  EXPECT_FALSE(rig.IsConnected());
  EXPECT_EQ(driver.GroundTime(), lain);
  zombie.Owner().SetActive(true);
  Frames(1, 1.0f / 60);
  EXPECT_EQ(zombie.state, ActorState::GetUp) << "back in the world, it gets up";
  EXPECT_TRUE(rig.IsConnected());
}

// Time on the ground counts only with ground under the character: lifted clear of the street, a fainted body falls
// and starts counting again once it has landed.
TEST_F(RagdollScene, AFaintedBodyCountsTimeOnTheGroundOnlyWithGroundUnderIt) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 12});
  ActorRagdollAndIK& driver = *zombie.GetComponent<ActorRagdollAndIK>();
  driver.GetUpDelay = 100;
  zombie.ToFaint();
  Seconds(1);
  ASSERT_GT(driver.GroundTime(), 0.5f);
  dusk::Transform& character = zombie.GetTransform();
  const float lifted = character.Position().y + 3;
  character.SetPosition(character.Position() + dusk::Vec3(0, 3, 0));
  Frames(1, 1.0f / 60);
  EXPECT_EQ(driver.GroundTime(), 0) << "no ground under it: nothing counts";
  EXPECT_LT(character.Position().y, lifted) << "it falls";
  EXPECT_TRUE(RunUntil([&] { return driver.GroundTime() > 0; }, 2)) << "landed, the time counts again";
  EXPECT_LT(character.Position().y, 0.3f);
  EXPECT_EQ(zombie.state, ActorState::Faint);
}

// A pistol round hands the standing rig to the physics, the limb it struck taking its push: the chest moves, the
// body stays up, and once it is back on its animated pose the animation carries it again within a second.
TEST_F(RagdollScene, APistolRoundMovesTheLimbItStrikesTheWalkerStaysUpAndIsCarriedAgain) {
  Actor& player = SpawnPlayer({kPistol});
  Actor& zombie = ToughWalker();
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  ASSERT_TRUE(rig.IsCarried());
  const dusk::RigidBody* chest = BodyNamed(zombie, "Chest");
  ASSERT_TRUE(chest);
  ShootChest(player, zombie, kPistolPush);
  Frames(1, 1.0f / 60);  // let go before the next physics step
  EXPECT_FALSE(rig.IsCarried()) << "struck, the rig is in the physics";
  EXPECT_TRUE(rig.IsStruck());
  float stretch = 0, took = 0, moved = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        took += 1.0f / 60;
        stretch = std::max(stretch, Stretch(zombie));
        if (!rig.IsCarried()) moved = std::max(moved, dusk::Length(Offsets(zombie).at(chest)));
        return rig.IsCarried();
      },
      1))
      << "it settles and is carried again";
  EXPECT_GT(took, 0.2f) << "not before the push has played out";
  EXPECT_GT(moved, 0.0005f) << "the chest took the push";
  EXPECT_LT(moved, 0.03f) << "a pistol round only nudges it";
  EXPECT_NE(zombie.state, ActorState::Faint) << "it stays up";
  EXPECT_LT(stretch, 0.02f) << "in one piece";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// A sniper round's push lets the struck walker's drives go for a moment: its chest thrown back, it leans past its
// balance and falls, lies, gets up and is carried again. Held by its drives it only bent 0.24 m from its pose.
TEST_F(RagdollScene, ASniperRoundKnocksTheWalkerDownAndItGetsUp) {
  Actor& player = SpawnPlayer({kPistol});
  Actor& zombie = ToughWalker();
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  ShootChest(player, zombie, kSniperPush);
  Strip fall;
  ASSERT_TRUE(Watching(
      zombie, fall, [&] { return zombie.state == ActorState::Faint; }, 1))
      << "knocked down";
  EXPECT_FALSE(rig.IsConnected());
  EXPECT_EQ(rig.SpringRate(), 1.0f) << "its drives whole again for when it stands";
  ASSERT_TRUE(Watching(
      zombie, fall, [&] { return zombie.state == ActorState::Walk; }, 12))
      << "it gets up";
  EXPECT_TRUE(rig.IsCarried());
  EXPECT_LT(fall.stretch, 0.1f) << "the fall does not pull it apart";
  EXPECT_GT(fall.lowest, -0.08f);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// A blow is an impulse: in the sniper's slow motion (the world at a hundredth of its pace, its physics steps with it)
// the round knocks the walker down as it does at the ordinary pace, as soon in game time. Read as a force over the
// running step, its push was a hundredth as strong and the walker stood.
class RagdollTimeScales : public RagdollScene, public ::testing::WithParamInterface<float> {};

INSTANTIATE_TEST_SUITE_P(SlowMotion, RagdollTimeScales, ::testing::Values(1.0f, 0.1f, 0.01f), [](const auto& info) {
  return "Scale" + std::to_string(static_cast<int>(std::lround(1 / info.param)));
});

TEST_P(RagdollTimeScales, ASniperRoundKnocksTheWalkerDownAsSoonInGameTime) {
  Actor& player = SpawnPlayer({kPistol});
  Actor& zombie = ToughWalker();
  dusk::World& world = dusk::World::Get();
  world.SetTimeScale(GetParam());
  world.SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime * GetParam());
  const float from = dusk::GameTime().time;
  ShootChest(player, zombie, kSniperPush);
  // Frames of 1/60 s as the player sees them, for at most a second of game time.
  while (zombie.state != ActorState::Faint && dusk::GameTime().time - from < 1) Frames(1, 1.0f / 60);
  const float took = dusk::GameTime().time - from;
  world.SetTimeScale(1);
  world.SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime);
  EXPECT_EQ(zombie.state, ActorState::Faint) << "knocked down";
  EXPECT_LT(took, 0.45f) << "as soon as at the ordinary pace (within 0.35 s)";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// The pellets of one shotgun shot on one walker are one blow of their sum: eight, each an eighth of the sniper
// round's push, knock it down as the round does. Taken one by one, the drives let go only for the moment of one
// pellet, an eighth of the round's, and it stood.
TEST_F(RagdollScene, AShotgunsPelletsOnOneWalkerAreOneBlowOfTheirSum) {
  Actor& player = SpawnPlayer({kPistol});
  Actor& zombie = ToughWalker();
  for (int i = 0; i < 8; ++i)
    ShootChest(player, zombie, kSniperPush / 8, dusk::Vec3(0.04f * (i % 3 - 1), 0.05f * (i % 2), 0));
  EXPECT_TRUE(RunUntil([&] { return zombie.state == ActorState::Faint; }, 1)) << "knocked down";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// Struck again and again, wherever the shots land, the rig holds together and stands; between bursts it is carried.
TEST_F(RagdollScene, ARigStruckManyTimesStaysWholeAndStands) {
  Actor& player = SpawnPlayer({kPistol});
  Actor& zombie = ToughWalker();
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  const dusk::HumanBone bones[] = {dusk::HumanBone::Chest, dusk::HumanBone::Head, dusk::HumanBone::LeftLowerArm,
                                   dusk::HumanBone::RightUpperLeg, dusk::HumanBone::Hips};
  float stretch = 0;
  for (int burst = 0; burst < 3; ++burst) {
    for (int i = 0; i < 20; ++i) {
      dusk::Transform* bone = MotorOf(zombie).GetBone(bones[i % std::size(bones)]);
      ASSERT_TRUE(bone);
      Hit shot;
      shot.Attacker = &player.Owner();
      shot.Target = &zombie.Owner();
      shot.Type = HitType::Pistol;
      shot.Normal = dusk::Normalize(dusk::Vec3(i % 2 ? 0.3f : -0.3f, 0.1f, -1));
      shot.Position = bone->Position() + shot.Normal * 0.1f;
      shot.Pow = kPistolPush;
      shot.Damage = 1;
      zombie.Owner().SendMessage("OnHit", shot);
      Frames(6, 1.0f / 60);  // ten shots a second
      stretch = std::max(stretch, Stretch(zombie));
    }
    EXPECT_NE(zombie.state, ActorState::Faint);
    EXPECT_TRUE(RunUntil(
        [&] {
          stretch = std::max(stretch, Stretch(zombie));
          return rig.IsCarried();
        },
        1.5f))
        << "carried again after burst " << burst;
  }
  EXPECT_LT(stretch, 0.02f) << "no limb pulled from its place";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// A struck rig that is kept from settling (in a crowd, its neighbours shove its limbs) is carried again a second
// after the blow while it stands, rather than staying in the physics until it dies. Carried off its pose, its limbs
// are laid back onto it over a moment, the hips on their bone at once: put there at once, the shoved arm jumped as
// far as it was off in one frame.
TEST_F(RagdollScene, AStruckRigKeptFromSettlingIsCarriedAgainWhileItStands) {
  Actor& player = SpawnPlayer({kPistol});
  Actor& zombie = ToughWalker();
  TvRagdoll& rig = *zombie.GetComponent<TvRagdoll>();
  dusk::RigidBody* arm = BodyNamed(zombie, "LeftLowerArm");
  ASSERT_TRUE(arm);
  ShootChest(player, zombie, kPistolPush);
  Frames(1, 1.0f / 60);
  ASSERT_FALSE(rig.IsCarried());
  float took = 0, shoved = 0, off = 0;
  auto before = Offsets(zombie);
  ASSERT_TRUE(RunUntil(
      [&] {
        if (rig.IsCarried()) return true;
        took += 1.0f / 60;
        arm->AddForce(dusk::Vec3(0, 0, 60));
        off = rig.LargestOffset();
        shoved = std::max(shoved, off);
        before = Offsets(zombie);
        return false;
      },
      1.5f))
      << "carried again";
  EXPECT_GT(shoved, 0.1f) << "the arm was held off its bone";
  EXPECT_GT(took, 0.95f) << "not before the second is up";
  EXPECT_NE(zombie.state, ActorState::Faint);
  dusk::Transform* hips = &rig.RagdollRigid()->GetTransform();
  EXPECT_LT(dusk::Distance(hips->Position(), rig.GetSkeletonTransform(hips)->Position()), 1e-4f)
      << "the hips where the animation has them";
  float jump = 0;
  for (const auto& [body, offset] : Offsets(zombie)) jump = std::max(jump, dusk::Distance(offset, before.at(body)));
  Strip after;
  Watching(
      zombie, after, [] { return false; }, 0.6f);
  EXPECT_GT(off, 0.1f) << "carried again off its pose";
  EXPECT_LT(std::max(jump, after.jitter), 0.03f) << "no bone jumps in a frame";
  EXPECT_TRUE(rig.IsCarried());
  EXPECT_LT(rig.LargestOffset(), 0.001f) << "back on its animated pose";
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// The ground's tilt is a world rotation: a foot on a slope lies along it whichever way the body faces, its sole
// the offset above the ground along the normal, and it is held fully once the ground is above the animated foot.
TEST_F(RagdollScene, AFootOnASlopeLiesAlongItWhicheverWayTheBodyFaces) {
  SpawnPlayer({1023});
  Actor& zombie = Risen(kWalker, {0, 0, 12});
  const ActorRagdollAndIK& driver = *zombie.GetComponent<ActorRagdollAndIK>();
  const dusk::Vec3 normal = dusk::AngleAxis(-20, dusk::kRight) * dusk::kUp;
  const dusk::Vec3 point(0.1f, 0.05f, 12), s(0, 0.01f, 0);
  struct Case {
    float footHeight;  ///< m of the animated foot less s
    float weight;
  };
  for (const float yaw : {0.0f, 90.0f, 200.0f}) {
    zombie.GetTransform().SetRotation(dusk::AngleAxis(yaw, dusk::kUp));
    const dusk::Vec3 forward = zombie.GetTransform().Forward();
    for (const Case& c : {Case{0.1f, 1}, Case{0.185f, 0.5f}, Case{0.3f, 0}}) {
      const dusk::IKGoal goal = driver.FootGoal(point, normal, dusk::Vec3(0.1f, c.footHeight, 12), s);
      EXPECT_GT(dusk::Dot(goal.rotation * dusk::kUp, normal), 0.9999f) << "facing " << yaw;
      EXPECT_GT(dusk::Dot(goal.rotation * dusk::kForward, forward), 0.93f) << "facing " << yaw;
      EXPECT_LT(dusk::Distance(goal.position, point - normal * driver._footOffset + s), 1e-5f);
      EXPECT_NEAR(goal.positionWeight, c.weight, 1e-4f) << "foot at " << c.footHeight;
    }
  }
}

}  // namespace
}  // namespace duskline::test
