// Melee weapons: the attack and its cooldown, one blow per receptor and scan window, and what is never struck.

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/BodyPartHealth.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/Melee.h"
#include "game/weapons/MeleeAlerts.h"

namespace duskline::test {
namespace {

// Sets up a player-group wielder with a motor, and a blade below it in the scene tree whose
// trigger box stands in for the weapon's reach. The tests drive the attack by hand: Begin opens
// it, BeginScan and EndScan bound a window, and Touch reports a contact in between.
class MeleeBlows : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    dusk::SceneObject& wielderObject = Make("wielder", {0, 0, -1});
    wielder = wielderObject.AddComponent<Actor>();
    wielder->GroupId = GameHelper::GroupPlayerId;
    motor = wielderObject.AddComponent<CharacterMotor>();
    dusk::SceneObject& blade = Make("blade", {0, 0, 0}, &wielderObject.GetTransform());
    auto* trigger = blade.AddComponent<dusk::BoxCollider>();
    trigger->SetTrigger(true);
    melee = blade.AddComponent<Melee>();
    melee->Character = motor;
    self = trigger;
  }
  // The probe sits on the collider's own object because Hits reads it from there without a null
  // check; a collider passed to Hits must have one.
  dusk::Collider& Plain(const char* name, dusk::Vec3 at) {
    dusk::SceneObject& o = Make(name, at);
    o.AddComponent<HitProbe>();
    return *o.AddComponent<dusk::BoxCollider>();
  }
  // Calls the trigger callback directly, so the order and number of contacts are set by the test
  // and not by physics.
  void Touch(dusk::Collider& other) { melee->OnTriggerEnter(*self, other); }
  static size_t Hits(const dusk::Collider& c) { return c.Owner().GetComponent<HitProbe>()->hits.size(); }

  Actor* wielder = nullptr;
  CharacterMotor* motor = nullptr;
  Melee* melee = nullptr;
  dusk::Collider* self = nullptr;
};

TEST_F(MeleeBlows, AttackWaitsForItsCooldown) {
  EXPECT_TRUE(melee->Request());
  melee->Begin();
  EXPECT_FALSE(melee->Request());  // an attack runs
  melee->End();
  // No time passes between Begin and End, so these frames count from both. At 0.02 s a frame, 20
  // frames give 0.4 s and the 6 below bring it to 0.52 s, which puts the end of the cooldown
  // between the two.
  Frames(20);  // 0.4 s
  EXPECT_FALSE(melee->Request());
  Frames(6);
  EXPECT_TRUE(melee->Request());
}

TEST_F(MeleeBlows, OneBlowPerReceptorAndWindow) {
  // Two hit boxes forwarding to one health are one receptor; two plain colliders are two.
  dusk::SceneObject& crate = Make("crate", {0, 0, 1});
  // The one health both boxes forward to. It has to sit on their common parent, as the boxes carry
  // only BodyPartHealth.
  crate.AddComponent<CharacterHealth>();
  dusk::Collider* boxes[2];
  for (int i = 0; i < 2; ++i) {
    dusk::SceneObject& box = Make("box", {0, 0.3f * static_cast<float>(i), 1}, &crate.GetTransform());
    box.AddComponent<BodyPartHealth>();
    box.AddComponent<HitProbe>();
    boxes[i] = box.AddComponent<dusk::BoxCollider>();
  }
  dusk::Collider& a = Plain("a", {1, 0, 0});
  dusk::Collider& b = Plain("b", {-1, 0, 0});

  melee->Type = WeaponType::Launcher;
  Touch(a);  // not attacking yet
  EXPECT_EQ(Hits(a), 0u);
  melee->Begin();
  for (int window = 1; window <= 2; ++window) {
    melee->BeginScan();
    // Collider a comes twice, so its second contact in the same window has to be dropped. In
    // window 2 it may be struck again, hence a count equal to the window number: 1, then 2.
    for (dusk::Collider* c : {boxes[0], boxes[1], &a, &b, &a}) Touch(*c);
    melee->EndScan();
    // The sum is checked because either box may be the one that takes the crate's single blow.
    EXPECT_EQ(Hits(*boxes[0]) + Hits(*boxes[1]), static_cast<size_t>(window));
    EXPECT_EQ(Hits(a), static_cast<size_t>(window));
    EXPECT_EQ(Hits(b), static_cast<size_t>(window));
  }
  // The attack itself still runs here, since End was not called; only the closed window holds the
  // blow back.
  Touch(a);  // outside a window
  EXPECT_EQ(Hits(a), 2u);

  const Hit& hit = a.Owner().GetComponent<HitProbe>()->hits[0];
  EXPECT_EQ(hit.Type, HitType::Shotgun);  // a launcher's blow
  EXPECT_FLOAT_EQ(hit.Damage, 20);
  EXPECT_FLOAT_EQ(hit.Radius, 5);
  EXPECT_TRUE(hit.IsAreaOfEffect);
  EXPECT_EQ(hit.Attacker.Get(), &motor->Owner());
}

