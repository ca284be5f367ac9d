/*
 * Counts scaled frame time up to a delay and then leaves the action to the subclass, while
 * DestroySelf hands its whole delay to the engine once at start.
 */
#include "game/core/DelayedDestroy.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/core/DestroySelf.h"

namespace duskline {

void DelayedRemoval::OnFrame() {
  _timer += dusk::GameTime().deltaTime;
  if (_timer >= std::max(0.0f, Delay)) Remove();
}

void DelayedDestroy::Remove() { dusk::Destroy(Owner()); }

void DelayedDisable::Remove() { Owner().SetActive(false); }

void DestroySelf::OnStart() { dusk::Destroy(Owner(), lifeLine); }

}  // namespace duskline
