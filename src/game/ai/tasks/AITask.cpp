/*
 * Gives the behaviour-tree tasks their shared rules and their access to the agent. The free
 * functions resolve targets, read the game clock and prepare weapons or points, while the two base
 * classes look the body up on the agent at each call and derive actor and life state from it.
 * Initialisation only proves that a body existed then, so later callers check for null again.
 */
#include "game/ai/tasks/AITask.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/ai/AIMovement.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"

namespace duskline {

namespace TaskRules {

float Now() { return GameHelper::GameTime(); }

CharacterMotor* TargetOf(const TargetParam& param, const dusk::Blackboard& vars) {
  if (param.IsNone()) return nullptr;
  return param.Get(&vars).Get();
}

CharacterMotor* ValidTargetOf(const TargetParam& param, const dusk::Blackboard& vars) {
  CharacterMotor* target = TargetOf(param, vars);
  return target && target->IsAlive ? target : nullptr;
}

bool IsEnemySide(const Actor* actor) { return actor && actor->GroupId == GameHelper::GroupEnemyId; }

float RandomDuration(float min, float max) { return GameRandom().Range(min, max); }

// Does nothing in any other equip state, so tasks may call it on every update. The grab must come
// before the finish, and both run in the same call, with no wait between them.
void EquipOnDemand(CharacterMotor& body) {
  if (body.WeaponEquipState() != WeaponEquipState::unequipped) return;
  body.InputGrabWeapon();
  body.InputFinishEquip();
  body.IsEquipped = true;
}

bool SnapToNavMesh(dusk::Vec3& point, float radius) {
  dusk::NavMeshSurface* surface = dusk::NavMeshSurface::Current();
  dusk::NavMesh* mesh = surface ? surface->Mesh() : nullptr;
  // The result goes to a local first, so `point` keeps its value when the search fails.
  dusk::Vec3 nearest{0.0f};
  if (!mesh || !mesh->FindNearestPoint(point, radius, nearest)) return false;
  point = nearest;
  return true;
}

}  // namespace TaskRules

bool BodyAction::OnInit() { return Body() != nullptr; }
CharacterMotor* BodyAction::Body() const { return AgentComponent<CharacterMotor>(); }

Actor* BodyAction::Self() const {
  CharacterMotor* body = Body();
  return body ? body->GetActor() : nullptr;
}

AIMovement* BodyAction::Movement() const { return AgentComponent<AIMovement>(); }

// A missing body counts as not alive.
bool BodyAction::IsAgentAlive() const {
  CharacterMotor* body = Body();
  return body && body->IsAlive;
}

bool BodyCondition::OnInit() { return Body() != nullptr; }
CharacterMotor* BodyCondition::Body() const { return AgentComponent<CharacterMotor>(); }

Actor* BodyCondition::Self() const {
  CharacterMotor* body = Body();
  return body ? body->GetActor() : nullptr;
}

}  // namespace duskline
