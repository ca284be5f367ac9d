#pragma once
// When an obstacle that may move should carve: carving follows a moving obstacle badly (every step rebuilds tiles
// and agents' paths flicker), so it carves only where it comes to rest.

#include "engine/math/Math.h"

namespace dusk {

class StationaryCarving {
 public:
  float moveThreshold = 0.1f;     ///< Metres from its resting place that count as moving.
  float timeToStationary = 0.5f;  ///< Seconds it must keep still before it carves again.

  /// Starts at rest at position, so an obstacle that appears standing still carves at once.
  void Reset(Vec3 position);
  /// Feeds this frame's position, dt seconds after the last; true while the obstacle should carve.
  bool Step(Vec3 position, float dt);
  /// Where it last came to rest: the place to carve.
  Vec3 RestPosition() const { return rest_; }

 private:
  Vec3 rest_{0.0f};
  float stillFor_ = 0.0f;  ///< Seconds within moveThreshold of rest_.
};

}  // namespace dusk
