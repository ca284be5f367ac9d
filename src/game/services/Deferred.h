#pragma once
// Work that runs later (a queued task, a timer, a service callback) reaches its owner only through a checked handle,
// and only while the owner lives: not freed, and neither it nor its object asked to be destroyed. A hidden owner
// still gets it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

template <typename T>
T* LiveTarget(const dusk::Ref<T>& ref) {
  T* target = ref.Get();
  if (!target) return nullptr;
  if constexpr (std::is_base_of_v<dusk::Component, T>) {
    if (target->IsDestroying() || target->Owner().IsDestroying()) return nullptr;
  } else if constexpr (std::is_base_of_v<dusk::SceneObject, T>) {
    if (target->IsDestroying()) return nullptr;
  }
  return target;
}

}  // namespace duskline
