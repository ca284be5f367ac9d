/*
 * Drives the rigid body of the same object, either by overwriting its velocity in each physics
 * step or by adding a force to it. Both components look the body up once, at creation, and a step
 * with no body does nothing.
 */
#include "game/battle/SetRigidbodyVelocity.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

void SetRigidbodyVelocity::Describe(dusk::Schema<SetRigidbodyVelocity>& s) {
  s.Field("Force", &SetRigidbodyVelocity::Force);
}

void SetRigidbodyVelocity::OnCreated() { body_ = GetComponent<dusk::RigidBody>(); }

void SetRigidbodyVelocity::OnPhysicsStep() {
  // A kinematic body (a carrier still dropping in) keeps the pose its tween writes.
  if (dusk::RigidBody* body = body_.Get(); body && !body->IsKinematic()) body->SetVelocity(Force);
}

void AddsustainingForce::Describe(dusk::Schema<AddsustainingForce>& s) { s.Field("Force", &AddsustainingForce::Force); }

void AddsustainingForce::OnCreated() { body_ = GetComponent<dusk::RigidBody>(); }
// Registration follows the enabled state, so disabling the component takes it out of the batch.
void AddsustainingForce::OnEnabled() { Register<AddsustainingForce>(); }
void AddsustainingForce::OnDisabled() { UnRegister<AddsustainingForce>(); }

void AddsustainingForce::OnFixedUpdate() {
  if (dusk::RigidBody* body = body_.Get()) body->AddForce(Force);
}

}  // namespace duskline
