// The battle props on their real templates, spawned through the pool as buffs, projectiles and air drops spawn them,
// beside the real player and zombies.

#include <algorithm>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "game/battle/PropAreas.h"
#include "game/battle/PropBuffTrigger.h"
#include "game/battle/PropFollowers.h"
#include "game/battle/PropForceFieldEmitter.h"
#include "game/battle/PropLandmine.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/BodyPart.h"
#include "game/core/GameHelper.h"
#include "game/core/GamePoolManager.h"
#include "game/core/Layers.h"
#include "game/data/BuffData.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {
namespace {

class PropsScene : public SceneFixture {
 protected:
  /// The template at `path` from the pool, with `life` seconds (0: none).
  template <typename T>
  T& Spawn(const std::string& path, dusk::Vec3 at, float life = 0) {
    dusk::Transform* t = BattleManager::Current->GameFxSpawner(path, at, dusk::kIdentity, life);
    EXPECT_NE(t, nullptr) << path;
    T* prop = t ? t->Owner().GetComponent<T>() : nullptr;
    EXPECT_NE(prop, nullptr) << path;
    return *prop;
  }
  static bool Pooled(const dusk::Component& c) { return GamePoolManager::Instance().IsSpawned(c.Owner()); }
  static Hit HitBy(Actor& attacker, float damage = 10) {
    Hit hit;
    hit.Attacker = &attacker.Owner();
    hit.Damage = damage;
    return hit;
  }
  static int Running(const Actor& actor, int buffId) {
    const auto& buffs = actor.ActorBuffManager->runningBuffs;
    return static_cast<int>(
        std::count_if(buffs.begin(), buffs.end(), [buffId](const auto& b) { return b && b->StaticData.Id == buffId; }));
  }
  /// An enemy that takes hits without dying.
  Actor& Tough(dusk::Vec3 at) {
    Actor& enemy = SpawnEnemy(201, at);
    HealthOf(enemy).MaxHealth = HealthOf(enemy).Health = 100000;
    return enemy;
  }
};

TEST_F(PropsScene, ACrateShowsItsBuffAndGivesItOnceToThePlayerWhoShootsOrTouchesIt) {
  Actor& player = SpawnPlayer({});
  Actor& enemy = Tough({0, 0, 12});
  Frames(2, 1.0f / 60);
  UserData::ShowDropItemTimes = 0;
  auto& crate = Spawn<PropBuffTrigger>("Props/Prop_BuffTrigger", {2, 0, 6});
  crate.Init(&player, 0, 1);
  const int buffId = StaticDatas::AssignDropPropIds[0];
  EXPECT_EQ(crate.cachedBuffId, buffId);
  EXPECT_EQ(UserData::ShowDropItemTimes, 1);
  EXPECT_TRUE(crate.GroupBuff->ActiveSelf());
  EXPECT_FALSE(crate.GroupWeapon->ActiveSelf());

  crate.Owner().SendMessage("OnHit", HitBy(enemy));
  Frames(1, 1.0f / 60);
  EXPECT_TRUE(Pooled(crate)) << "an enemy's shot claims nothing";
  // A shot and a touch in the same frame.
  crate.Owner().SendMessage("OnHit", HitBy(player));
  crate.DoTriggerBuff();
  Frames(1, 1.0f / 60);
  EXPECT_EQ(Running(player, buffId), 1);
  EXPECT_FALSE(Pooled(crate));
}

TEST_F(PropsScene, ACrateShowsATemporaryWeaponInsteadOfAnIcon) {
  Actor& player = SpawnPlayer({});
  Frames(2, 1.0f / 60);
  const auto it = std::find(StaticDatas::AssignDropPropIds.begin(), StaticDatas::AssignDropPropIds.end(), 40001);
  ASSERT_NE(it, StaticDatas::AssignDropPropIds.end());
  UserData::ShowDropItemTimes = static_cast<int>(it - StaticDatas::AssignDropPropIds.begin());
  auto& crate = Spawn<PropBuffTrigger>("Props/Prop_BuffTrigger", {2, 0, 6});
  crate.Init(&player, 0, 1);
  EXPECT_FALSE(crate.GroupBuff->ActiveSelf());
  EXPECT_TRUE(crate.GroupWeapon->ActiveSelf());
}

TEST_F(PropsScene, ACratesTemporaryWeaponGoesIntoTheTemporarySlotAndFiresFromThePlayersHands) {
  for (int buffId : {40001, 40002}) {
    SCOPED_TRACE(buffId);
    Actor& player = SpawnPlayer({});
    Frames(2, 1.0f / 60);
    const auto it = std::find(StaticDatas::AssignDropPropIds.begin(), StaticDatas::AssignDropPropIds.end(), buffId);
    ASSERT_NE(it, StaticDatas::AssignDropPropIds.end());
    UserData::ShowDropItemTimes = static_cast<int>(it - StaticDatas::AssignDropPropIds.begin());
    auto& crate = Spawn<PropBuffTrigger>("Props/Prop_BuffTrigger", {2, 0, 6});
    crate.Init(&player, 0, 1);
    crate.Owner().SendMessage("OnHit", HitBy(player));
    Frames(1, 1.0f / 60);

    const BuffData* buff = *GameDataManager::BuffDataDic.Find(buffId);
    BaseGun* gun = GunIn(player, 4);
    ASSERT_NE(gun, nullptr) << "the temporary weapon is in slot 4";
    EXPECT_EQ(gun->WeaponId, static_cast<int>(buff->AffectValue));
    // The battle's ammo bar takes slot 4 in hand at the pickup; here the body is told to.
    MotorOf(player).InputTakeWeapon(4);
    ASSERT_TRUE(RunUntil([&] { return MotorOf(player).ActiveWeapon().Gun() == gun; }, 4));
    if (IGunAction* view = gun->GunAction.Get(); view && !view->IsArmsViewing()) view->OnEnterArmsViewing();
    ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun); }, 6));
    const int loaded = gun->LoadedBulletsLeft();
    EXPECT_TRUE(Fire(player, *gun)) << "and it fires";
    EXPECT_LT(gun->LoadedBulletsLeft(), loaded);
    dusk::Destroy(player.Owner());
    Frames(2, 1.0f / 60);
  }
}

