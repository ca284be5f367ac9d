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

/// What a sphere carried along a segment meets first.
enum class SphereCast {
  Miss,         ///< Nothing on the way.
  Touching,     ///< Within `kCastTouch` of the shape where it sets out, or in it: the plain contacts' part.
  Hit,          ///< First touches at `fraction` of the way, with `normal` from the shape toward the sphere.
  Unsupported,  ///< A shape with no closed form here (a mesh, a convex hull...): the general cast's.
};

/// m: a sphere that sets out this near a shape counts as touching it, as in Bullet's general convex cast, which
/// stops its advance within this distance.
constexpr btScalar kCastTouch = btScalar(0.001);

/// The first touch of a sphere of `radius` carried from `from` to `to` (world) with a sphere, a capsule, a box (its
/// core rounded by its margin) or a compound of them, as it stands at `pose`: Bullet's general convex cast, its
/// advance taken on gaps found in closed form where it searches for each. The sphere moves on by its gap over the
/// speed it closes it at until within `kCastTouch`; it meets nothing moving away or past `to`. Of a compound, the
/// nearest touch of its parts; a part the sphere sets out touching while closing on it makes the whole touching.
/// Meshes are left to the general cast.
SphereCast CastSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                      const btVector3& to, btScalar radius, btScalar& fraction, btVector3& normal);

/// m/s: slower pairs sink less than 2 cm in a step and are left to the plain contacts.
constexpr btScalar kSpeculativeSpeed = 1.0f;

}  // namespace dusk::physics_detail
