/*
 * Hands out copies of template objects and takes them back for reuse instead of destroying them.
 * Spawn takes an idle copy or clones one, resets it, shows it and tells its components; Return
 * undoes this and puts the copy on the idle list. Each copy has a record in `instances_`, keyed by
 * instance id, that points to its sub-pool and holds its use count and any timed return. Update
 * runs as a world stage and carries out the timed returns that Despawn recorded.
 */
#include "engine/scene/Pool.h"

#include <algorithm>

#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace dusk {
namespace {

// The list is gathered before the first hook runs, so a component added by a hook is not told in
// this round. Inactive parts are told too, and a hook that throws is reported without stopping the
// rest.
void Notify(SceneObject& o, bool spawned) {
  std::vector<Component*> components;
  o.GetComponentsInChildren(components, true);
  for (Component* c : components) {
    Ref<Component> keep(c);
    try {
      if (spawned)
        World::CallSpawned(*c);
      else
        World::CallDespawned(*c);
    } catch (const std::exception& e) {
      World::Get().ReportException(c->Name() + (spawned ? " OnSpawned" : " OnDespawned"), &e);
    }
  }
}

void NoteLayers(SceneObject& o, std::vector<std::pair<Ref<SceneObject>, int>>& layers) {
  layers.emplace_back(&o, o.Layer());
  for (Transform* c : o.GetTransform().Children()) NoteLayers(c->Owner(), layers);
}

// Tweens and timed calls belong to one use of an instance.
void EndUse(SceneObject& o) {
  // Tweens may target the object or its transform, so both are killed; otherwise a tween from this
  // use would go on moving the copy in its next one.
  Tweens::KillTarget(o);
  Tweens::KillTarget(o.GetTransform());
  for (const auto& c : o.Components()) World::Get().CancelInvokes(*c);
  std::vector<Transform*> children = o.GetTransform().Children();
  for (Transform* c : children) EndUse(c->Owner());
}

}  // namespace

Pool::Pool(std::string name) : name_(std::move(name)) {
  World& w = World::Get();
  SceneObject& root = w.Create("Pool " + name_);
  // With the root inactive, whatever is parented under it is inactive in the hierarchy, whatever
  // its own flag says.
  root.SetActive(false);
  w.KeepAcrossLoads(root);
  root_ = &root;
  stage_ = w.AddStage(
      Stage::Frame, [this] { Update(); }, 100);
}

Pool::~Pool() {
  // The stage callback captures `this`, so it goes before anything it reads is torn down.
  World::Get().RemoveStage(stage_);
  DestroyAll();
  if (root_) World::Get().Destroy(*root_);
}

// Objects with equal names share one sub-pool, and the first one seen is the template until it is
// freed; then the next caller's object replaces it. Instance records point at the returned entry,
// which relies on unordered_map keeping its elements in place when it grows.
Pool::SubPool& Pool::PoolOf(const SceneObject& prefab) {
  SubPool& p = pools_[prefab.Name()];
  if (!p.prefab) p.prefab = const_cast<SceneObject*>(&prefab);
  return p;
}

Pool::Instance* Pool::InstanceOf(const SceneObject& object) {
  auto it = instances_.find(object.InstanceId());
  return it == instances_.end() ? nullptr : &it->second;
}

// Drops list entries whose object is freed, or is being destroyed itself or through a parent. One
// still in memory also loses its record, so InstanceOf no longer knows it.
void Pool::Prune(SubPool& pool) {
  auto gone = [this](const Ref<SceneObject>& r) {
    if (r && !r->IsDestroying()) return false;
    if (SceneObject* o = r.Get()) instances_.erase(o->InstanceId());
    return true;
  };
  std::erase_if(pool.idle, gone);
  std::erase_if(pool.spawned, gone);
}

SceneObject& Pool::Make(SubPool& pool) {
  SceneObject& o = World::Get().Clone(*pool.prefab, &root_->GetTransform());
  o.SetName(pool.prefab->Name());
  Instance& info = instances_[o.InstanceId()];
  info.pool = &pool;
  // Layers are noted before the first use can change them; Spawn restores from this list.
  NoteLayers(o, info.layers);
  return o;
}

SceneObject* Pool::Spawn(const SceneObject& prefab, Vec3 position, Quat rotation, Transform* parent, bool activate) {
  if (!root_) return nullptr;
  SubPool& pool = PoolOf(prefab);
  Prune(pool);
  // A limit of 0 or less means none. With a limit of 3 and three live copies, the oldest is
  // returned to the end of the idle list, and the loop below, which takes from the end, normally
  // picks that same copy.
  if (pool.limit > 0 && static_cast<int>(pool.spawned.size()) >= pool.limit) {
    if (SceneObject* oldest = pool.spawned.front().Get()) Despawn(*oldest);
  }
  SceneObject* o = nullptr;
  while (!pool.idle.empty() && !o) {
    o = pool.idle.back().Get();
    pool.idle.pop_back();
  }
  if (!o) o = &Make(pool);
  Ref<SceneObject> ref(o);
  Instance& info = instances_[o->InstanceId()];
  info.pool = &pool;
  info.spawned = true;
  info.returnAt = -1;
  // The count goes up with each use, so the first use is 1, and 0 from SpawnGeneration means an
  // unknown object.
  ++info.generation;
  pool.spawned.push_back(ref);

  // Hidden before it leaves the pool's root: a copy whose own flag is on would otherwise become
  // active under its new parent before its scale, layers and pose are set.
  o->SetActive(false);
  Transform& t = o->GetTransform();
  t.SetParent(parent ? parent : nullptr, false);
  if (parent) t.SetAsLastSibling();
  t.SetLocalScale(pool.prefab->GetTransform().LocalScale());
  // A use may have moved the copy's objects to other layers (a body to the dead's, an effect to the interface's):
  // each of the template's objects is back on its own, parts taken out of the copy aside.
  for (const auto& [part, layer] : info.layers)
    if (SceneObject* p = part.Get(); p && p->GetTransform().IsChildOf(t)) p->SetLayer(layer);
  t.SetPose(position, rotation);
  if (activate) o->SetActive(true);
  // An activation hook may already have freed the copy. OnSpawned is sent even when the caller
  // asked for no activation.
  if (ref) Notify(*o, true);
  return ref.Get();
}

