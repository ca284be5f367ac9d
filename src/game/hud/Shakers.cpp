/*
 * Runs two event-driven shakes, each timed by its own left_ counter. OnShake only sets the counter
 * and OnFrame does the movement, so a new event during a shake restarts the time instead of adding
 * to it.
 */
#include "game/hud/Shakers.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/hud/VisualRandom.h"

namespace duskline {

void EasyCameraShaker::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventShakeCamera, EventListener(*this, &EasyCameraShaker::OnShake));
}

void EasyCameraShaker::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventShakeCamera, EventListener(*this, &EasyCameraShaker::OnShake));
}

void EasyCameraShaker::OnShake() { left_ = ShakeDuration; }

void EasyCameraShaker::OnFrame() {
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  const float dt = dusk::GameTime().deltaTime;
  dusk::Vec3& angles = world->CurrentShakeAngles;
  if (left_ > 0) {
    left_ -= dt;
    // The sign flips every frame, so the random steps of up to kStep pull the roll to alternate
    // sides, and the clamp keeps it within ShakeLimit.
    angles.z = std::clamp(angles.z + sign_ * VisualRandom().Range(0.0f, kStep), -ShakeLimit, ShakeLimit);
    sign_ = -sign_;
  } else {
    // Toward zero the spherical and the straight way are the same.
    angles = dusk::Lerp(angles, dusk::Vec3(0.0f), dt * kReturnRate);
  }
}

void EasyUIShaker::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventShakeUI, EventListener(*this, &EasyUIShaker::OnShake));
}

void EasyUIShaker::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventShakeUI, EventListener(*this, &EasyUIShaker::OnShake));
}

void EasyUIShaker::OnShake() { left_ = ShakeDuration; }

void EasyUIShaker::OnFrame() {
  if (left_ <= 0) return;
  left_ -= dusk::GameTime().deltaTime;
  // The frame in which the time runs out writes zero, so the object's rest position is its local
  // origin.
  GetTransform().SetLocalPosition(left_ > 0 ? VisualRandom().InsideUnitSphere() * ShakeLevel : dusk::Vec3(0.0f));
}

}  // namespace duskline
