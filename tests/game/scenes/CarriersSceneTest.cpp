// The carriers on the real templates: balloons and propeller rigs that lift an enemy, the chest bomb, and the
// helicopter body. Carried enemies are made as the spawner makes them: the carrier is bound before the actor's own
// set-up, so the actor runs its carried graphs.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "engine/animation/HumanBone.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/CarrierHandler.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/HelicopterController.h"
#include "game/battle/PropellerHandler.h"
#include "game/battle/SetRigidbodyVelocity.h"
#include "game/battle/ZombieBombHandler.h"
#include "game/characters/Hit.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/hud/CameraStates.h"
#include "game/weapons/BaseGun.h"

namespace duskline::test {
namespace {

class CarriersScene : public SceneFixture {
 protected:
  /// An enemy of record `actorId` carried by `type`, made as the spawner makes a special enemy.
  Actor& SpawnCarried(int actorId, dusk::Vec3 position, EnemyType type) {
    const ActorInfo* info = GameDataManager::FindActorInfo(actorId);
    EXPECT_TRUE(info) << actorId;
    const std::string prefabPath = std::string("Avatars/") + info->Prefab;
    auto prefab = dusk::Template::Load(prefabPath);
    EXPECT_TRUE(prefab) << prefabPath;
    dusk::SceneObject& body = prefab->Instantiate(position, dusk::Euler(0, 180, 0));
    Actor& actor = *body.GetComponent<Actor>();
    actor.GroupId = GameHelper::GroupEnemyId;
    actor.Info = info;
    EnemySpawner::AttachCarrier(actor, type, position, body.GetTransform().Rotation());
    actor.Init(info, nullptr);
    return actor;
  }
  Hit PlayerShot(Actor& player, float damage = 1) {
    Hit hit;
    hit.Attacker = player.Owner();
    hit.Damage = damage;
    return hit;
  }
};

TEST_F(CarriersScene, ABalloonLiftsItsEnemyAndShootingItKillsItAtOnceABossOnABalloonTwiceAsLarge) {
  Actor& player = SpawnPlayer({});
  for (int id : {201, 301}) {
    SCOPED_TRACE(id);
    Actor& enemy = SpawnCarried(id, dusk::Vec3(0, 0, 14), EnemyType::Fly);
    BalloonHandler* balloon = enemy.BalloonHandler.Get();
    ASSERT_TRUE(balloon);
    EXPECT_EQ(enemy.EnemyType, EnemyType::Fly);
    // It drops in from above and then flies, the actor hanging where the balloon is.
    EXPECT_FALSE(balloon->inited);
    ASSERT_TRUE(RunUntil([&] { return balloon->inited; }, 1));
    Seconds(0.5f);
    const dusk::Vec3 feet = enemy.GetTransform().Position();
    EXPECT_GT(feet.y, 2.5f);
    EXPECT_LT(dusk::Distance(feet, balloon->GetTransform().Position()), 0.01f);
    const float scale = enemy.Info->IsBoss ? 2.0f : 1.0f;
    EXPECT_NEAR(balloon->GetTransform().LossyScale().x, scale, 1e-4f);

    const dusk::Ref<BalloonHandler> ref(balloon);
    balloon->Owner().SendMessage("OnHit", PlayerShot(player));
    EXPECT_FALSE(enemy.IsAlive()) << "one shot on the balloon kills whatever its health";
    Frames(1, 1.0f / 60);
    EXPECT_FALSE(ref) << "the balloon bursts";
  }
}

TEST_F(CarriersScene, ACarrierFitsTheHeadItsEnemyIsSetUpWithAndFollowsItsGrowthBothWays) {
  const float savedHeadScale = StaticDatas::DefaultHeadScaleFactor;
  StaticDatas::DefaultHeadScaleFactor = 1.5f;
  SpawnPlayer({});
  for (EnemyType type : {EnemyType::Fly, EnemyType::Propeller}) {
    SCOPED_TRACE(static_cast<int>(type));
    Actor& enemy = SpawnCarried(201, dusk::Vec3(0, 0, 14), type);
    CarrierHandler* carrier = type == EnemyType::Fly ? static_cast<CarrierHandler*>(enemy.BalloonHandler.Get())
                                                     : static_cast<CarrierHandler*>(enemy.PropellerHandler.Get());
    ASSERT_TRUE(carrier);
    ASSERT_TRUE(carrier->Avatar);
    const dusk::Transform* head = enemy.Motor()->GetBone(dusk::HumanBone::Head);
    ASSERT_TRUE(head);
    const auto fits = [&] { return std::fabs(carrier->Avatar->LocalScale().x - head->LocalScale().x) < 1e-4f; };
    EXPECT_GT(head->LocalScale().x, 1.0f);
    EXPECT_TRUE(fits()) << "the set-up's head scale reaches the carrier";
    enemy.OnEnterBeBigHead();
    EXPECT_TRUE(fits());
    enemy.OnExitBeBigHead();
    EXPECT_TRUE(fits()) << "and so does the shrink back";
  }
  StaticDatas::DefaultHeadScaleFactor = savedHeadScale;
}

TEST_F(CarriersScene, ABalloonWhoseEnemyDiesOtherwiseFloatsUpForASecondAndAPropellerRigGoesAtOnce) {
  SpawnPlayer({});
  Actor& hanging = SpawnCarried(201, dusk::Vec3(-3, 0, 14), EnemyType::Fly);
  Actor& flying = SpawnCarried(201, dusk::Vec3(3, 0, 14), EnemyType::Propeller);
  const dusk::Ref<BalloonHandler> balloon(hanging.BalloonHandler.Get());
  const dusk::Ref<PropellerHandler> rig(flying.PropellerHandler.Get());
  ASSERT_TRUE(balloon && rig);
  ASSERT_TRUE(RunUntil([&] { return balloon->inited && rig->inited; }, 1));
  Seconds(0.3f);
  EXPECT_GT(flying.GetTransform().Position().y, 2.5f);

  const float height = balloon->GetTransform().Position().y;
  MotorOf(hanging).ForceDead();
  MotorOf(flying).ForceDead();
  Frames(2, 1.0f / 60);
  EXPECT_FALSE(rig);
  ASSERT_TRUE(balloon);
  EXPECT_TRUE(balloon->Owner().GetComponentInChildren<dusk::Collider>()->IsTrigger());
  Seconds(0.5f);
  ASSERT_TRUE(balloon);
  EXPECT_GT(balloon->GetTransform().Position().y, height + 1.0f);
  Seconds(0.6f);
  EXPECT_FALSE(balloon);
}

TEST_F(CarriersScene, ACarriedBodyWithARagdollDriverHangsFromItsCarrierWithoutItsGroundCheck) {
  SpawnPlayer({});
  for (EnemyType type : {EnemyType::Fly, EnemyType::Propeller}) {
    SCOPED_TRACE(static_cast<int>(type));
    Actor& enemy = SpawnCarried(201, dusk::Vec3(0, 0, 14), type);
    ActorRagdollAndIK* driver = enemy.RagdollAndIK.Get();
    ASSERT_TRUE(driver);
    EXPECT_FALSE(driver->IsCheckGround);
    CarrierHandler* carrier = type == EnemyType::Fly ? static_cast<CarrierHandler*>(enemy.BalloonHandler.Get())
                                                     : static_cast<CarrierHandler*>(enemy.PropellerHandler.Get());
    ASSERT_TRUE(carrier);
    ASSERT_TRUE(RunUntil([&] { return carrier->inited; }, 1));
    Seconds(0.5f);
    EXPECT_GT(enemy.GetTransform().Position().y, 2.5f);
    MotorOf(enemy).ForceDead();
    Frames(2, 1.0f / 60);
  }
}

TEST_F(CarriersScene, ABombCarriersDeathBlastsItsNeighboursAsThePlayersBlastWithTheLevelGrowth) {
  SpawnPlayer({});
  UserData::AdditionalLevel = 25;
  Actor& bomber = SpawnCarried(201, dusk::Vec3(0, 0, 12), EnemyType::Bomb);
  ZombieBombHandler* bomb = bomber.Owner().GetComponentInChildren<ZombieBombHandler>();
  ASSERT_TRUE(bomb) << "the bomb rides on the carrier's chest";
  EXPECT_TRUE(bomb->GetTransform().IsChildOf(bomber.GetTransform()));
  // Two brutes, tough enough to live through it, so that the damage shows.
  Actor& left = SpawnEnemy(208, dusk::Vec3(-1.5f, 0, 12));
  Actor& right = SpawnEnemy(208, dusk::Vec3(1.5f, 0, 12));
  HealthOf(left).MaxHealth = HealthOf(left).Health = 10000;
  HealthOf(right).MaxHealth = HealthOf(right).Health = 10000;
  Frames(2, 1.0f / 60);

  const WeaponInfo* boom = GameDataManager::FindWeaponInfo(StaticDatas::BoomWeaponInfoId);
  ASSERT_TRUE(boom);
  // Level 25: ceil(26 / 20) x 26 x growth on top of the record's attack.
  const float expected = static_cast<float>(boom->Attack) + 2.0f * 26.0f * static_cast<float>(boom->LevelAttackGrow);
  EXPECT_FLOAT_EQ(ZombieBombHandler::BlastDamage(boom->Attack, boom->LevelAttackGrow, 25), expected);
  // Killed by a shot, the body stays a while: the bomb goes off on the next frame and is put away.
  MotorOf(bomber).Die(Hit{});
  Frames(2, 1.0f / 60);
  EXPECT_FALSE(bomb->Owner().ActiveSelf());
  EXPECT_NEAR(10000 - HealthOf(left).Health, expected, 1.0f);
  EXPECT_NEAR(10000 - HealthOf(right).Health, expected, 1.0f);

  // A forced death removes the body at once, the bomb with it: it still goes off, for the same damage.
  Actor& second = SpawnCarried(201, dusk::Vec3(0, 0, 12), EnemyType::Bomb);
  const float before = HealthOf(left).Health;
  Frames(1, 1.0f / 60);
  MotorOf(second).ForceDead();
  Frames(1, 1.0f / 60);
  EXPECT_NEAR(before - HealthOf(left).Health, expected, 1.0f);
  EXPECT_EQ(boom->Attack, GameDataManager::FindWeaponInfo(StaticDatas::BoomWeaponInfoId)->Attack);
  UserData::AdditionalLevel = 0;
}

TEST_F(CarriersScene, ACarriedBodyHoveringOverThePlayerNeitherFallsThroughItNorPushesItIntoTheStreet) {
  Actor& player = SpawnPlayer({});
  for (EnemyType type : {EnemyType::Fly, EnemyType::Propeller}) {
    SCOPED_TRACE(static_cast<int>(type));
    Actor& enemy = SpawnCarried(201, dusk::Vec3(0, 0, 1), type);
    CarrierHandler* carrier = type == EnemyType::Fly ? static_cast<CarrierHandler*>(enemy.BalloonHandler.Get())
                                                     : enemy.PropellerHandler.Get();
    ASSERT_TRUE(carrier);
    ASSERT_TRUE(RunUntil([&] { return carrier->inited; }, 1));
    // Held where the approach brings it, 3 m over the player's feet, long enough for an unchecked fall to build up.
    const dusk::RigidBody* body = enemy.GetComponent<dusk::RigidBody>();
    ASSERT_TRUE(body);
    float fastest = 0;
    for (int i = 0; i < 60 * 20; ++i) {
      carrier->GetTransform().SetPosition(player.GetTransform().Position() + dusk::Vec3(0.2f, 3.0f, 0));
      Frames(1, 1.0f / 60);
      fastest = std::max(fastest, dusk::Length(body->Velocity()));
    }
    EXPECT_LT(fastest, 1.0f) << "the carrier holds the body; it does not fall on its own";
    EXPECT_NEAR(player.GetTransform().Position().y, 0.0f, 0.05f) << "the player stays on the street";
    EXPECT_GT(enemy.GetTransform().Position().y, 2.9f);
    MotorOf(enemy).ForceDead();
    Frames(2, 1.0f / 60);
  }
}

// The carried bodies wear the active rig: its raised arms, held to the animation by springs of no limited force,
// pushed the carrier up and the carrier lifted the body after them (a propeller zombie climbed 1.2 km into the sky
// in a battle). Neither the rig nor the capsule touches the carrier.
TEST_F(CarriersScene, ACarriedRiggedBodyNeverTouchesItsCarrier) {
  SpawnPlayer({});
  for (const auto& [actorId, type] : {std::pair{223, EnemyType::Propeller}, std::pair{221, EnemyType::Fly}}) {
    SCOPED_TRACE(actorId);
    Actor& enemy = SpawnCarried(actorId, dusk::Vec3(1, 3, 14), type);
    ASSERT_TRUE(enemy.GetComponent<TvRagdoll>());
    CarrierHandler* carrier = type == EnemyType::Fly ? static_cast<CarrierHandler*>(enemy.BalloonHandler.Get())
                                                     : static_cast<CarrierHandler*>(enemy.PropellerHandler.Get());
    ASSERT_TRUE(carrier);
    Seconds(1);  // risen and on its springs
    std::vector<dusk::Collider*> carriers, body;
    carrier->Owner().GetComponentsInChildren(carriers, true);
    enemy.Owner().GetComponentsInChildren(body, true);
    ASSERT_FALSE(carriers.empty());
    ASSERT_GT(body.size(), 10u) << "the capsule and the rig's bodies";
    for (const dusk::Collider* a : carriers)
      for (const dusk::Collider* b : body)
        EXPECT_TRUE(dusk::PhysicsWorld::Get().IsIgnoring(*a, *b)) << a->Owner().Name() << " " << b->Owner().Name();
    MotorOf(enemy).ForceDead();
    Frames(2, 1.0f / 60);
  }
}

// A carried body's animator is the ground one with its walk replaced, its spawn state's hook included: the body
// reports its rise and its end, as every body does, and its rig goes from its rest to its animated pose when risen.
TEST_F(CarriersScene, ACarriedRiggedBodyRisesAsEveryBodyDoesAndIsCarriedOnItsPoseAfter) {
  SpawnPlayer({});
  for (const auto& [actorId, type] : {std::pair{223, EnemyType::Propeller}, std::pair{221, EnemyType::Fly}}) {
    SCOPED_TRACE(actorId);
    Actor& enemy = SpawnCarried(actorId, dusk::Vec3(1, 0, 14), type);
    const TvRagdoll* rig = enemy.GetComponent<TvRagdoll>();
    ASSERT_TRUE(rig);
    EXPECT_TRUE(RunUntil([&] { return MotorOf(enemy).IsSpawning(); }, 0.5f)) << "its rise went unreported";
    EXPECT_TRUE(RunUntil([&] { return !MotorOf(enemy).IsSpawning(); }, 6));
    EXPECT_TRUE(rig->IsCarried());
    MotorOf(enemy).ForceDead();
    Frames(2, 1.0f / 60);
  }
}

TEST_F(CarriersScene, ACarrierHaltsInFrontOfThePlayerWithinHisAimAndClawsHimFromThere) {
  Actor& player = SpawnPlayer({});
  // The aim rises at most to the edge of the first-person view, which turns with a share of it; the eye is that of
  // a player crouched behind a low cover.
  const CameraState view = CameraStates::GetDefault().Default;
  const float highestAim = std::min(view.MaxAngle.x, view.FOV / 2 / (1 - view.FollowVelocity.x));
  const dusk::Vec3 eye = player.GetTransform().Position() + dusk::Vec3(0, 1.2f, 0);
  for (EnemyType type : {EnemyType::Propeller, EnemyType::Fly}) {
    // Down the street, off to one side, from a ledge 3 m up (it comes in high above its height over the player), and
    // dropped in right over his head.
    for (const dusk::Vec3& from :
         {dusk::Vec3(1, 0, 16), dusk::Vec3(-7, 0, 10), dusk::Vec3(1, 3, 16), dusk::Vec3(0.3f, 0, 1.5f)}) {
      SCOPED_TRACE(testing::Message() << "carrier " << static_cast<int>(type) << " from " << from.x << ", " << from.y
                                      << ", " << from.z);
      Actor& enemy = SpawnCarried(201, from, type);
      const CarrierHandler* carrier = type == EnemyType::Fly
                                          ? static_cast<const CarrierHandler*>(enemy.BalloonHandler.Get())
                                          : static_cast<const CarrierHandler*>(enemy.PropellerHandler.Get());
      ASSERT_TRUE(carrier);
      const dusk::RigidBody* body = carrier->GetComponent<dusk::RigidBody>();
      ASSERT_TRUE(body);
      // The approach used to carry a rig on over the player's head and behind him. Halted right over his head (a
      // balloon) or 2 m out (a rig), the body hung above the highest aim: the balloon clawed him to death, and the
      // rig, just beyond its claw, hung there and the wave never ended.
      float furthestBack = 100, still = 0;
      bool flown = false;  // it hangs where it dropped in until its first change of course
      for (int i = 0; i < 60 * 40 && still < 1; ++i) {
        Frames(1, 1.0f / 60);
        furthestBack = std::min(furthestBack, enemy.GetTransform().Position().z - player.GetTransform().Position().z);
        const float speed = carrier->inited ? dusk::Length(body->Velocity()) : 0;
        const dusk::Vec3 way = enemy.GetTransform().Position() - from;
        flown = flown || std::hypot(way.x, way.z) > 1;
        still = flown && speed < 0.01f ? still + 1.0f / 60 : 0;
      }
      ASSERT_GE(still, 1.0f) << "it never came to a halt";
      EXPECT_TRUE(enemy.IsAlive());
      EXPECT_GT(furthestBack, 0.5f) << "it went behind the player";

      const dusk::Vec3 out = enemy.GetTransform().Position() - eye;
      for (const dusk::HumanBone bone : {dusk::HumanBone::Chest, dusk::HumanBone::Head}) {
        const dusk::Transform* part = enemy.Motor()->GetBone(bone);
        ASSERT_TRUE(part);
        const dusk::Vec3 d = part->Position() - eye;
        const float rise = std::atan2(d.y, std::hypot(d.x, d.z)) * 180 / 3.14159265f;
        EXPECT_LT(rise, highestAim) << "bone " << static_cast<int>(bone) << " hangs above every aim, "
                                    << std::hypot(out.x, out.z) << " m out from the player";
      }
      const float full = player.Health();
      EXPECT_TRUE(RunUntil([&] { return player.Health() < full; }, 3)) << "it halted beyond its own claw";
      MotorOf(enemy).ForceDead();
      Frames(2, 1.0f / 60);
    }
  }
}

TEST_F(CarriersScene, ACarrierFliesOverAWallAcrossItsWayToThePlayer) {
  Actor& player = SpawnPlayer({});
  // A wall 10 m high between the player and where the carriers come in, as a water tank stands on a roof.
  dusk::SceneObject& wall = dusk::World::Get().Create("Wall");
  wall.GetTransform().SetPosition(dusk::Vec3(1, 5, 9));
  wall.AddComponent<dusk::BoxCollider>()->SetSize(dusk::Vec3(8, 10, 0.5f));
  for (EnemyType type : {EnemyType::Propeller, EnemyType::Fly}) {
    SCOPED_TRACE(static_cast<int>(type));
    Actor& enemy = SpawnCarried(201, dusk::Vec3(1, 3, 14), type);
    // Both come in well past the wall, 9 m out, and halt 5 m from the player.
    float nearest = 100;
    for (int i = 0; i < 60 * 60 && nearest > 6.0f; ++i) {
      Frames(1, 1.0f / 60);
      const dusk::Vec3 d = enemy.GetTransform().Position() - player.GetTransform().Position();
      nearest = std::min(nearest, std::hypot(d.x, d.z));
    }
    const dusk::Vec3 end = enemy.GetTransform().Position();
    EXPECT_LT(nearest, 6.0f) << "it hung behind the wall at " << end.x << ", " << end.y << ", " << end.z;
    MotorOf(enemy).ForceDead();
    Frames(2, 1.0f / 60);
  }
}

TEST_F(CarriersScene, AHelicopterHoversWhereItsFadingLiftCarriesItsWeightAndTurnsTowardWhatItAims) {
  // A template without the body it flies costs the flight alone, with a log line.
  dusk::SceneObject& bare = w.Create("Wreck");
  bare.GetTransform().SetPosition({5, 3, 0});
  bare.AddComponent<HelicopterController>();
  EXPECT_TRUE(Logged("helicopter Wreck: no rigid body"));

  dusk::SceneObject& heli = w.Create("Helicopter");
  heli.GetTransform().SetPosition({0, 3, 0});
  auto* body = heli.AddComponent<dusk::RigidBody>();
  body->SetMass(200);
  body->SetDrag(0.5f);
  body->SetAngularDrag(2);
  heli.AddComponent<dusk::SphereCollider>()->SetRadius(1);
  HelicopterController& controller = *heli.AddComponent<HelicopterController>();
  ASSERT_TRUE(controller.HelicopterModel);
  EXPECT_FLOAT_EQ(controller.EngineForce(), 11.5f);

  const float g = -dusk::PhysicsWorld::Get().Gravity().y;
  const float hover = controller.EffectiveHeight * (1 - g / controller.EngineForce());
  // It climbs, slows and stays: settled within a metre of that height (the solver's damping holds it a little low).
  EXPECT_TRUE(RunUntil([&] { return heli.GetTransform().Position().y > hover - 1.0f; }, 60));
  Seconds(20);
  EXPECT_LT(std::fabs(body->Velocity().y), 0.05f);
  EXPECT_NEAR(heli.GetTransform().Position().y, hover, 1.0f);
  EXPECT_NEAR(controller.DistanceToGround(), heli.GetTransform().Position().y, 0.01f)
      << "the ground ray measures down to the street";
  EXPECT_FALSE(controller.IsOnGround);

  // A target to its right: it yaws round to face it.
  const dusk::Vec3 target = heli.GetTransform().Position() + dusk::Vec3(30, 0, 0);
  for (int i = 0; i < 60 * 6; ++i) {
    controller.AimTarget(target, 15, 20);
    Frames(1, 1.0f / 60);
  }
  dusk::Vec3 forward = heli.GetTransform().Forward();
  forward.y = 0;
  EXPECT_GT(dusk::Normalize(forward).x, 0.9f);
  controller.AimStop();
  EXPECT_EQ(controller.hMove.x, 0);
}

TEST_F(CarriersScene, TheGunshipFromItsTemplateLiftsOffSettlesAtItsHoverHeightAndItsBurstsHurtThePlayer) {
  Actor& player = SpawnPlayer({});
  const float full = player.Health();
  Actor& heli = SpawnEnemy(401, {6, 0, -30});
  HelicopterController* controller = heli.GetComponent<HelicopterController>();
  ASSERT_TRUE(controller);
  ASSERT_TRUE(controller->HelicopterModel) << "the body's rigid body carries the forces";
  ASSERT_TRUE(controller->Actor());
  // Its own lift against its weight: clear of the street's roofs within seconds, not crawling up for half a minute
  // as when the body's motor stopped it every frame.
  float climbedAt = -1;
  for (int i = 0; i < 8 * 60 && climbedAt < 0; ++i) {
    Frames(1, 1.0f / 60);
    if (heli.GetTransform().Position().y > 6) climbedAt = static_cast<float>(i) / 60;
  }
  EXPECT_GT(controller->EngineForce(), 11.5f) << "its graph took flight";
  EXPECT_TRUE(MotorOf(heli).IsGunReady()) << "its chin gun is in hand";
  EXPECT_GE(climbedAt, 0) << "still under 6 m after 8 s";
  // Then it stays where its fading lift carries its weight (the solver's damping holds it a little low).
  Seconds(20);
  const float g = -dusk::PhysicsWorld::Get().Gravity().y;
  const float hover = controller->EffectiveHeight * (1 - g / controller->EngineForce());
  EXPECT_NEAR(heli.GetTransform().Position().y, hover, 2.5f);
  EXPECT_LT(std::fabs(controller->HelicopterModel->Velocity().y), 0.5f);
  // Its chin gun fires from the muzzle its template names: its sweeping bursts hit the player below in time.
  EXPECT_TRUE(RunUntil([&] { return player.Health() < full; }, 60));
  EXPECT_TRUE(heli.IsAlive());
}

}  // namespace
}  // namespace duskline::test
