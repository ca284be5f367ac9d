// Real zombie templates struck on their real colliders: the body capsule, the head box on the head bone, a blast.

#include "SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline::test {
namespace {

class ZombieDamageScene : public SceneFixture {
 protected:
  Hit Shot(Actor& attacker, float damage) const {
    Hit hit;
    hit.Damage = damage;
    hit.Attacker = &attacker.Owner();
    hit.Type = HitType::Rifle;
    return hit;
  }
  /// A rifle shot of `damage` striking `part` of `victim` at its centre (a metre up on the capsule), as a ray would
  /// report it: the collider struck and the body it belongs to.
  void Strike(Actor& attacker, Actor& victim, dusk::SceneObject& part, float damage) {
    const WeaponInfo& rifle = *GameDataManager::FindWeaponInfo(1023);
    const dusk::Vec3 at = part.GetTransform().Position() + dusk::Vec3(0, part.Name() == "Head" ? 0 : 1, 0);
    GameHelper::DoShootHit(part.GetTransform(), victim.GetComponent<dusk::RigidBody>(), at, dusk::Vec3(0, 0, -1), rifle,
                           dusk::Vec3(0), ShotOwner(&attacker), Shot(attacker, damage));
  }
  /// A walker on its feet: a body may draw a crawl at creation, and a crawler's head never rises to standing height.
  Actor& Walker(dusk::Vec3 at) {
    Actor& zombie = SpawnEnemy(201, at);
    zombie.IsCrawling = false;
    if (TvRagdoll* rig = zombie.GetComponent<TvRagdoll>()) rig->SetIsCrawling(false);
    zombie.GetComponent<dusk::Animator>()->Runtime().SetFloat("IdleValue", 0);
    zombie.GetComponent<dusk::Animator>()->Runtime().SetFloat("MoveValue", 0);
    return zombie;
  }
};

TEST_F(ZombieDamageScene, BodyShotsHeadShotsAndBlastsFollowTheDamageRulesAndAKillDropsOnce) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = Walker({0, 0, 4});
  // It rises from the ground first; a head shot is told by its height on the body.
  dusk::SceneObject* head = GameHelper::FindChildByRecursion(&zombie.Owner(), "Head");
  ASSERT_TRUE(head);
  ASSERT_TRUE(RunUntil([&] { return !MotorOf(zombie).IsSpawning() && head->GetTransform().Position().y > 1.3f; }, 6))
      << "risen; the head at " << head->GetTransform().Position().y;
  CharacterHealth& health = HealthOf(zombie);
  const float full = health.Health;
  ASSERT_GT(full, 5 + 5 * (1 + StaticDatas::HeadShotFactor) + 4) << "it lives through the three blows below";

  Strike(player, zombie, zombie.Owner(), 5);
  EXPECT_FLOAT_EQ(health.Health, full - 5) << "a body shot deals its damage";
  Strike(player, zombie, *head, 5);
  EXPECT_FLOAT_EQ(health.Health, full - 5 - 5 * (1 + StaticDatas::HeadShotFactor)) << "a head shot";
  const float beforeBlast = health.Health;
  GameHelper::DoExplosion(zombie.GetTransform().Position(), 0, 1, *GameDataManager::FindWeaponInfo(1091),
                          ShotOwner(&player), [&] {
                            Hit blast = Shot(player, 4);
                            blast.Type = HitType::Explosion;
                            return blast;
                          }());
  EXPECT_FLOAT_EQ(health.Health, beforeBlast - 4) << "a blast deals its full damage";

  Strike(player, zombie, zombie.Owner(), 1000);
  EXPECT_FALSE(MotorOf(zombie).IsAlive);
  EXPECT_TRUE(zombie.isDropped) << "the kill drops its coins";
  EXPECT_FALSE(Logged("coin drop")) << "the coin template is spawned from the pool";
  Strike(player, zombie, zombie.Owner(), 1000);  // a shot at the corpse before it goes
  Seconds(1);
}

TEST_F(ZombieDamageScene, AHeadShotKillLeavesTheHeadOutOfTheBodysDrawAndABodyShotKillDoesNot) {
  Actor& player = SpawnPlayer({1023});
  for (const bool toTheHead : {true, false}) {
    SCOPED_TRACE(toTheHead);
    Actor& zombie = Walker({toTheHead ? -1.0f : 1.0f, 0, 4});
    dusk::SceneObject* head = GameHelper::FindChildByRecursion(&zombie.Owner(), "Head");
    ASSERT_TRUE(head);
    ASSERT_TRUE(RunUntil([&] { return !MotorOf(zombie).IsSpawning() && head->GetTransform().Position().y > 1.3f; }, 6));
    auto* body = zombie.GetComponent<dusk::SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    Strike(player, zombie, toTheHead ? *head : zombie.Owner(), 1000);
    EXPECT_FALSE(MotorOf(zombie).IsAlive);
    EXPECT_EQ(body->IsPartShown("Head"), !toTheHead);
  }
}

}  // namespace
}  // namespace duskline::test