TEST_F(PropsScene, AMineGoesOffOnceForAnEnemysStepAShotOrTheZoneEnd) {
  Actor& player = SpawnPlayer({});
  Actor& near = Tough({6, 0, 10});
  Frames(2, 1.0f / 60);
  const float before = HealthOf(near).Health;

  // Shot twice: one blast.
  auto& shot = Spawn<PropLandmine>("Props/Prop_Landmine", {6, 0.5f, 8});
  shot.Init(&player, 0, 1);
  EXPECT_NEAR(shot.GetTransform().Position().y, 0, 0.01f) << "laid on the ground";
  ASSERT_EQ(world->DespawnOnWaveClearProps.size(), 1u);
  shot.Owner().SendMessage("OnHit", HitBy(near));
  shot.Owner().SendMessage("OnHit", HitBy(near));
  Frames(2, 1.0f / 60);
  const float blast = before - HealthOf(near).Health;
  EXPECT_FLOAT_EQ(blast, 2 * shot.BlastDamage()) << "addition factor 1";
  EXPECT_TRUE(world->DespawnOnWaveClearProps.empty()) << "a spent mine leaves the list";

  // An enemy walking onto one.
  auto& stepped = Spawn<PropLandmine>("Props/Prop_Landmine", {-6, 0, 10});
  stepped.Init(&player, 0, 1);
  Actor& walker = Tough({-6, 0, 10.2f});
  const float walkerBefore = HealthOf(walker).Health;
  Frames(4, 1.0f / 60);
  EXPECT_FALSE(Pooled(stepped));
  EXPECT_LT(HealthOf(walker).Health, walkerBefore);

  // The zone ends: a listed mine explodes; one whose life ran out is off the list and stays silent.
  auto& listed = Spawn<PropLandmine>("Props/Prop_Landmine", {6, 0, 8});
  listed.Init(&player, 0, 1);
  auto& expired = Spawn<PropLandmine>("Props/Prop_Landmine", {6, 0, 12}, 0.5f);
  expired.Init(&player, 0, 1);
  Seconds(1);
  EXPECT_FALSE(Pooled(expired));
  EXPECT_EQ(world->DespawnOnWaveClearProps.size(), 1u);
  const float beforeZoneEnd = HealthOf(near).Health;
  world->ForceDespawnWaveClearProps();
  Frames(2, 1.0f / 60);
  // Lying by now, the body takes the blast on its part nearest the mine: on its head, half as much again.
  const float dealt = beforeZoneEnd - HealthOf(near).Health;
  EXPECT_GE(dealt, blast);
  EXPECT_LT(dealt, 2 * blast) << "one blast: the listed mine's";
}

