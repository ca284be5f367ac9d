// The world's routines and timed calls.

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldImpl.h"

namespace dusk {

using detail::Collect;
using detail::Guard;

// Runs the routine up to its first wait before returning, so it may already be finished when the
// caller gets the handle.
RoutineHandle World::StartRoutine(Component& host, Routine routine) {
  if (!host.IsActiveAndEnabled() || host.IsDestroying() || !routine.Valid()) {
    log::Error("{}: a routine cannot start on an inactive {}", host.Name(), host.Type().name);
    return {};
  }
  auto entry = std::make_unique<Impl::RoutineEntry>();
  entry->id = ++impl_->nextRoutineId;
  entry->host = &host;
  entry->routine = std::move(routine);
  // Entries are held by pointer, so this stays valid if the first step starts more routines and
  // the list grows.
  Impl::RoutineEntry* e = entry.get();
  impl_->routines.push_back(std::move(entry));
  RoutineHandle handle{e->id};
  StepRoutineEntry(e);
  return handle;
}

void World::StepRoutineEntry(void* entry) {
  auto& e = *static_cast<Impl::RoutineEntry*>(entry);
  Component* host = e.host.Get();
  if (!host || e.stop) {
    e.finished = true;
    e.routine = Routine();
    return;
  }
  // While this is set, the stop functions only leave a request, because a routine must not be
  // freed while its own code runs. The request is honoured after the step.
  e.running = true;
  bool alive = false;
  try {
    alive = e.routine.Step();
  } catch (const std::exception& ex) {
    ReportException(host->Name() + " " + host->Type().name + " routine", &ex);
  }
  e.running = false;
  // After an exception `alive` is still false, so a routine that throws ends here.
  if (!alive || e.stop) {
    e.finished = true;
    e.routine = Routine();
    return;
  }
  e.wait = e.routine.CurrentWait();
  e.issuedFrame = time_.frameCount;
  // Waits become absolute times: 1.5 seconds asked at time 4 end in the first frame at or after
  // 5.5. Scaled waits stop with the time scale, real ones do not.
  if (e.wait.kind == Wait::Kind::Seconds)
    e.resumeAt = time_.time + e.wait.seconds;
  else if (e.wait.kind == Wait::Kind::RealSeconds)
    e.resumeAt = time_.unscaledTime + e.wait.seconds;
}

bool World::RoutineRunning(uint64_t id) const {
  for (auto& e : impl_->routines)
    if (e->id == id) return !e->finished;
  // An id no longer in the list counts as ended, so waiting for it does not block.
  return false;
}

void World::ResumeRoutines(Wait::Kind pass) {
  Impl& m = *impl_;
  size_t count = m.routines.size();  // Routines started during this pass have run their first step already.
  for (size_t i = 0; i < count; ++i) {
    Impl::RoutineEntry& e = *m.routines[i];
    if (e.finished || e.running) continue;
    // Keeps a wait issued in this frame from ending in the same frame, so even zero seconds last
    // until the next one.
    bool later = time_.frameCount > e.issuedFrame;
    bool ready = false;
    switch (e.wait.kind) {
      case Wait::Kind::EndOfFrame: ready = pass == Wait::Kind::EndOfFrame; break;
      case Wait::Kind::PhysicsStep: ready = pass == Wait::Kind::PhysicsStep; break;
      case Wait::Kind::None:
      case Wait::Kind::NextFrame: ready = pass == Wait::Kind::NextFrame && later; break;
      case Wait::Kind::Seconds:
        ready = pass == Wait::Kind::NextFrame && later && (e.wait.seconds <= 0 || time_.time >= e.resumeAt);
        break;
      case Wait::Kind::RealSeconds:
        ready = pass == Wait::Kind::NextFrame && later && time_.unscaledTime >= e.resumeAt;
        break;
      // Without the `later` test, the waiting routine can go on in the very frame in which the
      // other ends, if its entry comes after it.
      case Wait::Kind::Routine: ready = pass == Wait::Kind::NextFrame && !RoutineRunning(e.wait.routine); break;
    }
    if (ready) StepRoutineEntry(&e);
  }
  // Removal waits until the loop is over, so that indices stay valid. Stopped entries also remain
  // listed until this point.
  std::erase_if(m.routines, [](const auto& e) { return e->finished && !e->running; });
}

void World::StopRoutine(RoutineHandle handle) {
  for (auto& e : impl_->routines) {
    if (e->id != handle.id || e->finished) continue;
    if (e->running) {
      e->stop = true;
    } else {
      e->finished = true;
      e->routine = Routine();
    }
  }
}

// Ends every unfinished routine of this host, with the same delayed stop for one that is running.
void World::StopRoutines(const Component& host) {
  for (auto& e : impl_->routines) {
    if (e->finished || e->host.Get() != &host) continue;
    if (e->running) {
      e->stop = true;
    } else {
      e->finished = true;
      e->routine = Routine();
    }
  }
}

void World::CancelInvokes(const Component& owner) {
  std::erase_if(impl_->timers, [&owner](const Impl::Timer& t) { return t.owner.Get() == &owner; });
}

void World::Invoke(Component& owner, float seconds, std::function<void()> callback) {
  // The delay counts in scaled time, and the weak reference does not keep the owner alive.
  impl_->timers.push_back({Ref<Component>(&owner), time_.time + seconds, time_.frameCount, std::move(callback)});
}

}  // namespace dusk
