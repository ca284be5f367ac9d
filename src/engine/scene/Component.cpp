/*
 * Joins a component to its object and the world: state questions also ask the owner, while
 * routines, delayed calls and the hooks of showing and hiding go through World.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace dusk {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

bool Component::IsDestroying() const { return destroying_ || owner_->IsDestroying(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so a component switched while its object is inactive or before its
  // creation runs no hooks now.
  if (!owner_->ActiveInHierarchy() || !created_) return;
  if (enabled)
    World::Get().MakeLive(*this);
  else
    World::Get().MakeDormant(*this);
}

// The base hooks run only for types that do not have them; the frame then stops calling them.
void Component::OnPhysicsStep() { type_->noPhysicsStep = true; }
// The flag sits on the type record shared by all components of the class, so an override must not
// call this base version.
void Component::OnFrame() { type_->noFrame = true; }
void Component::OnAfterFrame() { type_->noAfterFrame = true; }

RoutineHandle Component::StartRoutine(Routine routine) { return World::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { World::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { World::Get().StopRoutines(*this); }
void Component::Invoke(float seconds, std::function<void()> callback) {
  World::Get().Invoke(*this, seconds, std::move(callback));
}

}  // namespace dusk
