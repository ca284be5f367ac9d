/*
 * Switches a body's costly components off when the main player is far away and on again when the
 * player is near. OnFrame compares the distance with two limits and calls SetAsleep only when the
 * state changes. This component itself stays enabled throughout, as its own frame update is what
 * wakes the body.
 */
#include "game/characters/CharacterSleep.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIBase.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Characters.h"

namespace duskline {

void CharacterSleep::Describe(dusk::Schema<CharacterSleep>& s) {
  s.Field("On", &CharacterSleep::On).Field("Off", &CharacterSleep::Off);
}

void CharacterSleep::OnFrame() {
  const dusk::SceneObject* player = Characters::MainPlayer.Object.Get();
  if (player == nullptr || player == &Owner()) return;
  const float distance = dusk::Length(player->GetTransform().Position() - Owner().GetTransform().Position());
  // With the defaults a body 40 m away keeps the state it has: it fell asleep beyond 60 m and
  // wakes only under 20 m.
  if (!asleep_ && distance > Off)
    SetAsleep(true);
  else if (asleep_ && distance < On)
    SetAsleep(false);
}

void CharacterSleep::SetAsleep(bool asleep) {
  asleep_ = asleep;
  dusk::SceneObject& self = Owner();
  if (CharacterMotor* motor = self.GetComponent<CharacterMotor>()) motor->SetEnabled(!asleep);
  if (dusk::Animator* animator = self.GetComponent<dusk::Animator>()) animator->SetEnabled(!asleep);
  if (dusk::CapsuleCollider* capsule = self.GetComponent<dusk::CapsuleCollider>()) capsule->SetEnabled(!asleep);
  std::vector<AIBase*> ai;
  self.GetComponents(ai);
  for (AIBase* component : ai) component->SetEnabled(!asleep);
  if (dusk::RigidBody* body = self.GetComponent<dusk::RigidBody>()) {
    // Read only on falling asleep: by waking time the body is kinematic because of us, and reading
    // it then would leave it so for good.
    if (asleep) wasKinematic_ = body->IsKinematic();
    body->SetKinematic(asleep || wasKinematic_);
    body->SetDetectCollisions(!asleep);
  }
}

}  // namespace duskline
