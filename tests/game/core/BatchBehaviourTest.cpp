/*
 * Checks a manager that calls components in batches by type, once per physics step and once after
 * the frame. Probes register when enabled and unregister when disabled, so the tests steer the
 * batches by creating, toggling and destroying components and then stepping the world. Counters on
 * a probe show how often it ran, while the two global lists show the order across objects. Those
 * lists outlive a test, so the fixture empties them in its set-up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreFixture.h"
#include "game/core/BatchBehaviour.h"
#include "game/core/BatchBehaviourManager.h"

namespace duskline {
namespace {

std::vector<std::string> g_calls;  ///< Physics-step calls by tag.
std::vector<std::string> g_late;   ///< After-frame calls by tag.

// Self is the concrete class, and registration is made under it. Mover and Spinner therefore land
// in separate buckets although they share this code.
template <typename Self>
class Probe : public BatchBehaviour {
 public:
  std::string tag;
  int fixed = 0, late = 0;
  std::function<void()> onFixed;

  void OnFixedUpdate() override {
    ++fixed;
    g_calls.push_back(tag);
    // Runs after the count and tag are stored, so a probe that destroys itself here still shows
    // the call. The check matters because calling an empty std::function throws.
    if (onFixed) onFixed();
  }
  void OnLateUpdate() override {
    ++late;
    g_late.push_back(tag);
  }

 protected:
  void OnEnabled() override { this->template Register<Self>(); }
  void OnDisabled() override { this->template UnRegister<Self>(); }
};
class Mover : public Probe<Mover> {};
class Spinner : public Probe<Spinner> {};

class BatchBehaviourTest : public test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    g_calls.clear();
    g_late.clear();
  }
  template <typename T>
  T& Make(const std::string& tag) {
    T* probe = w.Create(tag).AddComponent<T>();
    // The component has already registered by now; the tag can come later because only the
    // callbacks read it.
    probe->tag = tag;
    return *probe;
  }
  /// One frame with exactly one physics step.
  void Step() { Frames(1, w.GetTime().fixedDeltaTime); }
};

TEST_F(BatchBehaviourTest, CalledFromThePassAfterEnablingUntilThePassAfterDisabling) {
  Mover& a = Make<Mover>("a");
  Mover& flicker = Make<Mover>("flicker");
  flicker.SetEnabled(false);  // enabled and disabled before any pass
  Step();
  EXPECT_EQ(a.fixed, 1);
  EXPECT_EQ(a.late, 1);
  EXPECT_EQ(flicker.fixed + flicker.late, 0);

  int firstUid = a.BatchUID;
  a.SetEnabled(false);
  a.SetEnabled(true);  // disabled and enabled again before the next pass
  EXPECT_GT(a.BatchUID, firstUid) << "a re-enabled component gets a new id";
  // A registration left over from before the toggle would be called as well and make the count 3.
  Step();
  EXPECT_EQ(a.fixed, 2) << "called exactly once per pass";
  EXPECT_EQ(a.late, 2);

  Mover* added = nullptr;
  a.onFixed = [&] {
    if (!added) added = &Make<Mover>("added");
  };
  Step();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->fixed, 0) << "registered during a physics pass: first called in the next pass";
  // The after-frame pass comes later in the same step, so it already includes the newcomer.
  EXPECT_EQ(added->late, 1);
  Step();
  EXPECT_EQ(added->fixed, 1);
}

TEST_F(BatchBehaviourTest, TypesRunInTheOrderOfTheirFirstRegistration) {
  Spinner& s = Make<Spinner>("s");
  Mover& m = Make<Mover>("m");
  Spinner& s2 = Make<Spinner>("s2");
  EXPECT_EQ(s.BatchIndex, 0);
  EXPECT_EQ(m.BatchIndex, 1);
  EXPECT_EQ(s2.BatchIndex, 0);
  Step();
  // s2 was made after m but joins the bucket of s, which runs first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s", "s2", "m"}));
}

TEST_F(BatchBehaviourTest, ADestroyedComponentIsNeverCalled) {
  // Creation order matters: killer must run before victim for its request to arrive ahead of
  // victim's turn.
  Mover& killer = Make<Mover>("killer");
  Mover& victim = Make<Mover>("victim");
  Mover& other = Make<Mover>("other");
  Step();
  g_calls.clear();
  g_late.clear();
  killer.onFixed = [&] { w.Destroy(victim.Owner()); };  // later in the same bucket, destroyed at the frame's end
  other.onFixed = [&] { w.Destroy(other); };            // destroys itself: its after-frame call goes too
  Step();
  using Calls = std::vector<std::string>;
  EXPECT_EQ(g_calls, (Calls{"killer", "other"})) << "destroyed during the pass, still in its bucket, yet not called";
  EXPECT_EQ(g_late, Calls{"killer"});
  g_calls.clear();
  // The hook refers to victim, which no longer exists after that frame.
  killer.onFixed = nullptr;
  Step();
  EXPECT_EQ(g_calls, Calls{"killer"});
}

TEST_F(BatchBehaviourTest, TheManagerIsMadeOnceAndRegisteringWithoutItDoesNothing) {
  Mover& a = Make<Mover>("a");
  BatchBehaviourManager* manager = BatchBehaviourManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Owner().Name(), "BatchBehaviourManager");
  w.Destroy(manager->Owner());
  EXPECT_EQ(BatchBehaviourManager::Instance(), nullptr) << "not made again";
  Mover& b = Make<Mover>("b");  // registers into nothing
  a.SetEnabled(false);
  Step();
  EXPECT_EQ(b.fixed + b.late + a.fixed, 0);
  // Ids start at 1, so 0 means the component was never registered.
  EXPECT_EQ(b.BatchUID, 0);
}

TEST_F(BatchBehaviourTest, EachWorldOfTheProcessMakesItsOwnManagerAndNumbersItsRegistrationsAfresh) {
  // A battle run after another on a new engine, or a test after another, has a world of its own.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // The fixture's w was bound before this reset, so the loop fetches the world again and steps
    // it directly.
    if (run > 0) dusk::World::Reset();
    dusk::World& world = dusk::World::Get();
    Mover& a = *world.Create("a").AddComponent<Mover>();
    EXPECT_EQ(a.BatchUID, 1);
    world.Step(world.GetTime().fixedDeltaTime);
    EXPECT_EQ(a.fixed, 1);
    EXPECT_EQ(a.late, 1);
    ASSERT_NE(BatchBehaviourManager::Instance(), nullptr);
    EXPECT_EQ(world.Find("BatchBehaviourManager"), &BatchBehaviourManager::Instance()->Owner());
  }
}

}  // namespace
}  // namespace duskline
