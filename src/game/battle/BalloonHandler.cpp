/*
 * Carries an enemy under a balloon until one of the two dies. CarrierHandler::Init calls Bind,
 * which sets up the hand goal, and later AfterRaise; from then on OnAfterFrame moves goal and
 * actor with the balloon. A hit kills the actor and bursts the balloon, while a death noticed by
 * the base class's OnFrame ends in OnActorDied.
 */
#include "game/battle/BalloonHandler.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/SetRigidbodyVelocity.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/core/GameRandom.h"
#include "game/data/TextsPaths.h"

namespace duskline {

namespace {
constexpr float kHandAbove = 3.0f;       // m above the balloon's root, where the hand holds the string
constexpr float kFloatAwaySpeed = 5.0f;  // m/s added upward once the actor is gone
constexpr float kFloatAwayTime = 1.0f;   // s
constexpr float kBurstLife = 3.0f;       // s
}  // namespace

void CarrierHandIK::OnAnimatorIK(dusk::Animator& animator, int /*layer*/) {
  // With both weights at zero no goal is set, so OnActorDied can release the hand while the
  // component stays in place.
  if (Target.positionWeight > 0 || Target.rotationWeight > 0) animator.Runtime().SetIKGoal(Goal, Target);
}

void BalloonHandler::Describe(dusk::Schema<BalloonHandler>& s) {
  s.Inherit<CarrierHandler>().Message("OnHit", &BalloonHandler::OnHit);
}

std::string_view BalloonHandler::AnimatorPath() const { return Texts::BalloonAnimatorPath; }

void BalloonHandler::Bind(Actor& actor) {
  actor.BalloonHandler = this;
  if (CharacterMotor* motor = actor.Motor())
    if (dusk::Animator* animator = motor->Animator()) {
      CarrierHandIK* hand = animator->Owner().GetComponent<CarrierHandIK>();
      // An existing component is reused, so binding again does not leave two of them writing the
      // same goal.
      if (!hand) hand = animator->Owner().AddComponent<CarrierHandIK>();
      hand->Goal = dusk::AvatarGoal::LeftHand;
      hand->SetIKWeight(1.0f);
      CarrierIKSolver = hand;
    }
  currentHP = actor.Health();
}

void BalloonHandler::AfterRaise() {
  const auto& children = GetTransform().Children();
  if (children.empty()) return;
  // Kept in the field because OnHit gives the burst effect the same turn; without a child it stays
  // as it was.
  randomAngle = dusk::Vec3(0.0f, GameRandom().Range(0.0f, 360.0f), 0.0f);
  children.front()->SetLocalEulerAngles(randomAngle);
}

void BalloonHandler::OnAfterFrame() {
  Actor* actor = bindActor.Get();
  if (!actor || actor->state == ActorState::Died) return;
  const dusk::Transform& t = GetTransform();
  if (CarrierHandIK* hand = CarrierIKSolver.Get()) {
    // A balloon at height 5 puts the hand goal at 8, while Carry puts the actor's root at 5.
    hand->SetIKPosition(t.Position() + dusk::kUp * kHandAbove);
    hand->SetIKRotation(t.Rotation());
  }
  Carry(*actor);
}

void BalloonHandler::OnActorDied() {
  if (CarrierHandIK* hand = CarrierIKSolver.Get()) hand->SetIKWeight(0.0f);
  if (dusk::Collider* collider = Owner().GetComponentInChildren<dusk::Collider>()) collider->SetTrigger(true);
  // Built on the velocity recorded by Init, not the current one, so later steering drops out: (0,
  // 1, 0) becomes (0, 6, 0).
  if (SetRigidbodyVelocity* force = ForceHandler.Get()) force->Force = initialForce + dusk::kUp * kFloatAwaySpeed;
  dusk::Destroy(Owner(), kFloatAwayTime);
}

void BalloonHandler::OnHit(const Hit& hit) {
  if (isDied) return;
  // Set before the other checks, so a second hit cannot kill or burst again.
  isDied = true;
  Actor* actor = bindActor.Get();
  if (!actor || !actor->IsAlive()) return;
  if (CharacterMotor* motor = actor->Motor()) motor->Die(hit);
  if (dusk::Asset<dusk::Template> burst = dusk::Template::Load(Texts::BalloonBurstEffectPath)) {
    dusk::SceneObject& effect = burst->Instantiate(GetTransform().Position(), dusk::kIdentity);
    effect.GetTransform().SetLocalEulerAngles(randomAngle);
    dusk::Destroy(effect, kBurstLife);
  } else {
    dusk::log::Warning("balloon burst effect \"{}\" is missing", Texts::BalloonBurstEffectPath);
  }
  dusk::Destroy(Owner());
}

}  // namespace duskline
