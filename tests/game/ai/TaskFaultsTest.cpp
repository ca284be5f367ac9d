// What the tasks do with objects that go away under them: bodies destroyed while remembered, a graph stopped by
// its own task, pooled effects handed to someone else.

#include "TaskFixture.h"
#include "engine/assets/Template.h"
#include "game/ai/tasks/FlowTasks.h"
#include "game/battle/BattleManager.h"
#include "game/characters/EffectHandler.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GamePoolManager.h"
#include "game/data/Texts.h"

namespace duskline::test {
namespace {

// Runs behaviour graphs while the things they use disappear: a body killed by its own graph, a
// remembered target destroyed, a pooled effect already in another use. The base fixture counts
// aim-close events in a global, since the listener is a plain function, and builds guard graphs
// that report a lost condition as Failure. The derived fixture adds a current battle, a cached
// effect prototype and a helper that reads the blackboard's light list. Its tests spawn through
// the task, then compare the instance's pool state before and after a despawn.
int g_closedMarks = 0;
void OnCloseMark(Actor*) { ++g_closedMarks; }

class TaskFaultsTest : public TaskFixture {
 protected:
  void SetUp() override {
    TaskFixture::SetUp();
    // The counter outlives a single test, so it starts again from zero before the listener can be
    // called.
    g_closedMarks = 0;
    EventDispatcher::AddEventListener(Texts::EventCloseNormalEnemyAimTarget, EventListener(&OnCloseMark));
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventCloseNormalEnemyAimTarget, EventListener(&OnCloseMark));
    TaskFixture::TearDown();
  }
  /// A guard that keeps the graph running while the condition holds; it ends with Failure once it does not.
  dusk::GraphOwner& While(Body& body, const std::string& condition) {
    // The condition is spliced in as raw text and must be one complete JSON object. The child
    // waits 100 s, far longer than a test runs, so an ended owner means that the guard let go.
    return Graph(body, R"({"kind": "tree", "root": {"node": "Guard", "condition": )" + condition +
                           R"(, "child": {"node": "Wait", "seconds": 100}}})");
  }
};

TEST_F(TaskFaultsTest, ADeathFromInsideTheTickStopsEveryRunningTaskOnce) {
  Body agent = MakeBody("Agent");
  Body target = MakeBody("Target", dusk::Vec3(0, 0, 4));
  SetTarget(agent, target);
  // The aim keeps running beside the branch that kills its own body.
  dusk::GraphOwner& owner = Graph(agent, R"({"kind": "tree", "root": {"node": "Parallel", "children": [
      {"node": "Action", "task": {"type": "Aim", "TargetMotor": {"bind": "Target"}, "DurationMin": 5,
                                  "DurationMax": 5, "FireTipType": 2}},
      {"node": "Sequence", "children": [{"node": "Wait", "seconds": 0.2},
                                        {"node": "Action", "task": {"type": "ForceDead"}}]}]}})");
  // Both handles are taken while the objects live. The raw pointers dangle after the kill, whereas
  // these references then read as empty.
  dusk::Ref<dusk::GraphOwner> handle(&owner);
  dusk::Ref<dusk::SceneObject> body(agent.object);
  Seconds(0.1f);
  EXPECT_EQ(ResultOf(owner), Result::Running);
  // This brings the total to 0.5 s: past the 0.2 s wait before the kill, yet far short of the
  // aim's 5 s, so the aim can only have ended by interruption.
  Seconds(0.4f);
  EXPECT_FALSE(body) << "a forced death removes the body, after the tick that ran it";
  EXPECT_FALSE(handle);
  EXPECT_EQ(g_closedMarks, 1) << "the interrupted aim withdraws its mark exactly once";
  Seconds(1);
  EXPECT_EQ(g_closedMarks, 1);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(TaskFaultsTest, ARememberedBodyThatIsDestroyedReadsAsNone) {
  Body watcher = MakeBody("Watcher");
  Body target = MakeBody("Target", dusk::Vec3(0, 0, 2));
  target.actor->GroupId = Layers::GroupPlayerId;
  world->CurrentPlayer = target.actor;
  SetTarget(watcher, target);
  // Two owners run on one body, and each covers a different memory: the first reads the blackboard
  // variable, the second the world's current player. The player must be set before they start.
  dusk::GraphOwner& owned = While(watcher, R"({"type": "CheckOwnedTarget", "TargetMotor": {"bind": "Target"}})");
  dusk::GraphOwner& near = While(watcher, R"({"type": "CheckDistancePlayer", "CheckDis": 5})");
  Seconds(0.2f);
  EXPECT_EQ(ResultOf(owned), Result::Running);
  EXPECT_EQ(ResultOf(near), Result::Running) << "the player remembered at set-up stands 2 m away";
  dusk::Destroy(*target.object);
  Frames(2);
  EXPECT_EQ(ResultOf(owned), Result::Failure) << "the blackboard's body is gone";
  EXPECT_EQ(ResultOf(near), Result::Failure) << "the remembered player is gone";
}

