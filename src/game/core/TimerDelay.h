#pragma once
// One-shot delays in scaled game seconds, hosted by the loader. A delay of 0 or less runs on the next frame, never at
// once; at time scale 0 a positive delay waits. Main thread only.
//
// A timer given an owner does nothing when the owner has been destroyed by then (a merely hidden owner still gets
// its call). The returned handle stops a timer early: GameLoader::Instance()->StopRoutine(handle).

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace duskline::TimerDelay {

using Task = std::function<void()>;

/// Runs `task` once, `delay` scaled seconds from now. Nothing (and an error logged) without a loader.
dusk::RoutineHandle Schedule(float delay, Task task);
/// The same, skipped when `owner` is destroyed before the delay is over.
dusk::RoutineHandle Schedule(float delay, dusk::Ref<dusk::Object> owner, Task task);

}  // namespace duskline::TimerDelay