TEST_F(PropsScene, ADamageAreaTakesEachSpawnsRadiusAndStartsFromItsTemplate) {
  Actor& player = SpawnPlayer({});
  Actor& inside = Tough({0, 0, 12.4f});
  Actor& outside = Tough({0, 0, 16});  // it walks toward the player meanwhile
  Frames(2, 1.0f / 60);
  auto& area = Spawn<PropDamageArea>("Props/Prop_DamageArea", {0, 0, 10});
  const float templateRadius = area.DamageRadius;
  area.Init(&player, 3, 1);
  EXPECT_FLOAT_EQ(area.EffectiveRadius(), 3);
  EXPECT_FLOAT_EQ(area.GetTransform().LocalScale().x, 3) << "drawn at its radius";
  const float inBefore = HealthOf(inside).Health, outBefore = HealthOf(outside).Health;
  Seconds(1.1f);
  EXPECT_LT(HealthOf(inside).Health, inBefore);
  EXPECT_FLOAT_EQ(HealthOf(outside).Health, outBefore);
  EXPECT_FLOAT_EQ(area.DamageRadius, templateRadius);

  BattleManager::Current->GameFxDespawner(&area.Owner(), 0);
  Frames(1, 1.0f / 60);
  auto& again = Spawn<PropDamageArea>("Props/Prop_DamageArea", {0, 0, 10});
  again.Init(&player, 0, 1);
  EXPECT_FLOAT_EQ(again.EffectiveRadius(), templateRadius) << "a radius of 0 keeps the template's";
}

TEST_F(PropsScene, ABlackHolePullsEnemiesInItsRadiusFartherOnesHarderAndHurtsOnlyThoseNearItsCore) {
  Actor& player = SpawnPlayer({});
  Actor& close = Tough({0, 0, 11});
  Actor& far = Tough({0, 0, 14});
  Actor& beyond = Tough({0, 0, 3.5f});  // walking to the player takes it farther from the hole
  Frames(2, 1.0f / 60);
  auto& hole = Spawn<PropAdsorption>("Props/Prop_BlackHole", {0, 0, 10});
  hole.Init(&player, 0, 1);
  ASSERT_LT(hole.DamageRadius, 3.0f);
  ASSERT_GT(hole.Radius, 4.5f);
  ASSERT_LT(hole.Radius, 6.5f);
  const float closeBefore = HealthOf(close).Health, farBefore = HealthOf(far).Health;
  // The tick comes a second after set-up.
  bool pulled = RunUntil([&] { return dusk::Length(MotorOf(far).WormholeVelocity) > 0; }, 1.5f);
  ASSERT_TRUE(pulled);
  const dusk::Vec3 farPull = MotorOf(far).WormholeVelocity;
  const dusk::Vec3 closePull = MotorOf(close).WormholeVelocity;
  // Each toward the hole from where it stands at the tick (the close one may or may not have walked past it yet).
  const dusk::Vec3 centre = hole.GetTransform().Position();
  EXPECT_GT(dusk::Dot(farPull, centre - far.GetTransform().Position()), 0) << "toward the hole";
  EXPECT_GT(dusk::Dot(closePull, centre - close.GetTransform().Position()), 0) << "toward the hole";
  EXPECT_GT(dusk::Length(farPull), dusk::Length(closePull));
  EXPECT_FLOAT_EQ(dusk::Length(MotorOf(beyond).WormholeVelocity), 0);
  EXPECT_LT(HealthOf(close).Health, closeBefore);
  EXPECT_FLOAT_EQ(HealthOf(far).Health, farBefore);
}

