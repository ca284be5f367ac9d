// The real player killed by a zombie's blows and revived by each of the game's ways back: the lose panel's revival,
// the revival buff and a heal. While dead its body stays, holds no fire and takes no more harm; revived it stands at
// its cover with its gun ready and fires again.

#include "SceneFixture.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Layers.h"
#include "game/data/UserData.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {
namespace {

class PlayerLifeScene : public SceneFixture {
 protected:
  /// A zombie's blow as the damage rules receive it, through the body's own hit message.
  static void Blow(Actor& zombie, Actor& player, float damage) {
    Hit hit;
    hit.Damage = damage;
    hit.Attacker = &zombie.Owner();
    hit.Target = &player.Owner();
    hit.Type = HitType::Fist;
    hit.Position = player.GetTransform().Position() + dusk::Vec3(0, 1, 0);
    hit.Normal = dusk::Vec3(0, 0, -1);
    player.Owner().SendMessage("OnHit", hit);
  }
};

struct Revival {
  const char* name;
  float health;  ///< Expected health once revived (0: the full health).
  void (*revive)(GameWorld& world, Actor& player);
};

const Revival kRevivals[] = {
    {"lose panel", 0, [](GameWorld&, Actor& player) { player.Relive(); }},
    {"revival buff", 30, [](GameWorld& world, Actor&) { world.OnBuffRelive(30); }},
    {"heal", 45, [](GameWorld&, Actor& player) { player.GetComponent<CharacterHealth>()->Heal(45); }},
};

TEST_F(PlayerLifeScene, ThePlayerDiesStaysDownAndIsRevivedAtItsCoverReadyToFire) {
  dusk::SceneObject& point = w.Create("PlayerCover");
  point.GetTransform().SetPosition({1, 0, 5});
  world->PlayerCovers = {&point.GetTransform()};
  for (const Revival& revival : kRevivals) {
    SCOPED_TRACE(revival.name);
    Actor& player = SpawnPlayer({1001});
    Actor& zombie = SpawnEnemy(201, {0, 0, 1.5f});
    const dusk::Ref<dusk::SceneObject> body(&player.Owner());
    CharacterMotor& motor = MotorOf(player);
    CharacterHealth& health = HealthOf(player);
    BaseGun* gun = GunIn(player, 0);
    ASSERT_NE(gun, nullptr);
    gun->GunAction->OnEnterArmsViewing();
    ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun); })) << "the pistol is drawn";

    Blow(zombie, player, health.Health / 2);
    EXPECT_TRUE(motor.IsAlive);
    Blow(zombie, player, health.Health + 1);
    EXPECT_FALSE(motor.IsAlive);
    EXPECT_TRUE(health.IsDead());
    EXPECT_EQ(health.Health, 0);
    EXPECT_EQ(player.Owner().Layer(), Layers::DeadCharacterLayer);
    const int loaded = gun->LoadedBullets;
    EXPECT_FALSE(Fire(player, *gun, 0.5f)) << "a dead body holds its fire";
    Blow(zombie, player, 10);
    EXPECT_EQ(health.Health, 0) << "a dead body takes no more harm";
    Seconds(3);
    ASSERT_TRUE(body) << "the player's body is never removed";
    EXPECT_FALSE(motor.IsAlive);
    EXPECT_EQ(gun->LoadedBullets, loaded);

    revival.revive(*world, player);
    Frames(2, 1.0f / 60);
    EXPECT_TRUE(motor.IsAlive);
    EXPECT_FALSE(health.IsDead());
    EXPECT_FLOAT_EQ(health.Health, revival.health > 0 ? revival.health : health.MaxHealth);
    EXPECT_NE(player.Owner().Layer(), Layers::DeadCharacterLayer);
    EXPECT_NEAR(dusk::Distance(player.GetTransform().Position(), point.GetTransform().Position()), 0, 0.3f)
        << "revived at its cover";
    EXPECT_TRUE(RunUntil([&] { return Settled(player, *gun); })) << "the gun is ready again";
    EXPECT_TRUE(Fire(player, *gun)) << "and fires";
    EXPECT_TRUE(RunUntil([&] { return !player.IsInvincible(); }, 10)) << "a revival's grace runs out";
    const float revived = health.Health;
    Blow(zombie, player, 5);
    EXPECT_LT(health.Health, revived) << "and the body can be hurt again";

    dusk::Destroy(player.Owner());
    dusk::Destroy(zombie.Owner());
    Frames(1);
    UserData::CharacterInventorys.clear();
  }
}

TEST_F(PlayerLifeScene, AZombieUpAgainstTheGunIsShotWhileAWallThereLowersIt) {
  Actor& player = SpawnPlayer({1001});
  BaseGun* gun = GunIn(player, 0);
  ASSERT_NE(gun, nullptr);
  gun->GunAction->OnEnterArmsViewing();
  ASSERT_TRUE(RunUntil([&] { return Settled(player, *gun); }));
  // A zombie pressed against the player, well inside the free way a gun needs.
  Actor& zombie = SpawnEnemy(201, {0, 0, 0.7f});
  HealthOf(zombie).MaxHealth = HealthOf(zombie).Health = 100000;
  EXPECT_TRUE(Fire(player, *gun)) << "the gun fires at the body in front of it";
  EXPECT_FALSE(MotorOf(player).IsWeaponBlocked());
  dusk::Destroy(zombie.Owner());
  Frames(2, 1.0f / 60);

  dusk::SceneObject& wall = w.Create("Wall");
  wall.GetTransform().SetPosition({0, 1.5f, 0.7f});
  wall.AddComponent<dusk::BoxCollider>()->SetSize({4, 3, 0.2f});
  EXPECT_TRUE(RunUntil([&] {
    Fire(player, *gun, 1.0f / 60);
    return MotorOf(player).IsWeaponBlocked();
  })) << "a wall there lowers it";
}

}  // namespace
}  // namespace duskline::test
