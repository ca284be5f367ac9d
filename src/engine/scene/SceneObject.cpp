/*
 * Implements an object's layer, its place in the hierarchy, its active state, and the adding and
 * messaging of its components. Activation state is worked out here, but the World carries out the
 * change and runs the hooks. Hook and message calls are made inside a World call scope, and
 * exceptions from them are reported rather than passed to the caller.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/scene/LayerObserver.h"
#include "engine/scene/World.h"

namespace dusk {

namespace {
LayerObserver g_layerObserver = nullptr;
}

// There is one observer at a time: a new one replaces the last, and null turns the notice off.
void SetLayerObserver(LayerObserver observer) { g_layerObserver = observer; }

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  // Out-of-range layers are pulled in before the comparison: 40 becomes 31, so on an object
  // already on 31 it changes nothing and the observer is not called.
  layer = std::clamp(layer, 0, 31);
  if (layer == layer_) return;
  layer_ = layer;
  if (g_layerObserver && transform_->Watched()) g_layerObserver(*this);
}

void SceneObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* c : transform_->Children()) c->Owner().SetLayerRecursively(layer);
}

SceneObject* SceneObject::Parent() const {
  Transform* p = transform_->Parent();
  return p ? &p->Owner() : nullptr;
}

Scene* SceneObject::GetScene() const {
  // Only a root's `scene_` is set, so the answer is read at the top of the parent chain.
  const SceneObject* root = this;
  while (SceneObject* p = root->Parent()) root = p;
  return root->scene_;
}

bool SceneObject::IsDestroying() const {
  for (const SceneObject* o = this; o; o = o->Parent())
    if (o->destroying_) return true;
  return false;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  Transform* t = transform_->Find(path);
  return t ? &t->Owner() : nullptr;
}

SceneObject* SceneObject::FindDeep(std::string_view name) const {
  Transform* t = transform_->FindDeep(name);
  return t ? &t->Owner() : nullptr;
}

// Only a change of the effective state reaches the World. Turning on a child of a hidden parent
// just records its own flag, and a prototype never gets further than that.
void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (prototype_) return;
  bool parentActive = Parent() ? Parent()->activeInHierarchy_ : true;
  bool now = active && parentActive;
  if (now == activeInHierarchy_) return;
  if (now)
    World::Get().OnActivated(*this);
  else
    World::Get().OnDeactivated(*this);
}

Component* SceneObject::AddComponent(const ComponentType& type) {
  if (!type.make) {
    log::Error("{}: the component type {} cannot be made", name_, type.name);
    return nullptr;
  }
  std::unique_ptr<Component> c = type.make();
  Component* raw = c.get();
  raw->owner_ = this;
  raw->type_ = &type;
  raw->sequence_ = World::NextSequence();
  // The component is in the list, with owner and type set, before its creation hook runs, so the
  // hook can already look it up. On an inactive object no hook runs here and `created_` stays
  // false.
  components_.push_back(std::move(c));
  Ref<Component> ref(raw);
  if (activeInHierarchy_) {
    World& w = World::Get();
    World::CallScope scope(w);
    raw->created_ = true;
    try {
      raw->OnCreated();
    } catch (const std::exception& e) {
      w.ReportException(name_ + " OnCreated", &e);
    }
    // The creation hook may have destroyed or disabled the component or hidden the object, so all
    // three are tested again. A hook that threw does not by itself keep the component from going
    // live.
    if (ref && raw->enabled_ && activeInHierarchy_) w.MakeLive(*raw);
  }
  // Outside a frame, a component that destroyed its object in its creation hook is gone by now.
  return ref.Get();
}

bool SceneObject::SendMessage(std::string_view name, bool required) {
  return SendMessageRaw(name, nullptr, nullptr, required);
}

bool SceneObject::SendMessageRaw(std::string_view name, const std::type_info* type, const void* argument,
                                 bool required) {
  bool received = false;
  Ref<SceneObject> self(this);
  // One scope for the whole walk: a receiver that destroys this object outside a frame frees it only once the walk
  // is over. Index walk: a receiver may add components; a destroyed one stays in the list until then.
  World::CallScope scope(World::Get());
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const SchemaBase::Message* m = c->Type().schema ? c->Type().schema->FindMessage(name) : nullptr;
    if (!m) continue;
    received = true;
    // A handler that takes an argument needs exactly the type sent; sending none is also a
    // mismatch. The message still counts as received, so `required` logs no second error.
    if (m->argument && (!type || *m->argument != *type)) {
      log::Error("{}: {} of {} expects an argument of another type", name_, name, c->Type().name);
      continue;
    }
    Ref<Component> keep(c);
    try {
      // A handler without a parameter is called even when the sender passed an argument, which is
      // then dropped.
      m->call(c, m->argument ? argument : nullptr);
    } catch (const std::exception& e) {
      World::Get().ReportException(name_ + " " + std::string(name), &e);
    }
    if (!self) break;
  }
  if (!received && required) log::Error("{}: no receiver for the message {}", name_, name);
  return received;
}

}  // namespace dusk
