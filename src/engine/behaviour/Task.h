#pragma once
// The leaves of behaviour graphs. The game derives its actions and conditions from these and registers them by
// name; their fields are declared with `Describe` like a component's and filled from the graph file.
//
// An action's life in a run: OnInit once per owner (false fails the run), then OnExecute, then OnUpdate every tick
// (also in the tick of OnExecute, unless that already ended the action) until EndAction, then OnStop — which
// runs exactly once per run, with interrupted = true when a parent, an abort or the graph's stop cut it short.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour/Param.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schema.h"

namespace dusk {

class GraphOwner;
class Blackboard;

enum class Status { Running, Success, Failure };

class Task {
 public:
  virtual ~Task() = default;
  GraphOwner& Owner() const { return *owner_; }
  SceneObject& Agent() const;
  Blackboard& Vars() const;
  /// The first component of the agent's object that is a T, or nullptr.
  template <typename T>
  T* AgentComponent() const {
    return Agent().GetComponent<T>();
  }
  const std::string& TypeName() const { return typeName_; }

 protected:
  bool initialised_ = false;
  bool initOk_ = false;

 private:
  friend class GraphBuilder;
  friend class ActionNode;
  friend class ConditionNode;
  friend class GraphOwner;
  GraphOwner* owner_ = nullptr;
  std::string typeName_;
};

class ActionTask : public Task {
 public:
  /// Scaled seconds since OnExecute.
  float ElapsedTime() const { return elapsed_; }
  bool IsRunning() const { return running_; }
  /// Ends the action with success or failure; callable from any of its hooks, at most once per run.
  void EndAction(bool success = true);

 protected:
  virtual bool OnInit() { return true; }
  virtual void OnExecute() {}
  virtual void OnUpdate() {}
  virtual void OnStop(bool /*interrupted*/) {}
  virtual void OnPause() {}

 private:
  friend class ActionNode;
  float elapsed_ = 0;
  bool running_ = false;
  bool ended_ = false;
  bool success_ = false;
};

class ConditionTask : public Task {
 public:
  /// Inverts the result (set from the graph file).
  bool invert = false;
  /// Checks once; false when its initialisation failed.
  bool Check();
  void Event(std::string_view name, const BlackboardValue& payload) { OnEvent(name, payload); }

 protected:
  virtual bool OnInit() { return true; }
  virtual bool OnCheck() = 0;
  /// Conditions that wait for events hear them here.
  virtual void OnEvent(std::string_view /*name*/, const BlackboardValue& /*payload*/) {}

 private:
  friend class ConditionNode;
  friend class GraphOwner;
};

struct TaskType {
  std::string name;
  const SchemaBase* schema = nullptr;
  std::function<std::unique_ptr<Task>()> make;
  bool condition = false;
};

class TaskTypes {
 public:
  template <typename T>
  static void Add(std::string_view name) {
    TaskType t;
    t.name = std::string(name);
    t.schema = &Schema<T>::Get();
    t.make = [] { return std::unique_ptr<Task>(new T()); };
    t.condition = std::is_base_of_v<ConditionTask, T>;
    Register(std::move(t));
  }
  static const TaskType* Find(std::string_view name);

 private:
  static void Register(TaskType type);
};

}  // namespace dusk
