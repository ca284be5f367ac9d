// The world's scenes and objects: creation, cloning, activation and destruction.

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldImpl.h"

namespace dusk {

using detail::Collect;
using detail::Guard;

// ---- Scenes ------------------------------------------------------------------------------------------------------

void World::SetActiveScene(Scene& scene) {
  // An unloaded scene or the template scene is refused silently, and the current active scene and
  // its clock stay as they were.
  if (!scene.loaded_ || &scene == prototypes_) return;
  active_ = &scene;
  // The scene clock restarts even when the scene was already the active one.
  time_.sceneTime = 0;
}

// Scenes are held by pointer, so the returned reference stays valid when the list grows. Names are
// not checked for duplicates, and the new scene does not become active.
Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = std::move(name);
  return *scenes_.back();
}

// With duplicate names the oldest loaded scene wins. A scene being unloaded is still in the list
// but is skipped, so its name can be used again at once.
Scene* World::FindScene(std::string_view name) {
  for (auto& s : scenes_)
    if (s->name_ == name && s->loaded_) return s.get();
  return nullptr;
}

// Only roots are listed in a scene, so the call climbs to the root and the whole hierarchy moves
// with it.
void World::KeepAcrossLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (SceneObject* p = root->Parent()) root = p;
  SetRootScene(*root, persistent_);
}

void World::UnloadScene(Scene& scene) {
  if (scene.persistent_ || &scene == prototypes_ || !scene.loaded_) return;
  scene.loaded_ = false;
  // The loop runs over a copy: outside a frame Destroy can free the root at once, which erases it
  // from roots_.
  for (SceneObject* root : std::vector<SceneObject*>(scene.roots_)) Destroy(*root);
  impl_->unloading.push_back(&scene);
  if (active_ == &scene) {
    // The active scene must never be null or freed, so another loaded scene takes over, the oldest
    // first, and "Main" is made when none is left.
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s->loaded_ && !s->persistent_ && s.get() != prototypes_) {
        active_ = s.get();
        break;
      }
    if (!active_) active_ = &CreateScene("Main");
  }
}

// Keeps the root's scene_ and the scene's roots_ in agreement. A null scene only takes the object
// off its list, as is needed before it gets a parent or is freed. The early return prevents a
// second entry for the same root.
void World::SetRootScene(SceneObject& root, Scene* scene) {
  if (root.scene_ == scene) return;
  if (root.scene_) std::erase(root.scene_->roots_, &root);
  root.scene_ = scene;
  if (scene) scene->roots_.push_back(&root);
}

// ---- Objects -----------------------------------------------------------------------------------------------------

SceneObject& World::NewObject(std::string name, Transform* parent, bool prototype) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject());
  SceneObject& o = *owned;
  o.name_ = std::move(name);
  o.prototype_ = prototype;
  // The slot number, read before the object is added, lets FreeObject find the object without a
  // search.
  o.index_ = objects_.size();
  objects_.push_back(std::move(owned));
  auto transform = std::unique_ptr<Component>(new Transform());
  transform->owner_ = &o;
  transform->type_ = &ComponentTypes::Of<Transform>();
  o.transform_ = static_cast<Transform*>(transform.get());
  // The transform takes slot 0 of the components. CopyTree and FreeObject both count on that.
  o.components_.push_back(std::move(transform));
  if (parent) {
    o.transform_->Attach(*parent);
  } else {
    // No hook runs in here: the callers decide whether the finished object is activated.
    SetRootScene(o, prototype ? prototypes_ : active_);
  }
  return o;
}

SceneObject& World::Create(std::string name, Transform* parent) {
  // An object made under a template becomes part of that template, so it is not activated and none
  // of its hooks run.
  SceneObject& o = NewObject(std::move(name), parent, parent && parent->Owner().prototype_);
  bool active = !o.prototype_ && (!parent || parent->Owner().activeInHierarchy_);
  if (active) OnActivated(o);
  return o;
}

SceneObject& World::CreatePrototype(std::string name, Transform* parent) {
  return NewObject(std::move(name), parent, true);
}

