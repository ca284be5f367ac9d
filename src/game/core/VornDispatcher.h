#pragma once
// The main-thread task queue. Any thread may post; the dispatcher component runs what was posted once per frame
// (also while paused), in posting order. Tasks posted while the frame's tasks run wait for the next frame.
//
// A task given an owner does nothing when the owner has been destroyed by the time it runs; a merely hidden owner
// still gets it. The owner must exist when the task is posted.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"

namespace duskline {

class VornDispatcher final : public dusk::Component {
 public:
  using Task = std::function<void()>;

  /// Appends a task; safe from any thread. Works before any dispatcher exists: the first one runs it.
  static void AddTask(Task task);
  static void AddTask(dusk::Ref<dusk::Object> owner, Task task);
  /// The dispatcher, made on first use on an object "Dispatcher" that survives scene loads.
  static VornDispatcher* Instance();

  static void Describe(dusk::Schema<VornDispatcher>&) {}

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  struct Pending {
    dusk::Ref<dusk::Object> owner;
    Task task;
  };

  static inline dusk::Ref<VornDispatcher> _instance;
  static inline std::mutex incomingLock;  ///< Guards `incoming`.
  static inline std::vector<Pending> incoming;
  static inline std::vector<Pending> running;  ///< Main thread only.
};

}  // namespace duskline
