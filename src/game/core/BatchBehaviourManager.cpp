/*
 * Runs the physics-step and after-frame hooks of registered behaviours, held in buckets by type
 * index and keyed by uid. Add and Del only queue changes. UpdateTask applies them before and after
 * each pass, so a hook that registers or unregisters a behaviour leaves the buckets being walked
 * untouched.
 */
#include "game/core/BatchBehaviourManager.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/core/BatchBehaviour.h"
#include "game/core/Liveness.h"

namespace duskline {
namespace {

template <typename List>
void Drop(List& list, const BatchBehaviour& behaviour) {
  std::erase_if(list, [&](const auto& p) { return p.behaviour == &behaviour; });
}

}  // namespace

// Creates at most one manager per world serial: once destroyed, it is not made again in that world
// and callers get null.
BatchBehaviourManager* BatchBehaviourManager::Instance() {
  dusk::World& world = dusk::World::Get();
  if (!_instance && madeForWorld_ != world.Serial()) {
    madeForWorld_ = world.Serial();
    _uniqueId = 0;
    dusk::SceneObject& object = world.Create("BatchBehaviourManager");
    world.KeepAcrossLoads(object);
    _instance = object.AddComponent<BatchBehaviourManager>();
  }
  return _instance.Get();
}

void BatchBehaviourManager::Add(BatchBehaviour& behaviour, std::type_index type) {
  auto it = std::find(batchTypes.begin(), batchTypes.end(), type);
  if (it == batchTypes.end()) it = batchTypes.insert(batchTypes.end(), type);
  behaviour.BatchIndex = static_cast<int>(it - batchTypes.begin());
  behaviour.BatchUID = ++_uniqueId;
  addList.push_back({&behaviour, behaviour.BatchIndex, behaviour.BatchUID});
  // When a behaviour stored under uid 3 is disabled and enabled again before UpdateTask, its
  // queued removal is dropped here, and UpdateTask replaces entry 3 by the new uid.
  Drop(removeList, behaviour);
}

void BatchBehaviourManager::Del(BatchBehaviour& behaviour) {
  // Without a bucket at its index nothing is stored, so dropping the queued add is enough.
  if (batchBehaviours.Contains(behaviour.BatchIndex))
    removeList.push_back({&behaviour, behaviour.BatchIndex, behaviour.BatchUID});
  Drop(addList, behaviour);
}

void BatchBehaviourManager::UpdateTask() {
  for (const Pending& p : addList) {
    BatchBehaviour* behaviour = p.behaviour.Get();
    if (!IsLive(behaviour)) continue;
    Bucket& bucket = batchBehaviours[p.index];
    if (behaviour->storedUID_ != 0) bucket.erase(behaviour->storedUID_);
    bucket[p.uid] = p.behaviour;
    behaviour->storedUID_ = p.uid;
  }
  addList.clear();
  for (const Pending& p : removeList) {
    if (Bucket* bucket = batchBehaviours.Find(p.index)) bucket->erase(p.uid);
    if (BatchBehaviour* behaviour = p.behaviour.Get(); behaviour && behaviour->storedUID_ == p.uid)
      behaviour->storedUID_ = 0;
  }
  removeList.clear();
}

void BatchBehaviourManager::OnPhysicsStep() {
  UpdateTask();
  // Walked by index because a hook may register a new type and grow batchTypes; that type has no
  // bucket until the next UpdateTask.
  for (size_t index = 0; index < batchTypes.size(); ++index) {
    if (const Bucket* bucket = batchBehaviours.Find(static_cast<int>(index)))
      for (const auto& [uid, ref] : *bucket)
        if (BatchBehaviour* behaviour = ref.Get(); IsLive(behaviour)) behaviour->OnFixedUpdate();
  }
  UpdateTask();
}

void BatchBehaviourManager::OnAfterFrame() {
  UpdateTask();
  for (const auto& [index, bucket] : batchBehaviours)
    for (const auto& [uid, ref] : bucket)
      if (BatchBehaviour* behaviour = ref.Get(); IsLive(behaviour)) behaviour->OnLateUpdate();
  UpdateTask();
}

void BatchBehaviourManager::Reset() {
  addList.clear();
  removeList.clear();
  // Type indices are handed out from 0 again after this, while uids go on counting.
  batchTypes.clear();
  batchBehaviours.clear();
}

void BatchBehaviourManager::OnDestroyed() {
  if (_instance == this) _instance.Reset();
}

}  // namespace duskline
