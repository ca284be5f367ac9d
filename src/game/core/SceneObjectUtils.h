#pragma once
// Operations over scene objects and their components.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace duskline::SceneObjectUtils {

/// The object's T, or a new one when it has none.
template <typename T>
T* GetOrAddComponent(dusk::SceneObject& object) {
  return object.GetOrAddComponent<T>();
}
/// Destroys the object's T when it has one, then adds a new one.
template <typename T>
T* ReplaceComponent(dusk::SceneObject& object) {
  if (T* old = object.GetComponent<T>()) dusk::World::Get().Destroy(*old);
  return object.AddComponent<T>();
}
/// Destroys the object's component of that type name; false when it has none.
bool DestroyComponent(dusk::SceneObject& object, std::string_view typeName);
/// Destroys the object's T, handing it to `recycle` first when given; false when it has none.
template <typename T>
bool DestroyComponent(dusk::SceneObject& object, const std::function<void(T&)>& recycle = {}) {
  T* component = object.GetComponent<T>();
  if (!component) return false;
  if (recycle) recycle(*component);
  dusk::World::Get().Destroy(*component);
  return true;
}
/// The renderers of the object and its active children, depth first; empty when it has none.
inline std::vector<dusk::Renderer*> GetRenderersInChildren(const dusk::SceneObject& object) {
  std::vector<dusk::Renderer*> renderers;
  object.GetComponentsInChildren(renderers);
  return renderers;
}
/// A child by name or slash-separated path of names; inactive ones too.
inline dusk::Transform* FindChild(dusk::Transform& transform, std::string_view path) { return transform.Find(path); }

}  // namespace duskline::SceneObjectUtils
