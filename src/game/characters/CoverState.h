#pragma once
// The cover a body holds, its neighbours and the side the body stands on. Covers are held by handles, so a cover
// destroyed with its map reads as none and every query then answers as out of cover.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace duskline {

class Cover;
class CoverSearch;

struct CoverState {
  /// Height difference, metres, above which a neighbour counts as tall.
  static constexpr float TallThreshold = 1.1f;

  dusk::Ref<Cover> Main;  ///< None when out of cover.
  dusk::Ref<Cover> LeftAdjacent;
  dusk::Ref<Cover> RightAdjacent;
  dusk::Vec3 Observer{0.0f};  ///< The body position at the last take or maintain.
  int Direction = 0;          ///< -1 standing left along the cover, +1 right, 0 not set.

  bool In() const;
  bool IsTall() const;
  float Width() const;
  float ForwardAngle() const;
  dusk::Vec3 ForwardDirection() const;
  float MovementAngle() const { return ForwardAngle() + static_cast<float>(Direction) * 90; }
  /// Back to a tall cover when standing, else along the cover in the stand direction.
  float FaceAngle(bool isCrouching) const;
  bool IsStandingLeft() const;
  bool IsStandingRight() const;
  bool HasLeftAdjacent() const;
  bool HasRightAdjacent() const;
  bool IsLeftAdjacentTall() const;
  bool IsRightAdjacentTall() const;
  float LeftAdjacentAngle() const;
  float RightAngleDiff() const;
  bool HasLeftCorner() const;
  bool HasRightCorner() const;

  /// Takes the closest fitting cover unless one is held or it is `lastCover`; true when a cover was just taken.
  bool Take(CoverSearch& search, dusk::Vec3 observer, const Cover* lastCover);
  /// Keeps the held cover while it, or a neighbour of it, is still the closest fit.
  void Maintain(CoverSearch& search, dusk::Vec3 observer);
  void Clear();
  void StandLeft() { Direction = -1; }
  void StandRight() { Direction = 1; }
  void MoveToLeftAdjacent();
  void MoveToRightAdjacent();
};

}  // namespace duskline
