// Effects bound to an actor's effect points: delayed show, following, and handles that belong to one use.

#include "ActorFixture.h"
#include "engine/assets/Template.h"
#include "engine/render/components/Camera.h"
#include "game/characters/EffectHandler.h"
#include "game/characters/QigongMasterHandler.h"
#include "game/core/GamePoolManager.h"
#include "game/meta/GameMenu.h"

namespace duskline::test {
namespace {

// Spawns small effect prototypes on test actors, steps the world, then checks through the returned
// handle, the pool or the log what became of each effect. A prototype with a life of 0 stays out
// until something returns it, so the handle is the test's way to watch it; one with a positive
// life gives an empty handle, and the test has to find it by name. The later tests reach the same
// binding through buffs and a caster instead of calling SpawnBound themselves. Settings go on the
// prototype before the spawn that should show them.
class BoundEffects : public ActorFixture {
 protected:
  dusk::SceneObject& Prefab(const std::string& name, float life, float delay, bool attach, std::string ep = "ef_00") {
    dusk::SceneObject& p = w.CreatePrototype(name);
    EffectHandler* h = p.AddComponent<EffectHandler>();
    h->Life = life;
    h->Delay = delay;
    h->Attach = attach;
    h->EP = std::move(ep);
    return p;
  }
};

// Both halves step past the 0.5 s delay: 0.6 s for the first actor, 0.2 + 0.5 = 0.7 s for the
// second.
TEST_F(BoundEffects, ADelayedEffectShowsAtItsPointAndNeverForAPointGoneMeanwhile) {
  Actor& a = MakeActor("Owner");
  a.GetTransform().SetPosition({3, 0, 0});
  dusk::SceneObject& prefab = Prefab("Delayed", 0, 0.5f, false);
  EffectHandle shown = EffectHandler::SpawnBound(prefab, a, dusk::kZero3, dusk::kIdentity);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown.Get()->Owner().ActiveSelf());
  Seconds(0.6f);
  EXPECT_TRUE(shown.Get()->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(shown.Get()->GetTransform().Position().x, 3.0f);

  Actor& b = MakeActor("Doomed");
  EffectHandle never = EffectHandler::SpawnBound(prefab, b, dusk::kZero3, dusk::kIdentity);
  Seconds(0.2f);
  // Only the point goes, while its actor lives on, and it goes at 0.2 s with the show still
  // pending. The effect then stays hidden but is not returned, so its handle remains valid.
  dusk::Destroy(b.EffectPoint("ef_00")->Owner());
  Seconds(0.5f);
  ASSERT_TRUE(never);
  EXPECT_FALSE(never.Get()->Owner().ActiveSelf());
}

TEST_F(BoundEffects, AnAttachedEffectFollowsItsPointAndGoesBackWhenThePointIsHidden) {
  Actor& a = MakeActor("Owner");
  dusk::SceneObject& prefab = Prefab("Follow", 0, 0, true);
  EffectHandle held = EffectHandler::SpawnBound(prefab, a, dusk::kZero3, dusk::kIdentity);
  Frames(2);
  ASSERT_TRUE(held);
  // The actor is moved, not the point, so the effect has to pick up the point's world position
  // again after it was spawned.
  a.GetTransform().SetPosition({0, 0, 5});
  Frames(1);
  EXPECT_FLOAT_EQ(held.Get()->GetTransform().Position().z, 5.0f);
  a.EffectPoint("ef_00")->Owner().SetActive(false);
  Frames(1);
  EXPECT_FALSE(held);  // returned in that frame, its life notwithstanding
}

TEST_F(BoundEffects, AHandleOfAReturnedEffectDoesNotReachItsNextUse) {
  Actor& a = MakeActor("Owner");
  dusk::SceneObject& prefab = Prefab("Reused", 0, 0.5f, false);
  EffectHandle first = EffectHandler::SpawnBound(prefab, a, dusk::kZero3, dusk::kIdentity);
  ASSERT_TRUE(first);
  EffectHandler* instance = first.Get();
  // Returned at once, with its 0.5 s show still pending, so the next use starts while the old
  // delay could still fire.
  instance->DespawnNow();
  EffectHandle second = EffectHandler::SpawnBound(prefab, a, dusk::kZero3, dusk::kIdentity);
  ASSERT_EQ(second.Get(), instance);  // the pool hands out the same object
  // Both handles were made for the same object, so comparing the object alone could not tell them
  // apart; a handle has to know which use it was given for.
  EXPECT_FALSE(first);
  Seconds(0.6f);  // the first use's delayed show lapsed; the second's shows
  EXPECT_TRUE(second.Get()->Owner().ActiveSelf());
}

// Life runs from the spawn, not from the show: at 0.7 + 0.5 = 1.2 s the effect is back, whereas a
// life of 1 s counted from the show at 0.5 s would last until 1.5 s.
TEST_F(BoundEffects, ATimedEffectGoesBackAfterItsLifeThoughItWaitedHiddenForItsShow) {
  Actor& a = MakeActor("Owner");
  dusk::SceneObject& prefab = Prefab("Timed", 1.0f, 0.5f, false);
  EXPECT_FALSE(EffectHandler::SpawnBound(prefab, a, dusk::kZero3, dusk::kIdentity)) << "the pool's to return";
  Seconds(0.7f);
  dusk::SceneObject* effect = w.Find("Timed");
  ASSERT_TRUE(effect) << "shown after its delay";
  GamePoolManager& pool = GamePoolManager::Instance();
  EXPECT_TRUE(pool.IsSpawned(*effect));
  Seconds(0.5f);
  EXPECT_FALSE(pool.IsSpawned(*effect)) << "back in the pool once its life is over";
}

TEST_F(BoundEffects, AFacingEffectTurnsWithTheBattleCameraOnlyDuringABattle) {
  Actor& a = MakeActor("Owner");
  dusk::SceneObject& prefab = Prefab("Facing", 0, 0, false);
  prefab.GetComponent<EffectHandler>()->FaceToCamera = true;
  GameMenu* menu = w.Create("Menu").AddComponent<GameMenu>();
  Frames(1);
  menu->state = GameState::Ready;
  dusk::SceneObject& rig = w.Create("Rig");
  dusk::SceneObject& lens = w.Create("Lens", &rig.GetTransform());
  lens.AddComponent<dusk::Camera>();
  rig.GetTransform().SetRotation(dusk::Euler(0, 90, 0));
  // The camera sits on the child, which takes its 90 degree yaw from the rig. This is the rotation
  // the effect must end up with.
  const dusk::Quat turned = lens.GetTransform().Rotation();
  world->CameraBase = rig;
  EffectHandle shown = EffectHandler::SpawnBound(prefab, a, dusk::kZero3, dusk::kIdentity);
  ASSERT_TRUE(shown);
  // Read before any frame runs, so that a turn made while the state is still Ready would show as a
  // difference.
  const dusk::Quat own = shown.Get()->GetTransform().Rotation();
  Frames(2);
  EXPECT_EQ(shown.Get()->GetTransform().Rotation(), own) << "in the menu it keeps its own rotation";
  menu->state = GameState::Playing;
  Frames(1);
  EXPECT_EQ(shown.Get()->GetTransform().Rotation(), turned);
}

// Three ways to fail, each giving an empty handle and its own log text: a prototype without the
// component, a point name the actor lacks, and a path that leads to no effect.
TEST_F(BoundEffects, AnEffectThatCannotBeBoundIsLoggedAndReturned) {
  Actor& a = MakeActor("Owner");
  dusk::SceneObject& plain = w.CreatePrototype("Plain");
  dusk::SceneObject& lost = Prefab("Lost", 0, 0, false, "nowhere");
  EXPECT_FALSE(EffectHandler::SpawnBound(plain, a, dusk::kZero3, dusk::kIdentity));
  EXPECT_FALSE(EffectHandler::SpawnBound(lost, a, dusk::kZero3, dusk::kIdentity));
  EXPECT_FALSE(EffectHandler::SpawnBound("Effects/NoSuchEffect", a, dusk::kZero3, dusk::kIdentity));
  EXPECT_TRUE(Logged("has no EffectHandler"));
  EXPECT_TRUE(Logged("nowhere"));
  EXPECT_TRUE(Logged("NoSuchEffect"));
}

TEST_F(BoundEffects, HeldBuffEffectsGoBackWhenANonPlayerActorIsDestroyed) {
  dusk::SceneObject& prefab = Prefab("Aura", 0, 0, false);
  BuffData& b = Kind(1, BuffType::DamageFactor, 0.1f, -1.0f);
  b.EffectPaths = {"Aura"};
  // The buff names its effect by path, so the prototype needs its pool before the buff is given.
  GamePoolManager::Instance().CreatePrefabPool(prefab, 0, 0);
  Actor& a = MakeActor("Enemy");
  Give(a, {1});
  const BuffInstance running = a.ActorBuffManager->runningBuffs.front();
  ASSERT_EQ(running->Effects.size(), 1u);
  // Copied out while the actor lives, so the last check does not go through the destroyed actor's
  // buff list.
  EffectHandle held = running->Effects.front();
  ASSERT_TRUE(held);
  dusk::Destroy(a.Owner());
  Frames(1);
  EXPECT_FALSE(held);
}

TEST_F(BoundEffects, SummonsThatGetNoActorSkipTheirStepsAndStillShowTheirEffects) {
  dusk::SceneObject& prefab = Prefab("Flash", 0, 0, false);
  GamePoolManager::Instance().CreatePrefabPool(prefab, 0, 0);
  const struct {
    int id;
    BuffType type;
  } kinds[] = {{1, BuffType::Drone}, {2, BuffType::Summon}, {3, BuffType::PlayerMirror}};
  Actor& enemy = MakeActor("Enemy");
  for (const auto& k : kinds) {
    BuffData& b = Kind(k.id, k.type, 10.0f);
    b.AffectValue = 501;
    b.EffectPaths = {"Flash"};
  }
  // An enemy master gets no ally, and no mirror of itself.
  Give(enemy, {1, 2, 3});
  for (const auto& k : kinds) {
    SCOPED_TRACE(static_cast<int>(k.type));
    ASSERT_EQ(Running(enemy, k.id), 1);
    // Finds the buff by position: ids 1, 2 and 3 are given in that order and sit at indices 0, 1
    // and 2. Another id or order in the table would read the wrong buff.
    const BuffInstance& b = enemy.ActorBuffManager->runningBuffs[static_cast<size_t>(k.id - 1)];
    EXPECT_FALSE(b->SummonBuffSlave);
    EXPECT_EQ(b->Effects.size(), 1u);
  }
}

TEST_F(BoundEffects, AQigongStartBindsEachStartEffectAndSkipsAMissingOne) {
  Actor& a = MakeActor("Caster");
  auto* caster = a.Owner().AddComponent<QigongMasterHandler>();
  // The empty second entry must be logged and skipped without costing the first its effect.
  caster->StartEffectsPrefab = {dusk::Template::Load("Effects/Buffs/PowerUp"), {}};
  a.GetTransform().SetPosition({0, 0, 2});
  caster->QigongStart();
  Frames(1);
  EXPECT_TRUE(Logged("start effect of QigongMasterHandler is missing"));
  const dusk::SceneObject* shown = w.Find("PowerUp");  // active ones only
  ASSERT_NE(shown, nullptr);
  EXPECT_FLOAT_EQ(shown->GetTransform().Position().z, 2.0f);
  caster->QigongFire();  // no gun in hand: nothing to fire
}

}  // namespace
}  // namespace duskline::test
