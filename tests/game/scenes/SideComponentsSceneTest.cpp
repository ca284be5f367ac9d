// The side components of a body on the real player and zombie templates: the registries, visibility, the
// effects and sounds of hits taken, stamina, and the reactions of any hittable object.

#include "SceneFixture.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/CharacterEffects.h"
#include "game/characters/CharacterSounds.h"
#include "game/characters/CharacterStamina.h"
#include "game/characters/Characters.h"
#include "game/characters/HitReactions.h"
#include "game/characters/Visibility.h"
#include "game/core/GamePoolManager.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {
namespace {

// Most tests here put shipped bodies in the scene, drive their components by messages or direct
// calls, and run frames so that timers and late updates can act. Effects are judged from outside,
// by counting the active objects in the world that bear the template's name, because instances
// come from a pool and return to it. Where earlier effects may still be showing, a count is
// compared with one taken before. The blood setting is static and outlives the fixture, so
// teardown puts it back.
class SideComponents : public SceneFixture {
 protected:
  void TearDown() override {
    // One test clears this flag; left false, it would change the hit effects of whatever runs next
    // in the same process.
    StaticDatas::OpenGreenBlood = true;
    SceneFixture::TearDown();
  }
  /// Active objects of that name anywhere in the world.
  static std::vector<dusk::SceneObject*> Active(std::string_view name) {
    std::vector<dusk::SceneObject*> found;
    // A std::function because the walk calls itself. It stops at an inactive object: nothing below
    // one can be active in the hierarchy, so pooled instances under a switched-off parent are left
    // out.
    std::function<void(dusk::Transform&)> walk = [&](dusk::Transform& t) {
      if (!t.Owner().ActiveInHierarchy()) return;
      if (t.Owner().Name() == name) found.push_back(&t.Owner());
      for (dusk::Transform* child : t.Children()) walk(*child);
    };
    for (const auto& scene : dusk::World::Get().Scenes())
      for (dusk::SceneObject* root : scene->Roots()) walk(root->GetTransform());
    return found;
  }
  static int CountActive(std::string_view name) { return static_cast<int>(Active(name).size()); }
  static bool Listed(const std::vector<Character>& list, const Actor& actor) {
    for (const Character& c : list)
      if (c.Actor.Get() == &actor) return true;
    return false;
  }
};

TEST_F(SideComponents, RegistriesFollowTheBodiesAndForgetTheDestroyed) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(2);
  EXPECT_EQ(Characters::MainPlayer.Actor.Get(), &player);
  EXPECT_EQ(Actors::Get(&zombie.Owner()), &zombie);
  EXPECT_EQ(Actors::Get(&player.Owner()), &player);
  const Character record = Characters::Get(&zombie.Owner());
  EXPECT_TRUE(record.IsValid);
  EXPECT_EQ(record.Motor.Get(), &MotorOf(zombie));
  EXPECT_TRUE(Listed(Characters::AllAlive(), zombie));

  // A body that dies leaves the list at its next late frame.
  HealthOf(zombie).Health = 0;
  // Death is written straight into the state, with no hit sent, so the removal has to come from
  // the frames that follow.
  MotorOf(zombie).IsAlive = false;
  Frames(2);
  EXPECT_FALSE(Listed(Characters::AllAlive(), zombie));

  // An object never registered still answers, with a record built on the spot.
  dusk::SceneObject& plain = w.Create("Crate");
  // The record names the crate yet is not valid, so IsValid, not Object, tells a registered body
  // from any other object.
  const Character built = Characters::Get(&plain);
  EXPECT_FALSE(built.IsValid);
  EXPECT_EQ(built.Object.Get(), &plain);

  // Destroyed bodies leave every table, the main player too.
  const int before = Actors::Count();
  // Both references dangle once the bodies are destroyed; nothing below may use `player` or
  // `zombie`.
  dusk::Destroy(player.Owner());
  dusk::Destroy(zombie.Owner());
  Frames(1);
  EXPECT_FALSE(Characters::MainPlayer.IsValid);
  EXPECT_FALSE(Characters::MainPlayer.Object);
  EXPECT_EQ(Actors::Count(), before - 2);
  for (int i = 0; i < Characters::Count(); ++i) EXPECT_TRUE(Characters::Get(i).Object) << i;
  // Outside the lists there is no one.
  EXPECT_FALSE(Characters::Get(-1).IsValid);
  EXPECT_FALSE(Characters::Get(Characters::Count()).IsValid);
  EXPECT_EQ(Actors::Get(-1), nullptr);
  EXPECT_EQ(Actors::Get(Actors::Count()), nullptr);
}

