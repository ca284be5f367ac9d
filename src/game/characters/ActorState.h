#pragma once
// An actor's current activity, and the sides that AI avoidance and targeting compare.

namespace duskline {

enum class ActorState {
  Idle = 0,
  Walk = 1,
  Run = 2,
  Faint = 3,
  Died = 4,
  Attack = 5,
  Reload = 6,
  GetUp = 7,
  Puppet = 8,
  Spawn = 9,
  Throw = 10
};

}  // namespace duskline
