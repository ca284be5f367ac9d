// The side components of a body on the real player and zombie templates: the registries, visibility, the get-hit
// hook, and the effects and sounds of hits taken.

#include "SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/CharacterEffects.h"
#include "game/characters/CharacterSounds.h"
#include "game/characters/Characters.h"
#include "game/characters/Visibility.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {
namespace {

class SideComponents : public SceneFixture {
 protected:
  void TearDown() override {
    StaticDatas::OpenGreenBlood = true;
    SceneFixture::TearDown();
  }
  /// Active objects of that name anywhere in the world.
  static int CountActive(std::string_view name) {
    int count = 0;
    std::function<void(const dusk::Transform&)> walk = [&](const dusk::Transform& t) {
      if (!t.Owner().ActiveInHierarchy()) return;
      if (t.Owner().Name() == name) ++count;
      for (const dusk::Transform* child : t.Children()) walk(*child);
    };
    for (const auto& scene : dusk::World::Get().Scenes())
      for (const dusk::SceneObject* root : scene->Roots()) walk(root->GetTransform());
    return count;
  }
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
  MotorOf(zombie).IsAlive = false;
  Frames(2);
  EXPECT_FALSE(Listed(Characters::AllAlive(), zombie));

  // An object never registered still answers, with a record built on the spot.
  dusk::SceneObject& plain = w.Create("Crate");
  const Character built = Characters::Get(&plain);
  EXPECT_FALSE(built.IsValid);
  EXPECT_EQ(built.Object.Get(), &plain);

  // Destroyed bodies leave every table, the main player too.
  const int before = Actors::Count();
  dusk::Destroy(player.Owner());
  dusk::Destroy(zombie.Owner());
  Frames(1);
  EXPECT_FALSE(Characters::MainPlayer.IsValid);
  EXPECT_FALSE(Characters::MainPlayer.Object);
  EXPECT_EQ(Actors::Count(), before - 2);
  for (int i = 0; i < Characters::Count(); ++i) EXPECT_TRUE(Characters::Get(i).Object) << i;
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
    renderer->Owner().SendMessage("OnBecameInvisible");
    EXPECT_FALSE(visibility->IsVisible);
  }
  EXPECT_FALSE(MotorOf(zombie).IsVisible());
  renderers.back()->Owner().SendMessage("OnBecameVisible");
  EXPECT_TRUE(MotorOf(zombie).IsVisible());
}

TEST_F(SideComponents, TheGetHitStateMarksTheBodyUntilItLeaves) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
  CharacterMotor& motor = MotorOf(zombie);
  ASSERT_TRUE(RunUntil([&] { return !motor.IsSpawning(); }, 6));
  dusk::AnimatorRuntime& animator = motor.Animator()->Runtime();
  animator.SetTrigger("GetHit");
  ASSERT_TRUE(RunUntil([&] { return motor.IsGettingHit(); }, 1)) << "the get-hit state was entered";
  ASSERT_TRUE(RunUntil([&] { return !motor.IsGettingHit(); }, 3)) << "and left again";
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
  const auto count = [](const std::string& path) { return CountActive(path.substr(path.rfind('/') + 1)); };
  const int hurt0 = count(hurt), small0 = count(small), big0 = count(big);

  StaticDatas::OpenGreenBlood = false;  // the body's own blood
  Hit hit;
  hit.Attacker = &player.Owner();
  hit.Position = zombie.GetTransform().Position() + dusk::Vec3(0, 1, 0);
  hit.Normal = dusk::Vec3(0, 0, -1);
  hit.Damage = 50;
  zombie.Owner().SendMessage("OnTakenHit", hit);
  hit.Damage = 49.9f;
  zombie.Owner().SendMessage("OnTakenHit", hit);
  EXPECT_EQ(count(hurt) - hurt0, 1) << "two hits within 0.5 s: one hurt effect";
  EXPECT_EQ(count(big) - big0, 1) << "50 damage: a big hit";
  EXPECT_EQ(count(small) - small0, 1) << "49.9: a hit";
  Seconds(0.6f);
  zombie.Owner().SendMessage("OnTakenHit", hit);
  EXPECT_EQ(count(hurt) - hurt0, 2) << "hurt again after 0.5 s";

  // A metal body bleeds nothing of its own.
  MotorOf(zombie).PhysicalMaterial = MotorPhysicalMaterial::Metal;
  const int smallNow = count(small);
  zombie.Owner().SendMessage("OnTakenHit", hit);
  EXPECT_EQ(count(small), smallNow);
  Seconds(3.5f);
  EXPECT_EQ(count(small), small0) << "the effects went back to the pool after their life";
}

TEST_F(SideComponents, EmptyListsAndTemplatesAreSkipped) {
  Actor& zombie = SpawnEnemy(201, {0, 0, 4});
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

}  // namespace
}  // namespace duskline::test