TEST_F(SideComponents, EveryRendererOfABodyReportsWhetherItIsSeen) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(1);
  std::vector<dusk::Renderer*> renderers;
  zombie.Owner().GetComponentsInChildren(renderers, true);
  ASSERT_FALSE(renderers.empty());
  for (dusk::Renderer* renderer : renderers) {
    Visibility* visibility = renderer->Owner().GetComponent<Visibility>();
    ASSERT_NE(visibility, nullptr) << renderer->Owner().Name();
    // Sent by hand, so no camera is needed. No frame runs before the checks, so rendering cannot
    // change the flags in between.
    renderer->Owner().SendMessage("OnBecameInvisible");
    EXPECT_FALSE(visibility->IsVisible);
  }
  // The motor is unseen only once all its renderers are; a single one reported visible, the last
  // in the list, is enough to bring it back.
  EXPECT_FALSE(MotorOf(zombie).IsVisible());
  renderers.back()->Owner().SendMessage("OnBecameVisible");
  EXPECT_TRUE(MotorOf(zombie).IsVisible());
}

TEST_F(SideComponents, HitsTakenShowAndPlayHurtOnceAndTheirOwnHitEffects) {
  Actor& player = SpawnPlayer({1023});
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  Frames(2);
  const std::string hurt = "Effects/VurEzaz/Zombie/effects_HeadShot_01";
  const std::string small = "Effects/VurEzaz/Zombie/effects_HeadShot_02";
  const std::string big = "Effects/VurEzaz/Zombie/effects_HeadShot_03";
  CharacterEffects& effects = *zombie.Owner().AddComponent<CharacterEffects>();
  effects.Hurt = CharacterEffects::Effect::Load(hurt);
  effects.Hit = CharacterEffects::Effect::Load(small);
  effects.BigHit = CharacterEffects::Effect::Load(big);
  ASSERT_TRUE(effects.Hurt && effects.Hit && effects.BigHit);
  // Drops the folders, since instances are looked up by the last part of the path:
  // "Effects/VurEzaz/Zombie/effects_HeadShot_01" is counted as "effects_HeadShot_01".
  const auto count = [](const std::string& path) { return CountActive(path.substr(path.rfind('/') + 1)); };
  const int hurt0 = count(hurt), small0 = count(small), big0 = count(big);

  StaticDatas::OpenGreenBlood = false;  // the body's own blood
  Hit hit;
  hit.Attacker = &player.Owner();
  hit.Position = zombie.GetTransform().Position() + dusk::Vec3(0, 1, 0);
  hit.Normal = dusk::Vec3(0, 0, -1);
  // 50 and 49.9 lie on either side of the big-hit limit, which includes 50 itself. Both hits are
  // sent with no frame between them, so the second falls inside the hurt effect's 0.5 s wait.
  hit.Damage = 50;
  zombie.Owner().SendMessage("OnTakenHit", hit);
  hit.Damage = 49.9f;
  zombie.Owner().SendMessage("OnTakenHit", hit);
  EXPECT_EQ(count(hurt) - hurt0, 1) << "two hits within 0.5 s: one hurt effect";
  EXPECT_EQ(count(big) - big0, 1) << "50 damage: a big hit";
  EXPECT_EQ(count(small) - small0, 1) << "49.9: a hit";
  Seconds(0.6f);
  zombie.Owner().SendMessage("OnTakenHit", hit);
  // The total is 2 because the first hurt effect is still active 0.6 s after it began; a
  // shorter-lived template would break this count.
  EXPECT_EQ(count(hurt) - hurt0, 2) << "hurt again after 0.5 s";

  // A metal body bleeds nothing of its own.
  MotorOf(zombie).PhysicalMaterial = MotorPhysicalMaterial::Metal;
  // Counted afresh, as small effects from the earlier hits may still be showing and must not be
  // taken for new ones.
  const int smallNow = count(small);
  zombie.Owner().SendMessage("OnTakenHit", hit);
  EXPECT_EQ(count(small), smallNow);
  Seconds(3.5f);
  EXPECT_EQ(count(small), small0) << "the effects went back to the pool after their life";
}

TEST_F(SideComponents, EmptyListsAndTemplatesAreSkipped) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  // Neither component is given an effect or a clip. The calls below pass if they get through with
  // nothing to show or play.
  CharacterEffects& effects = *zombie.Owner().AddComponent<CharacterEffects>();
  CharacterSounds& sounds = *zombie.Owner().AddComponent<CharacterSounds>();
  Hit hit;
  hit.Damage = 80;
  zombie.Owner().SendMessage("OnTakenHit", hit);
  zombie.Owner().SendMessage("OnBlock", hit);
  effects.OnDead();
  effects.OnTeleport(dusk::Vec3(0, 5, 0));
  effects.OnEnterShutdown();
  effects.OnLeaveShutdown();
  sounds.OnDead();
  sounds.OnLand();
  Frames(30);
  EXPECT_EQ(effects.Spawn({}, dusk::Vec3(0), dusk::Vec3(1), 1), nullptr);
}

