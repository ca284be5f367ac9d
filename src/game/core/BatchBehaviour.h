#pragma once
// Base of components whose physics-step and after-frame work BatchBehaviourManager runs in batches. A subclass calls
// Register<Self>() when enabled and UnRegister<Self>() when disabled, and overrides OnFixedUpdate / OnLateUpdate.

#include "engine/scene/Component.h"
#include "game/core/BatchBehaviourManager.h"

namespace duskline {

class BatchBehaviour : public dusk::Component {
 public:
  int BatchUID = 0;    ///< Unique per registration, 1, 2, 3, ... in each world.
  int BatchIndex = 0;  ///< Index of the concrete type among the batch types.

  /// Once per physics step while registered.
  virtual void OnFixedUpdate() {}
  /// Once after each frame while registered.
  virtual void OnLateUpdate() {}

  static void Describe(dusk::Schema<BatchBehaviour>&) {}

 protected:
  /// Does nothing once the manager has been destroyed.
  template <typename T>
  void Register() {
    if (BatchBehaviourManager* manager = BatchBehaviourManager::Instance()) manager->Add<T>(*this);
  }
  /// Does nothing when there is no manager.
  template <typename T>
  void UnRegister() {
    if (BatchBehaviourManager* manager = BatchBehaviourManager::_instance.Get()) manager->Del<T>(*this);
  }

 private:
  friend class BatchBehaviourManager;
  int storedUID_ = 0;  ///< The BatchUID under which it sits in its bucket; 0 when in none.
};

}  // namespace duskline
