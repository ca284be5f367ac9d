#pragma once
// A behaviour attached to a scene object. The frame calls its hooks in a fixed order (see World.h):
//   OnCreated    once, when its object first becomes active in the hierarchy (inside Instantiate or SetActive)
//   OnEnabled    after OnCreated and at every later show (component enabled and object active in the hierarchy)
//   OnStart      once, at the start of the first frame in which it is enabled, after every OnCreated
//   OnPhysicsStep, OnFrame, OnAfterFrame   while enabled; every OnFrame runs before any OnAfterFrame
//   OnDisabled   at every hide, also through a parent and before destruction
//   OnDestroyed  at the end of the frame it was destroyed in, before its children are freed
// Hooks of a type are called in `Order` of its type (lower first), then in the order the components were created.
// An exception leaving a hook is logged with the object's name and the frame goes on.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Schema.h"

namespace dusk {

class SceneObject;
class Transform;
struct ComponentType;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  const ComponentType& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  /// Enables or disables this component alone; the hooks follow when its object is active in the hierarchy.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  /// Asked to be destroyed at the end of the frame, alone or with its object.
  bool IsDestroying() const;

  template <typename T>
  T* GetComponent() const;

  /// Runs the routine now up to its first wait; it then goes on while this component is active and enabled and
  /// ends for good when it is disabled or destroyed. On an inactive component it logs and does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  /// Calls `callback` after `seconds` of scaled time while this component exists, active or not. No cancel.
  void Invoke(float seconds, std::function<void()> callback);

 protected:
  Component() = default;

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnAfterFrame();
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  /// Pool notices: taken from a pool (after placing and activating) and given back (before hiding).
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  /// The application was minimised (true) or restored; gained (true) or lost focus; is quitting.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class HookList;

  SceneObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint64_t sequence_ = 0;  ///< Creation order, for the order of hooks.
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  ///< Enabled hooks have run and disabled hooks have not.
  bool destroying_ = false;
};

}  // namespace dusk
