/*
 * Starts, ticks and stops one graph per owner. Started owners enter a shared list; TickAll walks a
 * copy of it, and each Tick hands the graph's final result to StopGraph unless Repeat keeps it
 * going. A built instance outlives a stop, so a restart reuses its tasks without initialising them
 * again; LoadGraph replaces it.
 */
#include "engine/behaviour/GraphOwner.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/behaviour/Blackboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace dusk {
namespace {
// Running owners in the order they started, ticked in that order.
std::vector<Ref<GraphOwner>>& Running() {
  static std::vector<Ref<GraphOwner>> owners;
  return owners;
}
}  // namespace

void GraphOwner::OnCreated() { vars_ = Owner().GetOrAddComponent<Blackboard>(); }

void GraphOwner::OnStart() {
  started_ = true;
  StartGraph();
}

void GraphOwner::OnEnabled() {
  // Before OnStart has run this does nothing and leaves the first start to OnStart; later enables
  // restart the graph here.
  if (started_) StartGraph();
}

void GraphOwner::OnDisabled() { StopGraph(false); }

void GraphOwner::OnDestroyed() { StopGraph(false); }

bool GraphOwner::LoadGraph(std::string_view path) {
  std::string error;
  Asset<GraphAsset> graph = Asset<GraphAsset>::Load(path, &error);
  if (!graph) {
    log::Warning("{}: no graph {}: {}", Name(), path, error);
    return false;
  }
  bool wasRunning = running_;
  StopGraph(false);
  Graph = graph;
  // Inside its own tick the running graph is still on the stack: let it go once the tick is over.
  if (ticking_) retired_ = std::move(instance_);
  instance_.reset();
  if (wasRunning || started_) StartGraph();
  return true;
}

void GraphOwner::StartGraph() {
  if (running_ || !Graph || !IsActiveAndEnabled()) return;
  if (!vars_) vars_ = Owner().GetOrAddComponent<Blackboard>();
  if (!instance_) {
    GraphBuilder builder(*this, Graph->path);
    instance_ = builder.Build(Graph->json);
    if (!instance_) {
      for (const auto& e : builder.Errors()) log::Error("{}", e);
      return;
    }
  }
  running_ = true;
  paused_ = false;
  succeeded_ = false;
  elapsed_ = 0;
  auto& running = Running();
  // An owner stopped in its own tick stays listed until TickAll sweeps, so a restart before then
  // must not add a second entry, or it would tick twice a frame.
  if (std::find(running.begin(), running.end(), Ref<GraphOwner>(this)) == running.end()) running.emplace_back(this);
}

void GraphOwner::StopGraph(bool success) {
  if (!running_) return;
  // Cleared before Abort so that a StopGraph call from a task's OnStop returns at once.
  running_ = false;
  succeeded_ = success;
  if (instance_) instance_->Abort();
  if (!ticking_) std::erase_if(Running(), [this](const Ref<GraphOwner>& r) { return r.Get() == this || !r; });
}

void GraphOwner::SendEvent(std::string_view name, const BlackboardValue& payload) {
  if (!running_ || !instance_) return;
  instance_->ForEachCondition([&](ConditionTask& c) { c.Event(name, payload); });
}

void GraphOwner::SendGlobalEvent(std::string_view name, const BlackboardValue& payload) {
  // A copy, since a handler may start or stop owners and so change the list.
  std::vector<Ref<GraphOwner>> owners = Running();
  for (auto& o : owners)
    if (GraphOwner* g = o.Get()) g->SendEvent(name, payload);
}

void GraphOwner::Tick(float dt) {
  if (!running_ || paused_ || !instance_) return;
  elapsed_ += dt;
  ticking_ = true;
  Status s = Status::Running;
  try {
    s = instance_->Tick(dt);
  } catch (const std::exception& e) {
    World::Get().ReportException(Name() + " graph " + Graph.Path(), &e);
    // A throwing graph counts as failed; with Repeat it stays running and is ticked again next
    // frame.
    s = Status::Failure;
  }
  ticking_ = false;
  retired_.reset();
  if (!running_) return;  // Stopped inside its own tick.
  if (s != Status::Running && !Repeat) StopGraph(s == Status::Success);
}

void GraphOwner::TickAll(float dt) {
  std::vector<Ref<GraphOwner>> owners = Running();
  for (auto& o : owners)
    if (GraphOwner* g = o.Get()) g->Tick(dt);
  // Drops owners that stopped inside their own tick, which StopGraph left listed.
  std::erase_if(Running(), [](const Ref<GraphOwner>& r) { return !r || !r->running_; });
}

}  // namespace dusk
