/*
 * Sends hits straight into a motor's OnHit and checks the health that is left and the events that
 * fire. A table of cases covers the head limit, rounding and the forced minimum, while the other
 * tests first set a flag on the motor, the actor, the hit or the world's buffs. Bodies and hits
 * come from MotorFixture. Health updates reach the player's test through the static event
 * dispatcher, so that test has to empty the record before it starts and unregister its listener
 * when it ends.
 */
#include <gtest/gtest.h>

#include "game/characters/MotorFixture.h"
#include "game/core/EventDispatcher.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"

namespace duskline::test {
namespace {

class MotorDamageTest : public MotorFixture {};

// Kept at file level because the listener is a plain function and has no test object to write to.
std::vector<std::pair<int, int>> hpUpdates;
void OnUpdateHP(int hp, int max) { hpUpdates.emplace_back(hp, max); }

struct DamageCase {
  const char* name;
  float height;  // Metres above the feet where the hit lands.
  float damage;
  HitType type;
  bool forceMin;
  float expectedHealth;
};

TEST_F(MotorDamageTest, BodyHeadAndBlastDamageFollowTheRules) {
  // A capsule of height 2: hits at least 1.4 m from the feet are head shots, worth HeadShotFactor (1) more.
  const DamageCase cases[] = {
      {"body shot", 1.0f, 10, HitType::Rifle, false, 90},
      {"head shot", 1.4f, 10, HitType::Rifle, false, 80},
      {"just below the head", 1.39f, 10, HitType::Rifle, false, 90},
      {"blast without reduction", 1.0f, 10, HitType::Explosion, false, 90},
      {"a fraction rounds up", 1.0f, 0.2f, HitType::Pistol, false, 99},
      {"nothing deals nothing", 1.0f, 0, HitType::Pistol, false, 100},
      {"forced minimum", 1.0f, 50, HitType::Rifle, true, 99},
      {"forced minimum on a head shot", 1.5f, 50, HitType::Rifle, true, 99},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The body keeps the address of this copy. Setting the flag on enemyInfo itself would carry it
    // over to the following cases.
    ActorInfo info = enemyInfo;
    info.ForceMinDamage = c.forceMin;
    Body b = MakeBody(c.name, dusk::Vec3(3, 0, 0), 100, &info);
    b.motor->OnHit(MakeHit(b, dusk::Vec3(3, c.height, 0), c.damage, nullptr, c.type));
    // At 1.4 m the factor adds the damage once more, 10 + 10 = 20, which leaves 80. A damage of
    // 0.2 costs a whole point, and a forced minimum costs 1 even where the head rule would double
    // 50.
    EXPECT_FLOAT_EQ(b.health->Health, c.expectedHealth);
    EXPECT_TRUE(b.motor->IsAlive);
  }
}

TEST_F(MotorDamageTest, ImmunitiesStopTheHitBeforeAnyEvent) {
  Body b = MakeBody("Victim");
  int taken = 0;
  b.health->Changed.Add([&](float) { ++taken; });

  b.motor->IsInvincible = true;
  b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1, 0), 30));
  EXPECT_EQ(taken, 0);
  b.motor->IsInvincible = false;

  // Unlike IsInvincible, which the test has to switch off by hand, this flag is cleared by the hit
  // it absorbs, so the third hit takes its full 30.
  b.actor->Protected = true;
  b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1, 0), 30));
  EXPECT_EQ(taken, 0) << "the protection absorbs exactly one hit";
  EXPECT_FALSE(b.actor->Protected);
  b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1, 0), 30));
  EXPECT_FLOAT_EQ(b.health->Health, 70);
}