// Supplies what the light tasks need without asset files: a battle, and an effect prototype put in
// the cache under the path that the spawn JSON names.
class LightEffectTest : public TaskFaultsTest {
 protected:
  void SetUp() override {
    TaskFaultsTest::SetUp();
    BattleManager::Current = &battle;
    dusk::SceneObject& prototype = w.CreatePrototype("Light");
    auto* handler = prototype.AddComponent<EffectHandler>();
    // The same name must be a key in the holder's EPDic, or the spawn finds no point for the
    // effect. The life of 1 s is what the later waits of 1.2 s and 1.5 s are meant to outlast.
    handler->EP = "ef_00";
    handler->Life = 1;
    handler->Delay = 0;
    light = std::make_shared<dusk::Template>("Effects/Light", prototype);
    dusk::AssetCache::Put(typeid(dusk::Template), "Effects/Light", light);
    Frames(1);  // the battle world's first frame makes the pool
  }
  Body Holder() {
    Body b = MakeBody("Searchlight");
    dusk::SceneObject& point = w.Create("ef_00", &b.object->GetTransform());
    b.actor->EPDic.emplace_back("ef_00", dusk::Ref<dusk::Transform>(&point.GetTransform()));
    return b;
  }
  // Gives null when the variable is missing, holds another type, is an empty list, or starts with
  // a reference whose object is gone.
  dusk::SceneObject* Listed(const Body& b) const {
    const auto* list = Vars(b).Find("Lights");
    const auto* objects = list ? std::get_if<std::vector<dusk::Ref<dusk::SceneObject>>>(list) : nullptr;
    return objects && !objects->empty() ? objects->front().Get() : nullptr;
  }
  static constexpr const char* kSpawn = R"({"type": "SpawnCheckLight", "Effects": ["Effects/Light"],
                                            "LightGOs": {"bind": "Lights"}})";
  static constexpr const char* kDespawn = R"({"type": "DespawnCheckLight", "LightGOs": {"bind": "Lights"}})";
  BattleManager battle;
  std::shared_ptr<dusk::Template> light;
};

TEST_F(LightEffectTest, AnEffectThatRanOutIsNotTakenFromItsNextUser) {
  Body b = Holder();
  Run(b, kSpawn);
  Frames(2);
  dusk::SceneObject* effect = Listed(b);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(GamePoolManager::Instance().IsSpawned(*effect));
  Seconds(1.2f);  // its life ran out: back in the pool
  EXPECT_FALSE(GamePoolManager::Instance().IsSpawned(*effect));
  dusk::Transform* reused = GamePoolManager::Instance().Spawn(light->Prototype(), dusk::Vec3(0), dusk::Quat());
  ASSERT_EQ(&reused->Owner(), effect) << "the pool hands the same instance to its next user";
  // The blackboard still lists the instance from the first spawn, so the despawn meets an object
  // that is spawned again, but for somebody else.
  Run(b, kDespawn);
  Frames(2);
  EXPECT_TRUE(GamePoolManager::Instance().IsSpawned(*effect)) << "the new user keeps it";
}

TEST_F(LightEffectTest, ReturningEarlyCancelsTheTimedReturn) {
  Body b = Holder();
  Run(b, kSpawn);
  Frames(2);
  dusk::SceneObject* effect = Listed(b);
  ASSERT_NE(effect, nullptr);
  // Only a few frames of the 1 s life have passed, so the first use's timed return is still
  // pending when the effect goes back.
  Run(b, kDespawn);
  Frames(2);
  EXPECT_FALSE(GamePoolManager::Instance().IsSpawned(*effect));
  dusk::Transform* reused = GamePoolManager::Instance().Spawn(light->Prototype(), dusk::Vec3(0), dusk::Quat());
  ASSERT_EQ(&reused->Owner(), effect);
  Seconds(1.5f);  // past the first use's life
  EXPECT_TRUE(GamePoolManager::Instance().IsSpawned(*effect)) << "the first use's timer must not return it";
  // A second run of the despawn finds the listed instance in another use and leaves it.
  Run(b, kDespawn);
  Frames(2);
  EXPECT_TRUE(GamePoolManager::Instance().IsSpawned(*effect));
}

TEST_F(LightEffectTest, AnEffectWithoutItsPointIsReturnedAndSkipped) {
  Body b = MakeBody("NoPoints");
  dusk::GraphOwner& owner = Run(b, kSpawn);
  Frames(2);
  // A missing point does not fail the task: the graph goes on, with nothing listed for a later
  // despawn.
  EXPECT_EQ(ResultOf(owner), Result::Success);
  EXPECT_EQ(Listed(b), nullptr);
  EXPECT_TRUE(Logged("no effect point")) << "the content fault is logged";
}

}  // namespace
}  // namespace duskline::test
