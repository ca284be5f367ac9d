// The flying approaches: the balloon and propeller carriers, and the helicopter's lift.

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "game/ai/tasks/AirTasks.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/HelicopterController.h"
#include "game/battle/PropellerHandler.h"
#include "game/battle/SetRigidbodyVelocity.h"
#include "game/characters/Actor.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"

namespace duskline {

using TaskRules::Now;

namespace {
constexpr float kAboveTarget = 3.0f;    // m: carriers make for this height above the target
constexpr float kBob = 0.2f;            // m/s of random rise or fall at each change
constexpr float kLookAhead = 1.5f;      // m of way on that must be free of the scene
constexpr float kFeetClearance = 0.2f;  // m above the carried body's feet where the way is looked along first
constexpr float kLevelEnough = 0.25f;   // m off its height over the target at which a carrier halts
constexpr float kHaltBand = 0.5f;       // m inside its distance within which a carrier halts
constexpr float kSettleRate = 2.0f;     // 1/s: the share of the height still to go that is flown each second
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
  const float speed = self->Info ? self->Info->Speed : 0.0f;
  // Something solid across the way on (a water tank on a roof, a wall) is flown over: straight on, the carrier
  // pressed against it for good, out of the player's sight.
  const dusk::Collider* rig = force->Owner().GetComponent<dusk::Collider>();
  const float top = rig ? rig->WorldBounds().center.y + rig->WorldBounds().extents.y : position.y;
  if (IsWayBlocked(position, goal, top)) {
    force->Force = initialForce_ + dusk::kUp * (speed * speedFactor_);
    climbing_ = true;
    return;
  }
  if (climbing_ || Now() - lastChangeTime_ >= changeInterval_) {
    climbing_ = false;
    lastChangeTime_ = Now();
    const dusk::Vec3 d = dusk::Normalize(goal + dusk::kUp * kAboveTarget - position);
    force->Force = initialForce_ + d * (speed * speedFactor_) + dusk::kUp * GameRandom().Range(-kBob, kBob);
  }
  // Reached on the horizontal, the carrier comes straight up or down to its height over the target before it halts.
  // Halted where it came in (from a ledge, or still high from its drop), the body hung above the player's highest aim
  // and beyond its own claw, and the wave never ended. One that finds itself well inside its distance (dropped in near
  // the player, or the player ran in under it) backs out to it as well: right over his head, no aim reached the body.
  const float reach = keepDistance.Get(&Vars());
  dusk::Vec3 out = position - goal;
  out.y = 0;
  const float away = dusk::Length(out);
  if (away > reach) return;
  const float most = std::max(speed * speedFactor_, kLevelEnough);
  const float rise = goal.y + kAboveTarget - position.y;
  const float inside = reach - kHaltBand - away;
  if (std::abs(rise) <= kLevelEnough && inside <= 0) return EndAction(true);
  dusk::Vec3 flight = dusk::kUp * std::clamp(rise * kSettleRate, -most, most);
  if (inside > 0) {
    // Straight over the target, it backs away the way it faces from.
    dusk::Vec3 back = -Body()->GetTransform().Forward();
    back.y = 0;
    const dusk::Vec3 outward = away > 0.01f                 ? out / away
                               : dusk::Length(back) > 0.01f ? dusk::Normalize(back)
                                                            : dusk::Vec3(0, 0, 1);
    flight += outward * std::min((inside + kHaltBand / 2) * kSettleRate, most);
  }
  force->Force = initialForce_ + flight;
  lastChangeTime_ = Now();
}

bool CarrierCloseToTarget::IsWayBlocked(dusk::Vec3 position, dusk::Vec3 goal, float top) const {
  dusk::Vec3 ahead = goal - position;
  ahead.y = 0;
  if (dusk::Length(ahead) <= keepDistance.Get(&Vars()) + kLookAhead) return false;
  const dusk::Ray feet{position + dusk::kUp * kFeetClearance, dusk::Normalize(ahead)};
  // The carried body hangs from its carrier: the way is looked along at its feet, halfway up and at the carrier's top.
  const float rise = std::max(top - feet.origin.y, 0.0f);
  for (const float height : {0.0f, rise / 2, rise}) {
    dusk::Ray ray = feet;
    ray.origin.y += height;
    if (dusk::PhysicsWorld::Get().Raycast(ray, kLookAhead, nullptr, Layers::SceneLayerMasks,
                                          dusk::QueryTriggers::Ignore))
      return true;
  }
  return false;
}

void CarrierCloseToTarget::OnStop(bool) {
  // The carrier goes back to the velocity it had before the approach: kept, the approach's velocity carried it on
  // past its target, and each new approach added to it, until it hung behind the player, beyond every aim.
  if (SetRigidbodyVelocity* force = force_.Get()) force->Force = initialForce_;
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
