/*
 * Backs the task base classes and keeps the registry that finds task types by name.
 */
#include "engine/behaviour/Task.h"

#include <map>

#include "engine/behaviour/GraphOwner.h"

namespace dusk {

SceneObject& Task::Agent() const { return owner_->Owner(); }
Blackboard& Task::Vars() const { return owner_->Vars(); }

void ActionTask::EndAction(bool success) {
  // The first call in a run wins; it only records the result, and ActionNode::Tick then calls
  // OnStop.
  if (!running_ || ended_) return;
  ended_ = true;
  success_ = success;
}

bool ConditionTask::Check() {
  if (!initialised_) {
    initialised_ = true;
    initOk_ = OnInit();
  }
  // A failed OnInit is not retried, and invert does not turn it into true.
  if (!initOk_) return false;
  return OnCheck() != invert;
}

namespace {
std::map<std::string, TaskType, std::less<>>& Types() {
  static std::map<std::string, TaskType, std::less<>> types;
  return types;
}
}  // namespace

void TaskTypes::Register(TaskType type) { Types()[type.name] = std::move(type); }

const TaskType* TaskTypes::Find(std::string_view name) {
  auto it = Types().find(name);
  // Map entries do not move, so the pointer survives later registrations.
  return it == Types().end() ? nullptr : &it->second;
}

}  // namespace dusk
