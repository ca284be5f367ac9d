// Shots: the fire clock, pellets and magazine, spread, what a ray may strike, explosive shots, secondary bullets,
// the sniper slow motion, and shots whose owner is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "WeaponsFixture.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropAreas.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/data/StaticDatas.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunAlerts.h"
#include "game/weapons/ProjectileScript.h"

namespace duskline::test {
namespace {

/// Opens the spread rule for measurement.
class SpreadGun : public Gun {
 public:
  using BaseGun::calculateRaycastDirection;
  static void Describe(dusk::Schema<SpreadGun>& s) { s.Inherit<Gun>(); }
};

/// Counts the copies made of the template it sits on.
class SpawnCounter : public dusk::Component {
 public:
  static inline int created = 0;
  static void Describe(dusk::Schema<SpawnCounter>&) {}

 protected:
  void OnCreated() override { ++created; }
};

class GunFiring : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    shooter = &Make("shooter", {0, 0, -1});
    actor = shooter->AddComponent<Actor>();
    actor->GroupId = GameHelper::GroupPlayerId;
    actor->Side = 1;
    motor = shooter->AddComponent<CharacterMotor>();
  }

  /// A ray gun of the shooter aiming along +z from the origin, with no spread.
  Gun& MakeGun(int weaponId = 1023) {
    dusk::SceneObject& o = Make("gun");
    probe = o.AddComponent<GunListenerProbe>();
    Gun* gun = o.AddComponent<Gun>();
    gun->WeaponId = weaponId;
    gun->Init(motor);
    gun->Error = 0;
    gun->Rate = 7;
    return *gun;
  }
  /// A wide solid wall at z that records what reaches it.
  HitProbe& Wall(float z, float halfWidth = 20) {
    dusk::SceneObject& o = Make("wall", {0, 0, z});
    auto* box = o.AddComponent<dusk::BoxCollider>();
    box->SetSize({2 * halfWidth, 10, 0.2f});
    return *o.AddComponent<HitProbe>();
  }
  /// One frame with a shot request: the gun runs its frame step itself when a battle world exists, else as the
  /// motor would, after the frame.
  void Frame(Gun& gun, float seconds = 0.02f, bool request = true) {
    if (request) gun.TryFireNow();
    world.Step(seconds);
    gun.UpdateManually();
  }

  dusk::SceneObject* shooter = nullptr;
  Actor* actor = nullptr;
  CharacterMotor* motor = nullptr;
  GunListenerProbe* probe = nullptr;
};

TEST_F(GunFiring, RateGivesSevenShotsInASecondWithoutBacklog) {
  Gun& gun = MakeGun();
  gun.MagazineSize = gun.LoadedBullets = 100;
  for (int i = 0; i < 50; ++i) Frame(gun);
  EXPECT_EQ(probe->fire, 7);

  // Frames as long as the clamp allows (0.05 s) at 30 shots a second: two shots in some frames, 1/30 s apart.
  probe->delays.clear();
  gun.Rate = 30;
  for (int i = 0; i < 10; ++i) Frame(gun, 0.05f);
  EXPECT_NEAR(static_cast<float>(probe->delays.size()), 15, 1);
  EXPECT_TRUE(
      std::any_of(probe->delays.begin(), probe->delays.end(), [](float d) { return std::abs(d - 1.0f / 30) < 1e-4f; }));
  for (float d : probe->delays) EXPECT_LT(d, 0.05f);

  // A long pause carries no backlog: the next request fires once.
  for (int i = 0; i < 10; ++i) Frame(gun, 0.05f, false);
  const int before = probe->fire;
  Frame(gun, 0.02f);
  EXPECT_EQ(probe->fire, before + 1);
}

TEST_F(GunFiring, PelletsAndTheMagazine) {
  struct Case {
    const char* name;
    int pellets;
    bool single;
    int loaded;
    int expectHits;
    int expectLeft;
  };
  const Case cases[] = {
      {"shotgun, one bullet per shot", 6, true, 5, 6, 4},
      {"shotgun, last bullet still fires every pellet", 6, true, 1, 6, 0},
      {"rifle, one bullet per pellet, stops when empty", 3, false, 2, 2, 0},
  };
  for (const Case& c : cases) {
    HitProbe& wall = Wall(10);
    Gun& gun = MakeGun();
    gun.BulletsPerShot = c.pellets;
    gun.ConsumeSingleBulletPerShot = c.single;
    gun.LoadedBullets = c.loaded;
    Frame(gun);
    EXPECT_EQ(static_cast<int>(wall.hits.size()), c.expectHits) << c.name;
    EXPECT_EQ(gun.LoadedBullets, c.expectLeft) << c.name;
    dusk::Destroy(wall.Owner());
    dusk::Destroy(gun.Owner());
    Frames(1);
  }
}

