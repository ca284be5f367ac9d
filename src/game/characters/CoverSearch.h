#pragma once
// Finds the covers around a body. Each motor keeps one search for taking cover and one for climbing; both reuse
// fixed arrays, so a search allocates nothing.

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/characters/CoverSettings.h"
#include "game/characters/CoverState.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class Cover;

class CoverSearch {
 public:
  static constexpr int MaxCovers = 16;

  /// Gathers the covers within the largest of the three radii around `position`.
  void Update(const CoverState& current, dusk::Vec3 position, dusk::Vec3 head, float takeRadius, float crouchRadius,
              float climbRadius, float capsuleRadius, const CoverSettings& settings);
  void Clear();
  /// The nearest cover that fits within the take distances, preferring the one held.
  Cover* FindClosest();
  /// A low cover near enough to crouch behind, and its point nearest the head.
  bool FindClosestCrouchPosition(dusk::Vec3& position);
  Cover* FindClimbCoverInDirection(dusk::Vec3 direction);

  /// The cover of a scene object, or none; looked up once per object for all searches.
  static Cover* GetCover(dusk::SceneObject& object);
  /// Drops the cached look-up of an object (a cover does this when it is destroyed).
  static void Forget(const dusk::SceneObject& object);

  int Count() const { return count_; }
  Cover* Found(int index) const;

 private:
  bool doesCoverFit(Cover* cover, bool checkDistance, float& distance) const;
  float MaxRadius() const;

  dusk::Vec3 position_{0.0f};
  dusk::Vec3 head_{0.0f};
  CoverState current_;
  float capsuleRadius_ = 0;  ///< Metres.
  float takeRadius_ = 0, crouchRadius_ = 0, climbRadius_ = 0;
  CoverSettings settings_;
  std::array<dusk::Ref<Cover>, MaxCovers> covers_;
  int count_ = 0;
};

}  // namespace duskline