TEST_F(PropsScene, AVortexReturnsItselfWhenItsDurationEnds) {
  Actor& player = SpawnPlayer({});
  Actor& enemy = Tough({0, 0, 10.5f});
  Frames(2, 1.0f / 60);
  auto& vortex = Spawn<PropWormhole>("Props/Prop_Vortex", {0, 0, 10});
  vortex.Init(&player, 0, 1);
  EXPECT_FLOAT_EQ(vortex.EffectiveDuration(), vortex.WormholeDuration * player.SlaveLifeFactor());
  const float before = HealthOf(enemy).Health;
  Seconds(vortex.EffectiveDuration() - 0.2f);
  EXPECT_TRUE(Pooled(vortex));
  EXPECT_LT(HealthOf(enemy).Health, before);
  Seconds(0.4f);
  EXPECT_FALSE(Pooled(vortex));
}

TEST_F(PropsScene, ABurningPoolHurtsWithHalfTheAttackItWasGivenForItsDurationOrUntilItsThrowerIsGone) {
  Actor& player = SpawnPlayer({});
  Actor& enemy = Tough({0, 0, 10.3f});
  Frames(2, 1.0f / 60);
  auto& pool = Spawn<PropLaya>("Props/Prop_BurningPool", {0, 0, 10});
  pool.Init(&player.Owner(), 100);
  EXPECT_FLOAT_EQ(pool.damage, 50);
  const float before = HealthOf(enemy).Health;
  Seconds(1.1f);
  EXPECT_LT(HealthOf(enemy).Health, before);
  Seconds(2.1f);
  EXPECT_FALSE(Pooled(pool));

  // One whose thrower is gone goes back to the pool at once instead of reading it.
  Actor& thrower = Tough({4, 0, 14});
  auto& orphan = Spawn<PropLaya>("Props/Prop_BurningPool", {4, 0, 10});
  orphan.Init(&thrower.Owner(), 100);
  Frames(2, 1.0f / 60);
  ASSERT_TRUE(Pooled(orphan));
  dusk::Destroy(thrower.Owner());
  Frames(2, 1.0f / 60);
  EXPECT_FALSE(Pooled(orphan));
}

TEST_F(PropsScene, AWallAndABoxFollowTheirOwnerAndGoBackToThePoolWhenTheOwnerIsGone) {
  Actor& enemy = Tough({0, 0, 10});
  Frames(2, 1.0f / 60);
  auto& wall = Spawn<PropResistantWall>("Props/Prop_ShieldWall", {5, 0, 5});
  wall.Init(&enemy, 0, 1);
  auto& box = Spawn<PropDisguiseBox>("Props/Prop_DisguiseBox", {5, 0, 5});
  box.Init(&enemy, 0, 1);
  EXPECT_EQ(wall.BodyPart->Owner.Get(), &enemy) << "a hit on the wall is a hit on its owner";
  Frames(1, 1.0f / 60);
  // The owner walks on after its props have followed it this frame.
  for (const dusk::Component* prop : {static_cast<dusk::Component*>(&wall), static_cast<dusk::Component*>(&box)}) {
    EXPECT_LT(dusk::Distance(prop->GetTransform().Position(), enemy.GetTransform().Position()), 0.1f);
    EXPECT_LT(dusk::Distance(prop->GetTransform().Forward(), enemy.GetTransform().Forward()), 0.01f);
  }
  dusk::Destroy(enemy.Owner());
  Frames(2, 1.0f / 60);
  EXPECT_FALSE(Pooled(wall));
  EXPECT_FALSE(Pooled(box));
}