TEST_F(GunFiring, ScatteredPelletsFanAboutWorldUp) {
  HitProbe& wall = Wall(10, 50);
  Gun& gun = MakeGun();
  gun.BulletsPerShot = 6;
  gun.Scattering = true;
  gun.ScatteringAngle = 30;
  Frame(gun);
  ASSERT_EQ(wall.hits.size(), 6u);
  const float expected[] = {-10, -5, 0, 5, 10, 15};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(dusk::Yaw(wall.hits[i].Position), expected[i], 0.05f) << i;
}

TEST_F(GunFiring, SpreadStaysWithinTheErrorCone) {
  dusk::SceneObject& o = Make("gun");
  SpreadGun& gun = *o.AddComponent<SpreadGun>();
  gun.Error = 10;
  float widest = 0;
  for (int i = 0; i < 2000; ++i) {
    const dusk::Vec3 d = gun.calculateRaycastDirection({0, 0, 10}, {0, 0, 0});
    widest = std::max(widest, dusk::AcosDeg(dusk::Dot(d, dusk::kForward)));
  }
  // Each of the two angles stays within half the error; together at most that times the square root of 2.
  EXPECT_LE(widest, 5 * std::sqrt(2.0f) + 1e-3f);
  EXPECT_GT(widest, 2);
  gun.Error = 0;
  EXPECT_NEAR(
      dusk::Distance(gun.calculateRaycastDirection({0, 10, 10}, {0, 0, 0}), dusk::Normalize(dusk::Vec3(0, 1, 1))), 0,
      1e-5f);
}

TEST_F(GunFiring, WhatARayMayStrike) {
  // An actor of the condition side holds the shot: no bullet used, the empty-fire path instead.
  dusk::SceneObject& hostage = Make("hostage", {0, 0, 5});
  hostage.AddComponent<dusk::BoxCollider>();
  hostage.AddComponent<CharacterHealth>();
  hostage.AddComponent<Actor>()->Side = 4;
  auto& hostageProbe = *hostage.AddComponent<HitProbe>();
  Gun& gun = MakeGun();
  const int loaded = gun.LoadedBullets;
  gun.SetFireCondition(4);
  Frame(gun);
  EXPECT_TRUE(hostageProbe.hits.empty());
  EXPECT_EQ(gun.LoadedBullets, loaded);
  EXPECT_EQ(probe->emptyFire, 1);
  gun.CancelFireCondition();
  dusk::Destroy(hostage);
  Frames(1);

  // A trigger shield facing away from the shooter lets the shot through; one facing it stops the shot.
  HitProbe& wall = Wall(10);
  dusk::SceneObject& shield = Make("shield", {0, 0, 5});
  shield.SetLayer(Layers::ShieldLayer);
  auto* box = shield.AddComponent<dusk::BoxCollider>();
  box->SetTrigger(true);
  shield.AddComponent<BulletShield>();
  auto& shieldProbe = *shield.AddComponent<HitProbe>();
  shield.GetTransform().SetForward(dusk::kForward);  // away from the shooter
  for (int i = 0; i < 8; ++i) Frame(gun);            // at least one shot at 7 a second
  EXPECT_FALSE(wall.hits.empty());
  EXPECT_TRUE(shieldProbe.hits.empty());
  shield.GetTransform().SetForward(-dusk::kForward);
  wall.hits.clear();
  for (int i = 0; i < 8; ++i) Frame(gun);
  EXPECT_TRUE(wall.hits.empty());
  EXPECT_FALSE(shieldProbe.hits.empty());
  dusk::Destroy(shield);
  Frames(1);

  // A character of the shooter's own group takes no hit, yet the bullet is used.
  dusk::SceneObject& ally = Make("ally", {0, 0, 3});
  dusk::SceneObject& allyPart = Make("allyPart", {0, 0, 3}, &ally.GetTransform());
  allyPart.SetLayer(Layers::CharacterLayer);
  allyPart.AddComponent<dusk::BoxCollider>();
  Actor& allyActor = *ally.AddComponent<Actor>();
  allyActor.GroupId = GameHelper::GroupPlayerId;
  allyPart.AddComponent<BodyPart>()->Owner = &allyActor;
  auto& allyProbe = *allyPart.AddComponent<HitProbe>();
  const int before = gun.LoadedBullets;
  for (int i = 0; i < 8; ++i) Frame(gun);
  EXPECT_TRUE(allyProbe.hits.empty());
  EXPECT_LT(gun.LoadedBullets, before);
  dusk::Destroy(ally);
  Frames(1);

  // A body whose health takes no hits on its own solid collider lets the shot through to what stands behind.
  dusk::SceneObject& ghost = Make("ghost", {0, 0, 4});
  ghost.AddComponent<dusk::BoxCollider>();
  ghost.AddComponent<CharacterHealth>()->IsRegisteringHits = false;
  auto& ghostProbe = *ghost.AddComponent<HitProbe>();
  wall.hits.clear();
  for (int i = 0; i < 8; ++i) Frame(gun);
  EXPECT_TRUE(ghostProbe.hits.empty());
  EXPECT_FALSE(wall.hits.empty());
}

