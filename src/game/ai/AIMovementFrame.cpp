// The frame of the movement component: stop conditions, the running avoidance step and the active mode.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/ai/AIUtil.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"

namespace duskline {

namespace {

/// Distance from the destination at which a path end counts as reaching it, metres.
constexpr float kReachDistance = 0.2f;

}  // namespace

// OnFrame() uses the motor unchecked after this test, so the null case here has to stay.
bool AIMovement::isStopped() const {
  const CharacterMotor* motor = motor_.Get();
  if (!motor || !motor->IsAlive || motor->IsTeleportPoint) return true;
  const Actor* actor = actor_.Get();
  // Fainting stops only a motor flagged as ragdoll; others go on.
  if (motor->IsRagdollMotor && actor && actor->state == ActorState::Faint) return true;
  return GameHelper::IsInvaildVector(GetTransform().Position());
}

// Dropping the mode means that an actor which recovers does not resume its old order. The message
// goes out only if the previous frame moved, so a longer stop reports once.
void AIMovement::stopNow() {
  if (wasMoving_) {
    wasMoving_ = false;
    Message("OnStopMoving");
  }
  enableObstacleForPlayer();
  mode_ = Mode::none;
}

// Checks the stop conditions, then runs either the side step or the active mode. Whatever moves
// the actor sets isMoving_, and comparing it with wasMoving_ at the end turns it into one message
// at each start and stop.
void AIMovement::OnFrame() {
  const GameWorld* world = GameWorld::Instance();
  if (!world || world->IsSuspended) return;
  if (!motor_) motor_ = GetComponent<CharacterMotor>();
  isMoving_ = false;
  if (isStopped()) {
    stopNow();
    return;
  }
  CharacterMotor& motor = *motor_;
  if (crouching_) motor.InputCrouch();

  if (avoidTimeLeft_ > 0) {
    // The running side step holds the frame until its time is used up.
    avoidTimeLeft_ -= GameHelper::deltaTime();
    // With noPath false a blocked step is not turned aside; during a walk to a position move()
    // finds a new path instead.
    move(avoidDirection_, 1, false);
    // The mode was left alone during the step, so it picks up where it was on the next frame.
    if (avoidTimeLeft_ <= 0) {
      isAvoiding_ = false;
      motor.IsAvoiding = false;
    }
  } else if (mode_ == Mode::none) {
    // This branch returns before the comparison at the end, so it reports the stop itself. If a
    // side step starts below, the next frame's avoidance branch reports the new movement.
    if (wasMoving_) {
      wasMoving_ = false;
      Message("OnStopMoving");
    }
    // A standing actor steps aside for movers.
    if (!checkIncomingCollisions(dusk::Vec3(0.0f), 1)) enableObstacleForPlayer();
    return;
  } else {
    // The mode updates read these three values, so they are refreshed before the switch. The
    // height is dropped, which makes the distances derived from them horizontal.
    toTarget_ = dusk::Flat(target_ - GetTransform().Position());
    toTargetDirection_ = Util::SafeNormalize(toTarget_);
    perpendicular_ = dusk::Cross(toTargetDirection_, dusk::kUp);
    if (futureCircleSide_ == 0) circleWait_ = 0;
    switch (mode_) {
      case Mode::inDirection: updateInDirection(); break;
      case Mode::toPosition: updateToPosition(); break;
      case Mode::fromPosition: updateFromPosition(); break;
      case Mode::circle: updateCircle(); break;
      case Mode::none: break;
    }
  }

  if (isMoving_) {
    if (!wasMoving_) Message("OnMoving");
  } else if (wasMoving_) {
    Message("OnStopMoving");
  }
  wasMoving_ = isMoving_;
}

// The time runs down even while the way is blocked, but frames spent on side steps do not count
// against it.
void AIMovement::updateInDirection() {
  if (checkIncomingCollisions(walkDirection_, speed_)) return;
  if (isNavFree(walkDirection_)) move(walkDirection_, speed_, true);
  directionTimeLeft_ -= GameHelper::deltaTime();
  if (directionTimeLeft_ <= 0) mode_ = Mode::none;
}

// The order matters: a requested path is found first, the drift from the current segment is
// measured on it, and only then is it decided whether to search again, to report the destination
// unreachable, and to arrive or follow.
void AIMovement::updateToPosition() {
  dusk::Vec3 deviation{0.0f};
  disableObstacle();
  if (updatePath_) {
    updatePath_ = false;
    calculatePath();
  }
  const dusk::Vec3 position = GetTransform().Position();
  bool onPath = false;
  if (pathIndex_ <= pathLength_ - 1) {
    // The segment from the last point passed to the next one; past the last point it ends at the target.
    dusk::Vec3 end = pathIndex_ + 1 < pathLength_ ? pathPoints_[static_cast<size_t>(pathIndex_ + 1)] : target_;
    deviation = Util::VectorToSegment(position, pathPoints_[static_cast<size_t>(pathIndex_)], end);
    onPath = dusk::Length(deviation) <= maxDistanceToPath;
  }
  const float radius = motor_->BodyRadius();
  const float distance = dusk::Length(toTarget_);
  // Within two body radii arrive() heads straight for the target, so leaving the path there needs
  // no new search.
  if (!onPath && distance > radius * 2) calculatePath();

  // A partial path ends short of the target, so its last segment is handed to arrive(). With 4
  // points that begins at index 2.
  const bool lastLeg = pathIndex_ >= pathLength_ - 2 && path_.status == dusk::NavPathStatus::Partial;
  // An invalid path says nothing about reachability yet, so the decision waits for a usable one.
  // The flag keeps the message to one per destination until calculatePath() sees a different
  // target.
  if (path_.status != dusk::NavPathStatus::Invalid && !reachabilityDecided_) {
    if (pathLength_ == 0 ||
        dusk::Distance(pathPoints_[static_cast<size_t>(pathLength_ - 1)], positionToTest_) >= kReachDistance)
      Message("OnPositionUnreachable", positionToTest_);
    reachabilityDecided_ = true;
  }
  if (lastLeg || distance <= radius * 2)
    arrive();
  else
    followPath(deviation);
}

// Walks from the last point passed towards the next, advancing the index as points are reached.
// After the last point, the target itself serves as the next one.
void AIMovement::followPath(dusk::Vec3 deviation) {
  if (path_.status == dusk::NavPathStatus::Invalid || pathLength_ == 0) calculatePath();
  auto next = [this](int index) { return index < pathLength_ ? pathPoints_[static_cast<size_t>(index)] : target_; };
  dusk::Vec3 nextPoint = next(pathIndex_ + 1);
  // A next point that no longer lies on the mesh makes the path stale. It is searched once more,
  // and the result is used without another test.
  if (!AIUtil::IsOnNavMesh(nextPoint, kReachDistance)) {
    calculatePath();
    nextPoint = next(pathIndex_ + 1);
  }
  const dusk::Vec3 position = GetTransform().Position();
  const float radius = motor_->BodyRadius();

  // Passing the next point: beyond it along the segment, or (after the start) within a body radius of it.
  dusk::Vec3 from = pathLength_ > 0 ? pathPoints_[static_cast<size_t>(pathIndex_)] : position;
  dusk::Vec3 segment = nextPoint - from;
  float along = dusk::Dot(position - from, Util::SafeNormalize(segment));
  // The projection catches a point overshot beside the path: on a 4 m segment, 4.1 m along counts
  // as passed. The radius test is skipped at index 0, where a close first corner would otherwise
  // be dropped at once.
  if (along >= dusk::Length(segment) || (pathIndex_ != 0 && dusk::Distance(position, nextPoint) < radius)) {
    if (pathIndex_ + 1 < pathLength_) {
      const int old = pathIndex_++;
      // The index has already moved to old + 1, so the point to head for is old + 2.
      nextPoint = next(old + 2);
    } else {
      nextPoint = target_;
    }
  }

  dusk::Vec3 toNext = dusk::Flat(nextPoint - position);
  const float m = dusk::Length(toNext);
  dusk::Vec3 direction = Util::SafeNormalize(toNext);
  // The side step leaves the path for a moment, so the points shown to the motor are withdrawn.
  if (checkIncomingCollisions(direction, speed_)) {
    motor_->NavPoints.clear();
    return;
  }
  // Very close to a point, the index may advance early to avoid dithering on it. The dot product
  // is not normalized, so it passes on sharp turns and also on short distances: 0.15 m and 0.5 m
  // give at most 0.075.
  if (m < 0.2f && pathIndex_ + 1 < pathLength_) {
    if (m <= 0.07f || pathIndex_ + 2 >= pathLength_ ||
        dusk::Dot(nextPoint - position, pathPoints_[static_cast<size_t>(pathIndex_ + 2)] - position) <= 0.1f)
      ++pathIndex_;
  }
  // Steer back onto the path when it has drifted off.
  if (dusk::Length(deviation) > radius * 0.25f) direction = Util::SafeNormalize(direction + dusk::Flat(deviation));
  // The new heading is announced only after a turn of more than about 26 degrees (cosine 0.9),
  // which keeps small corrections quiet.
  if (dusk::Dot(direction, walkDirection_) < 0.9f) updateDirection(direction, false);
  move(direction, speed_, false);
  // Read after move(), which may have replaced the path and reset the index.
  if (pathLength_ > 0)
    setNavPoints(pathPoints_[static_cast<size_t>(pathIndex_)], next(pathIndex_ + 1));
  else
    motor_->NavPoints.clear();
}

void AIMovement::arrive() {
  CharacterMotor& motor = *motor_;
  if (!motor.NavPoints.empty()) motor.NavPoints.clear();
  motor.InputReadyEnterCover();
  const float radius = motor.BodyRadius();
  const float distance = dusk::Length(toTarget_);
  if (distance > radius * 0.25f) {
    if (checkIncomingCollisions(toTargetDirection_, speed_)) {
      move(toTargetDirection_, WalkSpeed, false);
    } else if (distance <= radius * 0.5f) {
      // Glide the last few centimetres onto the point.
      motor.InputMovement(CharacterMovement(toTargetDirection_, 0.5f, 0, false));
      motor.InputImmediateCoverSearch();
      GetTransform().SetPosition(Util::Lerp(GetTransform().Position(), target_, 6));
      // The glide does not go through move(), so it has to mark the movement itself.
      isMoving_ = true;
    } else {
      move(toTargetDirection_, motor.IsInCover() ? RunSpeed : WalkSpeed, false);
    }
  } else {
    // isMoving_ stays false here, so OnFrame() reports the stop in this same frame.
    motor.InputMovement(CharacterMovement(toTargetDirection_, 0, 0, false));
    GetTransform().SetPosition(target_);
    mode_ = Mode::none;
  }
}

// Clears the path because this mode steers by the target alone. It backs straight off while that
// is free and otherwise slips sideways, remembering the side between frames so that it does not
// waver.
void AIMovement::updateFromPosition() {
  pathLength_ = 0;
  pathIndex_ = 0;
  const dusk::Vec3 away = -toTargetDirection_;
  if (checkIncomingCollisions(away, speed_)) return;
  CharacterMotor& motor = *motor_;
  if (isNavFree(away)) {
    motor.InputMovement(CharacterMovement(away, 1, 0, false));
    isMoving_ = true;
    disableObstacle();
  } else {
    // Blocked behind: step sideways, to the free side.
    if (side_ == 0) side_ = GameRandom().Range(0, 10) <= 4 && motor.IsFreeToMove(perpendicular_, 0.5f, 0.25f) ? 1 : -1;
    const dusk::Vec3 sideways = perpendicular_ * static_cast<float>(side_);
    // A blocked side is swapped for the other if the motor can go there. If neither is open the
    // failure is announced and the step is still tried, leaving move() to look for a way round.
    if (!isNavFree(sideways)) {
      if (motor.IsFreeToMove(-sideways, 0.5f, 0.25f))
        side_ = -side_;
      else
        Message("OnMoveFromFail");
    }
    move(perpendicular_ * static_cast<float>(side_), 1, true);
  }
  updateDirection(away, false);
  // The limit counts frames, not seconds, and only while keepRunningAway_ is set. Frames that
  // return early for a side step are not counted.
  if (keepRunningAway_ && --keepRunningFramesLeft_ <= 0) mode_ = Mode::none;
}

// Circles by moving at right angles to the target. A blocked side schedules the opposite one,
// which takes over after CircleDelay.
void AIMovement::updateCircle() {
  pathLength_ = 0;
  pathIndex_ = 0;
  if (futureCircleSide_ != 0) {
    if (circleWait_ > 0) circleWait_ -= GameHelper::deltaTime();
    // Returning here leaves isMoving_ false, so the actor stands during the wait and a stop is
    // reported. On the frame the wait runs out, the code goes straight on with the new side.
    if (circleWait_ > 0) return;
    side_ = futureCircleSide_;
    futureCircleSide_ = 0;
  }
  // Only the positive side is tested before it is chosen; a blocked negative one is caught by the
  // check that follows.
  if (side_ == 0) side_ = GameRandom().Range(0, 10) <= 4 && isNavFree(perpendicular_) ? 1 : -1;
  const dusk::Vec3 sideways = perpendicular_ * static_cast<float>(side_);
  if (!isNavFree(sideways)) {
    if (isNavFree(-sideways)) {
      futureCircleSide_ = -side_;
      circleWait_ = CircleDelay;
    } else {
      Message("OnCircleFail");
    }
  }
  if (checkIncomingCollisions(sideways, speed_)) return;
  move(sideways, 1, true);
  updateDirection(sideways, false);
}

}  // namespace duskline
