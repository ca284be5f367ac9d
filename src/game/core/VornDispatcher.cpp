/*
 * Carries tasks from any thread to the main thread through two static lists: AddTask fills one
 * under a lock, and OnFrame moves it into a second and runs that. Because the lists are static,
 * tasks can wait before a dispatcher exists.
 */
#include "game/core/VornDispatcher.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/Liveness.h"

namespace duskline {

void VornDispatcher::AddTask(Task task) { AddTask(dusk::Ref<dusk::Object>(), std::move(task)); }

void VornDispatcher::AddTask(dusk::Ref<dusk::Object> owner, Task task) {
  std::lock_guard guard(incomingLock);
  incoming.push_back({owner, std::move(task)});
}

VornDispatcher* VornDispatcher::Instance() {
  if (!_instance) {
    dusk::World& world = dusk::World::Get();
    dusk::SceneObject& object = world.Create("Dispatcher");
    world.KeepAcrossLoads(object);
    _instance = object.AddComponent<VornDispatcher>();
  }
  return _instance.Get();
}

void VornDispatcher::OnCreated() {
  dusk::World::Get().KeepAcrossLoads(Owner());
  if (!_instance) _instance = this;
}

void VornDispatcher::OnFrame() {
  {
    // The lock ends before any task runs, so a task can call AddTask without deadlock and without
    // changing the list being walked.
    std::lock_guard guard(incomingLock);
    for (Pending& p : incoming) running.push_back(std::move(p));
    incoming.clear();
  }
  for (const Pending& p : running) {
    if (!OwnerAllows(p.owner)) continue;
    // A task that throws must not stop the rest; an escaping exception would also skip the clear
    // below, and finished tasks would run again next frame.
    try {
      p.task();
    } catch (const std::exception& e) {
      dusk::log::Exception("VornDispatcher: a task failed: {}", e.what());
    } catch (...) {
      dusk::log::Exception("VornDispatcher: a task failed with an unknown exception");
    }
  }
  running.clear();
}

void VornDispatcher::OnDestroyed() {
  {
    std::lock_guard guard(incomingLock);
    incoming.clear();
  }
  running.clear();
  if (_instance == this) _instance.Reset();
}

}  // namespace duskline
