#pragma once
// The movement component of every actor that moves by itself, the player included. Behaviour tasks, the player's
// cover switch and the spawn clearing send it requests (walk, run or sprint to a point, walk in a direction, back
// away from a point, circle a threat, stop); each frame it turns the active request into movement inputs of the
// actor's motor, following a navigation path round obstacles and side-stepping movers that come straight at it.
//
// It reports to the other components of its object: "OnWalkDirection" (direction), "OnMoving", "OnStopMoving",
// "OnPositionUnreachable" (destination), "OnMoveFromFail", "OnCircleFail".
//
// The class is split over AIMovement.cpp (requests, life cycle), AIMovementFrame.cpp (the frame and its modes),
// AIMovementPath.cpp (paths and the move primitive) and AIMovementAvoid.cpp (mover avoidance).

#include <array>
#include <limits>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "game/ai/AIBase.h"

namespace dusk {
class NavMeshObstacle;
}

namespace duskline {

class Actor;
class CharacterMotor;

class AIMovement final : public AIBase {
 public:
  static constexpr const char* TypeName = "AIMovement";
  static void Describe(dusk::Schema<AIMovement>& s);

  enum class Mode { none = 0, inDirection = 1, toPosition = 2, fromPosition = 3, circle = 4 };

  /// Movement magnitudes given to the motor.
  static constexpr float WalkSpeed = 0.5f;
  static constexpr float RunSpeed = 1;
  static constexpr float SprintSpeed = 2;
  /// Corners kept of a path; one more slot takes the inserted start point.
  static constexpr int MaxPathCorners = 63;
  /// Seconds an avoidance step lasts.
  static constexpr float AvoidanceDuration = 0.15f;

  // ---- Settings
  float RollTriggerDistance = 2;       ///< m: a sprint to cover or away from a point this close begins with a roll.
  float RollUnobstructedDistance = 4;  ///< m of free way a roll to cover needs.
  float CircleDelay = 2;               ///< s standing before circling the other way.
  float ObstructionRadius = 1.5f;      ///< m around the actor in which other movers are avoided.
  bool DebugDestination = false;
  bool DebugPath = false;
  float maxDistanceToPath = 0.75f;  ///< m from the current path segment that still counts as on the path.

  // ---- Requests
  void ToWalkTo(dusk::Vec3 destination);
  void ToRunTo(dusk::Vec3 destination);
  /// `offset` is added to the start of the next path computation only.
  void ToSprintTo(dusk::Vec3 destination, dusk::Vec3 offset);
  /// As ToSprintTo; a start closer than `RollTriggerDistance` begins with a roll along a free direction.
  void ToSprintToCover(dusk::Vec3 destination, dusk::Vec3 offset);
  void ToWalkInDirection(dusk::Vec3 vector);
  void ToRunInDirection(dusk::Vec3 vector);
  void ToSprintInDirection(dusk::Vec3 vector);
  void ToWalkFrom(dusk::Vec3 target);
  void ToRunFrom(dusk::Vec3 target);
  void ToSprintFrom(dusk::Vec3 target);
  /// Flees for three frames in which no avoidance took over, then stops.
  void ToKeepSprintingFrom(dusk::Vec3 target);
  void ToCircle(dusk::Vec3 threat);
  void ToStopMoving();
  void ToCrouch() { crouching_ = true; }
  void ToStopCrouching() { crouching_ = false; }
  /// One avoidance step away from `position`, sliding off the line along `direction` when the way is blocked.
  /// Returns whether a free direction was found.
  bool ToAvoidFrom(dusk::Vec3 position, dusk::Vec3 direction, float speed);
  /// Moves toward the destination at the given magnitude (the shared step of the to-position requests).
  void moveTo(dusk::Vec3 destination, float speed);

  /// Replaces the point fled from or circled; ignored in the other modes.
  void OnThreatPosition(dusk::Vec3 position);

