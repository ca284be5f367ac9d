/*
 * Runs behaviour graphs written as JSON through world frames and compares the order of the task
 * hooks with an expected log. Probe tasks append their hook calls to g_log, and their fields make
 * them end, stop the graph or switch off their actor at a chosen moment. The fixture registers the
 * task types first, then puts the graph in the asset cache and on a new object; nothing runs until
 * Frames steps the world. Trees, state machines and loading errors are covered.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/Register.h"
#include "engine/scene/World.h"

using namespace dusk;

namespace {

std::vector<std::string> g_log;

/// Logs its hooks; ends after `Ticks` updates (0: in OnExecute; -1: never); may stop its graph or kill its actor.
class Probe final : public ActionTask {
 public:
  std::string Name = "p";
  int Ticks = 0;
  bool StopGraph = false;
  bool KillActor = false;
  static void Describe(Schema<Probe>& s) {
    s.Field("Name", &Probe::Name).Field("Ticks", &Probe::Ticks).Field("StopGraph", &Probe::StopGraph);
    s.Field("KillActor", &Probe::KillActor);
  }

 protected:
  bool OnInit() override { return g_log.push_back(Name + ".init"), true; }
  void OnExecute() override {
    g_log.push_back(Name + ".execute");
    // The same task runs again when the tree repeats, so the count starts over. With Ticks 2 and a
    // count left at 2, the first update of the next run would already end the action.
    updates_ = 0;
    if (StopGraph) Owner().StopGraph();
    if (KillActor) Agent().SetActive(false);
    // Ending here leaves no update to run; a negative Ticks passes neither this test nor the one
    // in OnUpdate.
    if (Ticks == 0) EndAction(true);
  }
  void OnUpdate() override {
    g_log.push_back(Name + ".update");
    if (Ticks > 0 && ++updates_ >= Ticks) EndAction(true);
  }
  void OnStop(bool interrupted) override { g_log.push_back(Name + (interrupted ? ".interrupted" : ".stop")); }

 private:
  int updates_ = 0;
};

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBehaviour();
    TaskTypes::Add<Probe>("Probe");
    g_log.clear();
  }
  // World and cache outlive a test, and the same asset path is used again by the next one.
  void TearDown() override {
    World::Reset();
    AssetCache::Clear();
  }
  GraphOwner& Owner(const std::string& graph) {
    auto asset = std::make_shared<GraphAsset>();
    asset->path = "Graphs/Test";
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT returns nothing and this function must return a
    // reference.
    EXPECT_TRUE(Json::Parse(graph, asset->json, &error)) << error;
    AssetCache::Put(typeid(GraphAsset), "Graphs/Test", asset);
    SceneObject& o = World::Get().Create("zombie");
    auto* owner = o.AddComponent<GraphOwner>();
    // Set after AddComponent, so the component exists before it has a graph.
    owner->Graph = Asset<GraphAsset>(asset, "Graphs/Test");
    return *owner;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(0.02f);
  }
  static std::string Log() {
    std::string s;
    for (auto& e : g_log) s += (s.empty() ? "" : " ") + e;
    return s;
  }
};

}  // namespace

TEST_F(GraphTest, ActionHooksFollowTheirContract) {
  Owner(R"({"kind": "tree", "root": {"node": "Sequence", "children": [
      {"node": "Action", "task": {"type": "Probe", "Name": "a", "Ticks": 0}},
      {"node": "Action", "task": {"type": "Probe", "Name": "b", "Ticks": 2}}]}})");
  Frames(1);
  // a ends in OnExecute: no update. b updates in the tick of its execute.
  EXPECT_EQ(Log(), "a.init a.execute a.stop b.init b.execute b.update");
  Frames(1);
  // The log was not cleared, so it holds both frames: b's count reaches 2 in the second one and b
  // stops there.
  EXPECT_EQ(Log(), "a.init a.execute a.stop b.init b.execute b.update b.update b.stop");
  g_log.clear();
  Frames(1);
  EXPECT_EQ(Log(), "a.execute a.stop b.execute b.update") << "the tree repeats; OnInit runs once";
}

TEST_F(GraphTest, AGraphStoppedInsideItsOwnTickUnwindsOnce) {
  GraphOwner& owner = Owner(R"({"kind": "tree", "root": {"node": "Parallel", "children": [
      {"node": "Action", "task": {"type": "Probe", "Name": "long", "Ticks": -1}},
      {"node": "Action", "task": {"type": "Probe", "Name": "killer", "Ticks": -1, "KillActor": true}}]}})");
  // The frames after the kill must add nothing: one interruption per task, and no killer.update,
  // since the graph stopped during killer's execute.
  Frames(3);
  EXPECT_FALSE(owner.IsRunning());
  EXPECT_EQ(Log(), "long.init long.execute long.update killer.init killer.execute long.interrupted killer.interrupted");
}

TEST_F(GraphTest, ADynamicSelectorAbortsTheRunningBranch) {
  GraphOwner& owner = Owner(R"({"kind": "tree", "root": {"node": "Selector", "dynamic": true, "children": [
      {"node": "Guard", "condition": {"type": "CheckBool", "Value": {"bind": "Alert"}},
       "child": {"node": "Action", "task": {"type": "Probe", "Name": "chase", "Ticks": -1}}},
      {"node": "Action", "task": {"type": "Probe", "Name": "idle", "Ticks": -1}}]}})");
  // Alert is not set yet, so the guard fails and idle becomes the running branch.
  Frames(2);
  owner.Vars().Set("Alert", true);
  g_log.clear();
  Frames(1);
  // The new branch starts and updates before the old one is interrupted, all in the same frame.
  EXPECT_EQ(Log(), "chase.init chase.execute chase.update idle.interrupted");
}

TEST_F(GraphTest, MachinesMoveOnEventsAndOnFinish) {
  GraphOwner& owner = Owner(R"({"kind": "fsm", "start": "Idle", "states": [
      {"name": "Idle", "actions": [{"type": "Probe", "Name": "idle", "Ticks": -1}],
       "transitions": [{"to": "Hurt", "condition": {"type": "CheckEvent", "Event": "OnHit"}}]},
      {"name": "Hurt", "actions": [{"type": "Probe", "Name": "hurt", "Ticks": 1}],
       "transitions": [{"to": "Idle", "onFinish": true}]}]})");
  Frames(2);
  EXPECT_EQ(owner.CurrentState(), "Idle");
  owner.SendEvent("OnMiss");
  Frames(1);
  EXPECT_EQ(owner.CurrentState(), "Idle");
  owner.SendEvent("OnHit");
  // Cleared after the event was sent: the interruption still shows up below, so the transition is
  // taken in the frame and not inside SendEvent.
  g_log.clear();
  Frames(1);
  EXPECT_EQ(Log(), "idle.interrupted hurt.init hurt.execute hurt.update hurt.stop");
  // hurt ends on its first update and onFinish leads back within that frame. The log has no
  // idle.execute yet, so Idle's actions have not been started again.
  EXPECT_EQ(owner.CurrentState(), "Idle");
  owner.StopGraph();
  owner.SendEvent("OnHit");  // Ignored while stopped.
  EXPECT_FALSE(owner.IsRunning());
}

TEST_F(GraphTest, BrokenGraphsNameTheFileAndThePlace) {
  std::vector<std::string> errors;
  // Set before the owner is made, so that an error from any stage of loading is counted.
  log::SetObserver([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  GraphOwner& owner = Owner(R"({"kind": "fsm", "start": "Idle", "states": [
      {"name": "Idle", "actions": [{"type": "Nope"}], "transitions": [{"to": "Gone"}]}]})");
  Frames(1);
  // The observer refers to a local vector, so it is removed before the ASSERT below can leave the
  // test early.
  log::SetObserver(nullptr);
  EXPECT_FALSE(owner.IsRunning());
  // Both faults must be reported in one go, and the indexing below needs two entries.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Graphs/Test: states[0].actions[0]: no task type \"Nope\"");
  EXPECT_EQ(errors[1], "Graphs/Test: state \"Idle\" goes to \"Gone\", which does not exist");
  EXPECT_FALSE(owner.LoadGraph("Graphs/Missing"));
}
