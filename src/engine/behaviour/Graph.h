#pragma once
// Behaviour graphs as data: a tree, or a state machine whose states run actions or a tree.
//
// Tree:   {"kind": "tree", "root": NODE}
//   NODE: {"node": "Sequence" | "Selector" | "Parallel", "children": [NODE...]}   Selector: "dynamic": true
//                                                                                 re-evaluates earlier children
//                                                                                 and aborts the running one;
//                                                                                 Parallel: "policy": "all"|"any"
//         {"node": "Repeat", "times": -1, "child": NODE}   {"node": "Invert", "child": NODE}
//         {"node": "Guard", "condition": TASK, "child": NODE}   {"node": "Wait", "seconds": 1.5}
//         {"node": "Random", "children": [NODE...]}   {"node": "Action", "task": TASK}
//         {"node": "Condition", "task": TASK}
//   TASK: {"type": "RegisteredName", ...fields, "invert": false}
// Machine: {"kind": "fsm", "start": "Idle",
//           "states": [{"name": "Idle", "actions": [TASK...], "parallel": false, "tree": NODE,
//                       "transitions": [{"to": "Chase", "condition": TASK, "onFinish": false}]}],
//           "anyState": [{"to": "Dead", "condition": TASK}]}
// A transition with neither a condition nor onFinish is taken at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/behaviour/Task.h"
#include "engine/math/Random.h"

namespace dusk {

class GraphOwner;

/// A graph file, parsed once; each owner builds its own nodes and tasks from it.
struct GraphAsset {
  std::string path;
  Json json;
  static void RegisterLoader();
};

class Node {
 public:
  virtual ~Node() = default;
  virtual Status Tick(float dt) = 0;
  /// Cuts a running node short: running actions stop as interrupted, and the node starts afresh next time.
  virtual void Abort() {}
  /// Visits the condition tasks below, for events.
  virtual void ForEachCondition(const std::function<void(ConditionTask&)>& f) {
    for (auto& c : children) c->ForEachCondition(f);
  }
  std::vector<std::unique_ptr<Node>> children;
  GraphOwner* owner = nullptr;
};

/// A built, running graph of one owner.
class GraphInstance {
 public:
  virtual ~GraphInstance() = default;
  virtual Status Tick(float dt) = 0;
  virtual void Abort() = 0;
  virtual void ForEachCondition(const std::function<void(ConditionTask&)>& f) = 0;
  /// The current state's name, for machines.
  virtual std::string CurrentState() const { return {}; }
};

class GraphBuilder {
 public:
  GraphBuilder(GraphOwner& owner, std::string file);
  /// Builds the graph; nullptr with errors naming the file and the place.
  std::unique_ptr<GraphInstance> Build(const Json& json);
  const std::vector<std::string>& Errors() const { return ctx_.errors; }

  std::unique_ptr<Node> BuildNode(const Json& j);
  std::unique_ptr<Task> BuildTask(const Json& j, bool wantCondition);

 private:
  GraphOwner& owner_;
  ReadContext ctx_;
};

/// The generator graphs draw from (random choices); the game points it at its own seeded one.
void SetGraphRandom(Random* random);
Random& GraphRandom();

}  // namespace dusk
