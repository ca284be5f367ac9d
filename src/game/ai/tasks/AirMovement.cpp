// The flying approaches: the balloon and propeller carriers, and the helicopter's lift.

#include "engine/scene/Transform.h"
#include "game/ai/tasks/AirTasks.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/HelicopterController.h"
#include "game/battle/PropellerHandler.h"
#include "game/battle/SetRigidbodyVelocity.h"
#include "game/characters/Actor.h"
#include "game/core/GameRandom.h"

namespace duskline {

using TaskRules::Now;

namespace {
constexpr float kAboveTarget = 3.0f;  // m: carriers make for this height above the target
constexpr float kBob = 0.2f;          // m/s of random rise or fall at each change
}  // namespace

// ---- Carriers

void CarrierCloseToTarget::OnExecute() {
  Actor* self = Self();
  force_ = self ? CarrierForce(*self) : nullptr;
  SetRigidbodyVelocity* force = force_.Get();
  if (!force) return EndAction(false);
  initialForce_ = force->Force;
  lastChangeTime_ = Now();
}

void CarrierCloseToTarget::OnUpdate() {
  CharacterMotor* target = ValidTargetOf(TargetMotor);
  Actor* self = Self();
  SetRigidbodyVelocity* force = force_.Get();
  if (!IsAgentAlive() || !target || !self || !force) return EndAction(false);
  const dusk::Vec3 position = Body()->GetTransform().Position();
  const dusk::Vec3 goal = target->GetTransform().Position();
  if (Now() - lastChangeTime_ >= changeInterval_) {
    lastChangeTime_ = Now();
    const dusk::Vec3 d = dusk::Normalize(goal + dusk::kUp * kAboveTarget - position);
    const float speed = self->Info ? self->Info->Speed : 0.0f;
    force->Force = initialForce_ + d * (speed * speedFactor_) + dusk::kUp * GameRandom().Range(-kBob, kBob);
  }
  // Reached on the horizontal alone: a target straight below counts, however far down.
  const dusk::Vec3 level(goal.x, position.y, goal.z);
  if (dusk::Distance(position, level) <= keepDistance.Get(&Vars())) EndAction(true);
}

void BalloonCloseToTarget::Describe(dusk::Schema<BalloonCloseToTarget>& s) {
  s.Field("TargetMotor", &BalloonCloseToTarget::TargetMotor).Field("keepDistance", &BalloonCloseToTarget::keepDistance);
}

SetRigidbodyVelocity* BalloonCloseToTarget::CarrierForce(Actor& actor) const {
  BalloonHandler* carrier = actor.BalloonHandler.Get();
  return carrier ? carrier->ForceHandler.Get() : nullptr;
}

void PropellerCloseToTarget::Describe(dusk::Schema<PropellerCloseToTarget>& s) {
  s.Field("TargetMotor", &PropellerCloseToTarget::TargetMotor)
      .Field("keepDistance", &PropellerCloseToTarget::keepDistance);
}

SetRigidbodyVelocity* PropellerCloseToTarget::CarrierForce(Actor& actor) const {
  PropellerHandler* carrier = actor.PropellerHandler.Get();
  return carrier ? carrier->ForceHandler.Get() : nullptr;
}

// ---- Helicopter

bool HelicopterAction::OnInit() { return Heli() != nullptr; }
HelicopterController* HelicopterAction::Heli() const { return AgentComponent<HelicopterController>(); }

Actor* HelicopterAction::Self() const {
  HelicopterController* heli = Heli();
  return heli ? heli->Actor() : nullptr;
}

CharacterMotor* HelicopterAction::Body() const {
  Actor* self = Self();
  return self ? self->Motor() : nullptr;
}

bool HelicopterAction::IsAgentAlive() const {
  const Actor* self = Self();
  return self && self->IsAlive();
}

void TakeFlight::Describe(dusk::Schema<TakeFlight>& s) {
  s.Field("Height", &TakeFlight::Height).Field("Speed", &TakeFlight::Speed);
}

void TakeFlight::OnExecute() {
  HelicopterController* heli = Heli();
  heli->SetEngineForce(heli->EngineForce() + Height);
  EndAction(true);
}

}  // namespace duskline
