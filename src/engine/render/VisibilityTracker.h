#pragma once
// Which renderers some camera sees, worked out on the CPU every frame whether or not anything is drawn, and what
// changed since the last frame: the became-visible and became-invisible notices.

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

struct CameraView;

struct VisibilityChange {
  uint64_t id = 0;
  bool visible = false;
};

class VisibilityTracker {
 public:
  struct Entry {
    uint64_t id = 0;  ///< Nonzero and unique among the entries.
    Bounds bounds;    ///< World space.
    uint32_t layer = 0;
  };

  /// Tests every entry against every camera's frustum and culling mask. The changes come in entry order, then
  /// those that were seen and are no longer submitted, by id.
  const std::vector<VisibilityChange>& Update(std::span<const CameraView* const> cameras,
                                              std::span<const Entry> entries);
  bool IsVisible(uint64_t id) const { return visible_.contains(id); }

 private:
  std::unordered_set<uint64_t> visible_, seen_;
  std::vector<VisibilityChange> changes_;
};

}  // namespace dusk
