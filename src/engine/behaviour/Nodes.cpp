/*
 * Ticks the nodes of a behaviour tree. A parent ticks its children, reads their Status and keeps
 * its place between frames, so a Running child is resumed rather than restarted. Abort travels
 * down towards the running actions and resets those places. Since a task may stop the graph from
 * within, several parents ask Halted after a child's tick.
 */
#include "engine/behaviour/Nodes.h"

#include "engine/behaviour/GraphOwner.h"

namespace dusk {

namespace {
// True once the owner stopped the graph inside this tick: every node unwinds at once.
bool Halted(const Node& n) { return !n.owner->IsRunning(); }
}  // namespace

// The first tick runs OnExecute and, unless that ended the action, OnUpdate with the elapsed time
// still 0; dt counts from the second tick on.
Status ActionNode::Tick(float dt) {
  ActionTask& t = *task_;
  if (!t.running_) {
    if (!t.initialised_) {
      t.initialised_ = true;
      t.initOk_ = t.OnInit();
    }
    if (!t.initOk_) return Status::Failure;
    t.running_ = true;
    t.ended_ = false;
    t.elapsed_ = 0;
    t.OnExecute();
    if (!t.running_) return Status::Failure;  // Stopped from inside (the graph was stopped).
    if (!t.ended_ && !Halted(*this)) t.OnUpdate();
  } else {
    t.elapsed_ += dt;
    t.OnUpdate();
  }
  if (!t.running_) return Status::Failure;
  if (!t.ended_) return Status::Running;
  // Cleared before OnStop, so an Abort triggered from that hook finds nothing to stop and OnStop
  // does not run twice.
  t.running_ = false;
  t.OnStop(false);
  return t.success_ ? Status::Success : Status::Failure;
}

void ActionNode::Abort() {
  if (!task_->running_) return;
  task_->running_ = false;
  task_->OnStop(true);
}

// Children that succeed at once are passed in a single tick: after Success, Success, Running,
// current_ rests at 2 and the next tick resumes there. An empty sequence succeeds.
Status SequenceNode::Tick(float dt) {
  for (; current_ < children.size(); ++current_) {
    Status s = children[current_]->Tick(dt);
    if (Halted(*this)) return Status::Failure;
    if (s == Status::Running) return s;
    if (s == Status::Failure) {
      current_ = 0;
      return s;
    }
  }
  current_ = 0;
  return Status::Success;
}

void SequenceNode::Abort() {
  if (current_ < children.size()) children[current_]->Abort();
  current_ = 0;
}

// With dynamic set, if child 2 is running and child 0 now returns Running, child 2 is aborted and
// current_ becomes 0.
Status SelectorNode::Tick(float dt) {
  for (size_t i = dynamic ? 0 : current_; i < children.size(); ++i) {
    Status s = children[i]->Tick(dt);
    if (Halted(*this)) return Status::Failure;
    if (s == Status::Failure) continue;
    // An earlier child took over: the one that was running is cut short.
    if (running_ && i < current_) children[current_]->Abort();
    running_ = s == Status::Running;
    current_ = running_ ? i : 0;
    return s;
  }
  if (running_ && dynamic) children[current_]->Abort();
  running_ = false;
  current_ = 0;
  return Status::Failure;
}

void SelectorNode::Abort() {
  if (running_) children[current_]->Abort();
  running_ = false;
  current_ = 0;
}

Status ParallelNode::Tick(float dt) {
  if (results_.size() != children.size()) results_.assign(children.size(), Status::Running);
  bool allDone = true;
  for (size_t i = 0; i < children.size(); ++i) {
    if (results_[i] != Status::Running) continue;
    results_[i] = children[i]->Tick(dt);
    if (Halted(*this)) return Status::Failure;
    Status r = results_[i];
    if ((any && r == Status::Success) || (!any && r == Status::Failure)) {
      // Siblings not yet ticked in this run are still marked Running, so they are aborted too.
      Abort();
      return r;
    }
    allDone = allDone && r != Status::Running;
  }
  if (!allDone) return Status::Running;
  results_.clear();
  return any ? Status::Failure : Status::Success;
}

void ParallelNode::Abort() {
  for (size_t i = 0; i < children.size() && i < results_.size(); ++i)
    if (results_[i] == Status::Running) children[i]->Abort();
  results_.clear();
}

Status RepeatNode::Tick(float dt) {
  Status s = children[0]->Tick(dt);
  if (s == Status::Running || Halted(*this)) return s;
  ++done_;
  // Runs count whether they succeed or fail: with times 3 the first two report Running and the
  // third passes on its own status. With times 0 the child still runs once.
  if (times < 0 || done_ < times) return Status::Running;
  done_ = 0;
  return s;
}

void RepeatNode::Abort() {
  children[0]->Abort();
  done_ = 0;
}

Status InvertNode::Tick(float dt) {
  Status s = children[0]->Tick(dt);
  if (s == Status::Running) return s;
  return s == Status::Success ? Status::Failure : Status::Success;
}

Status GuardNode::Tick(float dt) {
  // Checked on each tick, so a condition that turns false also cuts short a child already running.
  if (!condition->Check()) {
    if (running_) children[0]->Abort();
    running_ = false;
    return Status::Failure;
  }
  Status s = children[0]->Tick(dt);
  running_ = s == Status::Running;
  return s;
}

void GuardNode::Abort() {
  if (running_) children[0]->Abort();
  running_ = false;
}

void GuardNode::ForEachCondition(const std::function<void(ConditionTask&)>& f) {
  f(*condition);
  Node::ForEachCondition(f);
}

Status WaitNode::Tick(float dt) {
  // The first tick only starts the clock: with seconds 1 and dt 0.4 it reads 0, 0.4, 0.8, 1.2 and
  // succeeds on the fourth tick.
  elapsed_ = elapsed_ < 0 ? 0 : elapsed_ + dt;
  if (elapsed_ < seconds) return Status::Running;
  elapsed_ = -1;
  return Status::Success;
}

Status RandomNode::Tick(float dt) {
  if (children.empty()) return Status::Failure;
  // The choice is kept until the child ends or is aborted, so a running child is not swapped for
  // another.
  if (chosen_ < 0) chosen_ = GraphRandom().Range(0, static_cast<int>(children.size()));
  Status s = children[static_cast<size_t>(chosen_)]->Tick(dt);
  if (s != Status::Running) chosen_ = -1;
  return s;
}

void RandomNode::Abort() {
  if (chosen_ >= 0) children[static_cast<size_t>(chosen_)]->Abort();
  chosen_ = -1;
}

}  // namespace dusk
