/*
 * Switches a character between an animated state, where the capsule collides and the hit boxes
 * only detect, and a limp one, where the capsule is off and the hit boxes carry the physics.
 * OnCreated sets up the lasting collision exceptions, and OnStart puts the parts in the animated
 * state. DoRagdoll reverses that and raises isRagdoll, which lets OnFrame run destroyTime down and
 * then hand the object to the battle's despawner. Null parts, and parts without a collider or
 * body, are passed over.
 */
#include "game/characters/ragdoll/RagdollController.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/characters/Actor.h"
#include "game/characters/Blows.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

void RagdollController::Describe(dusk::Schema<RagdollController>& s) {
  s.Field("bodyParts", &RagdollController::bodyParts)
      .Field("motor", &RagdollController::motor)
      .Field("destroyTime", &RagdollController::destroyTime);
}

void RagdollController::OnCreated() {
  // A motor set beforehand is kept; the lookup only fills an empty reference.
  if (!motor) motor = GetComponent<CharacterMotor>();
  // The character's own collider never touches what hangs below it: a solid hit box on a bone's body inside the
  // capsule would shove the living body away.
  dusk::PhysicsWorld& physics = dusk::PhysicsWorld::Get();
  if (dusk::Collider* own = GetComponent<dusk::Collider>()) {
    std::vector<dusk::Collider*> colliders;
    Owner().GetComponentsInChildren(colliders, true);
    for (dusk::Collider* c : colliders)
      if (c != own) physics.IgnoreCollision(*own, *c);
  }
  // Alive, the bones' bodies go where the animation puts them: they would shove whatever they walk into.
  std::vector<dusk::RigidBody*> bodies;
  Owner().GetComponentsInChildren(bodies, true);
  for (dusk::RigidBody* body : bodies)
    if (&body->Owner() != &Owner()) physics.SetKinematicPushes(*body, false);
}

void RagdollController::OnStart() { Animated(); }

void RagdollController::SetTriggers(bool trigger) {
  for (const dusk::Ref<BodyPart>& part : bodyParts)
    if (BodyPart* p = part.Get())
      if (dusk::Collider* collider = p->Collider()) collider->SetTrigger(trigger);
  IgnoreOwnParts(trigger);
}

void RagdollController::IgnoreOwnParts(bool ignore) {
  std::vector<dusk::Collider*> colliders;
  for (const dusk::Ref<BodyPart>& part : bodyParts)
    if (BodyPart* p = part.Get())
      if (dusk::Collider* collider = p->Collider()) colliders.push_back(collider);
  dusk::PhysicsWorld& physics = dusk::PhysicsWorld::Get();
  // Starting j after i visits each pair once and never pairs a collider with itself: 4 colliders
  // give 6 pairs.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) physics.IgnoreCollision(*colliders[i], *colliders[j], ignore);
}

void RagdollController::Animated() {
  for (const dusk::Ref<BodyPart>& part : bodyParts)
    if (BodyPart* p = part.Get())
      if (dusk::RigidBody* body = p->Rigidbody()) body->SetKinematic(true);
  SetTriggers(true);
}

void RagdollController::Init() {
  Animated();
  isRagdoll = false;
  if (dusk::Collider* capsule = GetComponent<dusk::Collider>()) capsule->SetEnabled(true);
  if (dusk::RigidBody* body = GetComponent<dusk::RigidBody>()) body->SetKinematic(false);
}

// The capsule goes off and the character's own body turns kinematic before any limb is freed, so
// the solid limbs do not start inside a live capsule.
void RagdollController::DoRagdoll(const Hit& hit) {
  isRagdoll = true;
  if (dusk::Collider* capsule = GetComponent<dusk::Collider>()) capsule->SetEnabled(false);
  if (dusk::RigidBody* body = GetComponent<dusk::RigidBody>()) body->SetKinematic(true);
  IgnoreOwnParts(false);
  for (const dusk::Ref<BodyPart>& part : bodyParts) {
    BodyPart* p = part.Get();
    if (!p) continue;
    if (dusk::Collider* collider = p->Collider()) collider->SetTrigger(false);
    dusk::RigidBody* body = p->Rigidbody();
    // A part without a body still turns solid above, but there is nothing to push.
    if (!body) continue;
    body->SetKinematic(false);
    const Actor* owner = p->Owner.Get();
    const float scale = owner ? owner->ForceScale : 1.0f;
    // A direct hit pushes against its normal: with Normal (0, 0, 1), Pow 10 and scale 2, the force
    // is (0, 0, -20).
    if (hit.IsExplosion)
      AddBlastBlow(*body, hit.Pow * scale, hit.Position, hit.Radius);
    else
      AddBlow(*body, -hit.Normal * hit.Pow * scale);
  }
}

void RagdollController::OnFrame() {
  if (!isRagdoll) return;
  destroyTime -= dusk::GameTime().deltaTime;
  // Reaching exactly zero ends the wait: from 2 s, frames of 0.5 s end it on the fourth.
  if (destroyTime > 0) return;
  // Clearing the flag makes later frames return early, so the despawn is requested once per fall.
  isRagdoll = false;
  SetTriggers(true);
  // Actors are not pooled: the motor's body removal is what takes the body away.
  if (BattleManager* battle = BattleManager::Current) battle->GameFxDespawner(&Owner(), 0);
}

}  // namespace duskline