TEST_F(MotorDamageTest, ThePlayerTakesReducedDamageAndMayBeKeptAlive) {
  Body player = MakeBody("Player", dusk::Vec3(0), 20);
  player.actor->GroupId = Layers::GroupPlayerId;
  world->CurrentPlayer = player.actor;
  ASSERT_TRUE(player.actor->IsPlayer());
  hpUpdates.clear();
  EventDispatcher::AddEventListener(Texts::EventUpdateHP, EventListener(&OnUpdateHP));

  world->BuffProperty.DamageReductionPercent = 0.3f;
  // The hit lands at head height on purpose. With the head rule it would cost ceil(21 x 0.7) = 15
  // and leave 5.
  player.motor->OnHit(MakeHit(player, dusk::Vec3(0, 1.8f, 0), 10.5f));
  EXPECT_FLOAT_EQ(player.health->Health, 12) << "ceil(10.5 x 0.7) = 8; no head shots on the player";

  world->BuffProperty.ImmuneDead = true;
  // Even reduced to 35 the hit exceeds the 12 points left, so only ImmuneDead can keep the player
  // at 1.
  player.motor->OnHit(MakeHit(player, dusk::Vec3(0, 1, 0), 50));
  EXPECT_FLOAT_EQ(player.health->Health, 1);
  EXPECT_TRUE(player.motor->IsAlive);
  ASSERT_FALSE(hpUpdates.empty());
  EXPECT_EQ(hpUpdates.back(), std::make_pair(1, 20));
  EventDispatcher::RemoveEventListener(Texts::EventUpdateHP, EventListener(&OnUpdateHP));
}

TEST_F(MotorDamageTest, AHitWithoutDamageStillReachesTheAttacker) {
  Body victim = MakeBody("Victim");
  Body shooter = MakeBody("Shooter", dusk::Vec3(0, 0, 5));
  int landed = 0;
  shooter.motor->SuccessfullyHit.Add([&](const Hit&) { ++landed; });
  Hit hit = MakeHit(victim, dusk::Vec3(0, 1, 0), 40, shooter.object);
  // The victim's health must not move, yet the attacker's motor still has to report the hit as
  // landed.
  hit.IgnoreHitDamage = true;
  victim.motor->OnHit(hit);
  EXPECT_FLOAT_EQ(victim.health->Health, 100);
  EXPECT_EQ(landed, 1);
}

TEST_F(MotorDamageTest, AHitBoxForwardsOnlyWhileItsOwnerLives) {
  Body b = MakeBody("Victim");
  BodyPart* head = b.object->FindChild("HeadBox")->GetComponent<BodyPart>();
  head->OnHit(MakeHit(b, dusk::Vec3(0, 1.7f, 0), 100));
  EXPECT_FALSE(b.motor->IsAlive) << "a head shot of 100 doubles to 200";
  // The second hit is compared with whatever the first one left, so the test does not depend on
  // how far below zero health may go.
  const float after = b.health->Health;
  head->OnHit(MakeHit(b, dusk::Vec3(0, 1.7f, 0), 100));
  EXPECT_FLOAT_EQ(b.health->Health, after);
}

TEST_F(MotorDamageTest, AnAttackerDestroyedBeforeItsShotLandsIsNone) {
  Body victim = MakeBody("Victim");
  Body shooter = MakeBody("Shooter", dusk::Vec3(0, 0, 5));
  Hit hit = MakeHit(victim, dusk::Vec3(0, 1, 0), 30, shooter.object);
  // The object goes away at the end of a frame, so one frame has to pass before the hit's
  // reference to its attacker turns empty.
  dusk::Destroy(*shooter.object);
  Frames(1);
  ASSERT_FALSE(hit.Attacker);
  victim.motor->OnHit(hit);
  EXPECT_FLOAT_EQ(victim.health->Health, 70);
  // A killing shot of a gone attacker still kills, without the killer's buffs.
  victim.motor->OnHit(MakeHit(victim, dusk::Vec3(0, 1, 0), 100, hit.Attacker.Get()));
  EXPECT_FALSE(victim.motor->IsAlive);
}

}  // namespace
}  // namespace duskline::test