// Copies one object and then its children into an already made, empty object. Each original is
// paired with its copy in `map`, from which CloneGroup redirects references afterwards. No hooks
// run, and created_, started_ and live_ are not copied, so the copy goes through its own life from
// the beginning.
void World::CopyTree(const SceneObject& from, SceneObject& to, std::vector<std::pair<Object*, Object*>>& map) {
  map.emplace_back(const_cast<SceneObject*>(&from), &to);
  map.emplace_back(from.transform_, to.transform_);
  to.tag_ = from.tag_;
  to.layer_ = from.layer_;
  to.activeSelf_ = from.activeSelf_;
  Transform& t = *to.transform_;
  t.localPosition_ = from.transform_->localPosition_;
  t.localRotation_ = from.transform_->localRotation_;
  t.localScale_ = from.transform_->localScale_;
  for (size_t i = 1; i < from.components_.size(); ++i) {
    const Component& src = *from.components_[i];
    // Components left out here get no pair in the map, so copied references to them keep pointing
    // at the original.
    if (src.destroying_ || !src.type_->make) continue;
    std::unique_ptr<Component> c = src.type_->make();
    c->owner_ = &to;
    c->type_ = src.type_;
    c->sequence_ = NextSequence();
    c->enabled_ = src.enabled_;
    if (src.type_->schema) src.type_->schema->CopyFields(&src, c.get());
    map.emplace_back(const_cast<Component*>(&src), c.get());
    to.components_.push_back(std::move(c));
  }
  for (Transform* child : from.transform_->children_) {
    if (child->Owner().destroying_) continue;
    SceneObject& copy = NewObject(child->Owner().name_, to.transform_, to.prototype_);
    CopyTree(child->Owner(), copy, map);
  }
}

// Works in strict phases: copy every root, redirect references, place the roots, then activate
// them. Hooks therefore see a complete group in its final place.
std::vector<SceneObject*> World::CloneGroup(const std::vector<const SceneObject*>& originals, Transform* parent,
                                            bool prototype, const Vec3* position, const Quat* rotation) {
  std::vector<std::pair<Object*, Object*>> pairs;
  std::vector<SceneObject*> roots;
  for (const SceneObject* original : originals) {
    SceneObject& root = NewObject(original->name_, parent, prototype || (parent && parent->Owner().prototype_));
    CopyTree(*original, root, pairs);
    roots.push_back(&root);
  }
  // One table serves all the originals. If A and B are cloned together, a field of A's copy that
  // named B now names B's copy, while a field naming some outside C still names C.
  std::unordered_map<Object*, Object*> lookup(pairs.begin(), pairs.end());
  RemapContext remap;
  remap.map = [&lookup](Object* o) {
    auto it = lookup.find(o);
    return it == lookup.end() ? o : it->second;
  };
  for (auto& [from, to] : pairs)
    if (auto* c = dynamic_cast<Component*>(to); c && c->type_->schema) c->type_->schema->RemapFields(c, remap);
  // Weak references, because the hooks of one root may destroy another before its turn.
  std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
  for (auto& root : refs) {
    if (position) root->transform_->SetPosition(*position);
    if (rotation) root->transform_->SetRotation(*rotation);
  }
  // Every copy exists before the first creation hook runs.
  for (auto& root : refs) {
    if (!root) continue;
    bool active = !root->prototype_ && root->activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
    // The second test skips a root that the hooks of an earlier one have already activated.
    if (active && !root->activeInHierarchy_) OnActivated(*root);
  }
  return roots;
}

SceneObject& World::CloneInto(const SceneObject& original, Transform* parent, bool prototype, const Vec3* position,
                              const Quat* rotation) {
  return *CloneGroup({&original}, parent, prototype, position, rotation)[0];
}

SceneObject& World::Clone(const SceneObject& original, Transform* parent) {
  return CloneInto(original, parent, false, nullptr, nullptr);
}

SceneObject& World::Clone(const SceneObject& original, Transform* parent, Vec3 position, Quat rotation) {
  return CloneInto(original, parent, false, &position, &rotation);
}

SceneObject& World::ClonePrototype(const SceneObject& original) {
  return CloneInto(original, nullptr, true, nullptr, nullptr);
}

