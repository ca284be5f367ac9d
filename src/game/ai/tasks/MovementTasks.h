#pragma once
// Tasks that move a body: approach a target, follow the player as a drone, lead a freed survivor away, dodge,
// crouch, take or leave cover, teleport into a cover, stop and freeze. Ground movement goes through the body's
// `AIMovement` requests; a missing or destroyed movement component ends a moving task with Failure.

#include <string>
#include <vector>

#include "game/ai/tasks/AITask.h"

namespace dusk {
class NavMeshObstacle;
}

namespace duskline {

enum class PatrolMode { Progressive = 0, Random = 1, Keep = 2 };
enum class TeleportMode { Progressive = 0, Random = 1 };

/// Runs toward the target until within `keepDistance`; may aim and roll on the way. Fails once the way runs out
/// short of the target: the body stands at the end of a path that does not get through and comes no nearer.
class CloseToTarget final : public BodyAction {
 public:
  TargetParam TargetMotor;
  dusk::Param<float> keepDistance = 0.1f;  ///< m
  bool UntileRaycast = false;              ///< Within range, keep going while the line of sight is blocked.
  float RotateSpeed = 0;
  bool UseTargetCoverPos = false;
  bool Aim = false;
  bool RandomRoll = false;
  float RollProb = 0;
  float RollCD = 0;            ///< s
  float RollRandomAngle = 60;  ///< degrees
  bool UseDuration = false;
  float Duration = 2;  ///< s
  bool CheckVirtualHead = false;

  static void Describe(dusk::Schema<CloseToTarget>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  dusk::Ref<AIMovement> movement_;
  dusk::Vec3 targetPoint_{0.0f};
  float startTime_ = 0;
  float lastRollTime_ = -1000;
  float nearest_ = 0;      ///< m: the least distance to the target yet.
  float nearestTime_ = 0;  ///< s: when it was last bettered.
};

/// A freed survivor runs out of the battle.
class SurvivalMove final : public BodyAction {
 public:
  dusk::Param<float> keepDistance = 0.1f;  ///< m
  float RotateSpeed = 0;
  bool MoveOutOfScreen = false;
  bool UseDuration = false;
  float Duration = 2;  ///< s

  static void Describe(dusk::Schema<SurvivalMove>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  dusk::Ref<AIMovement> movement_;
  dusk::Vec3 targetPoint_{0.0f};
  float startTime_ = 0;
};

/// A friend standing in the player's line of fire, between the player's eye and the aim point, would take the
/// player's shots meant for what stands behind it: it steps aside, off the line. Done once clear of it, at once
/// when not on it, and also when no way off it is found.
class ClearLineOfFire final : public BodyAction {
 public:
  float Clearance = 1.0f;  ///< m from the line within which a body counts as on it
  float Step = 2.2f;       ///< m from the line to the point it steps to
  float Duration = 3;      ///< s the step may take at most

  static void Describe(dusk::Schema<ClearLineOfFire>& s);
  /// Whether a body at `position` stands on the player's line of fire, from `eye` through `aim` and a little past it.
  static bool IsOnLine(dusk::Vec3 eye, dusk::Vec3 aim, dusk::Vec3 position, float clearance);

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  dusk::Ref<AIMovement> movement_;
  dusk::Vec3 targetPoint_{0.0f};
  float startTime_ = 0;
};

/// A friendly drone keeps beside the player, jumping to its follow point when left too far behind.
class DroneMove final : public BodyAction {
 public:
  dusk::Param<float> keepDistance = 0.1f;  ///< m
  float TransportDis = 6;                  ///< m beyond which the drone is placed at once
  float RotateSpeed = 0;
  float MaxDistance = 3;      ///< m
  float TargetChange = 0.5f;  ///< m a follow point must move before a new request

  static void Describe(dusk::Schema<DroneMove>& s);

 protected:
  bool OnInit() override;
  void OnExecute() override;
  void OnUpdate() override;

 private:
  dusk::Ref<Actor> player_;
  dusk::Ref<AIMovement> movement_;
  bool hasFollowPoint_ = false;
  dusk::Vec3 lastFollowPoint_{0.0f};
  float lastPlayerDistance_ = 3;  ///< m
};

/// Rolls along a free direction; done when the roll ends.
class TakeDodge final : public BodyAction {
 public:
  static void Describe(dusk::Schema<TakeDodge>&) {}

