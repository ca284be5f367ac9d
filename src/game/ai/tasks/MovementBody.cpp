// The movement tasks that give one body input or stop: dodge, cover, teleport, crouch, stop, freeze, path points.

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/ai/Util.h"
#include "game/ai/tasks/MovementTasks.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

using TaskRules::Now;

// ---- TakeDodge

void TakeDodge::OnExecute() {
  CharacterMotor* body = Body();
  // The probe for a free direction starts half a metre above the body's position, the height
  // CloseToTarget also uses for its rolls.
  const dusk::Vec3 origin = body->GetTransform().Position() + dusk::Vec3(0, 0.5f, 0);
  body->InputRoll(Util::RandomUnobstructedAngle(body->Owner(), origin, 2, 10));
}

// Success means that no roll is under way on a later tick, not that one took place: a request that
// comes to nothing ends the task the same way.
void TakeDodge::OnUpdate() {
  CharacterMotor* body = Body();
  if (!body) return EndAction(false);
  // The roll starts in the body's own frame step, after the tick that asked for it.
  if (ElapsedTime() > 0 && !body->IsRolling()) EndAction(true);
}

// ---- TeleportCover

void TeleportCover::Describe(dusk::Schema<TeleportCover>& s) { s.Field("isRandom", &TeleportCover::isRandom); }

// Without a battle world, an actor or a free cover the task fails and gives no input. Success
// reports the request only; its outcome is not looked at.
void TeleportCover::OnExecute() {
  GameWorld* world = GameWorld::Instance();
  Actor* self = Self();
  Cover* cover = world && self ? world->GetFreeCover(*self, isRandom) : nullptr;
  if (!cover) return EndAction(false);
  Body()->InputTeleportCover(cover);
  EndAction(true);
}

// ---- GetPathPoint

void GetPathPoint::Describe(dusk::Schema<GetPathPoint>& s) {
  s.Field("PathPointNames", &GetPathPoint::PathPointNames).Field("targetList", &GetPathPoint::targetList);
}

// Works on a copy of the list and writes it back once at the end. Objects already there stay in
// front and duplicates are kept: 2 objects and 3 names give 5, and a second run makes it 8. An
// empty name list fails and leaves the variable as it was.
void GetPathPoint::OnExecute() {
  GameWorld* world = GameWorld::Instance();
  if (PathPointNames.empty() || !world) return EndAction(false);
  std::vector<dusk::Ref<dusk::SceneObject>> list;
  if (targetList.HasValue(&Vars())) list = targetList.Get(&Vars());
  for (const std::string& name : PathPointNames) list.emplace_back(&world->GetAnchorById(name).Owner());
  targetList.Set(&Vars(), std::move(list));
  EndAction(true);
}

// ---- StopMove

bool StopMove::OnInit() {
  movement_ = Movement();
  return BodyAction::OnInit();
}

void StopMove::OnExecute() {
  AIMovement* movement = movement_.Get();
  if (!movement) return EndAction(false);
  movement->ToStopMoving();
  EndAction(true);
}

// ---- LockBodyTarget

void LockBodyTarget::Describe(dusk::Schema<LockBodyTarget>& s) { s.Field("Direction", &LockBodyTarget::Direction); }

void LockBodyTarget::OnUpdate() {
  CharacterMotor* body = Body();
  if (!body) return EndAction(false);
  // The direction is turned from the body's frame into the world's on each tick, so the target
  // point moves with the body. The default (0, 0, 1) stays straight ahead of the virtual head; a
  // sideways one stays to the side however far the body has turned.
  body->SetBodyTarget(body->VirtualHead() + body->GetTransform().TransformDirection(Direction), 8);
}

// ---- DisableMovement

bool DisableMovement::OnInit() {
  movement_ = Movement();
  obstacle_ = AgentComponent<dusk::NavMeshObstacle>();
  return BodyAction::OnInit();
}

