/*
 * Exercises the object pool, tweens and splines against a World stepped by hand. Pool tests spawn
 * from a template, disturb the copy, return it and spawn again, to show that one use leaves
 * nothing behind for the next. Timed returns and tweens advance with the steps, so the number of
 * frames times their length decides what must have happened by each check. The tweens and the
 * World are shared state, and TearDown resets the World after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

using namespace dusk;

namespace {

class Counter : public Component {
 public:
  int spawned = 0, despawned = 0;

 protected:
  void OnSpawned() override { ++spawned; }
  void OnDespawned() override { ++despawned; }
};

class PoolTest : public ::testing::Test {
 protected:
  void TearDown() override { World::Reset(); }
  World& w = World::Get();
  // Time passes in n steps of dt, so 10 frames at the default make 0.2 s.
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) w.Step(dt);
  }
};

}  // namespace

TEST_F(PoolTest, UsesAreSeparate) {
  SceneObject& proto = w.CreatePrototype("Spark");
  proto.AddComponent<Counter>();
  proto.SetLayer(4);
  Pool pool("Effects");
  SceneObject* a = pool.Spawn(proto, Vec3(1, 0, 0), kIdentity);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_EQ(a->GetComponent<Counter>()->spawned, 1);
  // Generations count the uses of an instance from 1, and its next spawn makes it 2.
  EXPECT_EQ(pool.SpawnGeneration(*a), 1u);

  EXPECT_TRUE(pool.Despawn(*a, 0.1f));  // Timed return ...
  EXPECT_TRUE(pool.Despawn(*a));        // ... cancelled by an early one.
  EXPECT_FALSE(pool.Despawn(*a)) << "an already returned object is ignored";
  // Spoils the idle instance on purpose; the next spawn has to put scale and layer back to the
  // template's.
  a->GetTransform().SetLocalScale(Vec3(3));
  a->SetLayer(7);

  SceneObject* again = pool.Spawn(proto, Vec3(0.0f), kIdentity);
  EXPECT_EQ(again, a) << "the idle instance is reused";
  EXPECT_EQ(pool.SpawnGeneration(*a), 2u);
  EXPECT_EQ(a->GetTransform().LocalScale(), Vec3(1)) << "scale does not leak into the next use";
  EXPECT_EQ(a->Layer(), 4);
  // 0.2 s, well past the 0.1 s of the timed return asked for during the first use.
  Frames(10);
  EXPECT_TRUE(pool.IsSpawned(*a)) << "the lapsed timed return must not take back the new use";

  SceneObject& stranger = w.Create("stranger");
  EXPECT_FALSE(pool.Despawn(stranger));
}

// A rocket whose hit box is on a layer of its own: every use starts from the template's layers, part by part.
TEST_F(PoolTest, EachObjectOfACopyTakesItsTemplatesLayer) {
  SceneObject& proto = w.CreatePrototype("Rocket");
  proto.SetLayer(17);
  SceneObject& hitBox = w.CreatePrototype("Hitbox", &proto.GetTransform());
  hitBox.SetLayer(16);
  w.CreatePrototype("Flame", &hitBox.GetTransform()).SetLayer(17);
  Pool pool("Shots");
  // Looks parts up by path, so it needs a copy whose hit box and flame are still in place.
  auto layers = [](const SceneObject& o) {
    return std::vector<int>{o.Layer(), o.FindChild("Hitbox")->Layer(), o.FindChild("Hitbox/Flame")->Layer()};
  };
  SceneObject* a = pool.Spawn(proto, Vec3(0.0f), kIdentity);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(layers(*a), (std::vector<int>{17, 16, 17}));

  // The use moves it all to one layer and gives it a part the template does not have.
  a->SetLayerRecursively(10);
  SceneObject& stuck = w.Create("stuck", &a->GetTransform());
  stuck.SetLayer(5);
  // A part taken out of the copy lives on elsewhere on the layer its use gave it.
  SceneObject* flame = a->FindChild("Hitbox/Flame");
  flame->GetTransform().SetParent(nullptr);
  pool.Despawn(*a);
  // Getting the same instance back is what makes the layer checks below mean anything.
  ASSERT_EQ(pool.Spawn(proto, Vec3(0.0f), kIdentity), a);
  EXPECT_EQ(a->Layer(), 17);
  EXPECT_EQ(a->FindChild("Hitbox")->Layer(), 16);
  EXPECT_EQ(stuck.Layer(), 5) << "an object the use added is no part of the template";
  EXPECT_EQ(flame->Layer(), 10);

  // The first copy is still out, so the pool has to build another. It must come from the template
  // and not from the altered first copy, which has lost its flame.
  SceneObject* b = pool.Spawn(proto, Vec3(0.0f), kIdentity);
  ASSERT_NE(b, a);
  EXPECT_EQ(layers(*b), (std::vector<int>{17, 16, 17})) << "a second copy, made while the first is out";
}

TEST_F(PoolTest, TimedReturnAndInstancesDestroyedBehindThePoolsBack) {
  SceneObject& proto = w.CreatePrototype("Arrow");
  Pool pool("Shots");
  SceneObject& body = w.Create("body");
  SceneObject* stuck = pool.Spawn(proto, Vec3(0.0f), kIdentity, &body.GetTransform());
  SceneObject* flying = pool.Spawn(proto, Vec3(0.0f), kIdentity);
  SceneObject* waiting = pool.Spawn(proto, Vec3(0.0f), kIdentity);
  pool.Despawn(*flying, 0.1f);
  pool.Despawn(*waiting, 0.1f);
  waiting->SetActive(false);  // hidden until it is due to show: hiding is no return
  // 3 frames make 0.06 s, short of the 0.1 s delay; the 5 after them bring it to 0.16 s.
  Frames(3);
  EXPECT_TRUE(pool.IsSpawned(*flying));
  EXPECT_TRUE(pool.IsSpawned(*waiting));
  Frames(5);
  EXPECT_FALSE(pool.IsSpawned(*flying));
  EXPECT_FALSE(pool.IsSpawned(*waiting)) << "a hidden instance's timed return still takes it back";
  Ref<SceneObject> stuckRef(stuck);
  // Outside a step the destruction is complete when the call returns, so the handle is empty on
  // the next line without a frame in between.
  w.Destroy(body);
  EXPECT_FALSE(stuckRef) << "a pooled child dies with its parent";
  // Two instances went back by their timers and the third died with its parent; the pool must have
  // dropped that one from its count by itself.
  EXPECT_EQ(pool.SpawnedCount(proto), 0);
  SceneObject& parent = w.Create("row parent");
  w.Create("first", &parent.GetTransform());
  SceneObject* row = pool.Spawn(proto, Vec3(0.0f), kIdentity, &parent.GetTransform());
  // The sibling made by the test holds index 0, so the last place is 1.
  EXPECT_EQ(row->GetTransform().SiblingIndex(), 1) << "a re-spawned instance becomes the last child";
}

TEST_F(PoolTest, TweensEaseCompleteAndDieWithTheirTarget) {
  SceneObject& a = w.Create("a");
  SceneObject& b = w.Create("b");
  int doneA = 0, doneB = 0;
  Tweens::Move(a.GetTransform(), Vec3(10, 0, 0), 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
  Tweens::Move(b.GetTransform(), Vec3(10, 0, 0), 0.1f).OnComplete([&] { ++doneB; });
  // 0.05 s of a 0.1 s move: a linear ease stands at half of 10.
  Frames(2, 0.025f);
  EXPECT_NEAR(a.GetTransform().Position().x, 5.0f, 1e-3f);
  // Destroyed halfway, so the tween still has time left that it must not use.
  w.Destroy(b);
  Frames(5, 0.025f);
  EXPECT_EQ(a.GetTransform().Position(), Vec3(10, 0, 0));
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(doneB, 0) << "a destroyed target ends its tween quietly";
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(PoolTest, SequencesPingPongAndUnscaledTime) {
  SceneObject& o = w.Create("o");
  std::vector<std::string> events;
  auto seq = Tweens::Sequence(&o);
  seq.Append(Tweens::Scale(o.GetTransform(), Vec3(2), 0.1f))
      .AppendCallback([&] { events.push_back("middle"); })
      .Append(Tweens::Scale(o.GetTransform(), Vec3(1), 0.1f))
      .OnComplete([&] { events.push_back("done"); });
  // The two parts take 0.2 s together and the frames cover 0.4 s. The callback sits between them,
  // so it has to be logged before the end.
  Frames(20);
  EXPECT_EQ(events, (std::vector<std::string>{"middle", "done"}));
  EXPECT_EQ(o.GetTransform().LocalScale(), Vec3(1));

  w.SetTimeScale(0);
  int ends = 0;
  // Two loops of 0.1 s, up to 1 and back to 0, fit into the 0.4 s of real time below. Without
  // SetUnscaled it would not move at time scale 0.
  Tweens::LocalMove(o.GetTransform(), Vec3(0, 1, 0), 0.1f)
      .SetLoops(2, LoopMode::PingPong)
      .SetUnscaled()
      .OnStepComplete([&] { ++ends; });
  Frames(20);
  EXPECT_EQ(ends, 2) << "a callback at each end";
  EXPECT_NEAR(o.GetTransform().LocalPosition().y, 0.0f, 1e-5f) << "there and back";
}

TEST_F(PoolTest, SplinesPassThroughTheirInnerPoints) {
  std::vector<Vec3> c = {{-1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}};
  // The first and last points just shape the curve. With three inner points, 0 gives c[1], 0.5
  // gives c[2] and 1 gives c[3].
  EXPECT_EQ(SplinePoint(c, 0), c[1]);
  EXPECT_NEAR(Length(SplinePoint(c, 0.5f) - c[2]), 0.0f, 1e-5f);
  EXPECT_NEAR(Length(SplinePoint(c, 1) - c[3]), 0.0f, 1e-5f);
  std::vector<Vec3> single = {{0, 0, 0}, {5, 5, 5}, {0, 0, 0}};
  // With one inner point there is no span to travel, so a fraction such as 0.7 lands on that
  // point.
  EXPECT_EQ(SplinePoint(single, 0.7f), Vec3(5)) << "one inner point";
}