 protected:
  void OnExecute() override;
  void OnUpdate() override;
};

/// Moves the body into a free cover of the battle at once (the battle finds covers for the player only).
class TeleportCover final : public BodyAction {
 public:
  bool isRandom = true;
  static void Describe(dusk::Schema<TeleportCover>& s);

 protected:
  void OnExecute() override;
};

/// Appends the current zone's anchors of the given names to `targetList`. Works on the owner's object.
class GetPathPoint final : public dusk::ActionTask {
 public:
  std::vector<std::string> PathPointNames;
  ObjectListParam targetList;
  static void Describe(dusk::Schema<GetPathPoint>& s);

 protected:
  void OnExecute() override;
};

/// Ends any movement request. Graphs also name it "ForceStopMove" for an unconditional stop.
class StopMove final : public BodyAction {
 public:
  static void Describe(dusk::Schema<StopMove>&) {}

 protected:
  bool OnInit() override;
  void OnExecute() override;

 private:
  dusk::Ref<AIMovement> movement_;
};

/// Keeps the body turned along a direction of its own frame; never ends by itself.
class LockBodyTarget final : public BodyAction {
 public:
  dusk::Vec3 Direction{0, 0, 1};
  static void Describe(dusk::Schema<LockBodyTarget>& s);

 protected:
  void OnUpdate() override;
};

/// Roots the body: movement off, body kinematic, the navigation obstacle carving.
class DisableMovement final : public BodyAction {
 public:
  static void Describe(dusk::Schema<DisableMovement>&) {}

 protected:
  bool OnInit() override;
  void OnExecute() override;

 private:
  dusk::Ref<AIMovement> movement_;
  dusk::Ref<dusk::NavMeshObstacle> obstacle_;
};

class TakeCover final : public BodyAction {
 public:
  static void Describe(dusk::Schema<TakeCover>&) {}

 protected:
  void OnExecute() override;
};

class LeaveCover final : public BodyAction {
 public:
  static void Describe(dusk::Schema<LeaveCover>&) {}

 protected:
  void OnExecute() override;
};

/// The body leaves its teleport-point state.
class ExitTeleport final : public BodyAction {
 public:
  static void Describe(dusk::Schema<ExitTeleport>&) {}

 protected:
  void OnExecute() override;
};

/// Crouches for a random duration.
class Crouch final : public BodyAction {
 public:
  float DurationMin = 0;  ///< s
  float DurationMax = 0;  ///< s
  static void Describe(dusk::Schema<Crouch>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  float duration_ = 0;
  float startTime_ = 0;
};

/// Named by graphs, but the game gives it no patrol points: it always fails at once.
class ActorPatrol final : public BodyAction {
 public:
  TargetParam TargetMotor;
  dusk::Param<PatrolMode> patrolMode = PatrolMode::Random;
  dusk::Param<float> keepDistance = 0.1f;
  dusk::Param<int> GroupIndex = 0;
  bool FactToTarget = false;
  bool Aim = false;
  float RotateSpeed = 0;
  bool RandomRoll = false;
  float RollProb = 0;
  float RollCD = 0;
  bool IsWalk = false;
  bool IsSprint = false;
  bool IsBoss = false;
  bool IsGroupPoints = false;
  bool UsePresetPatrolPoints = false;
  bool AddPresetPoint = false;
  bool AddNormalPatrolPoints = false;
  static void Describe(dusk::Schema<ActorPatrol>& s);

 protected:
  void OnExecute() override;
};

/// Named by graphs, but the game gives it no teleport points: it always fails at once.
class ActorTeleport final : public BodyAction {
 public:
  TargetParam TargetMotor;
  dusk::Param<TeleportMode> teleportMode = TeleportMode::Random;
  dusk::Param<float> keepDistance = 0.1f;
  bool FactToTarget = false;
  bool Aim = false;
  float RotateSpeed = 0;
  bool UsePatrolPoints = false;
  static void Describe(dusk::Schema<ActorTeleport>& s);

 protected:
  void OnExecute() override;
};

}  // namespace duskline