void World::Adopt(SceneObject& object, Transform* parent) {
  Transform& t = *object.transform_;
  // Read before the object leaves its place, because SetRootScene below clears it for a root.
  Scene* scene = object.GetScene();
  if (t.parent_)
    t.Detach();
  else
    SetRootScene(object, nullptr);
  if (parent) {
    t.Attach(*parent);
  } else {
    // A new root stays in the scene it came from while that is loaded, otherwise it goes to the
    // active one.
    SetRootScene(object, object.prototype_ ? prototypes_ : (scene && scene->loaded_ ? scene : active_));
  }
  if (object.prototype_) return;
  // Hooks run only if the effective state changes. An active object moved under an inactive parent
  // gives false here while its flag is still true, so it is deactivated; between two active
  // parents nothing runs.
  bool now = object.activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
  if (now && !object.activeInHierarchy_)
    OnActivated(object);
  else if (!now && object.activeInHierarchy_)
    OnDeactivated(object);
}

// The counter is shared by all worlds of the process and does not restart with a new one.
uint64_t World::NextSequence() {
  static uint64_t sequence = 0;
  return ++sequence;
}

void World::OnActivated(SceneObject& object) {
  CallScope scope(*this);  // Nothing activated here is freed before every hook of the subtree has run.
  std::vector<Ref<SceneObject>> subtree;
  Collect(object, subtree, true);
  // The whole subtree is marked before the first hook, so a hook already sees its children as
  // active, and a cleared flag later on means that some hook deactivated the object.
  for (auto& o : subtree) o->activeInHierarchy_ = true;
  for (auto& ref : subtree) {
    SceneObject* o = ref.Get();
    if (!o || !o->activeInHierarchy_) continue;
    // Components added by a hook lie beyond this count and are not created by this loop. The loop
    // for enabling uses the current size and takes those that are already created.
    size_t count = o->components_.size();
    for (size_t i = 0; i < count && i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_ || c->destroying_) continue;
      // Set before the call, so that a nested activation from inside the hook does not create the
      // component twice.
      c->created_ = true;
      Ref<Component> keep(c);
      Guard(*this, *c, "OnCreated", [c] { c->OnCreated(); });
      if (!ref) break;
    }
    if (!ref || !o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // All conditions are tested again for each component, since any earlier hook may have
      // disabled, enabled or destroyed it.
      if (c->created_ && c->enabled_ && !c->live_ && !c->destroying_ && o->activeInHierarchy_) MakeLive(*c);
      if (!ref) break;
    }
  }
}

// Flags are cleared across the whole subtree before the first OnDisabled runs. Objects that were
// already inactive are left out and get no second call. created_ stays set, so a later activation
// brings OnEnabled without OnCreated.
void World::OnDeactivated(SceneObject& object) {
  std::vector<Ref<SceneObject>> subtree;
  Collect(object, subtree, false);
  std::vector<Ref<SceneObject>> wasActive;
  for (auto& o : subtree)
    if (o->activeInHierarchy_) {
      o->activeInHierarchy_ = false;
      wasActive.push_back(o);
    }
  for (auto& ref : wasActive) {
    for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
      Component* c = ref->components_[i].get();
      if (c->live_) MakeDormant(*c);
    }
  }
}

void World::MakeLive(Component& c) {
  if (c.live_) return;
  c.live_ = true;
  // A component that has started goes straight back into the hook lists. One that has not waits in
  // the start queue, so no frame hook comes before its OnStart.
  if (c.started_) {
    impl_->physicsHooks.Add(&c);
    impl_->frameHooks.Add(&c);
    impl_->afterFrameHooks.Add(&c);
  } else {
    impl_->startQueue.emplace_back(&c);
  }
  // Comes last, so a component that disables itself in this hook is already registered and
  // MakeDormant can undo it all.
  Guard(*this, c, "OnEnabled", [&c] { c.OnEnabled(); });
}

void World::MakeDormant(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  impl_->physicsHooks.Remove(&c);
  impl_->frameHooks.Remove(&c);
  impl_->afterFrameHooks.Remove(&c);
  // Routines end here for good and do not continue when the component is enabled again. Timed
  // calls are not touched.
  StopRoutines(c);
  Guard(*this, c, "OnDisabled", [&c] { c.OnDisabled(); });
}

// ---- Destruction -------------------------------------------------------------------------------------------------

void World::Destroy(SceneObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    // destroying_ is not set yet, so the object lives on normally and can still be destroyed
    // sooner. At time 10 a delay of 2.5 is due at 12.5 in scaled time, which stands still while
    // the time scale is 0.
    impl_->delayedDestroys.push_back({Ref<SceneObject>(&object), time_.time + delaySeconds});
    return;
  }
  if (object.destroying_) return;
  object.destroying_ = true;
  impl_->destroyQueue.emplace_back(&object);
  // Outside a frame and outside any component call the object is freed before this returns, so the
  // caller must not use its reference again.
  if (!inFrame_ && callDepth_ == 0) ProcessDestruction();
}