bool Pool::Despawn(SceneObject& instance, float delaySeconds, Transform* parent, bool reparent) {
  Instance* info = InstanceOf(instance);
  // Only its own destruction counts: a dying parent's destroy hook may rescue it.
  if (!info || !info->spawned || instance.IsDestroyRequested()) return false;
  if (delaySeconds > 0) {
    // A delay of 2 asked at time 10 falls due at 12; a second timed call overwrites the first. The
    // use count is stored so that Update can tell whether the request belongs to the current use.
    info->returnAt = World::Get().GetTime().time + delaySeconds;
    info->returnGeneration = info->generation;
    info->returnParent = parent;
    info->returnReparent = reparent;
    return true;
  }
  Return(instance, *info, parent, reparent);
  return true;
}

void Pool::Return(SceneObject& object, Instance& info, Transform* parent, bool reparent) {
  // Cleared before the hooks run, so an OnDespawned that calls Despawn on the same object gets
  // false instead of a second return. The copy joins the idle list last, so a Spawn made in a hook
  // cannot pick it up half returned.
  info.spawned = false;
  info.returnAt = -1;
  std::erase_if(info.pool->spawned, [&](const Ref<SceneObject>& r) { return r.Get() == &object; });
  Ref<SceneObject> ref(&object);
  Notify(object, false);
  if (!ref) return;
  EndUse(object);
  object.SetActive(false);
  if (reparent) object.GetTransform().SetParent(parent ? parent : &root_->GetTransform(), false);
  info.pool->idle.push_back(ref);
}

bool Pool::IsSpawned(const SceneObject& instance) const {
  auto it = instances_.find(instance.InstanceId());
  return it != instances_.end() && it->second.spawned;
}

uint32_t Pool::SpawnGeneration(const SceneObject& instance) const {
  auto it = instances_.find(instance.InstanceId());
  return it == instances_.end() ? 0 : it->second.generation;
}

// Adds `count` copies on top of those already idle; the limit is not consulted.
void Pool::Preload(const SceneObject& prefab, int count) {
  SubPool& pool = PoolOf(prefab);
  for (int i = 0; i < count; ++i) {
    SceneObject& o = Make(pool);
    o.SetActive(false);
    pool.idle.emplace_back(&o);
  }
}

void Pool::SetLimit(const SceneObject& prefab, int limit) { PoolOf(prefab).limit = limit; }

int Pool::SpawnedCount(const SceneObject& prefab) const {
  auto it = pools_.find(prefab.Name());
  if (it == pools_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.spawned.begin(), it->second.spawned.end(),
                                        [](const Ref<SceneObject>& r) { return r && !r->IsDestroying(); }));
}

void Pool::DestroyIdle() {
  for (auto& [name, pool] : pools_) {
    for (auto& r : pool.idle)
      if (SceneObject* o = r.Get()) {
        instances_.erase(o->InstanceId());
        World::Get().Destroy(*o);
      }
    pool.idle.clear();
  }
}

void Pool::DestroyAll() {
  DestroyIdle();
  for (auto& [name, pool] : pools_) {
    for (auto& r : pool.spawned)
      if (SceneObject* o = r.Get()) World::Get().Destroy(*o);
    pool.spawned.clear();
  }
  // Templates and limits stay in `pools_`, so the pool can be used again.
  instances_.clear();
}

void Pool::Update() {
  float now = World::Get().GetTime().time;
  // Due copies are collected first because Return runs hooks and edits the `spawned` list being
  // walked here.
  std::vector<Ref<SceneObject>> due;
  for (auto& [name, pool] : pools_) {
    Prune(pool);
    for (auto& r : pool.spawned) {
      Instance* info = InstanceOf(*r);
      if (!info || info->returnAt < 0) continue;
      // A pending return lapses once the instance is spawned again; hiding it is not a return, and an effect that
      // waits hidden for its delayed show still goes back when its time is up.
      if (info->returnGeneration != info->generation) {
        info->returnAt = -1;
        continue;
      }
      if (now < info->returnAt) continue;
      due.push_back(r);
    }
  }
  for (auto& ref : due) {
    SceneObject* o = ref.Get();
    Instance* info = o ? InstanceOf(*o) : nullptr;
    // Checked again because hooks of an earlier return in this loop may have returned, respawned
    // or destroyed this copy. A target parent freed in the meantime reads as null, which sends the
    // copy under the pool's root.
    if (info && info->spawned && info->returnAt >= 0) Return(*o, *info, info->returnParent.Get(), info->returnReparent);
  }
}

}  // namespace dusk
