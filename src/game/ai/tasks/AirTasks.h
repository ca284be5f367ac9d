#pragma once
// Tasks of flying enemies. The carrier approaches steer a balloon or propeller rig by changing the velocity of its
// `SetRigidbodyVelocity`; the helicopter tasks work on a `HelicopterController` and use the body of its actor for
// aiming and firing.

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "game/ai/tasks/AITask.h"
#include "game/ai/tasks/AttackTasks.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

class HelicopterController;
class SetRigidbodyVelocity;

/// Steers the carrier toward the point 3 m above the target, renewing the velocity every `changeInterval`
/// seconds; succeeds once within `keepDistance` of the target measured at the agent's own height.
class CarrierCloseToTarget : public BodyAction {
 public:
  TargetParam TargetMotor;
  dusk::Param<float> keepDistance = 0.1f;  ///< m

 protected:
  CarrierCloseToTarget(float changeInterval, float speedFactor)
      : changeInterval_(changeInterval), speedFactor_(speedFactor) {}
  /// The velocity component of the actor's carrier of this task's kind, or none.
  virtual SetRigidbodyVelocity* CarrierForce(Actor& actor) const = 0;
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop(bool interrupted) override;

 private:
  /// Whether the scene stands across the level way on from the carried body at `position` toward `goal`, anywhere
  /// from its feet up to `top`, the height of the carrier's top.
  bool IsWayBlocked(dusk::Vec3 position, dusk::Vec3 goal, float top) const;

  float changeInterval_;   ///< s
  float speedFactor_;      ///< share of the actor's speed
  bool climbing_ = false;  ///< Rising over what stands across the way.
  dusk::Ref<SetRigidbodyVelocity> force_;
  dusk::Vec3 initialForce_{0.0f};
  float lastChangeTime_ = 0;
};

class BalloonCloseToTarget final : public CarrierCloseToTarget {
 public:
  BalloonCloseToTarget() : CarrierCloseToTarget(2.0f, 0.5f) {}
  static void Describe(dusk::Schema<BalloonCloseToTarget>& s);

 protected:
  SetRigidbodyVelocity* CarrierForce(Actor& actor) const override;
};

class PropellerCloseToTarget final : public CarrierCloseToTarget {
 public:
  PropellerCloseToTarget() : CarrierCloseToTarget(1.0f, 1.0f) {}
  static void Describe(dusk::Schema<PropellerCloseToTarget>& s);

 protected:
  SetRigidbodyVelocity* CarrierForce(Actor& actor) const override;
};

/// An action task on a helicopter's controller.
class HelicopterAction : public dusk::ActionTask {
 protected:
  bool OnInit() override;
  HelicopterController* Heli() const;
  Actor* Self() const;
  /// The helicopter actor's body, or none.
  CharacterMotor* Body() const;
  bool IsAgentAlive() const;
  CharacterMotor* TargetOf(const TargetParam& param) const { return TaskRules::TargetOf(param, Vars()); }
  CharacterMotor* ValidTargetOf(const TargetParam& param) const { return TaskRules::ValidTargetOf(param, Vars()); }
};

/// Raises the helicopter's engine force by `Height`.
class TakeFlight final : public HelicopterAction {
 public:
  float Height = 10;  ///< Added to the engine force.
  float Speed = 3;    ///< Accepted and not used.
  static void Describe(dusk::Schema<TakeFlight>& s);

 protected:
  void OnExecute() override;
};

/// `Aim` for a helicopter: also turns the helicopter at the target and shows a ground marker where the shots land.
class AirAim final : public HelicopterAction, public AimFields {
 public:
  float KeepDistance = 15;  ///< m, passed to the helicopter's steering
  float MaxDistance = 20;   ///< m, passed to the helicopter's steering
  dusk::Asset<dusk::Template> TargetPreview;
  float TargetRadius = 1;  ///< Uniform scale of the marker.

  static void Describe(dusk::Schema<AirAim>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop(bool interrupted) override;

 private:
  void PlaceMarker(CharacterMotor& body);

  dusk::Ref<dusk::SceneObject> marker_;
};

/// `Fire` for a helicopter: a random duration, a sweep of random sense, and the helicopter turned at the aim.
class AirFire final : public HelicopterAction, public FireFields {
 public:
  float KeepDistance = 15;  ///< m
  float MaxDistance = 20;   ///< m

  static void Describe(dusk::Schema<AirFire>& s);

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop(bool interrupted) override;
};

}  // namespace duskline