TEST_F(SideComponents, LeavingShutdownReturnsOnlyTheEffectThatShutdownStarted) {
  Actor& first = SpawnEnemy(201, {0, 0, 4});
  Actor& second = SpawnEnemy(201, {2, 0, 4});
  Frames(2);
  const auto shutdown = CharacterEffects::Effect::Load("Effects/VurEzaz/Zombie/effects_HeadShot_03");
  ASSERT_TRUE(shutdown);
  CharacterEffects& a = *first.Owner().AddComponent<CharacterEffects>();
  CharacterEffects& b = *second.Owner().AddComponent<CharacterEffects>();
  // Both bodies share one template, and so one pool; that lets an instance given up by the first
  // turn up at the second.
  a.Shutdown = b.Shutdown = shutdown;
  const std::string name = "effects_HeadShot_03";

  a.OnEnterShutdown();
  const std::vector<dusk::SceneObject*> shown = Active(name);
  ASSERT_EQ(shown.size(), 1u) << "the shutdown effect lives until shutdown ends";
  // Longer than the 3.5 s after which the hit effects of the same template are gone, so a shutdown
  // effect on an ordinary life would have vanished by now.
  Seconds(4);
  ASSERT_EQ(CountActive(name), 1);
  // Returned early (as an effect's own life would), the instance goes to the next body that shuts down.
  GamePoolManager::Instance().Despawn(shown[0]);
  b.OnEnterShutdown();
  ASSERT_EQ(Active(name), shown) << "the pool hands out the same instance again";
  // The instance `a` started now serves `b`. Returning it on the strength of the old reference
  // would put out the other body's effect, so `a` has to notice that its own use has ended.
  a.OnLeaveShutdown();
  EXPECT_EQ(CountActive(name), 1) << "the first body's shutdown ended; the second's effect stays";
  b.OnLeaveShutdown();
  EXPECT_EQ(CountActive(name), 0);
}

TEST_F(SideComponents, ASprintRunsStaminaDryAndRunningWaitsForItToComeBack) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  CharacterMotor& motor = MotorOf(zombie);
  CharacterStamina& stamina = *zombie.Owner().AddComponent<CharacterStamina>();
  // Regeneration is off so that only the drain counts. Dry after 0.2 s means 50 a second: 0.15 s
  // takes 7.5 of the 10, and at 0.25 s the value rests at zero, not below.
  stamina.Stamina = 10;
  stamina.Regeneration = 0;
  stamina.OnSprint();
  Seconds(0.15f);
  EXPECT_TRUE(motor.CanRun);
  EXPECT_GT(stamina.Stamina, 0.0f);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(stamina.Stamina, 0.0f);
  EXPECT_FALSE(motor.CanRun) << "dry after 0.2 s";

  stamina.OnStop();
  // Running does not return with the first point regained: 18 is still too little and 21 is
  // enough, which keeps a tired body from flickering between running and not.
  stamina.Regeneration = 30;
  Seconds(0.6f);  // 18 back
  EXPECT_FALSE(motor.CanRun);
  Seconds(0.1f);  // 21
  EXPECT_TRUE(motor.CanRun);

  EXPECT_TRUE(stamina.Take(5));
  // Taking all that is left returns false but still spends it: about 21 less 5 leaves 16, and
  // asking for those 16 empties the store and stops running again.
  EXPECT_FALSE(stamina.Take(stamina.Stamina));  // not more than there is
  EXPECT_FLOAT_EQ(stamina.Stamina, 0.0f);
  EXPECT_FALSE(motor.CanRun);
  // Regeneration is still 30 here, so a living body would have some 30 back after the second that
  // follows.
  stamina.OnDead();
  Seconds(1);
  EXPECT_FLOAT_EQ(stamina.Stamina, 0.0f) << "the dead regain nothing";
}

TEST_F(SideComponents, AHittableObjectShowsTheEffectOfTheBlowsKind) {
  dusk::SceneObject& crate = w.Create("Crate");
  HitEffect& effect = *crate.AddComponent<HitEffect>();
  effect.Bullet = dusk::Asset<dusk::Template>::Load("Effects/VurEzaz/Zombie/effects_HeadShot_01");
  effect.Melee = dusk::Asset<dusk::Template>::Load("Effects/VurEzaz/Zombie/effects_HeadShot_02");
  ASSERT_TRUE(effect.Bullet && effect.Melee);
  crate.AddComponent<HitSounds>();  // no clips: plays nothing
  Hit hit;
  hit.Position = dusk::Vec3(0, 1, 0);
  hit.Normal = dusk::Vec3(0, 0, -1);
  // Only the type changes between the two blows: the machete picks Melee (02), the rifle Bullet
  // (01). The crate is given no Actor, so the message alone must be enough.
  hit.Type = HitType::Machete;
  crate.SendMessage("OnHit", hit);
  EXPECT_EQ(CountActive("effects_HeadShot_02"), 1);
  EXPECT_EQ(CountActive("effects_HeadShot_01"), 0);
  hit.Type = HitType::Rifle;
  crate.SendMessage("OnHit", hit);
  EXPECT_EQ(CountActive("effects_HeadShot_01"), 1);
  // Counted from the second blow, so both effects are past their 4 s.
  Seconds(4.2f);
  EXPECT_EQ(CountActive("effects_HeadShot_01") + CountActive("effects_HeadShot_02"), 0) << "gone after 4 s";
}

}  // namespace
}  // namespace duskline::test