TEST_F(PropsScene, TheShieldEmitterKeepsItsBossInvincibleUntil2000DamageThroughItsHole) {
  SpawnPlayer({});
  Actor& boss = SpawnEnemy(301, {0, 0, 12});
  Frames(2, 1.0f / 60);
  std::string error;
  auto prefab = dusk::Asset<dusk::Template>::Load("Props/Prop_ForceFieldEmitter", &error);
  ASSERT_TRUE(prefab) << error;
  dusk::SceneObject& instance = prefab->Instantiate({0, 0, 10}, dusk::kIdentity);
  auto& emitter = *instance.GetComponent<PropForceFieldEmitter>();
  emitter.Owner = &boss;
  Seconds(1.2f);  // the rise clip
  EXPECT_TRUE(emitter.IsStanding());
  EXPECT_TRUE(MotorOf(boss).IsInvincible);

  dusk::Vec3 core = emitter.EmitterHole->GetTransform().Position() + dusk::Vec3(0.1f, 0, 0);
  EXPECT_TRUE(emitter.IsHitEmitter(nullptr, core));
  EXPECT_LT(dusk::Distance(core, emitter.Emitter->Position()), 0.001f) << "moved to the emitter";
  dusk::Vec3 rim = emitter.EmitterShield->GetTransform().Position() + dusk::Vec3(1.4f, 0, 0);
  EXPECT_FALSE(emitter.IsHitEmitter(nullptr, rim));

  Hit hit;
  hit.Damage = 499.5f;  // ceil(499.5 x 1 x (0 + 1)) = 500
  for (int i = 0; i < 3; ++i) emitter.OnHit(hit);
  EXPECT_FLOAT_EQ(emitter.Health, 500);
  hit.IgnoreHitDamage = true;
  emitter.OnHit(hit);
  EXPECT_FLOAT_EQ(emitter.Health, 500);
  hit.IgnoreHitDamage = false;
  emitter.OnHit(hit);
  EXPECT_FLOAT_EQ(emitter.Health, 0);
  Frames(1, 1.0f / 60);
  EXPECT_TRUE(MotorOf(boss).IsShutdown());
  Seconds(1);  // the fall clip
  EXPECT_FALSE(emitter.IsStanding());
  EXPECT_FALSE(MotorOf(boss).IsInvincible);
  Seconds(1);
  EXPECT_FALSE(emitter.IsStanding()) << "a broken emitter does not rise again while its boss is shut down";
}

TEST_F(PropsScene, ASummonBuffSetsItsPropDownAtTheHitForTheSender) {
  Actor& player = SpawnPlayer({});
  Frames(2, 1.0f / 60);
  // The landmine drop's helper, as the player's hit on an enemy sets it off.
  BuffData* const* helper = GameDataManager::BuffDataDic.Find(10118);
  ASSERT_TRUE(helper && *helper);
  ASSERT_EQ((*helper)->SummonPropPath, "Props/Prop_Landmine");
  Hit hit = HitBy(player);
  hit.Position = {3, 1.2f, 9};
  player.ActorBuffManager->AddBuff(**helper, &player.Owner(), hit, nullptr);
  Frames(1, 1.0f / 60);
  ASSERT_EQ(world->DespawnOnWaveClearProps.size(), 1u);
  const PropBase* mine = world->DespawnOnWaveClearProps.front().Get();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->owner.Get(), &player);
  EXPECT_NEAR(mine->GetTransform().Position().y, 0, 0.01f) << "laid on the ground under the hit";
}