TEST_F(GunFiring, CheckHitFriendAsksWhetherTheFirstTargetIsOfTheShootersSide) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, int>> bodies;  // z and side of each body on the ray (the shooter's side is 1)
    bool isFriend;
  };
  const Case cases[] = {
      {"nothing in the line", {}, false},
      {"a body of the shooter's side", {{4, 1}}, true},
      {"a body of another side", {{4, 2}}, false},
      {"a foe in front of a friend", {{3, 2}, {6, 1}}, false},
      {"a friend in front of a foe", {{3, 1}, {6, 2}}, true},
  };
  Gun& gun = MakeGun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<dusk::SceneObject*> made;
    for (const auto& [z, side] : c.bodies) {
      dusk::SceneObject& body = Make("body", {0, 0, z});
      body.AddComponent<dusk::BoxCollider>();
      body.AddComponent<CharacterHealth>();
      body.AddComponent<Actor>()->Side = side;
      made.push_back(&body);
    }
    Frames(1);
    EXPECT_EQ(gun.CheckHitFriend(), c.isFriend);
    for (dusk::SceneObject* body : made) dusk::Destroy(*body);
    Frames(1);
  }
}

TEST_F(GunFiring, ExplosiveGunBlastsAtItsMuzzle) {
  dusk::SceneObject& zombie = Make("zombie", {0, 0, 1});
  Actor& zombieActor = *zombie.AddComponent<Actor>();
  zombieActor.GroupId = GameHelper::GroupEnemyId;
  dusk::SceneObject& part = Make("part", {0, 0, 1}, &zombie.GetTransform());
  part.SetLayer(Layers::CharacterLayer);
  part.AddComponent<dusk::BoxCollider>();
  part.AddComponent<BodyPart>()->Owner = &zombieActor;
  auto& partProbe = *part.AddComponent<HitProbe>();
  HitProbe& wall = Wall(10);

  Gun& gun = MakeGun(1014);  // an explosive charge with a blast radius
  gun.Type = WeaponType::Explosive;
  Frame(gun);
  ASSERT_EQ(partProbe.hits.size(), 1u);
  EXPECT_EQ(partProbe.hits[0].Type, HitType::Explosion);
  EXPECT_TRUE(wall.hits.empty());  // no single-target hit
}

TEST_F(GunFiring, SecondaryBulletsKeepTheirCooldown) {
  dusk::SceneObject& rocket = world.CreatePrototype("rocket");
  rocket.AddComponent<SpawnCounter>();
  SpawnCounter::created = 0;
  Gun& gun = MakeGun();
  gun.MagazineSize = gun.LoadedBullets = 1000;
  gun.SecondaryBullet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("rocket", rocket), "rocket");
  gun.SecondaryBulletRate = 1;
  gun.SecondaryBulletCD = 3;
  std::vector<float> times;
  for (int i = 0; i < 500; ++i) {  // 10 s
    Frame(gun);
    if (static_cast<size_t>(SpawnCounter::created) > times.size()) times.push_back(GameHelper::GameTime());
  }
  ASSERT_GE(times.size(), 3u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 3 - 1e-3f);
}

