#pragma once
// Contacts ahead of a fast body. Private to the module.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace dusk::physics_detail {

/// Contacts are found where shapes already touch at the start of a step: a part falling at 10 m/s travels 20 cm in
/// a step and would end it deep in the ground, or through a mesh floor, before the solver saw it. For each of the
/// two that is a jointed part (`sweepA`, `sweepB`: small, light, and thrown hard by blasts) moving faster than
/// `kSpeculativeSpeed`, spheres on its shapes (a sphere, a capsule's two caps, small spheres in a
/// box's corners) are swept along their motion over the step against the other object; each hit becomes a contact
/// at the gap still open, which the solver lets the pair close and no more. The manifolds, one for each hit, are
/// appended to `out`; they last one step.
void AddSpeculativeContacts(btCollisionDispatcher& dispatcher, const btCollisionObject& a, bool sweepA,
                            const btCollisionObject& b, bool sweepB, btScalar dt,
                            std::vector<btPersistentManifold*>& out);

/// m/s: slower pairs sink less than 2 cm in a step and are left to the plain contacts.
constexpr btScalar kSpeculativeSpeed = 1.0f;

}  // namespace dusk::physics_detail
