#pragma once
// Runs the physics-step and after-frame work of every registered BatchBehaviour in one engine callback each,
// grouped by concrete type. Registrations and unregistrations are queued and applied before and after each pass,
// so components may enable and disable themselves and each other inside a pass; the effect shows in the next one.
// A component that is destroyed, or asked to be, is never called, even while it still sits in its bucket.
//
// The manager is made by the first registration, survives scene loads and is made at most once per world: the
// registrations of a world's teardown find it gone and make none, and the next world (the next run) makes its own.

#include <cstddef>  // before OrderedMap.h, which uses size_t without including it
#include <cstdint>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace duskline {

class BatchBehaviour;

class BatchBehaviourManager final : public dusk::Component {
 public:
  /// The manager, made on the world's first use; nullptr once it has been destroyed with that world.
  static BatchBehaviourManager* Instance();

  template <typename T>
  void Add(BatchBehaviour& behaviour) {
    Add(behaviour, typeid(T));
  }
  template <typename T>
  void Del(BatchBehaviour& behaviour) {
    Del(behaviour);
  }
  /// Forgets every registration and batch type.
  void Reset();

  static void Describe(dusk::Schema<BatchBehaviourManager>&) {}

 protected:
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  void OnDestroyed() override;

 private:
  friend class BatchBehaviour;
  struct Pending {
    dusk::Ref<BatchBehaviour> behaviour;
    int index = 0;  ///< BatchIndex and BatchUID when it was queued: the component may be gone when applied.
    int uid = 0;
  };
  using Bucket = std::map<int, dusk::Ref<BatchBehaviour>>;

  void Add(BatchBehaviour& behaviour, std::type_index type);
  void Del(BatchBehaviour& behaviour);
  /// Applies the queued registrations, then the queued unregistrations.
  void UpdateTask();

  static inline uint64_t madeForWorld_ = 0;  ///< Serial of the world whose manager was made, 0 before any.
  static inline int _uniqueId = 0;
  static inline dusk::Ref<BatchBehaviourManager> _instance;

  std::vector<std::type_index> batchTypes;
  dusk::OrderedMap<int, Bucket> batchBehaviours;  ///< By batch index, in the order the buckets were made.
  std::vector<Pending> addList;
  std::vector<Pending> removeList;
};

}  // namespace duskline