// The shielded boss of the Laboratory on its real template, struck by the player's rifle through the real ray path.
class ShieldedBossScene : public PropsScene {
 protected:
  /// Fires `gun` along the line from the player's eye to `target` until a shot leaves it.
  bool ShootAt(Actor& player, BaseGun& gun, dusk::Vec3 target) {
    CharacterMotor& motor = MotorOf(player);
    int shots = 0;
    gun.Fired = [&shots] { ++shots; };
    const dusk::Vec3 eye = player.GetTransform().Position() + dusk::Vec3(0, 1.5f, 0);
    const bool fired = RunUntil(
        [&] {
          motor.SetBodyTarget(target, 8);
          motor.SetAimTarget(target);
          gun.SetupRaycastThisFrame(eye, eye + dusk::Normalize(target - eye) * 40.0f);
          motor.InputAim();
          motor.InputFire(WeaponFireSlot::Right);
          return shots > 0;
        },
        3);
    gun.Fired = nullptr;
    motor.InputCanceFire();
    Frames(20, 1.0f / 60);
    return fired;
  }
};

TEST_F(ShieldedBossScene, ShotsIntoTheCoreBreakTheShieldShotsAtTheBodyDoNothingUntilThen) {
  // Clear of the scene's cover.
  Actor& player = SpawnPlayer({1023}, {5, 0, 0});
  Actor& boss = SpawnEnemy(309, {5, 0, 8});
  auto* emitter = boss.Owner().GetComponentInChildren<PropForceFieldEmitter>();
  ASSERT_TRUE(emitter) << "the boss wears its shield";
  ASSERT_TRUE(RunUntil([&] { return emitter->IsStanding() && MotorOf(boss).IsInvincible; }, 3));
  emitter->Health = emitter->MaxHealth = 200;  // a few of the test rifle's shots
  Seconds(1);
  // Its dome stands round the body, as tall as it is wide.
  const dusk::SceneObject* dome = GameHelper::FindChildByRecursion(&boss.Owner(), "Dome");
  ASSERT_TRUE(dome);
  const dusk::Vec3 domeScale = dome->GetTransform().LossyScale();
  EXPECT_GT(domeScale.y, 1.0f);
  EXPECT_NEAR(domeScale.y, domeScale.x, 0.05f);
  BaseGun* gun = GunIn(player, 0);
  ASSERT_TRUE(gun);
  if (IGunAction* view = gun->GunAction.Get(); view && !view->IsArmsViewing()) view->OnEnterArmsViewing();
  ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun); }, 6));
  CharacterHealth& health = HealthOf(boss);
  const float full = health.Health;

  // The legs, below the core: the body is kept from harm and the shield does not wear.
  const dusk::Vec3 legs = boss.GetTransform().Position() + dusk::Vec3(0, 0.9f, 0);
  ASSERT_TRUE(ShootAt(player, *gun, legs));
  EXPECT_FLOAT_EQ(health.Health, full);
  EXPECT_FLOAT_EQ(emitter->Health, emitter->MaxHealth)
      << "the core stands at " << emitter->EmitterHole->GetTransform().Position().y << " m";

  // The core.
  for (int i = 0; i < 80 && emitter->Health > 0; ++i) {
    if (gun->LoadedBulletsLeft() == 0) MotorOf(player).InputReload();
    ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun) && gun->LoadedBulletsLeft() > 0; }, 6));
    const dusk::Vec3 core = emitter->EmitterHole->GetTransform().Position();
    ASSERT_TRUE(ShootAt(player, *gun, core));
    if (i == 0) {
      EXPECT_LT(emitter->Health, emitter->MaxHealth) << "a shot into the core wears the shield";
      const dusk::SceneObject* number = w.Find("HitEnemyNumber");
      EXPECT_TRUE(number && number->ActiveInHierarchy()) << "and shows the damage it took";
    }
  }
  EXPECT_FLOAT_EQ(emitter->Health, 0);
  ASSERT_TRUE(RunUntil([&] { return !emitter->IsStanding() && !MotorOf(boss).IsInvincible; }, 2));
  EXPECT_TRUE(MotorOf(boss).IsShutdown()) << "a boss whose shield broke stands still";
  if (gun->LoadedBulletsLeft() == 0) MotorOf(player).InputReload();
  ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun) && gun->LoadedBulletsLeft() > 0; }, 6));
  // The broken core no longer stands in the way: a shot where it was reaches the body behind.
  ASSERT_TRUE(ShootAt(player, *gun, emitter->EmitterHole->GetTransform().Position()));
  EXPECT_LT(health.Health, full) << "and can be hurt";
}

