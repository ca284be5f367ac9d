/*
 * Checks two ways to postpone work: a task queue that a dispatcher drains once a frame, and timers
 * that count scaled game time. Callbacks append a name to ran, which is compared after stepping
 * frames. Either kind may be tied to an owner: a hidden owner's work still runs, a destroyed
 * owner's is dropped. Tasks may be queued before a dispatcher exists, whereas a timer needs a
 * loader from the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CoreFixture.h"
#include "game/core/GameLoader.h"
#include "game/core/TimerDelay.h"
#include "game/core/VornDispatcher.h"

namespace duskline {
namespace {

class DeferredTest : public test::CoreFixture {
 protected:
  dusk::SceneObject& Owner(const std::string& name) { return w.Create(name); }
  std::vector<std::string> ran;
};

using Ran = std::vector<std::string>;

TEST_F(DeferredTest, QueuedTasksRunOnceAFrameInOrderAndSkipDestroyedOwners) {
  dusk::SceneObject& hidden = Owner("hidden");
  dusk::SceneObject& gone = Owner("gone");
  VornDispatcher::AddTask([&] { ran.push_back("first"); });  // before any dispatcher exists
  VornDispatcher::AddTask(&hidden, [&] { ran.push_back("hidden"); });
  VornDispatcher::AddTask(&gone, [&] { ran.push_back("gone"); });
  // Stands ahead of the poster task to show that an exception is logged and the drain goes on.
  VornDispatcher::AddTask([] { throw std::runtime_error("task failed"); });
  VornDispatcher::AddTask([&] {
    ran.push_back("poster");
    VornDispatcher::AddTask([&] { ran.push_back("posted"); });
  });
  hidden.SetActive(false);
  w.Destroy(gone);
  Frames(1);
  EXPECT_TRUE(ran.empty()) << "nothing drains the queue without a dispatcher";

  // The first call makes the dispatcher, so the tasks queued above run in the next frame.
  ASSERT_NE(VornDispatcher::Instance(), nullptr);
  EXPECT_EQ(VornDispatcher::Instance(), VornDispatcher::Instance());
  EXPECT_EQ(VornDispatcher::Instance()->Owner().Name(), "Dispatcher");
  w.SetTimeScale(0);  // drained while paused too
  Frames(1);
  EXPECT_EQ(ran, (Ran{"first", "hidden", "poster"}));
  EXPECT_TRUE(Logged("task failed"));
  Frames(1);
  EXPECT_EQ(ran, (Ran{"first", "hidden", "poster", "posted"})) << "a task posted during the drain runs next frame";
}

TEST_F(DeferredTest, TasksFromOtherThreadsKeepEachThreadsOrder) {
  VornDispatcher::Instance();
  // The tasks run in the frame below, after both threads are joined, so these lists need no lock.
  // The order between the two threads is open; only the order within each is checked.
  std::vector<int> seen[2];
  auto post = [&](int thread) {
    for (int i = 0; i < 500; ++i) VornDispatcher::AddTask([&seen, thread, i] { seen[thread].push_back(i); });
  };
  std::thread one(post, 0), two(post, 1);
  one.join();
  two.join();
  Frames(1);
  for (const std::vector<int>& order : seen) {
    ASSERT_EQ(order.size(), 500u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  }
}

TEST_F(DeferredTest, DestroyingTheDispatcherDropsPendingTasks) {
  VornDispatcher* dispatcher = VornDispatcher::Instance();
  VornDispatcher::AddTask([&] { ran.push_back("dropped"); });
  w.Destroy(dispatcher->Owner());
  // A new dispatcher is made after the old one is destroyed. Had the task stayed queued, the two
  // frames below would run it.
  VornDispatcher* fresh = VornDispatcher::Instance();
  EXPECT_NE(fresh, nullptr);
  Frames(2);
  EXPECT_TRUE(ran.empty());
}

TEST_F(DeferredTest, TimersCountScaledTimeAndSkipDestroyedOwners) {
  w.Create("Loader").AddComponent<GameLoader>();
  dusk::SceneObject& hidden = Owner("hidden");
  dusk::SceneObject& gone = Owner("gone");
  TimerDelay::Schedule(0, [&] { ran.push_back("zero"); });
  TimerDelay::Schedule(0.1f, [&] { ran.push_back("tenth"); });
  TimerDelay::Schedule(0.05f, &hidden, [&] { ran.push_back("hidden"); });
  TimerDelay::Schedule(0.05f, &gone, [&] { ran.push_back("gone"); });
  EXPECT_TRUE(ran.empty()) << "a delay of 0 waits for the next frame";
  hidden.SetActive(false);

  w.SetTimeScale(0);
  Frames(10);
  // Ten frames at time scale 0 add no scaled time, so the 0.05 s and 0.1 s timers have not moved.
  EXPECT_EQ(ran, Ran{"zero"}) << "paused: only the zero delay fired";
  w.Destroy(gone);
  w.SetTimeScale(1);
  Frames(3);  // 0.06 s
  EXPECT_EQ(ran, (Ran{"zero", "hidden"}));
  // Six frames of 0.02 s make 0.12 s, past the 0.1 s delay.
  Frames(3);
  EXPECT_EQ(ran, (Ran{"zero", "hidden", "tenth"}));
}

TEST_F(DeferredTest, ATimerWithoutALoaderIsRefusedAndAStoppedOneNeverFires) {
  // The returned handle tests as false when the timer is refused.
  EXPECT_FALSE(TimerDelay::Schedule(0, [&] { ran.push_back("orphan"); }));
  EXPECT_TRUE(Logged("no loader"));
  GameLoader* loader = w.Create("Loader").AddComponent<GameLoader>();
  ASSERT_EQ(GameLoader::Instance(), loader);
  dusk::RoutineHandle handle = TimerDelay::Schedule(0.01f, [&] { ran.push_back("stopped"); });
  // Stopped before any frame; otherwise the 0.01 s delay would be over within the first frame of
  // 0.02 s.
  loader->StopRoutine(handle);
  Frames(3);
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace duskline
