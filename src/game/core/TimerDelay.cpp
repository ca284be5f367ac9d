/*
 * Runs each timer as a coroutine on the loader and looks at the owner only when the delay ends, so
 * nothing is checked at scheduling time.
 */
#include "game/core/TimerDelay.h"

#include <utility>

#include "engine/base/Log.h"
#include "game/core/GameLoader.h"
#include "game/core/Liveness.h"

namespace duskline::TimerDelay {
namespace {

// Takes its arguments by value because the coroutine outlives the Schedule call; a reference
// parameter would dangle once Schedule has returned.
dusk::Routine Wait(float delay, dusk::Ref<dusk::Object> owner, Task task) {
  co_await dusk::Seconds(delay);
  if (OwnerAllows(owner)) task();
}

}  // namespace

dusk::RoutineHandle Schedule(float delay, Task task) {
  return Schedule(delay, dusk::Ref<dusk::Object>(), std::move(task));
}

dusk::RoutineHandle Schedule(float delay, dusk::Ref<dusk::Object> owner, Task task) {
  GameLoader* loader = GameLoader::Instance();
  if (!loader) {
    dusk::log::Error("TimerDelay: no loader to host a timer of {} s", delay);
    return {};
  }
  return loader->StartRoutine(Wait(delay, owner, std::move(task)));
}

}  // namespace duskline::TimerDelay