  // ---- Queries
  /// The target while moving to a position, else the actor's own position.
  dusk::Vec3 Destination() const;
  const dusk::NavPath& Path() const { return path_; }
  dusk::Vec3 CurrentMoveDirection() const { return walkDirection_; }
  Mode CurrentMode() const { return mode_; }
  float Speed() const { return speed_; }
  /// Whether this frame moved the actor.
  bool IsMoving() const { return isMoving_; }
  bool IsAvoidingMover() const { return isAvoiding_; }
  dusk::Vec3 AvoidanceDirection() const { return avoidDirection_; }
  int PathLength() const { return pathLength_; }
  int PathIndex() const { return pathIndex_; }
  dusk::Vec3 PathPoint(int index) const { return pathPoints_[static_cast<size_t>(index)]; }

  /// The enabled movement component of the actor, or none.
  static AIMovement* GetMovement(const Actor* actor);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  // AIMovement.cpp
  void setDirection(dusk::Vec3 vector, float speed);
  void setFrom(dusk::Vec3 target, float speed);
  void updateDirection(dusk::Vec3 value, bool forced);
  void disableObstacle();
  void enableObstacleForPlayer();
  // AIMovementFrame.cpp
  bool isStopped() const;
  void stopNow();
  void updateInDirection();
  void updateToPosition();
  void followPath(dusk::Vec3 deviation);
  void arrive();
  void updateFromPosition();
  void updateCircle();
  // AIMovementPath.cpp
  void calculatePath();
  bool isNavFree(dusk::Vec3 vector) const;
  void move(dusk::Vec3 direction, float speed, bool noPath);
  void setNavPoints(dusk::Vec3 a, dusk::Vec3 b);
  // AIMovementAvoid.cpp
  bool checkIncomingCollisions(dusk::Vec3 movement, float speed);
  bool avoid(dusk::Vec3 direction, float speed);

  static std::unordered_map<const Actor*, dusk::Ref<AIMovement>>& movements();

  dusk::Ref<CharacterMotor> motor_;
  dusk::Ref<Actor> actor_;
  dusk::Ref<dusk::NavMeshObstacle> obstacle_;
  Mode mode_ = Mode::none;
  dusk::Vec3 target_{0.0f};
  dusk::Vec3 sourceOffset_{0.0f};
  float speed_ = 1;
  float directionTimeLeft_ = 0;  ///< s
  dusk::NavPath path_;
  std::array<dusk::Vec3, MaxPathCorners + 1> pathPoints_{};
  int pathLength_ = 0;
  int pathIndex_ = 0;
  dusk::Vec3 walkDirection_{0.0f};
  bool crouching_ = false;
  int side_ = 0;  ///< -1 or +1 once chosen.
  bool wasMoving_ = false;
  bool isMoving_ = false;
  bool keepRunningAway_ = false;
  int keepRunningFramesLeft_ = 0;
  bool reachabilityDecided_ = true;
  /// The destination the check was opened for; none yet (NaN equals nothing).
  dusk::Vec3 positionToTest_{std::numeric_limits<float>::quiet_NaN()};
  float circleWait_ = 0;  ///< s
  int futureCircleSide_ = 0;
  bool isAvoiding_ = false;
  float avoidTimeLeft_ = 0;  ///< s
  dusk::Vec3 avoidDirection_{0.0f};
  bool updatePath_ = false;
  // Per-frame values of the running mode: horizontal offset to the target, its direction and perpendicular.
  dusk::Vec3 toTarget_{0.0f};
  dusk::Vec3 toTargetDirection_{0.0f};
  dusk::Vec3 perpendicular_{0.0f};
};

/// Turns the body toward its walking direction snapped to forward, sideways or backward, whichever is nearest to
/// where the body wants to look.
class AIWalkDirection final : public AIBase {
 public:
  static constexpr const char* TypeName = "AIWalkDirection";
  static void Describe(dusk::Schema<AIWalkDirection>& s);

  static constexpr std::array<float, 4> SnapAngles = {0, -90, 90, 180};

  float Speed = 6;  ///< The body turns at twice this speed.

  void OnWalkDirection(dusk::Vec3 direction);
  /// Aims the body at a point, along the snapped walk direction when one is known.
  void SetBodyTarget(dusk::Vec3 target, float speed);

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  dusk::Ref<Actor> actor_;
  dusk::Ref<CharacterMotor> motor_;
  dusk::Vec3 walkDirection_{0.0f};
  bool hasWalkDirection_ = false;
  std::array<float, 4> errors_{};
};

}  // namespace duskline
