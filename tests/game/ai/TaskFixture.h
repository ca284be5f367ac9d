#pragma once
// Bodies built in code (see MotorFixture) running behaviour graphs written in the test, with the game's tasks
// registered. "Target" is the blackboard variable the graphs bind their target to.

#include <cmath>
#include <memory>
#include <string>

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/Graph.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/Register.h"
#include "engine/scene/Asset.h"
#include "game/ai/tasks/RegisterTasks.h"
#include "game/characters/MotorFixture.h"
#include "game/core/GameHelper.h"

namespace duskline::test {

class TaskFixture : public MotorFixture {
 protected:
  enum class Result { Running, Success, Failure };

  void SetUp() override {
    MotorFixture::SetUp();
    dusk::RegisterBehaviour();
    RegisterAITasks();
  }
  void TearDown() override {
    MotorFixture::TearDown();
    dusk::AssetCache::Clear();
  }

  /// A graph owner on the body running `graph` (graph JSON) once; it starts on the next frame.
  dusk::GraphOwner& Graph(Body& body, const std::string& graph) {
    auto asset = std::make_shared<dusk::GraphAsset>();
    asset->path = "Graphs/Test" + std::to_string(++graphs_);
    std::string error;
    EXPECT_TRUE(dusk::Json::Parse(graph, asset->json, &error)) << error;
    dusk::AssetCache::Put(typeid(dusk::GraphAsset), asset->path, asset);
    auto* owner = body.object->AddComponent<dusk::GraphOwner>();
    owner->Repeat = false;
    owner->Graph = dusk::Asset<dusk::GraphAsset>(asset, asset->path);
    return *owner;
  }
  /// A tree of one node: an action, or a condition when `condition` is set.
  dusk::GraphOwner& Run(Body& body, const std::string& task, bool condition = false) {
    return Graph(body, std::string(R"({"kind": "tree", "root": {"node": ")") + (condition ? "Condition" : "Action") +
                           R"(", "task": )" + task + "}}");
  }
  static Result ResultOf(const dusk::GraphOwner& owner) {
    if (owner.IsRunning()) return Result::Running;
    return owner.IsSucceeded() ? Result::Success : Result::Failure;
  }
  static dusk::Blackboard& Vars(const Body& body) { return *body.motor->CommonBlackboard; }
  static void SetTarget(const Body& agent, const Body& target) {
    Vars(agent).Set("Target", dusk::Ref<dusk::Object>(target.motor));
  }
  static CharacterMotor* TargetOf(const Body& agent) { return Vars(agent).GetObject<CharacterMotor>("Target"); }
  /// Lets game time pass in frames of 0.02 s.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02f))); }

 private:
  int graphs_ = 0;
};

}  // namespace duskline::test
