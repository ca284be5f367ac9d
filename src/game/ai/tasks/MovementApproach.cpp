// The approach tasks: CloseToTarget, SurvivalMove, ClearLineOfFire, DroneMove.

#include <algorithm>
#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/ai/ActorUtils.h"
#include "game/ai/Util.h"
#include "game/ai/tasks/MovementTasks.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"

namespace duskline {

using TaskRules::Now;

namespace {

dusk::Vec3 PositionOf(const CharacterMotor& body) { return body.GetTransform().Position(); }

/// Metres nearer the target an approach must come to count as getting on.
constexpr float kApproachProgress = 0.1f;
/// Seconds of walking without getting on, at the end of a path that stops short of the target, before the approach
/// fails.
constexpr float kApproachStall = 1.5f;
/// Metres from the end of such a path within which the body counts as standing at it.
constexpr float kPathEndReach = 1.0f;
/// Metres from the mesh within which an approach's goal is snapped onto it.
constexpr float kGoalSnap = 2.0f;

/// On the last leg of a path that ends short of its destination, or within a stride of that end.
bool AtEndOfPartialPath(const AIMovement& movement, dusk::Vec3 position) {
  const dusk::NavPath& path = movement.Path();
  if (path.status != dusk::NavPathStatus::Partial || path.corners.empty() || movement.PathLength() == 0) return false;
  return movement.PathIndex() >= movement.PathLength() - 2 ||
         dusk::Length(dusk::Flat(path.corners.back() - position)) <= kPathEndReach;
}

/// A blocked line of sight from one head to the other, at most `distance` long.
bool IsLineBlocked(dusk::Vec3 from, dusk::Vec3 to, float distance) {
  const dusk::Vec3 direction = dusk::Normalize(to - from);
  if (distance <= 0 || dusk::LengthSq(direction) == 0) return false;
  return dusk::PhysicsWorld::Get().Raycast(dusk::Ray{from, direction}, distance, nullptr, Layers::SceneLayerMasks,
                                           dusk::QueryTriggers::Ignore);
}

}  // namespace

// ---- CloseToTarget

void CloseToTarget::Describe(dusk::Schema<CloseToTarget>& s) {
  s.Field("TargetMotor", &CloseToTarget::TargetMotor)
      .Field("keepDistance", &CloseToTarget::keepDistance)
      .Field("UntileRaycast", &CloseToTarget::UntileRaycast)
      .Field("RotateSpeed", &CloseToTarget::RotateSpeed)
      .Field("UseTargetCoverPos", &CloseToTarget::UseTargetCoverPos)
      .Field("Aim", &CloseToTarget::Aim)
      .Field("RandomRoll", &CloseToTarget::RandomRoll)
      .Field("RollProb", &CloseToTarget::RollProb)
      .Field("RollCD", &CloseToTarget::RollCD)
      .Field("RollRandomAngle", &CloseToTarget::RollRandomAngle)
      .Field("UseDuration", &CloseToTarget::UseDuration)
      .Field("Duration", &CloseToTarget::Duration)
      .Field("CheckVirtualHead", &CloseToTarget::CheckVirtualHead);
}

void CloseToTarget::OnExecute() {
  movement_ = Movement();
  startTime_ = Now();
  nearest_ = std::numeric_limits<float>::infinity();
  nearestTime_ = startTime_;
  if (!movement_) EndAction(false);
}

void CloseToTarget::OnUpdate() {
  CharacterMotor* body = Body();
  Actor* self = Self();
  AIMovement* movement = movement_.Get();
  if (!body || !movement || !self || !self->IsAlive()) return EndAction(false);
  if (UseDuration && Now() - startTime_ >= Duration) {
    movement->ToStopMoving();
    return EndAction(true);
  }
  if (Aim) body->InputAim();
  CharacterMotor* target = ValidTargetOf(TargetMotor);
  if (!target) return EndAction(false);

  const Actor* targetActor = target->GetActor();
  const bool toCover = UseTargetCoverPos && target->IsInCover();
  dusk::Vec3 goal = toCover ? target->CoverAimPosition() : PositionOf(*target);
  // A caged captive is made for at its bars, on the body's own side. Its own position lies inside the hole the cage
  // carves in the mesh: snapped, it gave every body one point, which the first to stand there held for good.
  if (targetActor && !toCover) goal = ActorUtils::ReachPoint(*targetActor, PositionOf(*body), goal);
  const dusk::Vec3 aimedAt = goal;
  TaskRules::SnapToNavMesh(goal, kGoalSnap);
  targetPoint_ = goal;
  // It is reached at its bars too: they hold every body farther off its centre than a blow reaches.
  const dusk::Vec3 from = CheckVirtualHead ? body->VirtualHead() : PositionOf(*body);
  const dusk::Vec3 reached = CheckVirtualHead ? target->VirtualHead() : PositionOf(*target);
  float distance = targetActor ? ActorUtils::ReachDistance(*targetActor, from, reached) : dusk::Distance(from, reached);
  // A target in cover stands off the mesh behind its obstacle, which can be deeper than the reach: the end of a path
  // that cannot get through is as near as the agent ever comes, and the blow lands from there. So it does for a
  // player who stands out of cover behind the obstacle, within the goal's snapping reach of that end; one across a
  // wider gap is not reached.
  const dusk::NavPath& path = movement->Path();
  if (UseTargetCoverPos && path.status == dusk::NavPathStatus::Partial && !path.corners.empty() &&
      (toCover || dusk::Distance(path.corners.back(), aimedAt) <= kGoalSnap))
    distance = std::min(distance, dusk::Distance(PositionOf(*body), path.corners.back()));
  // A path that cannot get through ends short of the target, and on its last leg the body walks straight at the
  // target until whatever stands between them holds it, still walking, for good: once it has walked there for a
  // while and come no nearer, the move has failed, and the graph may choose again. Frames in which the movement
  // does not move the body (a roll, a stop) do not count.
  if (distance < nearest_ - kApproachProgress || !movement->IsMoving()) {
    nearest_ = distance;
    nearestTime_ = Now();
  }
  const bool cutOff = Now() - nearestTime_ >= kApproachStall && AtEndOfPartialPath(*movement, PositionOf(*body));
  const float keep = keepDistance.Get(&Vars());
  if (distance <= keep) {
    // Behind a wall the last request stays in force until the line clears, or the way there ends.
    if (UntileRaycast && IsLineBlocked(body->VirtualHead(), target->VirtualHead(), keep)) {
      if (!cutOff) return;
      movement->ToStopMoving();
      return EndAction(false);
    }
    movement->ToStopMoving();
    return EndAction(true);
  }
  if (cutOff) {
    movement->ToStopMoving();
    return EndAction(false);
  }
  if (body->IsRolling()) return;
  if (RandomRoll) {
    float angle = 180;
    Actor* targetActor = target->GetActor();
    if (targetActor &&
        ActorUtils::CheckTargetInAngleDistance(targetActor, body->HeadPosition(), body->BodyForward(), 100, 180, true,
                                               angle) &&
        Now() - lastRollTime_ >= RollCD && GameRandom().Range(0.0f, 1.0f) < RollProb) {
      lastRollTime_ = Now();
      const dusk::Vec3 position = PositionOf(*body);
      const float yaw = Util::HorizontalAngle(body->GetTransform().Forward());
      body->InputRoll(
          Util::RandomUnobstructedAngle(body->Owner(), position + dusk::Vec3(0, 0.5f, 0), yaw, RollRandomAngle, 2, 10));
      return;
    }
  }
  movement->ToRunTo(goal);
  // A crawler faces the way it crawls: its head lies far out in front of its upright capsule, and turned toward a
  // target off to its side it caught on whatever its path went round, and held it there for good.
  dusk::Vec3 facing = goal;
  if (self->IsCrawling && movement->PathIndex() + 1 < movement->PathLength())
    facing = movement->PathPoint(movement->PathIndex() + 1);
  body->SetBodyTarget(facing, RotateSpeed);
}

// ---- SurvivalMove

void SurvivalMove::Describe(dusk::Schema<SurvivalMove>& s) {
  s.Field("keepDistance", &SurvivalMove::keepDistance)
      .Field("RotateSpeed", &SurvivalMove::RotateSpeed)
      .Field("MoveOutOfScreen", &SurvivalMove::MoveOutOfScreen)
      .Field("UseDuration", &SurvivalMove::UseDuration)
      .Field("Duration", &SurvivalMove::Duration);
}

void SurvivalMove::OnExecute() {
  startTime_ = Now();
  movement_ = Movement();
  GameWorld* world = GameWorld::Instance();
  if (!movement_ || !world) return EndAction(false);
  bool snapped = false;
  if (MoveOutOfScreen) {
    if (Actor* player = world->CurrentPlayer.Get()) {
      const dusk::Transform& t = player->GetTransform();
      targetPoint_ = t.Position() - 5.0f * t.Forward();
    }
    snapped = TaskRules::SnapToNavMesh(targetPoint_, 15);
  } else if (dusk::Transform* anchor = world->PlayerSpawnAnchor.Get()) {
    dusk::Vec3 goal = anchor->Position() + GameRandom().InsideUnitSphere() * 3.0f + 15.0f * anchor->Forward() -
                      3.0f * anchor->Right();
    snapped = TaskRules::SnapToNavMesh(goal, 3);
    if (snapped) targetPoint_ = goal;
  }
  if (!snapped) EndAction(false);
}

void SurvivalMove::OnUpdate() {
  CharacterMotor* body = Body();
  AIMovement* movement = movement_.Get();
  if (!body || !movement) return EndAction(false);
  if ((UseDuration && Now() - startTime_ >= Duration) ||
      dusk::Distance(PositionOf(*body), targetPoint_) <= keepDistance.Get(&Vars())) {
    movement->ToStopMoving();
    return EndAction(true);
  }
  movement->ToRunTo(targetPoint_);
  body->SetBodyTarget(targetPoint_, RotateSpeed);
}

// ---- ClearLineOfFire

namespace {

/// Metres past the aim point that still count as the line: the aim point lies on the front of what it strikes.
constexpr float kLinePastAim = 1.0f;
/// Metres off the player's eye within which nothing counts as on the line: the player's own place.
constexpr float kLineNearEye = 0.5f;
/// Metres from the point stepped to at which the step is done.
constexpr float kStepReach = 0.3f;

/// The player's line of fire: from the battle camera (else the player's head) to the player's aim point.
bool PlayerLineOfFire(dusk::Vec3& eye, dusk::Vec3& aim) {
  GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  CharacterMotor* motor = player ? player->Motor() : nullptr;
  if (!motor || !player->IsAlive()) return false;
  const dusk::Camera* camera = world->MainCamera();
  eye = camera ? camera->GetTransform().Position() : motor->HeadPosition();
  aim = motor->AimTarget();
  return dusk::LengthSq(dusk::Flat(aim - eye)) > 0;
}

}  // namespace

void ClearLineOfFire::Describe(dusk::Schema<ClearLineOfFire>& s) {
  s.Field("Clearance", &ClearLineOfFire::Clearance)
      .Field("Step", &ClearLineOfFire::Step)
      .Field("Duration", &ClearLineOfFire::Duration);
}

bool ClearLineOfFire::IsOnLine(dusk::Vec3 eye, dusk::Vec3 aim, dusk::Vec3 position, float clearance) {
  // Seen from above: a body stands upright, and a shot aimed over or under its middle still meets it.
  const dusk::Vec3 line = dusk::Flat(aim - eye);
  const float length = dusk::Length(line);
  if (length <= 0) return false;
  const dusk::Vec3 direction = line / length;
  const dusk::Vec3 offset = dusk::Flat(position - eye);
  const float along = dusk::Dot(offset, direction);
  if (along < kLineNearEye || along > length + kLinePastAim) return false;
  return dusk::Length(offset - direction * along) < clearance;
}

void ClearLineOfFire::OnExecute() {
  startTime_ = Now();
  movement_ = Movement();
  CharacterMotor* body = Body();
  AIMovement* movement = movement_.Get();
  dusk::Vec3 eye{0.0f};
  dusk::Vec3 aim{0.0f};
  if (!body || !movement || !PlayerLineOfFire(eye, aim)) return EndAction(true);
  const dusk::Vec3 position = PositionOf(*body);
  if (!IsOnLine(eye, aim, position, Clearance)) return EndAction(true);

  // Off to the side it already leans to, else to the other; each point on the mesh and clear of the line.
  const dusk::Vec3 direction = dusk::Normalize(dusk::Flat(aim - eye));
  const dusk::Vec3 side = dusk::Cross(dusk::kUp, direction);
  const dusk::Vec3 offset = dusk::Flat(position - eye);
  const dusk::Vec3 foot = eye + direction * dusk::Dot(offset, direction);
  const float lean = dusk::Dot(offset, side) >= 0 ? 1.0f : -1.0f;
  for (const float sign : {lean, -lean}) {
    dusk::Vec3 goal = dusk::Vec3(foot.x, position.y, foot.z) + side * (sign * Step);
    if (!TaskRules::SnapToNavMesh(goal, Step - Clearance) || IsOnLine(eye, aim, goal, Clearance)) continue;
    targetPoint_ = goal;
    movement->ToRunTo(goal);
    return;
  }
  EndAction(true);
}

void ClearLineOfFire::OnUpdate() {
  CharacterMotor* body = Body();
  AIMovement* movement = movement_.Get();
  if (!body || !movement) return EndAction(true);
  if (Now() - startTime_ >= Duration || dusk::Length(dusk::Flat(targetPoint_ - PositionOf(*body))) <= kStepReach) {
    movement->ToStopMoving();
    return EndAction(true);
  }
  movement->ToRunTo(targetPoint_);
}

// ---- DroneMove

void DroneMove::Describe(dusk::Schema<DroneMove>& s) {
  s.Field("keepDistance", &DroneMove::keepDistance)
      .Field("TransportDis", &DroneMove::TransportDis)
      .Field("RotateSpeed", &DroneMove::RotateSpeed)
      .Field("MaxDistance", &DroneMove::MaxDistance)
      .Field("TargetChange", &DroneMove::TargetChange);
}

bool DroneMove::OnInit() {
  if (!BodyAction::OnInit()) return false;
  GameWorld* world = GameWorld::Instance();
  player_ = world ? world->CurrentPlayer.Get() : nullptr;
  // Without a player the follow point stays unset and execute fails.
  if (Actor* player = player_.Get()) {
    lastFollowPoint_ = player->FeetPosition() + 10.0f * player->GetTransform().Forward();
    hasFollowPoint_ = true;
  }
  return true;
}

void DroneMove::OnExecute() {
  Actor* player = player_.Get();
  if (!player || !player->IsAlive() || !hasFollowPoint_) return EndAction(false);
  movement_ = Movement();
  if (!movement_) EndAction(false);
}

void DroneMove::OnUpdate() {
  Actor* player = player_.Get();
  Actor* self = Self();
  CharacterMotor* body = Body();
  AIMovement* movement = movement_.Get();
  if (!player || !player->IsAlive() || !body || !movement) return EndAction(false);

  const dusk::Vec3 position = PositionOf(*body);
  const dusk::Vec3 playerPosition = player->GetTransform().Position();
  dusk::Vec3 follow = lastFollowPoint_;
  if (dusk::Distance(position, playerPosition) > lastPlayerDistance_) {
    follow = playerPosition + 5.0f * player->GetTransform().Forward();
    TaskRules::SnapToNavMesh(follow, MaxDistance);
  }
  const float m = dusk::Distance(position, follow);
  if (m > TransportDis) {
    movement->ToStopMoving();
    body->GetTransform().SetPosition(follow);
    return EndAction(true);
  }
  if (m <= keepDistance.Get(&Vars())) {
    movement->ToStopMoving();
    return EndAction(true);
  }
  if (self) {
    const CharacterMotor* playerBody = player->Motor();
    // The body's own walking state: a push that gives it speed is not a walk.
    const bool playerMoving = playerBody && playerBody->IsMoving();
    const float goal = playerMoving ? m * 5.0f : (self->Info ? self->Info->SpeedWithoutAnim : 0.0f);
    self->CurrentSpeedWithoutAnim = dusk::Lerp(self->CurrentSpeedWithoutAnim, goal, 0.2f);
  }
  if (!(movement->IsMoving() && dusk::Distance(follow, lastFollowPoint_) <= TargetChange)) {
    movement->ToRunTo(follow);
    body->SetBodyTarget(follow, RotateSpeed);
  }
  lastFollowPoint_ = follow;
  lastPlayerDistance_ = std::max(dusk::Distance(position, playerPosition), MaxDistance);
}

}  // namespace duskline
