/*
 * Fires projectiles at walls, bodies and grenades and checks where they stop, what they hand over
 * and when their objects go. The simple Projectile delivers its hit to a fixed target after a set
 * distance. ProjectileScript is given its weapon record and side first, then Init starts it; from
 * there it is pushed by its rigid body and tests the path of each step ahead. A spent round with a
 * bullet part lingers while its trail fades, and one without is removed, so tests watch either
 * IsDespawned or a Ref that turns false. Those that need the battle manager set the global Current
 * to a local one and clear it before they return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/Hit.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/StaticDatas.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/IHitable.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/ProjectileScript.h"
#include "game/weapons/WeaponsFixture.h"

namespace duskline {
namespace {

using dusk::Vec3;

/// Keeps the hits a projectile hands it, as a balloon carrying an enemy would.
class HitableProbe final : public dusk::Component, public IHitable {
 public:
  std::vector<Hit> hits;
  static void Describe(dusk::Schema<HitableProbe>&) {}
  void OnHit(const Hit& hit) override { hits.push_back(hit); }
};

// Builds the common pieces of a range along +Z. Rounds from Fire belong to the enemy group, so an
// enemy-group body counts as their own side and a player-group one as a foe.
class ProjectileTest : public test::CoreFixture {
 protected:
  // Projectiles point to this record instead of owning one, so a test sets its flags before the
  // projectile's Init.
  WeaponInfo record;

  dusk::SceneObject& Wall(Vec3 position) {
    dusk::SceneObject& wall = w.Create("wall");
    wall.GetTransform().SetPosition(position);
    // Half a metre thick and centred on its position, so the face a round meets lies 0.25 m
    // nearer: a wall at 10 is struck at 9.75.
    wall.AddComponent<dusk::BoxCollider>()->SetSize({4, 4, 0.5f});
    return wall;
  }
  /// A 1 kg bullet at the origin flying along +Z; with `visual` it has a bullet part that fades.
  ProjectileScript& Fire(bool visual = false) {
    dusk::SceneObject& o = w.Create("projectile");
    auto* body = o.AddComponent<dusk::RigidBody>();
    body->SetMass(1);
    body->SetUseGravity(false);
    o.AddComponent<dusk::SphereCollider>()->SetRadius(0.05f);
    if (visual) {
      // The names matter: the bullet part is looked up as "effect/bullet".
      dusk::SceneObject& effect = w.Create("effect", &o.GetTransform());
      w.Create("bullet", &effect.GetTransform());
    }
    auto* p = o.AddComponent<ProjectileScript>();
    p->WeaponInfo = &record;
    p->GroupId = GameHelper::GroupEnemyId;
    // Comes last, as it uses the record and group set above and may already push the round, or end
    // it, before returning.
    p->Init(Hit{});
    return *p;
  }
};

TEST_F(ProjectileTest, AStraightProjectileHandsItsHitOverOnceAfterItsDistanceThenGoes) {
  dusk::SceneObject& target = w.Create("target");
  auto* counter = target.AddComponent<test::HitProbe>();
  dusk::SceneObject& o = w.Create("projectile");
  auto* p = o.AddComponent<Projectile>();
  p->Speed = 10;
  p->Distance = 1;
  p->Direction = {0, 0, 1};
  p->Target = &target;
  p->Hit.Damage = 7;
  dusk::Ref<dusk::SceneObject> handle(o);
  // 10 m/s × 0.02 s is 0.2 m a frame: four frames stay short of the 1 m distance, and six reach
  // 1.2 m, past it.
  Frames(4);  // 0.8 m
  EXPECT_EQ(counter->hits.size(), 0u);
  Frames(2);
  ASSERT_EQ(counter->hits.size(), 1u);
  EXPECT_EQ(counter->hits.back().Damage, 7);
  EXPECT_NEAR(o.GetTransform().Position().z, 1.2f, 1e-4f);
  Frames(20);  // 0.4 s more: still there, and no second hit
  EXPECT_TRUE(handle);
  EXPECT_EQ(counter->hits.size(), 1u);
  // With the 20 frames above this makes 0.6 s since the hit was seen, so the object goes somewhere
  // between 0.4 s and 0.6 s after it.
  Frames(10);
  EXPECT_FALSE(handle);
}

TEST_F(ProjectileTest, APushGivesTheSpeedAtOnceAndAWallEndsTheFlight) {
  dusk::SceneObject& wall = Wall({0, 0, 10});
  (void)wall;
  ProjectileScript& p = Fire();
  dusk::Ref<dusk::SceneObject> handle(p.GetTransform().Owner());
  // 5000 × 0.02 s ÷ 1 kg.
  EXPECT_NEAR(p.GetComponent<dusk::RigidBody>()->Velocity().z, 100.0f, 1e-3f);
  // With its collider off the round cannot be stopped by a physics contact; the wall has to be
  // found by the round's own test of its path.
  EXPECT_FALSE(p.GetComponent<dusk::Collider>()->Enabled());
  EXPECT_EQ(p.GetTransform().Owner().Layer(), Layers::BulletLayer);
  // At 2 m a step the wall's face at 9.75 m is reached in the fifth step. The handle is checked
  // each time because the round is removed on impact and p must not be used after that.
  for (int i = 0; i < 10 && handle; ++i) Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(ProjectileTest, AWallWithinTheFirstStepEndsTheProjectileInItsStart) {
  Wall({0, 0, 1});
  ProjectileScript& p = Fire(true);
  dusk::Ref<dusk::SceneObject> handle(p.GetTransform().Owner());
  // No frame has run yet: at 2 m a step the face at 0.75 m lies within the first one, so Init
  // itself has to find it.
  EXPECT_TRUE(p.IsDespawned());
  // Moved to the wall; its bullet part is hidden and it lingers while its trail fades.
  EXPECT_NEAR(p.GetTransform().Position().z, 0.75f, 1e-2f);
  EXPECT_FALSE(p.GetTransform().Owner().FindChild("effect/bullet")->ActiveSelf());
  EXPECT_TRUE(p.GetComponent<dusk::RigidBody>()->IsKinematic());
  // One second, and the trail still keeps the object; the 55 frames below bring it to 2.1 s, by
  // which time it is gone.
  Frames(50);
  EXPECT_TRUE(handle);
  Frames(55);
  EXPECT_FALSE(handle);
}

TEST_F(ProjectileTest, AnInterpolatedRoundTestsTheWholeOfItsPathWhateverTheFrameRate) {
  // A 2 m step at 100 m/s and frames that fall between the steps, so that the transform shows the round up to a step
  // behind its body: a thin wall anywhere along the path still stops it.
  for (float frame : {0.013f, 0.03f, 0.047f}) {
    // The 0.37 m spacing does not divide the 2 m step, so the walls fall at many different points
    // within a step, near its ends as well as in its middle.
    for (float z = 3.1f; z < 12; z += 0.37f) {
      dusk::SceneObject& wall = Wall({0, 0, z});
      ProjectileScript& p = Fire(true);
      p.GetComponent<dusk::RigidBody>()->SetInterpolate(true);
      // Stepped by the odd frame length and not through Frames, which would keep frames and
      // physics steps in line. Even at 0.013 s, 60 frames cover 0.78 s, far more than the flight
      // to the last wall needs.
      for (int i = 0; i < 60 && !p.IsDespawned(); ++i) w.Step(frame);
      EXPECT_TRUE(p.IsDespawned()) << "frame " << frame << " s, wall at " << z << " m";
      // The wall and the lingering round are both removed, so that the next case meets only its
      // own.
      w.Destroy(wall);
      w.Destroy(p.GetTransform().Owner());
      Frames(1);
    }
  }
}

TEST_F(ProjectileTest, ARoundThatFliesOnThroughABodyTestsTheRestOfItsStep) {
  // Its own side's shield lets it through at 4.75 m, within the step from 4 to 6 m; the wall 0.8 m behind still
  // stops it there, not a step further on.
  dusk::SceneObject& shielder = w.Create("shielder");
  shielder.AddComponent<Actor>()->GroupId = GameHelper::GroupEnemyId;
  dusk::SceneObject& shield = Wall({0, 0, 5});
  shield.SetLayer(Layers::ResistantWallLayer);
  // Ties the shield to an actor of the enemy group, the group Fire gives its rounds; that is why
  // it lets this one through.
  shield.AddComponent<BodyPart>()->Owner = shielder.GetComponent<Actor>();
  Wall({0, 0, 5.8f});
  ProjectileScript& p = Fire(true);  // a spent round lingers while its trail fades
  for (int i = 0; i < 10 && !p.IsDespawned(); ++i) Frames(1);
  ASSERT_TRUE(p.IsDespawned());
  // The wall's face, 5.8 − 0.25. Had the rest of the step been skipped, the round would have gone
  // on to 6 m, beyond the wall's centre.
  EXPECT_NEAR(p.GetTransform().Position().z, 5.55f, 1e-2f);
}

TEST_F(ProjectileTest, ASniperRoundGetsItsFullSpeedInTheSlowMotionAndLandsWhereItWasAimedOnAMovingTarget) {
  w.Create("world").AddComponent<GameWorld>()->IsSniperMode = true;
  w.SetTimeScale(0.01f);
  // The step shrinks with the time scale so that a 0.02 s frame, 0.0002 s of game time, still
  // holds one physics step. At the usual step length only one frame in a hundred would have one.
  w.SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime * 0.01f);
  dusk::SceneObject& target = w.Create("target");
  target.GetTransform().SetPosition({0, 0, 20});
  auto* box = target.AddComponent<dusk::BoxCollider>();
  box->SetSize({0.5f, 2, 0.5f});
  ProjectileScript& p = Fire(true);  // a spent round lingers while its trail fades
  // The aimed point is on the near face of the box: 20 − 0.25.
  p.AimAt(*box, {0, 0, 19.75f});
  auto* body = p.GetComponent<dusk::RigidBody>();
  EXPECT_EQ(dusk::Length(body->Velocity()), 0);  // pushed on its first step, not at its start
  Frames(3);
  // 5000 × 0.02 s ÷ 1 kg, though the steps are a hundredth of that long.
  EXPECT_NEAR(dusk::Length(body->Velocity()), 100.0f, 0.01f);

  // Back at full speed, the target steps 1.5 m aside while the round flies: it still lands on the aimed point.
  w.SetTimeScale(1);
  w.SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime);
  // The round has covered only centimetres so far, since each slow step at 100 m/s is 0.02 m. The
  // box now spans x from 1.25 to 1.75, so a round kept on its first line at x = 0 would miss it.
  target.GetTransform().SetPosition({1.5f, 0, 20});
  for (int i = 0; i < 30 && !p.IsDespawned(); ++i) Frames(1);
  ASSERT_TRUE(p.IsDespawned());
  EXPECT_NEAR(p.GetTransform().Position().x, 1.5f, 0.1f);
  EXPECT_NEAR(p.GetTransform().Position().z, 19.75f, 0.1f);

  // A round aimed at nothing flies straight on.
  ProjectileScript& straight = Fire();
  // Sniper mode is still on, so the push comes with the first step and the velocity is read only
  // after some have run.
  for (int i = 0; i < 3; ++i) Frames(1);
  const Vec3 v = straight.GetComponent<dusk::RigidBody>()->Velocity();
  EXPECT_NEAR(v.z, 100.0f, 0.01f);
  EXPECT_NEAR(v.x, 0.0f, 1e-4f);
}

TEST_F(ProjectileTest, AnExplodingProjectileExplodesAndGoesOnceWhateverStrikesItAfterwards) {
  BattleManager battle;
  // Points to a local object, so it is set back to null at the end of the test, before battle goes
  // out of scope.
  BattleManager::Current = &battle;
  w.Create("world").AddComponent<GameWorld>();
  Frames(1);  // the world's first frame opens the pool
  dusk::SceneObject& prototype = w.CreatePrototype("FirePool");
  // The tag is what lets the test count the explosions in the world.
  prototype.SetTag("FirePool");
  record.ExplodeOnHit = true;
  Wall({0, 0, 10});
  dusk::SceneObject& o = w.Create("projectile");
  o.AddComponent<dusk::RigidBody>()->SetUseGravity(false);
  // A bullet part keeps the projectile while its trail fades, so that later strikes still find it.
  w.Create("bullet", &w.Create("effect", &o.GetTransform()).GetTransform());
  dusk::SceneObject& hull = w.Create("hull", &o.GetTransform());
  // Stands for a part of the projectile that can itself be shot: its OnHit acts on the projectile
  // above it.
  hull.AddComponent<DespawnParentBullet>();
  auto* p = o.AddComponent<ProjectileScript>();
  p->WeaponInfo = &record;
  p->ExplosionSummonPrefab =
      dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("FirePool", prototype), "FirePool");
  p->Init(Hit{});
  // Waits for IsHitted and not for removal, as the object must still exist for the late strikes
  // below.
  for (int i = 0; i < 10 && !p->IsHitted(); ++i) Frames(1);
  ASSERT_TRUE(p->IsHitted());
  EXPECT_TRUE(p->IsDespawned());
  EXPECT_EQ(w.FindAllWithTag("FirePool").size(), 1u);
  // A shot on its hull and its own lifetime both come too late.
  hull.GetComponent<DespawnParentBullet>()->OnHit();
  // Called directly, as the end of the lifetime would, together with DoDestroy. The first
  // explosion has to block both, which keeps the count at 1.
  p->DoExplosion();
  p->DoDestroy();
  EXPECT_EQ(w.FindAllWithTag("FirePool").size(), 1u);
  BattleManager::Current = nullptr;
}

TEST_F(ProjectileTest, WithoutALevelRecordHomingAndPiercingStayOff) {
  record.CanTraceOther = true;
  // The record asks for homing and piercing in full, so the zero counts below can only come from
  // the missing level data.
  record.FeatureMask = static_cast<int>(WeaponFeatureType::TrackAnother) | static_cast<int>(WeaponFeatureType::Through);
  dusk::SceneObject& zombie = w.Create("zombie");
  zombie.SetLayer(Layers::CharacterLayer);
  zombie.GetTransform().SetPosition({0, 0, 6});
  zombie.AddComponent<dusk::BoxCollider>()->SetSize(Vec3(1));
  zombie.AddComponent<dusk::RigidBody>()->SetKinematic(true);
  // The player's group, opposed to the group of Fire's rounds, so the body is a foe and takes the
  // hit.
  zombie.AddComponent<Actor>()->GroupId = GameHelper::GroupPlayerId;
  auto* counter = zombie.AddComponent<test::HitProbe>();
  ProjectileScript& p = Fire();
  EXPECT_EQ(p.RemainTraceTimes(), 0);
  EXPECT_EQ(p.RemainPenetrateTimes(), 0);
  dusk::Ref<dusk::SceneObject> handle(p.GetTransform().Owner());
  for (int i = 0; i < 10 && handle; ++i) Frames(1);
  // One hit and a round that is gone: it neither flew through the body nor turned towards another.
  EXPECT_EQ(counter->hits.size(), 1u);
  EXPECT_FALSE(handle);
}

TEST_F(ProjectileTest, AProjectileWhoseOwnerDiedStillSparesTheOwnersSide) {
  dusk::SceneObject& shooter = w.Create("shooter");
  Actor* owner = shooter.AddComponent<Actor>();
  owner->GroupId = GameHelper::GroupEnemyId;
  dusk::SceneObject& ally = w.Create("ally");
  ally.SetLayer(Layers::CharacterLayer);
  ally.GetTransform().SetPosition({0, 0, 6});
  ally.AddComponent<dusk::BoxCollider>()->SetSize(Vec3(1));
  ally.AddComponent<dusk::RigidBody>()->SetKinematic(true);
  ally.AddComponent<Actor>()->GroupId = GameHelper::GroupEnemyId;
  auto* allyHits = ally.AddComponent<test::HitProbe>();
  // Behind the ally, to give the round something to end on once it has passed; without it the
  // handle would outlive the loop.
  Wall({0, 0, 20});
  dusk::SceneObject& o = w.Create("projectile");
  auto* body = o.AddComponent<dusk::RigidBody>();
  body->SetUseGravity(false);
  auto* p = o.AddComponent<ProjectileScript>();
  p->WeaponInfo = &record;
  p->Owner = owner;
  // The side is copied to the projectile before launch, so it can still be known when the owner no
  // longer exists.
  p->GroupId = owner->GroupId;
  p->Init(Hit{});
  dusk::Ref<dusk::SceneObject> handle(o);
  // Destroyed after Init and before the first frame, so the whole flight past the ally happens
  // without an owner.
  w.Destroy(shooter);
  for (int i = 0; i < 20 && handle; ++i) Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(allyHits->hits.size(), 0u);
}

TEST_F(ProjectileTest, AnImpactIsHandedToWhatItStrikesOrAParentThatTakesHits) {
  BattleManager battle;
  BattleManager::Current = &battle;
  w.Create("world").AddComponent<GameWorld>();
  Frames(1);  // the world's first frame opens the pool
  struct Case {
    const char* what;
    bool explodes;
    bool body;  // a damageable body, as a balloon is, else scenery
  };
  for (const Case& c :
       {Case{"a bullet on a part of scenery", false, false}, Case{"a rocket on a balloon", true, true}}) {
    SCOPED_TRACE(c.what);
    record.ExplodeOnHit = c.explodes;
    dusk::SceneObject& balloon = w.Create("balloon");
    // The receiver is on the parent while the collider is on the skin below it, so the hit has to
    // climb from what was struck to what takes it.
    const HitableProbe& probe = *balloon.AddComponent<HitableProbe>();
    dusk::SceneObject& skin = w.Create("skin", &balloon.GetTransform());
    skin.GetTransform().SetPosition({0, 0, 10});
    skin.AddComponent<dusk::BoxCollider>()->SetSize({4, 4, 0.5f});
    // The layer and the kinematic body turn the skin from scenery into a body, so the two cases
    // reach the receiver from different kinds of impact.
    if (c.body) {
      skin.SetLayer(Layers::CharacterLayer);
      skin.AddComponent<dusk::RigidBody>()->SetKinematic(true);
    }
    dusk::SceneObject& o = w.Create("projectile");
    auto* body = o.AddComponent<dusk::RigidBody>();
    body->SetMass(1);
    body->SetUseGravity(false);
    auto* p = o.AddComponent<ProjectileScript>();
    p->WeaponInfo = &record;
    p->GroupId = GameHelper::GroupPlayerId;
    Hit shot;
    // A mark to recognise the shot by: it must arrive unchanged from the hit given to Init, for
    // the rocket as well.
    shot.Damage = 7;
    p->Init(shot);
    const dusk::Ref<dusk::SceneObject> flying(o);
    for (int i = 0; i < 20 && flying; ++i) Frames(1);
    EXPECT_FALSE(flying);
    // Exactly one, so the rocket's impact and its blast must not both be handed over.
    ASSERT_EQ(probe.hits.size(), 1u);
    EXPECT_FLOAT_EQ(probe.hits[0].Damage, 7);
    // Takes the balloon away before the next case, whose projectile flies the same line.
    w.Destroy(balloon);
    Frames(1);
  }
  BattleManager::Current = nullptr;
}

TEST_F(ProjectileTest, APlayersShotSetsOffAFlyingGrenadeOnlyWhenItsFuseIsLit) {
  GameWorld* world = w.Create("world").AddComponent<GameWorld>();
  dusk::SceneObject& shooter = w.Create("player");
  Actor* player = shooter.AddComponent<Actor>();
  // The shot's owner has to be the world's current player, as it is a player's shot that sets the
  // grenade off.
  world->CurrentPlayer = player;
  auto throwAt = [this](float z, bool lit) -> Grenade& {
    dusk::SceneObject& o = w.Create("grenade");
    o.GetTransform().SetPosition({0, 0, z});
    Grenade& grenade = *o.AddComponent<Grenade>();
    grenade.WeaponInfo = &record;
    // Fly with no velocity makes the grenade count as flying while giving it no speed away from
    // the line of fire.
    grenade.Fly({0, 0, z}, {0, 0, 0}, 0);
    // The only difference between the two grenades, so the different outcomes must come from the
    // fuse.
    if (lit) grenade.Activate(nullptr, 0);
    return grenade;
  };
  auto shoot = [&]() {
    dusk::SceneObject& o = w.Create("projectile");
    o.AddComponent<dusk::RigidBody>()->SetUseGravity(false);
    auto* p = o.AddComponent<ProjectileScript>();
    p->WeaponInfo = &record;
    p->Owner = player;
    p->GroupId = GameHelper::GroupPlayerId;
    p->Init(Hit{});
    // Returns a handle and not a pointer, because the round may be removed while the caller still
    // waits for it.
    return dusk::Ref<dusk::SceneObject>(o);
  };
  Grenade& unlit = throwAt(6, false);
  dusk::Ref<dusk::SceneObject> unlitHandle(unlit.Owner());
  dusk::Ref<dusk::SceneObject> first = shoot();
  for (int i = 0; i < 10 && first; ++i) Frames(1);
  // The round ends within ten frames here too, so the unlit grenade survives a shot that has run
  // its course, not one still on its way.
  EXPECT_FALSE(first);
  EXPECT_TRUE(unlitHandle);
  EXPECT_FALSE(unlit.HasExploded());
  // Cleared away so that the second round meets the lit grenade alone at the same spot.
  w.Destroy(unlit.Owner());
  Frames(1);
  Grenade& lit = throwAt(6, true);
  dusk::Ref<dusk::SceneObject> litHandle(lit.Owner());
  dusk::Ref<dusk::SceneObject> second = shoot();
  for (int i = 0; i < 10 && second; ++i) Frames(1);
  EXPECT_FALSE(second);
  // A lit grenade goes off and its object is removed along with the round that struck it.
  EXPECT_FALSE(litHandle);
}

}  // namespace
}  // namespace duskline
