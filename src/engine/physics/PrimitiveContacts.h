#pragma once
// Contacts between a sphere or a capsule and a box in closed form. Bullet meets those pairs with its general convex
// test, which iterates its way to the closest points and, where the cores overlap, expands a polytope to the depth: a
// crowd's limbs, heads and bones meet boxes many times a step, now and then deep in after a fast fall. Private to the
// module.

#include <btBulletDynamicsCommon.h>

namespace dusk::physics_detail {

/// A contact as Bullet's narrow phase reports one: the normal points from b toward a, the point is on b's surface and
/// the distance is negative while the two overlap.
struct PrimitiveContact {
  btVector3 normalOnB;
  btVector3 pointOnB;
  btScalar distance;
};

/// The closest points of a sphere or a capsule (a, `round`) and a box (b) as Bullet's shapes stand, each its core and
/// its margin: the capsule a segment with its radius around it (the sphere a point), the box its half extents less the
/// margin with the margin around them. Where the cores overlap (or all but touch), the least push that parts them: its
/// direction, its depth and the point of the box's surface pressed on.
void RoundBoxContact(const btConvexShape& round, const btTransform& roundPose, const btBoxShape& box,
                     const btTransform& boxPose, PrimitiveContact& out);

/// Has the dispatcher meet spheres and capsules with boxes, either way round, in closed form.
void RegisterPrimitiveContacts(btCollisionDispatcher& dispatcher);

}  // namespace dusk::physics_detail
