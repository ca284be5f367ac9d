#pragma once
// A cover: a thin trigger box in a map that characters stand behind. Its frame is the object's yaw alone: the
// body stands on the rear side (toward -Forward), faces Forward, and moves along a line of stand points on the
// rear face. Covers are placed once and never moved, so sizes, corners and heights are measured once they start.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace dusk {
class BoxCollider;
class SceneObject;
}  // namespace dusk

namespace duskline {

class Actor;

enum class CoverClimb { No = 0, Climb = 1, Vault = 2 };

/// An actor standing in a cover and where it stands.
struct CoverUser {
  dusk::Ref<duskline::Actor> Actor;
  dusk::Vec3 Position{0.0f};
};

class Cover final : public dusk::Component {
 public:
  /// A cover (or a cover seen from an observer) is tall above this height difference, metres.
  static constexpr float TallThreshold = 1.2f;
  /// Metres a height difference must pass the threshold by: a cover built exactly at the threshold stays low for a
  /// body whose feet settle a hair under (or over) the ground.
  static constexpr float TallTolerance = 0.001f;
  /// Whether `height`, a cover's top above its bottom or above an observer's feet, makes it tall.
  static bool IsTallHeight(float height) { return height > TallThreshold + TallTolerance; }

  bool OpenLeft = true;  ///< The left end may be used as a corner (stepping out, teleport stand point).
  bool OpenRight = true;
  float AdjacentDistance = 1.0f;  ///< Metres: the largest gap to a neighbouring cover.
  dusk::Ref<Cover> LeftAdjacent;  ///< Set in the level, or found when the cover starts.
  dusk::Ref<Cover> RightAdjacent;
  dusk::Vec3 LeftCornerPosition{0.0f};  ///< Stand points for a body put straight into the cover; set at start.
  dusk::Vec3 RightCornerPosition{0.0f};

  static void Describe(dusk::Schema<Cover>& s);

  // ---- Frame (yaw only)
  dusk::Vec3 Forward() const;
  dusk::Vec3 Right() const;
  dusk::Vec3 Left() const { return -Right(); }
  float Angle() const;  ///< Yaw in degrees, 0..360.

  // ---- Size and heights, metres
  float Width() const;
  float Height() const;
  float Depth() const;
  float Top() const;  ///< World height of the box's upper face.
  float Bottom() const;
  bool IsTall() const { return IsTallHeight(Top() - Bottom()); }
  bool CheckTall(float observerY) const { return IsTallHeight(Top() - observerY); }

  // ---- Neighbours
  bool IsLeftAdjacent(const Cover* cover, dusk::Vec3 position) const;
  bool IsRightAdjacent(const Cover* cover, dusk::Vec3 position) const;

  // ---- Stand line
  /// The stand point nearest to `point`: on the rear edge at the point's height, kept the side radii in from the
  /// ends (a negative radius lets the line run past the end), then moved `frontRadius` back from the face.
  dusk::Vec3 ClosestPointTo(dusk::Vec3 point, float sideRadius, float frontRadius) const;
  dusk::Vec3 ClosestPointTo(dusk::Vec3 point, float leftSideRadius, float rightSideRadius, float frontRadius) const;
  /// The ends of the stand line at height y, moved `offset` outward.
  dusk::Vec3 LeftCorner(float y, float offset) const;
  dusk::Vec3 RightCorner(float y, float offset) const;
  float LeftCornerDistance(dusk::Vec3 position) const;
  float RightCornerDistance(dusk::Vec3 position) const;
  bool IsByLeftCorner(dusk::Vec3 position, float distance) const { return LeftCornerDistance(position) <= distance; }
  bool IsByRightCorner(dusk::Vec3 position, float distance) const { return RightCornerDistance(position) <= distance; }
  /// -1 (left) or +1 (right) and that end pulled `radius` inward, at height 0.
  int ClosestCornerTo(dusk::Vec3 point, float radius, dusk::Vec3& position) const;
  int ClosestCornerToSegment(dusk::Vec3 a, dusk::Vec3 b, float radius, dusk::Vec3& position) const;
  /// Whether an observer stands behind the cover facing it (a held cover, `isOld`, allows more slant).
  bool IsInFront(dusk::Vec3 observer, bool isOld) const;

  // ---- A world yaw against the cover, with a margin in degrees
  bool IsFront(float angle, float margin) const;
  bool IsBack(float angle, float margin) const;
  bool IsLeft(float angle, float margin) const;
  bool IsRight(float angle, float margin) const;
  bool IsFrontField(float angle, float field) const { return IsFront(angle, (180 - field) / 2); }
  bool IsLeftField(float angle, float field) const { return IsLeft(angle, (180 - field) / 2); }
  bool IsRightField(float angle, float field) const { return IsRight(angle, (180 - field) / 2); }

  /// Whether a body at `position` could climb onto or vault over the cover.
  CoverClimb GetClimbAt(dusk::Vec3 position, float radius, float maxClimbHeight, float maxVaultHeight,
                        float maxVaultDistance) const;

  // ---- Users. Entries of destroyed actors drop out by themselves.
  void RegisterUser(dusk::Ref<Actor> actor, dusk::Vec3 position);
  void UnregisterUser(dusk::Ref<Actor> actor);
  std::vector<CoverUser> Users() const;
  int UserCount() const;

  /// Every enabled cover, in the order they were enabled.
  static const std::vector<dusk::Ref<Cover>>& All();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  struct Corners {
    dusk::Vec3 left{0.0f};
    dusk::Vec3 right{0.0f};
  };

  dusk::BoxCollider* Box() const;
  dusk::Quat YawRotation() const;
  Corners ComputeCorners() const;
  bool isAdjacent(const Cover* other, dusk::Vec3 position, float minAngle, float maxAngle) const;
  Cover* findAdjacentTo(dusk::Vec3 point, float minAngle, float maxAngle, bool useLeftCorner) const;
  void PruneUsers() const;

  dusk::Ref<dusk::BoxCollider> box_;
  bool measured_ = false;                     ///< The caches below hold: set once the cover has started.
  float width_ = 0, height_ = 0, depth_ = 0;  ///< Metres.
  float top_ = 0, bottom_ = 0;                ///< World heights.
  Corners corners_;
  mutable std::vector<CoverUser> _userMap;  ///< By actor, in the order they came.
};

}  // namespace duskline
