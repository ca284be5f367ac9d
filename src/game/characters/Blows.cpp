#include "game/characters/Blows.h"

#include "engine/physics/RigidBody.h"
#include "game/data/StaticDatas.h"

namespace duskline {

float BlowImpulse(float force) { return force * StaticDatas::DefualtFixedDeltaTime; }

dusk::Vec3 BlowImpulse(dusk::Vec3 force) { return force * StaticDatas::DefualtFixedDeltaTime; }

void AddBlow(dusk::RigidBody& body, dusk::Vec3 force) { body.AddForce(BlowImpulse(force), dusk::ForceMode::Impulse); }

void AddBlastBlow(dusk::RigidBody& body, float force, dusk::Vec3 centre, float radius, float upwardsModifier) {
  body.AddExplosionForce(BlowImpulse(force), centre, radius, upwardsModifier, dusk::ForceMode::Impulse);
}

}  // namespace duskline
