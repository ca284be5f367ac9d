#pragma once
// The common ground of the game's behaviour-tree tasks. Every task works on the body (`CharacterMotor`) of the
// graph owner's object unless stated; a task whose object has no body fails its initialisation, so an action ends
// with Failure and a condition answers false. Tasks never throw for missing data: a missing target, component or
// value fails the action or makes the condition false.
//
// Time is the game's scaled time ("now" = `GameHelper::GameTime()`), so every duration and cooldown stops while
// the game is paused. Objects held across ticks are checked handles: a destroyed body, effect or anchor reads as
// none.

#include <vector>

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/Param.h"
#include "engine/behaviour/Task.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class Actor;
class AIMovement;
class CharacterMotor;

/// A body on the blackboard (the task's target).
using TargetParam = dusk::Param<dusk::Ref<CharacterMotor>>;
/// A list of scene objects on the blackboard.
using ObjectListParam = dusk::Param<std::vector<dusk::Ref<dusk::SceneObject>>>;

namespace TaskRules {

/// Scaled game seconds.
float Now();
/// The body a target parameter holds now: none when it is marked none, unbound to a value or destroyed.
CharacterMotor* TargetOf(const TargetParam& param, const dusk::Blackboard& vars);
/// A valid target: present and alive.
CharacterMotor* ValidTargetOf(const TargetParam& param, const dusk::Blackboard& vars);
/// The agent is on the enemy side: only such agents raise HUD warnings.
bool IsEnemySide(const Actor* actor);
/// Uniform in [min, max].
float RandomDuration(float min, float max);
/// A body whose weapon is unequipped grabs it and finishes equipping at once.
void EquipOnDemand(CharacterMotor& body);
/// The nearest point of the current navigation mesh within `radius` replaces `point`; false (point unchanged)
/// without a mesh or a point in reach.
bool SnapToNavMesh(dusk::Vec3& point, float radius);

}  // namespace TaskRules

/// An action task on a body.
class BodyAction : public dusk::ActionTask {
 protected:
  /// Fails without a body; overrides call it first.
  bool OnInit() override;
  CharacterMotor* Body() const;
  /// The body's actor, or none.
  Actor* Self() const;
  /// The body's movement component, or none (also once destroyed).
  AIMovement* Movement() const;
  bool IsAgentAlive() const;
  CharacterMotor* TargetOf(const TargetParam& param) const { return TaskRules::TargetOf(param, Vars()); }
  CharacterMotor* ValidTargetOf(const TargetParam& param) const { return TaskRules::ValidTargetOf(param, Vars()); }
};

/// A condition task on a body.
class BodyCondition : public dusk::ConditionTask {
 protected:
  bool OnInit() override;
  CharacterMotor* Body() const;
  Actor* Self() const;
  CharacterMotor* TargetOf(const TargetParam& param) const { return TaskRules::TargetOf(param, Vars()); }
  CharacterMotor* ValidTargetOf(const TargetParam& param) const { return TaskRules::ValidTargetOf(param, Vars()); }
};

}  // namespace duskline
