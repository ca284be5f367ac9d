/*
 * Declares the parents and leaves a tree is made of, and the instance that runs it from its root.
 * Action and condition leaves own one task each; parents hold their children in the base class and
 * keep any progress in private members. Repeat, Invert and Guard use the first child without a
 * check, so it must be in place before Tick.
 */
#pragma once
// The built-in nodes of behaviour trees (see Graph.h for their file form).

#include "engine/behaviour/Graph.h"

namespace dusk {

class ActionNode final : public Node {
 public:
  explicit ActionNode(std::unique_ptr<ActionTask> task) : task_(std::move(task)) {}
  Status Tick(float dt) override;
  void Abort() override;

 private:
  std::unique_ptr<ActionTask> task_;
};

// Answers within one tick and is never Running, so the base class's empty Abort is enough.
class ConditionNode final : public Node {
 public:
  explicit ConditionNode(std::unique_ptr<ConditionTask> task) : task_(std::move(task)) {}
  Status Tick(float) override { return task_->Check() ? Status::Success : Status::Failure; }
  void ForEachCondition(const std::function<void(ConditionTask&)>& f) override { f(*task_); }

 private:
  std::unique_ptr<ConditionTask> task_;
};

class SequenceNode final : public Node {
 public:
  Status Tick(float dt) override;
  void Abort() override;

 private:
  size_t current_ = 0;
};

class SelectorNode final : public Node {
 public:
  bool dynamic = false;
  Status Tick(float dt) override;
  void Abort() override;

 private:
  size_t current_ = 0;
  // Tells a running child 0 apart from no running child, as current_ is 0 in both cases.
  bool running_ = false;
};

class ParallelNode final : public Node {
 public:
  bool any = false;  ///< Succeeds with the first child that succeeds; otherwise when all have.
  Status Tick(float dt) override;
  void Abort() override;

 private:
  // One entry per child during a run, Running until that child ends; cleared when the run is over,
  // so that the next Tick marks them all afresh.
  std::vector<Status> results_;
};

class RepeatNode final : public Node {
 public:
  int times = -1;  ///< -1: for ever.
  Status Tick(float dt) override;
  void Abort() override;

 private:
  int done_ = 0;
};

class InvertNode final : public Node {
 public:
  Status Tick(float dt) override;
  void Abort() override { children[0]->Abort(); }
};

class GuardNode final : public Node {
 public:
  // Must be set before the first Tick, which uses it unchecked.
  std::unique_ptr<ConditionTask> condition;
  Status Tick(float dt) override;
  void Abort() override;
  void ForEachCondition(const std::function<void(ConditionTask&)>& f) override;

 private:
  bool running_ = false;
};

class WaitNode final : public Node {
 public:
  float seconds = 1;
  Status Tick(float dt) override;
  void Abort() override { elapsed_ = -1; }

 private:
  // Negative means not started; 0 is a wait that has just begun.
  float elapsed_ = -1;
};

class RandomNode final : public Node {
 public:
  Status Tick(float dt) override;
  void Abort() override;

 private:
  // Index of the child in progress, or -1 when the next Tick has to draw one.
  int chosen_ = -1;
};

/// A tree as a running graph.
class TreeInstance final : public GraphInstance {
 public:
  explicit TreeInstance(std::unique_ptr<Node> root) : root_(std::move(root)) {}
  Status Tick(float dt) override { return root_->Tick(dt); }
  void Abort() override { root_->Abort(); }
  void ForEachCondition(const std::function<void(ConditionTask&)>& f) override { root_->ForEachCondition(f); }

 private:
  std::unique_ptr<Node> root_;
};

}  // namespace dusk
