#pragma once
// Small maps for the navigation tests, built from the same triangles the physics colliders will provide.

#include "engine/math/Random.h"
#include "engine/navigation/NavMeshInput.h"

namespace dusk::navtest {

/// Mesh edges lie this far from walls: the agent radius rounded up to whole voxels of the default settings.
inline constexpr float kClearance = 0.45f;

/// A flat quad from lo to hi at height y, walkable and facing up.
inline void AddFloor(NavMeshInput& input, float y, Vec2 lo, Vec2 hi, bool walkable = true) {
  input.AddQuad({lo.x, y, lo.y}, {lo.x, y, hi.y}, {hi.x, y, hi.y}, {hi.x, y, lo.y}, walkable);
}

/// A 20 x 20 m yard centred on the origin with a 4 x 2 x 4 m block in its middle, and, beyond a 4 m gap to the east,
/// an island from x 14 to 20 and z -3 to 3 that no path reaches.
inline NavMeshInput Yard() {
  NavMeshInput input;
  AddFloor(input, 0.0f, {-10, -10}, {10, 10});
  input.AddBox({0, 1, 0}, {2, 1, 2}, kIdentity, false);
  AddFloor(input, 0.0f, {14, -3}, {20, 3});
  return input;
}

/// A street 40 m wide and 120 m long between two 4 m walls, with parked cars and crates at seeded random places.
inline NavMeshInput Street(uint32_t seed = 7) {
  NavMeshInput input;
  AddFloor(input, 0.0f, {-20, -60}, {20, 60});
  input.AddBox({-20.25f, 2, 0}, {0.25f, 2, 60});
  input.AddBox({20.25f, 2, 0}, {0.25f, 2, 60});
  Random random(seed);
  for (int i = 0; i < 40; ++i) {
    const Vec3 at{random.Range(-16.0f, 16.0f), 0.75f, random.Range(-55.0f, 55.0f)};
    input.AddBox(at, {1.0f, 0.75f, 2.2f}, Euler(0, random.Range(0.0f, 360.0f), 0));
  }
  for (int i = 0; i < 30; ++i) {
    input.AddBox({random.Range(-18.0f, 18.0f), 0.5f, random.Range(-58.0f, 58.0f)}, {0.5f, 0.5f, 0.5f});
  }
  return input;
}

}  // namespace dusk::navtest
