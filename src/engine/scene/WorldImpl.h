#pragma once
// What the world's files share and nobody else sees: the world's private state and the guarded call of a hook.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/HookList.h"
#include "engine/scene/World.h"

namespace dusk {

struct World::Impl {
  HookList physicsHooks, frameHooks, afterFrameHooks;
  std::vector<Ref<Component>> startQueue;

  struct RoutineEntry {
    uint64_t id = 0;
    Ref<Component> host;
    Routine routine;
    Wait wait;
    float resumeAt = 0;
    uint64_t issuedFrame = 0;
    bool running = false;
    bool stop = false;
    bool finished = false;
  };
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  uint64_t nextRoutineId = 0;

  struct Timer {
    Ref<Component> owner;
    float due = 0;
    uint64_t issuedFrame = 0;
    std::function<void()> callback;
  };
  std::vector<Timer> timers;

  struct DelayedDestroy {
    Ref<SceneObject> object;
    float due = 0;
  };
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<Ref<SceneObject>> destroyQueue;
  std::vector<Ref<Component>> componentDestroyQueue;
  std::vector<Scene*> unloading;

  struct StageWork {
    int id = 0;
    int order = 0;
    std::function<void()> work;
    std::function<void(float)> physicsWork;
  };
  std::vector<std::shared_ptr<StageWork>> stages[static_cast<int>(Stage::Count)];
  int nextStageId = 0;

  float accumulator = 0;
};

namespace detail {

/// Runs a hook of `c`, reporting what it throws with the component's name, type and hook.
inline void Guard(World& w, const Component& c, const char* hook, const std::function<void()>& f) {
  World::CallScope scope(w);
  try {
    f();
  } catch (const std::exception& e) {
    w.ReportException(c.Name() + " " + c.Type().name + " " + hook, &e);
  }
}

/// Objects of a subtree, parents first.
inline void Collect(SceneObject& o, std::vector<Ref<SceneObject>>& out, bool onlyActiveSelf) {
  if (onlyActiveSelf && !o.ActiveSelf()) return;
  out.emplace_back(&o);
  for (Transform* c : o.GetTransform().Children()) Collect(c->Owner(), out, onlyActiveSelf);
}

}  // namespace detail
}  // namespace dusk
