#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/characters/SideBuffs.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/WeaponsFixture.h"

namespace duskline {
namespace {

using dusk::Vec3;

class GrenadeTest : public test::CoreFixture {
 protected:
  WeaponInfo record;

  void SetUp() override {
    CoreFixture::SetUp();
    record.ID = 1091;
    record.Attack = 40;
  }

  /// An actor of `group` at `position` whose body has `parts` solid hit boxes around it.
  Actor& MakeActor(int group, Vec3 position, int parts = 0) {
    dusk::SceneObject& o = w.Create("actor");
    o.SetLayer(Layers::CharacterLayer);
    o.GetTransform().SetPosition(position);
    auto* actor = o.AddComponent<Actor>();
    actor->GroupId = group;
    actor->UniqueId = nextId_++;
    o.AddComponent<test::HitProbe>();
    for (int i = 0; i < parts; ++i) {
      dusk::SceneObject& part = w.Create("part", &o.GetTransform());
      part.SetLayer(Layers::CharacterLayer);
      part.GetTransform().SetLocalPosition({0, 0.4f * static_cast<float>(i), 0});
      part.AddComponent<dusk::BoxCollider>()->SetSize(Vec3(0.3f));
      part.AddComponent<BodyPart>()->Owner = actor;
      part.AddComponent<test::HitProbe>();
    }
    if (parts == 0) o.AddComponent<dusk::CapsuleCollider>();
    return *actor;
  }
  Grenade& MakeGrenade(Vec3 position) {
    dusk::SceneObject& o = w.Create("grenade");
    o.GetTransform().SetPosition(position);
    auto* g = o.AddComponent<Grenade>();
    g->WeaponInfo = &record;
    g->Timer = 3;
    g->PreviewTime = 1;
    return *g;
  }
  int nextId_ = 100;
};

/// Hits that reached the body: a hit box passes each hit it takes on to its living owner's object.
int HitsOn(Actor& actor) { return static_cast<int>(actor.GetComponent<test::HitProbe>()->hits.size()); }

TEST_F(GrenadeTest, TheFuseRunsItsTimerAndTheBlastHitsEachFoeOnceWithFullDamage) {
  Actor& thrower = MakeActor(GameHelper::GroupEnemyId, {20, 0, 0});
  Actor& zombie = MakeActor(GameHelper::GroupEnemyId, {1, 0, 0});
  Actor& near = MakeActor(GameHelper::GroupPlayerId, {1, 0, 1}, 4);
  Actor& edge = MakeActor(GameHelper::GroupPlayerId, {0, 0, -5.7f});
  Actor& far = MakeActor(GameHelper::GroupPlayerId, {0, 0, -7});
  Grenade& grenade = MakeGrenade({0, 0.5f, 0});
  dusk::Ref<dusk::SceneObject> handle(grenade.Owner());
  grenade.Activate(&thrower, 0);
  Frames(140);  // 2.8 s
  EXPECT_TRUE(handle);
  EXPECT_EQ(HitsOn(near), 0);
  Frames(20);
  EXPECT_FALSE(handle);
  // Four hit boxes of one body: one hit. A foe at the edge takes the same damage as one next to it.
  EXPECT_EQ(HitsOn(near), 1);
  EXPECT_EQ(HitsOn(edge), 1);
  EXPECT_EQ(HitsOn(far), 0);
  EXPECT_EQ(HitsOn(zombie), 0);  // the thrower's own side
  ASSERT_GT(HitsOn(edge), 0);
  const Hit& hit = edge.GetComponent<test::HitProbe>()->hits.back();
  EXPECT_EQ(hit.Type, HitType::Explosion);
  EXPECT_TRUE(hit.IsExplosion && hit.IsAreaOfEffect);
  EXPECT_EQ(hit.Attacker, dusk::Ref<dusk::SceneObject>(thrower.Owner()));
  // An enemy's own damage replaces the item's attack.
  EXPECT_EQ(hit.Damage, std::floor(thrower.GetEnemyDamage()));
}

TEST_F(GrenadeTest, TheDangerCircleShowsOnceThePreviewTimeOfTheFuseHasBurnt) {
  dusk::SceneObject& prototype = w.CreatePrototype("Circle");
  prototype.SetTag("Circle");
  Grenade& grenade = MakeGrenade({2, 0.5f, 3});
  grenade.ExplosionPreview =
      dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("Circle", prototype), "Circle");
  grenade.ExplosionPreviewRadius = 4;
  auto circles = [this]() { return w.FindAllWithTag("Circle").size(); };
  grenade.Activate(nullptr, 0);
  Frames(45);  // 0.9 s
  EXPECT_EQ(circles(), 0u);
  Frames(10);
  ASSERT_EQ(circles(), 1u);
  Frames(50);
  ASSERT_EQ(circles(), 1u);
  dusk::SceneObject* circle = w.FindAllWithTag("Circle").front();
  EXPECT_EQ(circle->GetTransform().LocalScale(), Vec3(8));
  EXPECT_EQ(circle->GetTransform().Position(), Vec3(2, 0.5f, 3));
  Frames(60);  // past 3 s: the grenade and its circle are gone
  EXPECT_EQ(circles(), 0u);
}

TEST_F(GrenadeTest, AShotSetsOffOnlyALitGrenadeAndAProximityFuseOnlyNearAFoe) {
  Actor& thrower = MakeActor(GameHelper::GroupPlayerId, {0, 0, -20});
  Actor& zombie = MakeActor(GameHelper::GroupEnemyId, {0, 0, 9});
  Grenade& grenade = MakeGrenade({0, 0.5f, 0});
  dusk::Ref<dusk::SceneObject> handle(grenade.Owner());
  grenade.OnHit();
  Frames(1);
  EXPECT_TRUE(handle);
  grenade.Activate(&thrower, 0.5f);
  grenade.OnHit();  // the fuse is still being lit
  Frames(1);
  EXPECT_TRUE(handle);
  // Lit, flying toward the zombie on a proximity fuse: it goes off once the zombie is within its radius.
  grenade.ExplodeOnCollision = true;
  grenade.Timer = 100;
  grenade.Fly({0, 0.5f, 0}, {0, 0, 4}, 0);
  Frames(30);  // lit after 0.5 s, at 2.4 m: the zombie is 6.6 m away
  EXPECT_TRUE(handle);
  EXPECT_EQ(HitsOn(zombie), 0);
  Frames(20);
  EXPECT_FALSE(handle);
  EXPECT_EQ(HitsOn(zombie), 1);
  EXPECT_EQ(HitsOn(thrower), 0);
}

TEST_F(GrenadeTest, AGrenadeWhoseThrowerDiedStillHurtsItsFoesAndSparesItsFriends) {
  Actor* thrower = &MakeActor(GameHelper::GroupPlayerId, {0, 0, -20});
  w.Create("world").AddComponent<GameWorld>()->CurrentPlayer = thrower;
  const float attackTerm = std::floor(thrower->GetPlayerAttackWithoutWeapon());
  Actor& friendly = MakeActor(GameHelper::GroupPlayerId, {1, 0, 0});
  Actor& zombie = MakeActor(GameHelper::GroupEnemyId, {-1, 0, 0}, 2);
  Grenade& grenade = MakeGrenade({0, 0.5f, 0});
  grenade.Activate(thrower, 0);
  w.Destroy(thrower->Owner());
  Frames(1);
  EXPECT_EQ(grenade.Attacker(), nullptr);
  Frames(160);
  EXPECT_EQ(HitsOn(zombie), 1);
  EXPECT_EQ(HitsOn(friendly), 0);
  // The blast hits the hit box nearest to it.
  const auto& nearest = zombie.GetTransform().Children()[0]->Owner().GetComponent<test::HitProbe>()->hits;
  ASSERT_FALSE(nearest.empty());
  const Hit& hit = nearest.back();
  EXPECT_FALSE(hit.Attacker);
  EXPECT_EQ(hit.Damage, 40 + attackTerm);  // the item's attack and the player's attack term, kept at the throw
}

TEST_F(GrenadeTest, APoisonGrenadeHalvesAVictimsGunDamageForItsDurationWithoutStacking) {
  dusk::SceneObject& gunner = w.Create("gunner");
  CharacterMotor& motor = *gunner.AddComponent<CharacterMotor>();
  ToxicGrenade& poison = *w.Create("poison").AddComponent<ToxicGrenade>();
  auto debuffs = [&gunner]() {
    std::vector<DamageBuff*> found;
    gunner.GetComponents(found);
    return found.size();
  };
  poison.Apply(gunner, {}, {0, 0, 1}, 1);
  EXPECT_FLOAT_EQ(motor.DamageMultiplier, 0.5f);
  Frames(100);  // a second cloud while the first still runs
  poison.Apply(gunner, {}, {0, 0, 1}, 1);
  EXPECT_FLOAT_EQ(motor.DamageMultiplier, 0.5f);
  Frames(210);  // 6.2 s after the first
  EXPECT_FLOAT_EQ(motor.DamageMultiplier, 1);
  poison.Apply(gunner, {}, {0, 0, 1}, 1);  // the spent debuff is launched again
  EXPECT_FLOAT_EQ(motor.DamageMultiplier, 0.5f);
  EXPECT_EQ(debuffs(), 1u);

  // A body without a motor takes the blast alone.
  dusk::SceneObject& crate = w.Create("crate");
  poison.Apply(crate, {}, {0, 0, 1}, 1);
  EXPECT_EQ(crate.GetComponent<DamageBuff>(), nullptr);
}

}  // namespace
}  // namespace duskline
