#include "game/characters/Blows.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/data/StaticDatas.h"

namespace duskline {

float BlowImpulse(float force) { return force * StaticDatas::DefualtFixedDeltaTime; }

dusk::Vec3 BlowImpulse(dusk::Vec3 force) { return force * StaticDatas::DefualtFixedDeltaTime; }

void AddBlow(dusk::RigidBody& body, dusk::Vec3 force) { body.AddForce(BlowImpulse(force), dusk::ForceMode::Impulse); }

void AddBlastBlow(dusk::RigidBody& body, float force, dusk::Vec3 centre, float radius, float upwardsModifier) {
  // As a force over the running step, made as much stronger as that step is shorter than the ordinary one: at the
  // ordinary pace the very force, so that a blast moves a body there to the last bit as it always did.
  const dusk::Time& time = dusk::GameTime();
  const float running = time.inPhysicsStep ? time.deltaTime : dusk::kForceStep;
  body.AddExplosionForce(force * (StaticDatas::DefualtFixedDeltaTime / running), centre, radius, upwardsModifier);
}

}  // namespace duskline
