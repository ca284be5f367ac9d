/*
 * Checks corner cases of object lifetime and hook timing: what a destroy hook can still reach,
 * whether a pooled child can leave a dying parent, and how timers, frame hooks and waits behave
 * across steps. The tests share the World singleton and move it on by hand with Step. Each
 * TearDown resets it, so objects do not carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Pool.h"
#include "engine/scene/World.h"

using namespace dusk;

namespace {
// Runs a test's own code from inside the destroy hook, while the object is on its way out.
class Probe : public Component {
 public:
  std::function<void(Probe&)> onDestroyed;
  static void Describe(Schema<Probe>&) {}

 protected:
  void OnDestroyed() override {
    if (onDestroyed) onDestroyed(*this);
  }
};
class Other : public Component {
 public:
  static void Describe(Schema<Other>&) {}
};

class LifetimeEdgesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentTypes::Add<Probe>("Probe");
    ComponentTypes::Add<Other>("Other");
  }
  void TearDown() override { World::Reset(); }
  World& w = World::Get();
};

TEST_F(LifetimeEdgesTest, SiblingLookupInsideDestroyHook) {
  SceneObject& o = w.Create("body");
  auto* p = o.AddComponent<Probe>();
  o.AddComponent<Other>();
  bool found = false, self = false;
  p->onDestroyed = [&](Probe& me) {
    found = me.GetComponent<Other>() != nullptr;
    self = me.GetComponent<Probe>() != nullptr;
  };
  w.Destroy(o);
  w.Step(0.02f);
  EXPECT_TRUE(found) << "GetComponent<Other> inside OnDestroyed";
  EXPECT_TRUE(self) << "GetComponent<Probe> inside OnDestroyed";
}

TEST_F(LifetimeEdgesTest, RescuePooledChildFromDestroyHook) {
  Pool pool("p");
  SceneObject& prefab = w.CreatePrototype("Arrow");
  SceneObject& body = w.Create("body");
  auto* p = body.AddComponent<Probe>();
  SceneObject* arrow = pool.Spawn(prefab, Vec3(0), kIdentity, &body.GetTransform());
  ASSERT_TRUE(arrow);
  // The handle is taken before the destruction, because a bare pointer could not tell afterwards
  // whether the arrow survived.
  Ref<SceneObject> arrowRef(arrow);
  bool despawned = false;
  p->onDestroyed = [&](Probe&) { despawned = pool.Despawn(*arrowRef); };
  w.Destroy(body);
  w.Step(0.02f);
  EXPECT_TRUE(despawned) << "Despawn of a pooled child from the dying parent's destroy hook";
  EXPECT_TRUE(arrowRef.Alive()) << "pooled child survives";
}

TEST_F(LifetimeEdgesTest, InvokeTimerDoesNotCrossPoolUses) {
  Pool pool("p");
  SceneObject& prefab = w.CreatePrototype("Fx");
  prefab.AddComponent<Other>();
  SceneObject* fx = pool.Spawn(prefab, Vec3(0), kIdentity);
  int fired = 0;
  // Due after 0.1 s; the 20 steps of 0.02 below cover 0.4 s, so a timer that outlived the return
  // would have fired by then.
  fx->GetComponent<Other>()->Invoke(0.1f, [&] { ++fired; });
  pool.Despawn(*fx);
  SceneObject* again = pool.Spawn(prefab, Vec3(0), kIdentity);
  // The same object must come back, or the test would say nothing about a second use.
  EXPECT_EQ(again, fx);
  for (int i = 0; i < 20; ++i) w.Step(0.02f);
  EXPECT_EQ(fired, 0) << "a timer from the first use fired during the second";
}

}  // namespace

namespace {
// Outlives each test, so SetUp empties it.
std::vector<std::string> g_order;
class Ticker : public Component {
 public:
  std::string label;
  static void Describe(Schema<Ticker>& s) { s.Field("Label", &Ticker::label); }

 protected:
  void OnFrame() override { g_order.push_back(label); }
};

class HookOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentTypes::Add<Ticker>("Ticker");
    g_order.clear();
  }
  void TearDown() override { World::Reset(); }
  World& w = World::Get();
};

TEST_F(HookOrderTest, CloneThenAddRunsInCreationOrder) {
  SceneObject& proto = w.CreatePrototype("P");
  // Set on the template, whose own hooks do not run; the entry in g_order comes from the copy.
  proto.AddComponent<Ticker>()->label = "cloned-first";
  w.Clone(proto);
  SceneObject& later = w.Create("later");
  later.AddComponent<Ticker>()->label = "added-later";
  w.Step(0.02f);
  w.Step(0.02f);
  ASSERT_GE(g_order.size(), 2u);
  EXPECT_EQ(g_order[0], "cloned-first") << "hook order is not creation order";
}

class Waiter : public Component {
 public:
  int steps = 0;
  static void Describe(Schema<Waiter>&) {}
  // self is a parameter and so is kept in the coroutine's frame, but it is a bare pointer: the
  // component must outlive the routine.
  static Routine Run(Waiter* self) {
    self->steps++;
    co_await Seconds(0);
    self->steps++;
    co_await Seconds(0.5f);
    self->steps++;
  }
};

TEST_F(HookOrderTest, ZeroWaitAtScaleZero) {
  ComponentTypes::Add<Waiter>("Waiter");
  SceneObject& o = w.Create("o");
  auto* c = o.AddComponent<Waiter>();
  w.SetTimeScale(0);
  c->StartRoutine(Waiter::Run(c));
  EXPECT_EQ(c->steps, 1);
  w.Step(0.02f);
  EXPECT_EQ(c->steps, 2);
  // 100 steps of 0.02 make 2 s of real time, four times the wait, yet scaled time stands still.
  // The zero wait above needed no time to pass, just the next step.
  for (int i = 0; i < 100; ++i) w.Step(0.02f);
  EXPECT_EQ(c->steps, 2);
}

class SpawnProbe : public Component {
 public:
  bool activeAtSpawn = false;
  static void Describe(Schema<SpawnProbe>&) {}

 protected:
  void OnSpawned() override { activeAtSpawn = Owner().ActiveInHierarchy(); }
};

}  // namespace
