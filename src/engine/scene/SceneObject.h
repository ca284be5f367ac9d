#pragma once
// A named object in a scene: a transform, components in order, a tag and a physics layer.
// Objects are made by the World (Create, Instantiate, Clone) and freed at the end of the frame they are destroyed in.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

namespace dusk {

class Scene;

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// Physics and camera layer, 0..31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides; hooks of the whole subtree run inside this call.
  void SetActive(bool active);
  /// Asked to be destroyed, or below an object that was; still usable until the end of the frame.
  bool IsDestroying() const;
  /// Asked to be destroyed itself (not merely through a parent, which a destroy hook may still move it away from).
  bool IsDestroyRequested() const { return destroying_; }
  /// A template's own object: never active, never ticked, only copied.
  bool IsPrototype() const { return prototype_; }

  Transform& GetTransform() const { return *transform_; }
  SceneObject* Parent() const;
  Scene* GetScene() const;
  /// A direct child by name or slash path, inactive ones too.
  SceneObject* FindChild(std::string_view path) const;
  /// A descendant by name at any depth.
  SceneObject* FindDeep(std::string_view name) const;

  // ---- Components, in order (the transform first). A component destroyed alone is left out of the lookups;
  // while a whole object is being destroyed, its destroy hooks still find each other.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// The new component, its hooks run when the object is active; nullptr when a hook destroyed it at once.
  Component* AddComponent(const ComponentType& type);
  template <typename T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(ComponentTypes::Of<T>()));
  }
  /// The first component that is a T (a class or an interface), in component order.
  template <typename T>
  T* GetComponent() const {
    if constexpr (std::is_final_v<T>) {
      // A final class is its components' exact type: one record of it stands for the class, so a pointer compare
      // replaces the cast, which is the most frequent search of a frame.
      const ComponentType* type = &ComponentTypes::Of<T>();
      for (const auto& c : components_)
        if (c->type_ == type && !c->destroying_) return static_cast<T*>(c.get());
    } else {
      const int slot = InterfaceSlot<T>();
      for (const auto& c : components_)
        if (auto* t = Cast<T>(*c, slot); t && !c->destroying_) return t;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    const int slot = InterfaceSlot<T>();
    for (const auto& c : components_)
      if (auto* t = Cast<T>(*c, slot); t && !c->destroying_) out.push_back(t);
  }
  template <typename T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  /// This object first, then its descendants depth first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children())
      if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
    GetComponents(out);
    for (Transform* child : transform_->Children()) child->Owner().GetComponentsInChildren(out, includeInactive);
  }
  /// This object first, then up the parent chain.
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->Parent())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // ---- Named messages: to every component of this object (not parents or children), synchronously, in order.
  /// Returns whether any component received it; `required` logs an error when none did.
  bool SendMessage(std::string_view name, bool required = false);
  template <typename A>
  bool SendMessage(std::string_view name, const A& argument, bool required = false) {
    if constexpr (std::is_convertible_v<const A&, std::string_view> && !std::is_same_v<A, std::string>) {
      std::string text(argument);
      return SendMessageRaw(name, &typeid(std::string), &text, required);
    } else {
      return SendMessageRaw(name, &typeid(A), &argument, required);
    }
  }
  bool SendMessageRaw(std::string_view name, const std::type_info* type, const void* argument, bool required);

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  /// The component as a T, or nullptr; a component type once found not to be a T is not cast again.
  template <typename T>
  static T* Cast(Component& c, int slot) {
    if (c.type_ && c.type_->IsNot(slot)) return nullptr;
    T* t = dynamic_cast<T*>(&c);
    if (!t && c.type_) c.type_->MarkNot(slot);
    return t;
  }
  SceneObject() = default;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool prototype_ = false;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;  ///< Set on roots; children belong to their root's scene.
  size_t index_ = 0;        ///< Place in the world's object list.
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

namespace detail {
/// How a reference path's object becomes the referenced type: the object itself, its transform or a component.
template <typename E>
E* RefTarget(Object* o) {
  if (auto* e = dynamic_cast<E*>(o)) return e;
  if (auto* so = dynamic_cast<SceneObject*>(o)) {
    if constexpr (std::is_base_of_v<Component, E>) return so->GetComponent<E>();
  }
  if (auto* c = dynamic_cast<Component*>(o)) {
    if constexpr (std::is_same_v<E, SceneObject>) return &c->Owner();
  }
  return nullptr;
}
}  // namespace detail

}  // namespace dusk