// The movement component is the one part required: without it the task fails before anything is
// changed. A missing rigid body or obstacle is passed over and the task still succeeds. Nothing
// here undoes the settings, so they outlast the task.
void DisableMovement::OnExecute() {
  AIMovement* movement = movement_.Get();
  if (!movement) return EndAction(false);
  movement->SetEnabled(false);
  // Forces and contacts do not move a kinematic body, so others cannot push the rooted one from
  // its place.
  if (dusk::RigidBody* rigidBody = Body()->Body()) rigidBody->SetKinematic(true);
  if (dusk::NavMeshObstacle* obstacle = obstacle_.Get()) {
    obstacle->CarveOnlyStationary = true;
    obstacle->SetEnabled(true);
  }
  EndAction(true);
}

// ---- Cover and teleport inputs

void TakeCover::OnExecute() {
  // The search is requested before the cover is taken, both in the same tick; keep that order.
  Body()->InputImmediateCoverSearch();
  Body()->InputTakeCover();
  EndAction(true);
}

void LeaveCover::OnExecute() {
  Body()->InputLeaveCover();
  EndAction(true);
}

void ExitTeleport::OnExecute() {
  Body()->InputEndTeleport();
  EndAction(true);
}

// ---- Crouch

void Crouch::Describe(dusk::Schema<Crouch>& s) {
  s.Field("DurationMin", &Crouch::DurationMin).Field("DurationMax", &Crouch::DurationMax);
}

void Crouch::OnExecute() {
  startTime_ = Now();
  duration_ = TaskRules::RandomDuration(DurationMin, DurationMax);
}

void Crouch::OnUpdate() {
  CharacterMotor* body = Body();
  if (!body) return EndAction(false);
  // Asked for on every tick, the last included: the time is checked after the input, so a drawn
  // duration of 0 still gives one tick of crouch.
  body->InputCrouch();
  if (Now() - startTime_ >= duration_) EndAction(true);
}

// ---- ActorPatrol, ActorTeleport: no source of points, so they fail at once.

void ActorPatrol::Describe(dusk::Schema<ActorPatrol>& s) {
  s.Field("TargetMotor", &ActorPatrol::TargetMotor)
      .Field("patrolMode", &ActorPatrol::patrolMode)
      .Field("keepDistance", &ActorPatrol::keepDistance)
      .Field("GroupIndex", &ActorPatrol::GroupIndex)
      .Field("FactToTarget", &ActorPatrol::FactToTarget)
      .Field("Aim", &ActorPatrol::Aim)
      .Field("RotateSpeed", &ActorPatrol::RotateSpeed)
      .Field("RandomRoll", &ActorPatrol::RandomRoll)
      .Field("RollProb", &ActorPatrol::RollProb)
      .Field("RollCD", &ActorPatrol::RollCD)
      .Field("IsWalk", &ActorPatrol::IsWalk)
      .Field("IsSprint", &ActorPatrol::IsSprint)
      .Field("IsBoss", &ActorPatrol::IsBoss)
      .Field("IsGroupPoints", &ActorPatrol::IsGroupPoints)
      .Field("UsePresetPatrolPoints", &ActorPatrol::UsePresetPatrolPoints)
      .Field("AddPresetPoint", &ActorPatrol::AddPresetPoint)
      .Field("AddNormalPatrolPoints", &ActorPatrol::AddNormalPatrolPoints);
}

// None of the described fields is read, so no setting in a graph changes the result.
void ActorPatrol::OnExecute() { EndAction(false); }

void ActorTeleport::Describe(dusk::Schema<ActorTeleport>& s) {
  s.Field("TargetMotor", &ActorTeleport::TargetMotor)
      .Field("teleportMode", &ActorTeleport::teleportMode)
      .Field("keepDistance", &ActorTeleport::keepDistance)
      .Field("FactToTarget", &ActorTeleport::FactToTarget)
      .Field("Aim", &ActorTeleport::Aim)
      .Field("RotateSpeed", &ActorTeleport::RotateSpeed)
      .Field("UsePatrolPoints", &ActorTeleport::UsePatrolPoints);
}

void ActorTeleport::OnExecute() { EndAction(false); }

}  // namespace duskline