TEST_F(GunFiring, TheSecondaryBulletCarriesThePlayersBonusLikeThePrimaryShot) {
  GameWorld& gameWorld = *Make("battle").AddComponent<GameWorld>();
  gameWorld.CurrentPlayer = actor;
  gameWorld.BuffProperty.FirstBullet = true;
  HitProbe& wall = Wall(10);
  dusk::SceneObject& rocket = world.CreatePrototype("rocket");
  Gun& gun = MakeGun();
  ASSERT_TRUE(gun.IsFullyLoaded());
  gun.SecondaryBullet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("rocket", rocket), "rocket");
  gun.SecondaryBulletRate = 1;
  gun.SecondaryBulletCD = 0;
  Frame(gun);
  ASSERT_EQ(wall.hits.size(), 2u) << "the primary shot and the secondary bullet";
  for (const Hit& hit : wall.hits) EXPECT_FLOAT_EQ(hit.AdditionFactor, StaticDatas::FirstBulletDamageFactor);
}

TEST_F(GunFiring, ProjectilePatternByLevelOrOnePlainProjectile) {
  // The shotgun row fires its level's bullet count in a pattern; without a pattern for that count, one projectile.
  dusk::SceneObject& pellet = world.CreatePrototype("pellet");
  pellet.AddComponent<SpawnCounter>();
  const auto& levels = GameDataManager::WeaponLevelInfos[1011];
  int index = 0;
  while (index + 1 < static_cast<int>(levels.size()) && levels[static_cast<size_t>(index)].BulletCount < 3) ++index;
  UserData::WeaponLevelDic[1011] = index;
  const int count = levels[static_cast<size_t>(index)].BulletCount;
  ASSERT_GE(count, 3);

  for (bool withPattern : {true, false}) {
    if (!withPattern) GameDataManager::WeaponInfoDic[1011]->BulletSpawnInfos.clear();
    SpawnCounter::created = 0;
    Gun& gun = MakeGun(1011);
    gun.Bullet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("pellet", pellet), "pellet");
    Frame(gun);
    EXPECT_EQ(SpawnCounter::created, withPattern ? count : 1);
    dusk::Destroy(gun.Owner());
    Frames(1);
  }
}

TEST_F(GunFiring, AnAttractingRoundPullsForItsShooter) {
  dusk::SceneObject& round = world.CreatePrototype("attractor");
  round.AddComponent<PropAdsorption>();
  Gun& gun = MakeGun();
  gun.Bullet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("attractor", round), "attractor");
  Frame(gun);
  dusk::SceneObject* fired = world.Find("attractor");
  ASSERT_NE(fired, nullptr);
  const PropAdsorption* pull = fired->GetComponent<PropAdsorption>();
  ASSERT_NE(pull, nullptr);
  EXPECT_TRUE(pull->initOver);
  EXPECT_EQ(pull->owner.Get(), actor);
}

TEST_F(GunFiring, SniperSlowMotionRampsAndEndsWithItsBullet) {
  dusk::SceneObject& battle = Make("battle");
  GameWorld& gameWorld = *battle.AddComponent<GameWorld>();
  gameWorld.IsSniperMode = true;
  dusk::SceneObject& bulletTemplate = world.CreatePrototype("sniperBullet");
  Gun& gun = MakeGun(1024);
  gun.Type = WeaponType::Sniper;
  gun.Bullet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("sniperBullet", bulletTemplate), "b");
  Frame(gun);
  const dusk::Time& time = world.GetTime();
  EXPECT_EQ(time.timeScale, 0);
  EXPECT_GT(time.fixedDeltaTime, 0);

  for (int i = 0; i < 100; ++i) Frame(gun, 0.02f, false);  // 2 s of real time
  EXPECT_NEAR(time.timeScale, 0.01f, 0.001f);
  EXPECT_NEAR(time.fixedDeltaTime, StaticDatas::DefualtFixedDeltaTime * time.timeScale, 1e-6f);
  for (int i = 0; i < 50; ++i) Frame(gun, 0.02f, false);  // 3 s
  EXPECT_NEAR(time.timeScale, 0.2f, 0.01f);

  // A round piercing a target past the ramp slows the world to a crawl; it climbs back to the ramp's end within a
  // second of real time rather than crawling for the rest of the flight.
  for (int i = 0; i < 5; ++i) Frame(gun, 0.02f, false);
  world.SetTimeScale(0.01f);
  for (int i = 0; i < 10; ++i) Frame(gun, 0.02f, false);
  EXPECT_GT(time.timeScale, 0.01f);
  EXPECT_LT(time.timeScale, 0.2f);
  for (int i = 0; i < 50; ++i) Frame(gun, 0.02f, false);
  EXPECT_FLOAT_EQ(time.timeScale, 0.2f);

  dusk::Destroy(*world.Find("sniperBullet"));
  Frames(2);
  EXPECT_EQ(time.timeScale, 1);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime, StaticDatas::DefualtFixedDeltaTime);
}

