#pragma once
// A named pool of reusable objects, with one sub-pool per template (keyed by the template's name). Idle instances
// wait inactive under the pool's own object, which survives scene loads.
//
// Each spawn starts a new use of an instance: handles from an earlier use (SpawnGeneration) go stale, a timed
// return from an earlier use lapses, and the scale of the root and the layer of each of the template's objects are
// the template's again (a part on a layer of its own keeps it; objects a use put under the copy keep theirs).
// Returning a foreign or an already returned object does nothing; instances destroyed behind the pool's back are
// forgotten.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace dusk {

class SceneObject;
class Transform;

class Pool {
 public:
  explicit Pool(std::string name);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  const std::string& Name() const { return name_; }

  /// Places an instance of `prefab` (a template's prototype or any object), activates it unless told not to, and
  /// tells its components (OnSpawned). A re-spawned instance becomes the last child of its new parent.
  SceneObject* Spawn(const SceneObject& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr,
                     bool activate = true);
  /// Gives an instance back now, or after `delaySeconds` of scaled time: under the pool's object, under `parent`,
  /// or where it is when `reparent` is false. False when it is not a live instance of this pool. A timed return
  /// holds while the instance is hidden; an earlier return cancels it.
  bool Despawn(SceneObject& instance, float delaySeconds = 0, Transform* parent = nullptr, bool reparent = true);
  bool IsSpawned(const SceneObject& instance) const;
  /// Counts the uses of an instance; a handle remembered with an older count belongs to an earlier use.
  uint32_t SpawnGeneration(const SceneObject& instance) const;

  /// Makes idle instances in advance.
  void Preload(const SceneObject& prefab, int count);
  /// At most this many live instances of the prefab: beyond it the oldest is given back first.
  void SetLimit(const SceneObject& prefab, int limit);
  int SpawnedCount(const SceneObject& prefab) const;
  /// Destroys the idle instances; DestroyAll also the live ones.
  void DestroyIdle();
  void DestroyAll();
  /// Performs due timed returns; the frame calls it.
  void Update();

 private:
  struct SubPool {
    Ref<SceneObject> prefab;
    std::vector<Ref<SceneObject>> idle;
    std::vector<Ref<SceneObject>> spawned;  ///< Oldest first.
    int limit = -1;
  };
  struct Instance {
    SubPool* pool = nullptr;
    uint32_t generation = 0;
    bool spawned = false;
    float returnAt = -1;  ///< Scaled time of a pending return; -1 for none.
    uint32_t returnGeneration = 0;
    Ref<Transform> returnParent;
    bool returnReparent = true;
    /// Each of the copy's own objects, with the layer the template gave it.
    std::vector<std::pair<Ref<SceneObject>, int>> layers;
  };

  SubPool& PoolOf(const SceneObject& prefab);
  Instance* InstanceOf(const SceneObject& object);
  SceneObject& Make(SubPool& pool);
  void Return(SceneObject& object, Instance& info, Transform* parent, bool reparent);
  void Prune(SubPool& pool);

  std::string name_;
  Ref<SceneObject> root_;
  std::unordered_map<std::string, SubPool> pools_;
  std::unordered_map<uint64_t, Instance> instances_;
  int stage_ = 0;
};

}  // namespace dusk
