#pragma once
// Runs one behaviour graph for its object. An object may have several owners; they share the object's Blackboard.
// A graph starts on the owner's first frame, is ticked every frame after the frame hooks (so before any
// after-frame hook), stops when the owner is disabled and starts again when it is enabled.
// Stopping from inside the graph's own tick is safe: the tick unwinds and running actions stop once.

#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour/Graph.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace dusk {

class Blackboard;

class GraphOwner final : public Component {
 public:
  Asset<GraphAsset> Graph;
  /// A tree starts again when it ends; a machine never ends by itself.
  bool Repeat = true;

  static void Describe(Schema<GraphOwner>& s) {
    s.Field("Graph", &GraphOwner::Graph).Field("Repeat", &GraphOwner::Repeat);
  }

  /// Loads a graph by path; a missing one logs a warning and leaves the owner idle.
  bool LoadGraph(std::string_view path);
  void StartGraph();
  /// Stops; running actions stop as interrupted. The result is what IsSucceeded reports.
  void StopGraph(bool success = true);
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool IsRunning() const { return running_; }
  bool IsPaused() const { return paused_; }
  bool IsSucceeded() const { return succeeded_; }
  std::string CurrentState() const { return instance_ ? instance_->CurrentState() : std::string(); }

  /// An event for this owner's conditions; ignored while it is not running.
  void SendEvent(std::string_view name, const BlackboardValue& payload = {});
  /// An event for every running owner.
  static void SendGlobalEvent(std::string_view name, const BlackboardValue& payload = {});

  Blackboard& Vars() const { return *vars_; }
  /// Scaled seconds since the graph started.
  float ElapsedTime() const { return elapsed_; }
  /// Ticks every running owner; the frame calls it.
  static void TickAll(float dt);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Tick(float dt);

  std::unique_ptr<GraphInstance> instance_;
  std::unique_ptr<GraphInstance> retired_;  ///< A graph replaced inside its own tick, freed after it.
  Blackboard* vars_ = nullptr;
  bool started_ = false;
  bool running_ = false;
  bool paused_ = false;
  bool succeeded_ = false;
  bool ticking_ = false;
  float elapsed_ = 0;
};

}  // namespace dusk
