/*
 * Measures drift from a fixed resting point, not from frame to frame, so slow creep still adds up
 * to a move.
 */
#include "engine/navigation/StationaryCarving.h"

namespace dusk {

void StationaryCarving::Reset(Vec3 position) {
  rest_ = position;
  stillFor_ = kInfinity;
}

bool StationaryCarving::Step(Vec3 position, float dt) {
  if (Distance(position, rest_) > moveThreshold) {
    rest_ = position;
    stillFor_ = 0.0f;
    return false;
  }
  stillFor_ += dt;
  return stillFor_ >= timeToStationary;
}

}  // namespace dusk
