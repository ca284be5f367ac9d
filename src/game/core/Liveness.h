#pragma once
// Whether a deferred call may still reach its target. A target counts as gone from the moment it is asked to be
// destroyed, not only once it is freed at the end of the frame; a merely hidden one is still live.

#include "engine/scene/Ref.h"

namespace duskline {

/// Not null, not freed, and neither it nor (for a component) its object asked to be destroyed.
bool IsLive(const dusk::Object* object);

template <typename T>
bool IsLive(const dusk::Ref<T>& ref) {
  return IsLive(ref.Get());
}

/// For deferred calls: true when no owner was given (a never-set handle), else whether the owner is live.
inline bool OwnerAllows(const dusk::Ref<dusk::Object>& owner) { return owner.Key() == 0 || IsLive(owner); }

}  // namespace duskline