TEST_F(GunFiring, SniperSlowMotionEndsWhenItsRoundIsSpentThoughItsTrailLingers) {
  Make("battle").AddComponent<GameWorld>()->IsSniperMode = true;
  dusk::SceneObject& roundTemplate = world.CreatePrototype("sniperRound");
  roundTemplate.AddComponent<dusk::RigidBody>()->SetUseGravity(false);
  roundTemplate.AddComponent<ProjectileScript>();
  dusk::SceneObject& effect = world.Create("effect", &roundTemplate.GetTransform());
  world.Create("bullet", &effect.GetTransform());
  Gun& gun = MakeGun(1024);
  gun.Type = WeaponType::Sniper;
  gun.Bullet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("sniperRound", roundTemplate), "r");
  Frame(gun);
  ASSERT_EQ(world.GetTime().timeScale, 0);
  for (int i = 0; i < 10; ++i) Frame(gun, 0.02f, false);
  dusk::SceneObject* round = world.Find("sniperRound");
  ASSERT_NE(round, nullptr);
  round->GetComponent<ProjectileScript>()->DoDestroy();
  for (int i = 0; i < 10; ++i) Frame(gun, 0.02f, false);
  // The spent round still fades out in the world, and the world runs at full speed again.
  EXPECT_NE(world.Find("sniperRound"), nullptr);
  EXPECT_EQ(world.GetTime().timeScale, 1);
  EXPECT_FLOAT_EQ(world.GetTime().fixedDeltaTime, StaticDatas::DefualtFixedDeltaTime);
}

TEST_F(GunFiring, UnloadingEndsTheSlowMotion) {
  dusk::SceneObject& battle = Make("battle");
  battle.AddComponent<GameWorld>()->IsSniperMode = true;
  dusk::SceneObject& bulletTemplate = world.CreatePrototype("sniperBullet");
  Gun& gun = MakeGun(1024);
  gun.Type = WeaponType::Sniper;
  gun.Bullet = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("sniperBullet", bulletTemplate), "b");
  Frame(gun);
  ASSERT_EQ(world.GetTime().timeScale, 0);
  gun.OnUnload();
  EXPECT_EQ(world.GetTime().timeScale, 1);
}

TEST_F(GunFiring, AShotSoundsAnAlertNamingTheShooterAndASilentRangeSoundsNone) {
  dusk::SceneObject& o = Make("loud");
  o.AddComponent<GunAlerts>()->Fire = 30;  // before the gun, which collects its listeners when made
  Gun& gun = *o.AddComponent<Gun>();
  gun.WeaponId = 1023;
  gun.Init(motor);
  gun.Error = 0;
  gun.MagazineSize = gun.LoadedBullets = 1;
  AlertProbe& ear = *Make("ear", {0, 0, -20}).AddComponent<AlertProbe>();
  for (int i = 0; i < 20; ++i) Frame(gun);  // one shot, then empty clicks and a reload, whose ranges are 0
  ASSERT_EQ(ear.heard.size(), 1u);
  EXPECT_FLOAT_EQ(ear.heard[0].Range, 30);
  EXPECT_TRUE(ear.heard[0].IsHostile);
  EXPECT_TRUE(ear.heard[0].IsDirect);
  EXPECT_EQ(ear.heard[0].Actor.Get(), actor);
}

TEST_F(GunFiring, AGunWhoseOwnerIsGoneDoesNothing) {
  HitProbe& wall = Wall(10);
  Gun& gun = MakeGun();
  Frame(gun);
  ASSERT_EQ(wall.hits.size(), 1u);
  dusk::Destroy(*shooter);
  for (int i = 0; i < 20; ++i) Frame(gun);
  EXPECT_FALSE(gun.Motor);
  EXPECT_EQ(wall.hits.size(), 1u);
  gun.RefreshData();
  EXPECT_TRUE(gun.LoadMagazine() || gun.IsFullyLoaded());
}

}  // namespace
}  // namespace duskline::test
