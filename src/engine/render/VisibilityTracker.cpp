/*
 * Works out which entries at least one camera sees and reports the differences from the previous
 * call. Each Update rebuilds seen_ from nothing and compares it with visible_, which carries over
 * between calls and is what IsVisible answers from. The returned list is a member, overwritten by
 * the next Update.
 */
#include "engine/render/VisibilityTracker.h"

#include <algorithm>
#include <array>

#include "engine/render/CameraView.h"

namespace dusk {

const std::vector<VisibilityChange>& VisibilityTracker::Update(std::span<const CameraView* const> cameras,
                                                               std::span<const Entry> entries) {
  std::vector<std::array<Plane, 6>> frusta(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) cameras[i]->FrustumPlanes(frusta[i].data());
  seen_.clear();
  changes_.clear();
  for (const Entry& entry : entries) {
    for (size_t i = 0; i < cameras.size(); ++i) {
      // The mask keeps the shift within 32 bits, so layer 33 counts as layer 1.
      if ((cameras[i]->cullingMask & (1u << (entry.layer & 31u))) != 0 &&
          TestPlanesAABB(frusta[i].data(), entry.bounds)) {
        seen_.insert(entry.id);
        break;
      }
    }
    // insert reports true only for an id that was not there yet, so an entry that stays visible
    // gives no notice.
    if (seen_.contains(entry.id) && visible_.insert(entry.id).second) changes_.push_back({entry.id, true});
  }
  // Gathered first, because erasing from the set while looping over it would invalidate the
  // iterator; sorted, because the set's own order is unspecified.
  std::vector<uint64_t> hidden;
  for (uint64_t id : visible_) {
    if (!seen_.contains(id)) hidden.push_back(id);
  }
  std::sort(hidden.begin(), hidden.end());
  for (uint64_t id : hidden) {
    visible_.erase(id);
    changes_.push_back({id, false});
  }
  return changes_;
}

}  // namespace dusk