// An air drop among the zombies: left to the physics, the crate was shoved along by every body that walked into it,
// on toward the player and his cover.
TEST_F(PropsScene, ACrateDroppedAmongTheZombiesStaysWhereItLandsAndIsStillShotOrTouched) {
  Actor& player = SpawnPlayer({});
  const dusk::Vec3 at(3, 0, 14);
  for (int drop = 0; drop < 2; ++drop) {
    SCOPED_TRACE(drop);
    // The second drop is the first crate again, from the pool.
    auto& crate = Spawn<PropBuffTrigger>("Props/Prop_BuffTrigger", at + dusk::kUp * 20.0f);
    crate.Init(&player, 0, 1);
    ASSERT_TRUE(crate.Parachute);
    Seconds(0.5f);
    EXPECT_TRUE(crate.Parachute->ActiveSelf()) << "it falls with its parachute folded";
    ASSERT_TRUE(RunUntil([&] { return crate.GetTransform().Position().y < 0.05f; }, 10)) << "it never landed";
    Seconds(0.5f);
    EXPECT_FALSE(crate.Parachute->ActiveSelf()) << "its parachute stays open on the ground";
    const dusk::Vec3 landed = crate.GetTransform().Position();
    // One zombie rises on it and one behind it, and both walk at the player through it.
    std::vector<dusk::Ref<Actor>> zombies{&SpawnEnemy(201, at), &SpawnEnemy(201, at + dusk::Vec3(0, 0, 1.5f))};
    float moved = 0, nearest = 100;
    for (int i = 0; i < 60 * 8; ++i) {
      Frames(1, 1.0f / 60);
      moved = std::max(moved, dusk::Distance(crate.GetTransform().Position(), landed));
      for (const dusk::Ref<Actor>& zombie : zombies)
        if (const Actor* z = zombie.Get()) {
          dusk::Vec3 d = z->GetTransform().Position() - landed;
          d.y = 0;
          nearest = std::min(nearest, dusk::Length(d));
        }
    }
    EXPECT_LT(nearest, 0.3f) << "no zombie walked into it";
    EXPECT_LT(moved, 0.01f) << "it was shoved from where it landed";
    for (const dusk::Ref<Actor>& zombie : zombies)
      if (Actor* z = zombie.Get()) MotorOf(*z).ForceDead();

    const dusk::Vec3 eye = player.GetTransform().Position() + dusk::Vec3(0, 1.5f, 0);
    const dusk::Vec3 centre = landed + dusk::Vec3(0, 0.45f, 0);
    dusk::RaycastHit hit;
    ASSERT_TRUE(dusk::PhysicsWorld::Get().Raycast({eye, dusk::Normalize(centre - eye)}, 30, &hit,
                                                  Layers::CharacterLayerMasks, dusk::QueryTriggers::Ignore));
    EXPECT_EQ(&hit.collider->Owner(), &crate.Owner()) << "shots no longer find it";
    if (drop == 0) {
      // The player walking into it claims it.
      player.GetTransform().SetPosition(landed + dusk::Vec3(0.5f, 0, 0));
      Frames(2, 1.0f / 60);
      EXPECT_FALSE(Pooled(crate)) << "his touch did not claim it";
      player.GetTransform().SetPosition(dusk::Vec3(0));
    } else {
      crate.DoTriggerBuff();
      Frames(2, 1.0f / 60);
    }
  }
}

}  // namespace
}  // namespace duskline::test