void World::Destroy(Component& component) {
  if (&component == component.owner_->transform_) {
    log::Error("{}: a transform cannot be destroyed alone", component.Name());
    return;
  }
  if (component.destroying_) return;
  component.destroying_ = true;
  impl_->componentDestroyQueue.emplace_back(&component);
  if (!inFrame_ && callDepth_ == 0) ProcessDestruction();
}

World::CallScope::~CallScope() {
  // Only the outermost scope drains the queues. Inside a frame they are left for the end of the
  // frame.
  if (--world_.callDepth_ == 0 && !world_.inFrame_) world_.ProcessDestruction();
}

void World::ProcessDestruction() {
  if (destroying_) return;  // Destroy hooks that destroy more add to the queue this loop drains.
  destroying_ = true;
  Impl& m = *impl_;
  // Destroy hooks may destroy more; go on until nothing is left.
  while (!m.destroyQueue.empty() || !m.componentDestroyQueue.empty()) {
    // The queue is moved out first, because hooks may add to it during the loop. A reference is
    // null by its turn if the component has gone in the meantime, for example along with its
    // object.
    auto components = std::move(m.componentDestroyQueue);
    m.componentDestroyQueue.clear();
    for (auto& c : components)
      if (Component* component = c.Get()) DestroyComponentNow(*component);
    auto objects = std::move(m.destroyQueue);
    m.destroyQueue.clear();
    for (auto& o : objects)
      if (SceneObject* object = o.Get()) DestroyNow(*object);
  }
  for (Scene* scene : std::exchange(m.unloading, {})) {
    // A scene still holding roots, or still active, is not freed, since objects or the world point
    // to it.
    if (!scene->roots_.empty() || scene->loaded_) continue;
    if (active_ == scene) continue;
    std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
  }
  destroying_ = false;
}

void World::DestroyComponentNow(Component& c) {
  Ref<Component> ref(&c);
  if (c.live_) MakeDormant(c);
  // Only a component whose OnCreated was called gets OnDestroyed. `ref` is tested after each hook,
  // as the hook may have ended the component.
  if (ref && c.created_) Guard(*this, c, "OnDestroyed", [&c] { c.OnDestroyed(); });
  if (!ref) return;
  StopRoutines(c);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

// Every component is disabled before the first OnDestroyed, so these hooks find their neighbours
// dormant but still in memory. The object's own hooks run before those of its children, and memory
// is released last.
void World::DestroyNow(SceneObject& object) {
  Ref<SceneObject> self(&object);
  object.destroying_ = true;
  for (size_t i = 0; self && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->live_) MakeDormant(*c);
  }
  if (!self) return;
  object.activeInHierarchy_ = false;
  for (size_t i = 0; self && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->created_) Guard(*this, *c, "OnDestroyed", [c] { c->OnDestroyed(); });
  }
  if (!self) return;
  // Children still below us after our destroy hooks go with us.
  while (!object.transform_->children_.empty()) {
    // Works on a copy, since each destroyed child leaves children_. The parent is compared again
    // so that a child moved elsewhere by a hook survives.
    std::vector<Ref<SceneObject>> children;
    for (Transform* c : object.transform_->children_) children.emplace_back(&c->Owner());
    for (auto& child : children)
      if (SceneObject* c = child.Get(); c && c->transform_->parent_ == object.transform_) DestroyNow(*c);
    if (!self) return;
  }
  for (auto& c : object.components_) StopRoutines(*c);
  FreeObject(object);
}

void World::FreeObject(SceneObject& object) {
  if (object.transform_->parent_)
    object.transform_->Detach();
  else
    SetRootScene(object, nullptr);
  size_t index = object.index_;
  std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
  // The last object fills the gap: of five, freeing slot 1 moves the one in slot 4 there and sets
  // its index_ to 1. Slot order is therefore not kept.
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->index_ = index;
  }
  objects_.pop_back();
  // Components go last to first, so that a component may still read the ones before it.
  while (owned->components_.size() > 1) owned->components_.pop_back();
}

}  // namespace dusk