TEST_F(MeleeBlows, NeverTheWielderAShieldOrTheWieldersSide) {
  dusk::SceneObject& allyRoot = Make("ally", {0, 0, 1});
  Actor& ally = *allyRoot.AddComponent<Actor>();
  ally.GroupId = GameHelper::GroupPlayerId;
  // The struck part has no Actor of its own, so its side must be found through the BodyPart's
  // Owner or the parent.
  dusk::SceneObject& allyPart = Make("allyPart", {0, 0, 1}, &allyRoot.GetTransform());
  allyPart.AddComponent<BodyPart>()->Owner = &ally;
  allyPart.AddComponent<HitProbe>();
  dusk::Collider& allyBox = *allyPart.AddComponent<dusk::BoxCollider>();

  dusk::Collider& shield = Plain("shield", {0, 0, 2});
  shield.Owner().AddComponent<BulletShield>();
  dusk::Collider& own = *motor->Owner().AddComponent<dusk::CapsuleCollider>();
  motor->Owner().AddComponent<HitProbe>();

  melee->Begin();
  melee->BeginScan();
  for (dusk::Collider* c : {&allyBox, &shield, &own}) Touch(*c);
  // The counts are unsigned, so a sum of zero means that none of the three was struck.
  EXPECT_EQ(Hits(allyBox) + Hits(shield) + Hits(own), 0u);

  // Without a wielder nothing is sent.
  dusk::Collider& stranger = Plain("stranger", {2, 0, 0});
  // The window is still open and the stranger is a plain collider, which would otherwise be
  // struck, so the missing wielder alone accounts for the silence.
  melee->Character.Reset();
  Touch(stranger);
  EXPECT_EQ(Hits(stranger), 0u);
}

TEST_F(MeleeBlows, AlertsSoundAtTheAttackHitAndMomentWithTheirRangesNamingTheWielder) {
  // The fixture's blade already has its Melee, so a second weapon is built here to get its alerts
  // first.
  dusk::SceneObject& club = Make("club", {0, 0, 0}, &motor->Owner().GetTransform());
  auto* trigger = club.AddComponent<dusk::BoxCollider>();
  trigger->SetTrigger(true);
  MeleeAlerts& alerts = *club.AddComponent<MeleeAlerts>();
  // The one range set here. The silent attack and the 20 expected on a hit rest on values the test
  // leaves untouched.
  alerts.Moment = 8;
  Melee& blow = *club.AddComponent<Melee>();  // hears the alerts added before it
  blow.Character = motor;
  // Close enough to lie within both ranges expected below, 20 and 8.
  AlertProbe& ear = *Make("ear", {0, 0, 5}).AddComponent<AlertProbe>();

  blow.Begin();
  blow.BeginScan();  // Attack range 0: silent
  EXPECT_TRUE(ear.heard.empty());
  dusk::Collider& target = Plain("target", {0, 0, 1});
  blow.OnTriggerEnter(*trigger, target);
  ASSERT_EQ(ear.heard.size(), 1u);
  EXPECT_FLOAT_EQ(ear.heard[0].Range, 20);
  EXPECT_TRUE(ear.heard[0].IsHostile);
  EXPECT_TRUE(ear.heard[0].IsDirect);
  EXPECT_EQ(ear.heard[0].Actor.Get(), wielder);
  blow.Moment();
  ASSERT_EQ(ear.heard.size(), 2u);
  EXPECT_FLOAT_EQ(ear.heard[1].Range, 8);

  // Taken up by another body, the weapon names its new wielder.
  dusk::SceneObject& other = Make("other", {0, 0, -2});
  Actor* second = other.AddComponent<Actor>();
  // Only Character changes, with no new Begin, so the name in the alert must follow the current
  // wielder and not one kept from the earlier alerts.
  blow.Character = other.AddComponent<CharacterMotor>();
  blow.Moment();
  ASSERT_EQ(ear.heard.size(), 3u);
  EXPECT_EQ(ear.heard[2].Actor.Get(), second);
}

}  // namespace
}  // namespace duskline::test
