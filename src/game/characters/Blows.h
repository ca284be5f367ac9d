#pragma once
// A blow (a round's push, a blast) is given in the tables as a force over one physics step at the world's ordinary
// pace, and handed to a body as the impulse of that step. Read as a force over the running step it would shrink with
// the step: in the slow motion of a sniper's shot the steps are a hundredth as long, and so would every push be.

#include "engine/math/Math.h"

namespace dusk {
class RigidBody;
}

namespace duskline {

/// N·s: what a blow of `force` N gives.
float BlowImpulse(float force);
dusk::Vec3 BlowImpulse(dusk::Vec3 force);
/// A blow at the body's centre of mass.
void AddBlow(dusk::RigidBody& body, dusk::Vec3 force);
/// A blow away from `centre`, as `RigidBody::AddExplosionForce` spreads it.
void AddBlastBlow(dusk::RigidBody& body, float force, dusk::Vec3 centre, float radius, float upwardsModifier = 0);

}  // namespace duskline
